#pragma once
// The hover-help popup: sizes itself to its lines, stands next to a point and stays
// inside a chosen window, without ever taking the focus.
#include <vector>

#include "platform/CBrush.h"
#include "platform/CFont.h"
#include "platform/CWnd.h"

class CTipWnd : public CWnd {
 public:
  enum : UINT {
    TIP_ABOVE = 0x01,     // above the point instead of below the cursor
    TIP_ROUNDED = 0x02,   // rounded rectangle with a black outline
    TIP_NOEDGE = 0x04,    // no etched edge on the plain rectangle
    TIP_NOOFFSET = 0x08,  // no vertical offset from the point
    TIP_COMPACT = 0x10,   // smaller top and bottom margins
  };

  CTipWnd() = default;
  ~CTipWnd() override;

  CWnd* m_pOwner = nullptr;  // points given to ShowTip are in its client coordinates
  CString m_strTip;
  POINT m_ptLast = {0, 0};
  SIZE m_sizeTip = {0, 0};
  CFont m_fontTip;
  CBrush m_brBack;
  UINT m_nTipStyle = 0;
  int m_nMarginX = 0;
  int m_nMarginY = 0;
  int m_nLineHeight = 0;
  std::vector<CString> m_arrLines;
  CWnd* m_pClampWnd = nullptr;  // the tip stays inside this window; null: the owner
  DWORD m_dwData = 0;
  RECT m_rcLast = {0, 0, 0, 0};

  const MessageMap* GetMessageMap() const override;

  BOOL Create(CWnd* pOwner);
  // Shows the text at (x, y) of the owner's client area; (-1, -1) hides the tip, and
  // bTextOnly only takes the text in for measuring.
  void ShowTip(const CString& strText, DWORD dwData, BOOL bTextOnly, int x, int y);
  BOOL HideTip();
  void SetBkColor(COLORREF clr);
  SIZE GetTipSize();

  static void SplitLines(const CString& strText, std::vector<CString>& arrLines);

 protected:
  void OnPaint();
  void OnClose();

 private:
  void PlaceTip(int x, int y);
};
