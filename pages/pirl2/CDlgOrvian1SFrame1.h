#pragma once
// "Basic" of the Orvian 1S camera: date and clock, rotation (mirrors and auto rotate from
// firmware 1.06), power-on and power-off behaviour, light frequency and TV out. The help
// over the rotation follows the camera's firmware.
#include "pages/pirl2/CDlgPirl2Frame1.h"

class CDlgOrvian1SFrame1 : public CDlgPirl2Frame1 {
 public:
  explicit CDlgOrvian1SFrame1(const PageContext& ctx = PageContext());

 protected:
  // A twin camera's page on its own copy of the template.
  CDlgOrvian1SFrame1(const PageContext& ctx, UINT nIdTemplate);
  CString GetHoverText(const HoverEntry& entry) override;
};
