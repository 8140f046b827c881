/*
 * Builds help texts from string resources: several loaded and joined in order, and a firmware note
 * with its version substituted.
 */
#include "pages/pirl/PirlHelp.h"

#include "pages_ids.h"

CString JoinedHelp(std::initializer_list<int> ids) {
  CString strText, strPart;
  for (int nId : ids)
    if (strPart.LoadString(nId)) strText += strPart;
  return strText;
}

CString FirmwareNote(const wchar_t* pszVersion) {
  CString strNote;
  // On a failed load the note stays empty.
  if (strNote.LoadString(IDS_HELP_NEEDS_FIRMWARE)) strNote.Replace(L"0.48", pszVersion);
  return strNote;
}

CString NotImplementedHelp() { return JoinedHelp({IDS_P1_HELP_NOT_IMPLEMENTED}) + FirmwareNote(L"0.52"); }
