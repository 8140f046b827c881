#pragma once
// Photo mode of the Velk with firmware below 2033.
#include "pages/frames/CVelkPage.h"

class CDlgVelk1Photo : public CVelkPage {
 public:
  explicit CDlgVelk1Photo(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same code on a template of its own.
  CDlgVelk1Photo(const PageContext& ctx, UINT nIdTemplate);

  void OnInitPage() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  void OnShowWindow(BOOL bShow, UINT nStatus);
  CString m_strFirstSizeCaption;  // the template's caption of the first photo size
};
