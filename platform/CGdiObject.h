/*
 * Holds one GDI handle for the pen and font wrappers, which create their objects through Attach.
 * Copying is deleted so that no two wrappers ever release the same handle.
 */
#pragma once
// Owner of one GDI object handle; deletes it when the object goes.
#include <windows.h>

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject() { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Refuses a new handle while one is already held. A null handle is stored but reported as FALSE.
  BOOL Attach(HGDIOBJ h) { if (m_hObject) return FALSE; m_hObject = h; return h != nullptr; }
  HGDIOBJ Detach() { HGDIOBJ h = m_hObject; m_hObject = nullptr; return h; }
  BOOL DeleteObject() {
    if (!m_hObject) return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
  }
  int GetObject(int nCount, LPVOID pObject) const { return ::GetObjectW(m_hObject, nCount, pObject); }
};
