#include "platform/DialogTemplate.h"

#include <cstring>

#include "platform/CDialog.h"

namespace {

const WORD* SkipSz(const WORD* q) {
  while (*q) ++q;
  return q + 1;
}

const WORD* SkipSzOrOrd(const WORD* q) { return *q == 0xFFFF ? q + 2 : SkipSz(q); }

}  // namespace

bool DialogTemplateBuilder::CopyFrameOf(UINT nIdTemplate) {
  HINSTANCE hModule = nullptr;
  const WORD* p = reinterpret_cast<const WORD*>(CDialog::LoadTemplate(nIdTemplate, &hModule));
  if (!p || p[0] != 1 || p[1] != 0xFFFF) return false;
  DWORD dwStyle;
  std::memcpy(&dwStyle, p + 6, sizeof dwStyle);
  const WORD* q = p + 13;  // menu, after version, signature, help id, ex style, style, count, x, y, cx, cy
  q = SkipSzOrOrd(q);      // menu
  q = SkipSzOrOrd(q);      // class
  q = SkipSz(q);           // caption
  if (dwStyle & (DS_SETFONT | DS_SHELLFONT)) q = SkipSz(q + 3);  // size, weight, italic + charset, face
  m_words.assign(p, q);
  m_words[8] = 0;  // cDlgItems: the items come from AddItem
  return true;
}

void DialogTemplateBuilder::AddItem(Class nClass, DWORD dwStyle, short x, short y, short cx, short cy, DWORD nId,
                                    const wchar_t* pszText) {
  if (m_words.size() % 2) m_words.push_back(0);  // items start on a DWORD
  PutDword(0);                                   // help id
  PutDword(0);                                   // ex style
  PutDword(dwStyle | WS_CHILD);
  for (short v : {x, y, cx, cy}) m_words.push_back(static_cast<WORD>(v));
  PutDword(nId);
  m_words.push_back(0xFFFF);
  m_words.push_back(nClass);
  for (const wchar_t* s = pszText; *s; ++s) m_words.push_back(static_cast<WORD>(*s));
  m_words.push_back(0);
  m_words.push_back(0);  // no creation data
  ++m_words[8];          // cDlgItems
}
