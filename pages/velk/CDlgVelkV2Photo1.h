#pragma once
// Photo settings of the Velk with firmware 2033 and later.
#include "pages/frames/CVelkPage.h"

class CDlgVelkV2Photo1 : public CVelkPage {
 public:
  explicit CDlgVelkV2Photo1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

 protected:
  // The Velk Plus twin of the page: the same controls on a template of its own.
  CDlgVelkV2Photo1(const PageContext& ctx, UINT nIdTemplate);

  void OnInitPage() override;

 private:
  void OnShowWindow(BOOL bShow, UINT nStatus);

  CString m_strFirstSizeCaption;  // the template's caption of the largest photo size
};
