#pragma once
// Both video modes of the Pirl on one page; the audio choices follow the firmware.
#include "controls/cdxCRotBevelLine.h"
#include "pages/frames/CVelkPage.h"

class CDlgPirl1Vid1 : public CVelkPage {
 public:
  explicit CDlgPirl1Vid1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;
  CString GetHoverText(const HoverEntry& entry) override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  // The hit test of a choice measured from its left edge, across the text's height.
  BOOL IsCursorOverChoiceFromLeft(int nId, POINT pt, RECT* pRect);

  cdxCRotBevelLine m_lineMode1, m_lineMode2;
  CString m_strAudioLowCaption;
};
