/*
 * Turns negative update codes into user text. Codes in the table use their own string, and any
 * other code gets the undefined-error text with its number filled in. Texts come from the string
 * table, and ShowUpdateMessage shows them in a box.
 */
#include "updates/UpdateMessages.h"

#include "core/XMessageBox.h"
#include "platform/CWinApp.h"
#include "updates/CMyProgUpdate.h"
#include "updates_ids.h"

namespace {

struct ErrorRow {
  int nCode;
  UINT nStringId;
};

// Codes that name a cause the user can act on; every other code is shown with its number.
constexpr ErrorRow kErrorTable[] = {
    {-1, IDS_UPDATE_NO_CONNECTION}, {-2, IDS_UPDATE_NO_CONNECTION},      {-3, IDS_UPDATE_NO_CONNECTION},
    {-5, IDS_UPDATE_NO_CONNECTION}, {-6, IDS_UPDATE_NO_CONNECTION},      {-7, IDS_UPDATE_NO_CONNECTION},
    {-9, IDS_UPDATE_NO_CONNECTION}, {-255, IDS_UPDATE_PROTECTED_FOLDER}, {-10, IDS_UPDATE_LIST_CREATE},
    {-11, IDS_UPDATE_LIST_WRITE},   {-12, IDS_UPDATE_NO_SIGNATURE},      {-13, IDS_UPDATE_BAD_SIGNATURE},
    {-14, IDS_UPDATE_TOO_LARGE},
};

CString UndefinedErrorText(int nCode) {
  CString strCode;
  strCode.Format(L"%d", nCode);
  CString str = LoadUpdateText(IDS_UPDATE_UNDEFINED_ERROR);
  // Without a "$", FillFirstDollar appends a blank and the code; with one or more, every "$" is
  // replaced.
  if (str.Find(L'$') < 0) return FillFirstDollar(str, strCode);
  str.Replace(L"$", strCode);
  return str;
}

}  // namespace

CString LoadUpdateText(UINT nStringId) {
  CString str;
  str.LoadString(nStringId);
  return str;
}

CString FillFirstDollar(const CString& strText, const CString& strValue) {
  int nAt = strText.Find(L'$');
  if (nAt < 0) return strText + L" " + strValue;
  // Example: "Code $ failed" with "-4" gives "Code -4 failed"; "Error" with "-4" gives "Error -4".
  return strText.Left(nAt) + strValue + strText.Mid(nAt + 1);
}

CString LoadFilled(UINT nStringId, const CString& strValue) {
  return FillFirstDollar(LoadUpdateText(nStringId), strValue);
}

CString UpdateErrorText(int nCode) {
  // Linear search where the first match wins; a code such as -4 is not listed and falls through to
  // the undefined-error text.
  for (const ErrorRow& row : kErrorTable)
    if (row.nCode == nCode) return LoadUpdateText(row.nStringId);
  return UndefinedErrorText(nCode);
}

CString VersionCheckFailureText(int nCode) {
  if (nCode == PROGUPD_TOO_LARGE) return UpdateErrorText(nCode);
  // Every other code, even a listed one such as -1, gets the undefined-error text here.
  if (nCode != -2) return UndefinedErrorText(nCode);
  CString str = LoadUpdateText(IDS_UPDATE_CHECK_FAILED);
  // An empty load, meaning the string is missing or blank, falls back to the connection text.
  return str.IsEmpty() ? LoadUpdateText(IDS_UPDATE_NO_CONNECTION) : str;
}

int ShowUpdateMessage(HWND hWndOwner, const CString& strText, const MsgBoxParams* pParams, CFont* pFont) {
  const CString strCaption = AfxGetAppName();
  return XMessageBox(hWndOwner, strText, strCaption, MB_OK | MB_ICONEXCLAMATION, pParams, pFont);
}
