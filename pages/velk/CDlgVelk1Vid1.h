#pragma once
// Both video modes of the Velk with firmware below 2033 on one page.
#include "controls/cdxCRotBevelLine.h"
#include "pages/frames/CVelkPage.h"

class CDlgVelk1Vid1 : public CVelkPage {
 public:
  explicit CDlgVelk1Vid1(const PageContext& ctx = PageContext());

  // 1: stabilizer with 4K or 2.7K; 2: stabilizer with the time stamp. Written by the engine.
  int m_nStabilizerWarnings = 0;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  // The Velk Plus twin of the page: the same code on a template of its own.
  CDlgVelk1Vid1(const PageContext& ctx, UINT nIdTemplate, bool bPlus);
  // Places the frame-rate choices by firmware; the Velk's stay where the template has them.
  virtual void ArrangeFrameRates() {}

  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);

  const bool m_bPlus;
  cdxCRotBevelLine m_lineMode1, m_lineMode2;
  CString m_strAudioLowCaption;
};
