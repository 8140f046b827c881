#pragma once
// Photo mode of the Velk Plus with firmware 2013 and below. Firmware from 2008 on (and an
// unknown one) takes two photo sizes, shown on the first two choices.
#include "pages/velk/CDlgVelk1Photo.h"

class CDlgVelkL1Photo : public CDlgVelk1Photo {
 public:
  explicit CDlgVelkL1Photo(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

  // Five sizes for firmware 1 to 2007, else the two-size layout.
  void UpdateSizeCaptions();

 protected:
  void OnInitPage() override;

 private:
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);

  CString m_strSizeCaptions[2];  // the template's captions of the first two sizes
};
