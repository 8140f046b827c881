/*
 * Wraps an HBRUSH. Solid and system-colour brushes are held like any GDI object, while stock
 * brushes are only borrowed.
 */
#pragma once
// Brushes.
#include "platform/CGdiObject.h"

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF cr) { CreateSolidBrush(cr); }
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  BOOL CreateSolidBrush(COLORREF cr) { return Attach(::CreateSolidBrush(cr)); }
  // Copies the system colour at creation time, so the brush does not follow later colour changes.
  BOOL CreateSysColorBrush(int nIndex) { return Attach(::CreateSolidBrush(::GetSysColor(nIndex))); }
  // Stock brushes are never deleted; the object only holds the handle.
  BOOL CreateStockObject(int nIndex) {
    if (m_hObject) return FALSE;
    m_hObject = ::GetStockObject(nIndex);
    m_bStock = true;
    return m_hObject != nullptr;
  }
  ~CBrush() override {
    // Runs before the base class destructor, so that destructor finds no handle.
    if (m_bStock) Detach();
  }

 private:
  bool m_bStock = false;
};
