/*
 * Wraps STATIC child windows; the image setters hand back the image the control showed before.
 */
#pragma once
// Static text and picture controls.
#include "platform/CWnd.h"

class CStatic : public CWnd {
 public:
  BOOL Create(const wchar_t* pszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nId = 0xFFFF) {
    return CWnd::Create(L"STATIC", pszText, dwStyle, rect, pParentWnd, nId);
  }
  HBITMAP SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
  }
  // STM_GETIMAGE with IMAGE_BITMAP answers the bitmap handle the control currently shows.
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
  HICON SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
  }
};
