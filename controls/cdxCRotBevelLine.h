#pragma once
// A static control drawn as an etched separator line, horizontal or vertical by its
// shape, with an optional caption on the line; on a vertical line the caption is turned
// (a leading '~' turns it to read from top to bottom).
#include "platform/CStatic.h"

class cdxCRotBevelLine : public CStatic {
 public:
  cdxCRotBevelLine();
  ~cdxCRotBevelLine() override;

  bool m_bSunken = true;
  COLORREF m_clrText;  // caption colour; also colours the line when not the button-text colour
  int m_bDrawLine = 1;
  int m_bNoPaint = 0;

  const MessageMap* GetMessageMap() const override;

 protected:
  void OnPaint();
  LRESULT OnEnable(WPARAM, LPARAM);
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }

 private:
  struct Caption {
    CString strText;
    int nAngle;  // 0 on a horizontal line, 90 or 270 on a vertical one
    RECT rc;
  };
  bool LayoutCaption(HDC hDC, const RECT& rcLine, bool bHorizontal, Caption& cap) const;
  void DrawCaptionText(HDC hDC, const CString& strText, RECT rc, POINT ptEmboss) const;
};
