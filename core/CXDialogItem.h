#pragma once
// One control of the message box's in-memory dialog template.
#include <windows.h>

#include <vector>

#include "platform/CString.h"

class CXDialogItem {
 public:
  enum Kind : WORD { BUTTON = 0x0080, STATIC = 0x0082 };

  CXDialogItem(Kind nKind, UINT nId, DWORD dwStyle, const RECT& rcPixels, const CString& strText)
      : m_nKind(nKind), m_nId(nId), m_dwStyle(dwStyle), m_rcPixels(rcPixels), m_strText(strText) {}
  virtual ~CXDialogItem() = default;

  // Appends the item (DLGITEMTEMPLATE, class atom, text, no creation data) to a template,
  // DWORD-aligned, with its rectangle in dialog units.
  void AppendTo(std::vector<BYTE>& bytes, int nBaseX, int nBaseY) const;

  Kind m_nKind;
  UINT m_nId;
  DWORD m_dwStyle;
  RECT m_rcPixels;
  CString m_strText;
};

// Appends a NUL-terminated UTF-16 text to a template.
void AppendTemplateText(std::vector<BYTE>& bytes, const wchar_t* psz);
void AppendTemplateWord(std::vector<BYTE>& bytes, WORD w);
void AppendTemplateBytes(std::vector<BYTE>& bytes, const void* p, size_t n);
