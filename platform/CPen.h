/*
 * Makes GDI pens. If CreatePen fails in the constructor, the object stays empty and the HPEN
 * conversion gives null.
 */
#pragma once
// Pens.
#include "platform/CGdiObject.h"

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int nStyle, int nWidth, COLORREF cr) { CreatePen(nStyle, nWidth, cr); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  BOOL CreatePen(int nStyle, int nWidth, COLORREF cr) { return Attach(::CreatePen(nStyle, nWidth, cr)); }
};
