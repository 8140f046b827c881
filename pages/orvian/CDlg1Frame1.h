#pragma once
// "Basic Settings" of the Orvian ActionCam with firmware 0 or from 2000 on.
#include "pages/frames/CTrackedPage.h"

class CDlg1Frame1 : public CTrackedPage {
 public:
  explicit CDlg1Frame1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  CString m_strCaption30Secs;
  CString m_strCaptionDisabled;

 protected:
  void OnInitPage() override;
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
};
