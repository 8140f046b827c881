/*
 * Wraps an HBITMAP in the GDI object base, which takes each created or loaded bitmap through
 * Attach.
 */
#pragma once
// Bitmaps.
#include "platform/Afx.h"
#include "platform/CGdiObject.h"

class CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  BOOL CreateCompatibleBitmap(HDC hDC, int nWidth, int nHeight) {
    return Attach(::CreateCompatibleBitmap(hDC, nWidth, nHeight));
  }
  // From the current resource module, else the program.
  BOOL LoadBitmap(UINT nId) {
    HBITMAP h = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nId));
    // Falls back to the program module when the resource module, such as a language library, has
    // no such bitmap.
    if (!h) h = ::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(nId));
    return Attach(h);
  }
  int GetBitmap(BITMAP* pBitmap) const { return GetObject(sizeof(BITMAP), pBitmap); }
};
