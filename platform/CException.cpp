/*
 * Copies the text a derived exception gives into a caller's buffer, cut to fit.
 */
#include "platform/CException.h"

#include <algorithm>
#include <cwchar>

BOOL CException::GetErrorMessage(wchar_t* pszError, UINT nMaxError, UINT* pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!pszError || nMaxError == 0) return FALSE;
  CString text = GetErrorText();
  // Leaves room for the terminator: nMaxError 5 with 8 characters of text copies 4.
  size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), nMaxError - 1);
  std::wmemcpy(pszError, text.GetString(), n);
  pszError[n] = L'\0';
  return !text.IsEmpty();
}

CString CException::GetErrorMessage() const { return GetErrorText(); }
