/*
 * Serializes one control into a byte vector laid out as a Windows in-memory dialog template
 * expects: zero padding to a DWORD boundary, a DLGITEMTEMPLATE, the class as an atom after 0xFFFF,
 * the text as NUL-terminated UTF-16, and a zero creation-data word.
 */
#include "core/CXDialogItem.h"

#include <cstring>

// Low byte first, as the template's words are little-endian.
void AppendTemplateWord(std::vector<BYTE>& bytes, WORD w) {
  bytes.push_back(static_cast<BYTE>(w & 0xFF));
  bytes.push_back(static_cast<BYTE>(w >> 8));
}

void AppendTemplateBytes(std::vector<BYTE>& bytes, const void* p, size_t n) {
  size_t nOld = bytes.size();
  bytes.resize(nOld + n);
  memcpy(bytes.data() + nOld, p, n);
}

void AppendTemplateText(std::vector<BYTE>& bytes, const wchar_t* psz) {
  // A null pointer writes only the terminating zero word.
  for (; psz && *psz; ++psz) AppendTemplateWord(bytes, static_cast<WORD>(*psz));
  AppendTemplateWord(bytes, 0);
}

void CXDialogItem::AppendTo(std::vector<BYTE>& bytes, int nBaseX, int nBaseY) const {
  while (bytes.size() % 4) bytes.push_back(0);
  DLGITEMTEMPLATE item = {};
  item.style = m_dwStyle;
  item.dwExtendedStyle = 0;
  // Pixels to dialog units: with base units 8 x 16, a control at 16, 32 pixels sits at 8, 16
  // units.
  item.x = static_cast<short>(m_rcPixels.left * 4 / nBaseX);
  item.y = static_cast<short>(m_rcPixels.top * 8 / nBaseY);
  item.cx = static_cast<short>((m_rcPixels.right - m_rcPixels.left) * 4 / nBaseX);
  item.cy = static_cast<short>((m_rcPixels.bottom - m_rcPixels.top) * 8 / nBaseY);
  item.id = static_cast<WORD>(m_nId);
  AppendTemplateBytes(bytes, &item, sizeof(item));
  AppendTemplateWord(bytes, 0xFFFF);
  AppendTemplateWord(bytes, m_nKind);
  AppendTemplateText(bytes, m_strText);
  AppendTemplateWord(bytes, 0);  // no creation data
}
