/*
 * Turns the command line of an elevated instance into an update request and carries it out.
 * CommandTextOf cuts off the quoted program path. ParseElevatedUpdateCommand takes the list path,
 * the "/dllonly" flag and the 64-digit hex hashes from what remains. RunElevatedUpdate hands the
 * list and those hashes to a CMyProgUpdate install, then calls RestartAsLoggedOnUser, and shows a
 * message when either step fails.
 */
#include "updates/ElevatedUpdate.h"

#include "core/TaskRestart.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWPaths.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/UpdateMessages.h"
#include "updates_ids.h"

namespace {

// 64 hex digits hold the 256 bits of a SHA-256 digest.
constexpr int kHashDigits = 64;

bool IsHash(const CString& strWord) {
  if (strWord.GetLength() != kHashDigits) return false;
  for (int i = 0; i < strWord.GetLength(); ++i)
    if (!iswxdigit(strWord[i])) return false;
  return true;
}

// The blank-separated words of a text.
std::vector<CString> Words(const CString& strText) {
  std::vector<CString> words;
  CString strWord;
  // The loop runs one step past the end so that the last word is flushed, e.g. "ab cd" yields "ab"
  // at the blank and "cd" at i == 5.
  for (int i = 0; i <= strText.GetLength(); ++i) {
    if (i < strText.GetLength() && strText[i] > L' ') {
      strWord += strText[i];
      continue;
    }
    if (!strWord.IsEmpty()) words.push_back(strWord);
    strWord.Empty();
  }
  return words;
}

}  // namespace

CString CommandTextOf(const CString& strCommandLine) {
  CString strText(strCommandLine);
  if (strText.Left(1) == L"\"") {
    int nClose = strText.Find(L'"', 1);
    // With no closing quote the text becomes empty, so the parser finds no "update=".
    strText = nClose < 0 ? CString() : strText.Mid(nClose + 1);
  }
  int nStart = 0;
  while (nStart < strText.GetLength() && strText[nStart] == L' ') ++nStart;
  return strText.Mid(nStart);
}

bool ParseElevatedUpdateCommand(const CString& strCommandText, ElevatedUpdateRequest& request) {
  // The reset means a false return leaves no fields from an earlier call.
  request = ElevatedUpdateRequest();
  const CString strLower = Lower(strCommandText);
  constexpr wchar_t kUpdate[] = L"update=";
  // The search runs on the lower-case copy, so "UPDATE=" also matches, while the path itself is
  // cut from the original text and keeps its case.
  int nAt = strLower.Find(kUpdate);
  if (nAt < 0) return false;
  request.bLanguagesOnly = strLower.Find(L"/dllonly") >= 0;
  int nStart = nAt + static_cast<int>(wcslen(kUpdate));
  while (nStart < strCommandText.GetLength() && strCommandText[nStart] == L'"') ++nStart;
  int nEnd = strCommandText.Find(L'"', nStart);
  if (nEnd < 0) {
    request.strListFile = strCommandText.Mid(nStart);
    return true;
  }
  request.strListFile = strCommandText.Mid(nStart, nEnd - nStart);
  // Only words after the closing quote are checked, and any word that is not exactly 64 hex digits
  // is dropped.
  for (const CString& strWord : Words(strCommandText.Mid(nEnd + 1)))
    if (IsHash(strWord)) request.arrHashes.push_back(Lower(strWord));
  return true;
}

ElevatedUpdateOutcome RunElevatedUpdate(const ElevatedUpdateRequest& request, const CString& strProgramFolder,
                                        const CString& strOwnModule, HWND hWndOwner, const MsgBoxParams* pParams) {
  CMyProgUpdate engine;
  // The packages were offered for the file that started this instance, the one it restarts.
  if (!strOwnModule.IsEmpty()) engine.m_strProgramFile = strOwnModule;
  // The list is read once; every package must match a hash and its signature before any goes in.
  if (engine.InstallUpdates(request.strListFile, strProgramFolder, &request.arrHashes) < 0) {
    ShowUpdateMessage(hWndOwner, LoadFilled(IDS_UPDATE_DECOMPRESS_ERROR, request.strListFile), pParams, nullptr);
    return ELEVATED_INSTALL_FAILED;
  }
  // A language-only update restarts the running module; otherwise the program file in the program
  // folder is started.
  const CString strProgram = request.bLanguagesOnly ? strOwnModule : strProgramFolder + kProgramFileName;
  if (RestartAsLoggedOnUser(strProgram) == 0) return ELEVATED_RESTARTED;
  // Running on elevated as the whole program would leave the user an elevated program.
  ShowUpdateMessage(hWndOwner, LoadUpdateText(IDS_UPDATE_RESTART), pParams, nullptr);
  return ELEVATED_RESTART_FAILED;
}
