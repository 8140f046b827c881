#pragma once
#include "platform/CGdiObject.h"

class CFont : public CGdiObject {
 public:
  // A font object for a handle that nobody here owns (it is never deleted).
  static CFont* FromHandle(HFONT hFont);

  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  BOOL CreateFontIndirect(const LOGFONTW* plf) { return Attach(::CreateFontIndirectW(plf)); }
  BOOL CreatePointFont(int nPointSize10, const wchar_t* pszFaceName, HDC hDC = nullptr);
  int GetLogFont(LOGFONTW* plf) const { return GetObject(sizeof(LOGFONTW), plf); }
};
