#pragma once
// The Velk 5M camera's photo mode: time stamp, rotation, frame size and the photo
// time-lapse (kept hidden; the engine still sets and reads it).
#include "pages/frames/CVelkPage.h"

class CDlgVelk5M_Photo1 : public CVelkPage {
 public:
  explicit CDlgVelk5M_Photo1(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  void OnInitPage() override;

 private:
  void OnShowWindow(BOOL bShow, UINT nStatus);
  CString m_strFirstSizeCaption;  // the template's caption of the first frame size
};
