/*
 * FromHandle hands out a wrapper for any font handle, one per thread, and CreatePointFont turns
 * tenths of a point into a LOGFONTW height.
 */
#include "platform/CFont.h"

#include <memory>
#include <unordered_map>

#include <cwchar>

CFont* CFont::FromHandle(HFONT hFont) {
  if (!hFont) return nullptr;
  // Wrappers of foreign handles live for the thread; the handles are never deleted.
  struct Forget {
    void operator()(CFont* p) const {
      p->Detach();
      delete p;
    }
  };
  thread_local std::unordered_map<HFONT, std::unique_ptr<CFont, Forget>> wrappers;
  auto& p = wrappers[hFont];
  // A handle seen before on this thread gets the same wrapper back; the map only grows, by one
  // entry per distinct handle.
  if (!p) p.reset(new CFont());
  p->m_hObject = hFont;
  return p.get();
}

BOOL CFont::CreatePointFont(int nPointSize10, const wchar_t* pszFaceName, HDC hDC) {
  HDC hScreen = hDC ? hDC : ::GetDC(nullptr);
  LOGFONTW lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  // A negative height asks for character height: 100 (10 pt) at 96 dpi gives -MulDiv(100, 96, 720)
  // = -13.
  lf.lfHeight = -MulDiv(nPointSize10, ::GetDeviceCaps(hScreen, LOGPIXELSY), 720);
  if (pszFaceName) wcsncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  if (!hDC) ::ReleaseDC(nullptr, hScreen);
  return CreateFontIndirect(&lf);
}
