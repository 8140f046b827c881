/*
 * Reads webcam-mode device paths and list entries, and decides what one device poll leads to.
 * ParseVidPid takes the four characters after "vid_" and after "pid_". FindWebcamEntry matches a
 * one-digit key against the number each entry begins with. DecideWebcamPoll compares the entry
 * lists of two polls.
 */
#include "shell/WebcamEntries.h"

#include "shell/CameraClock.h"

#include <cwctype>

namespace {

constexpr int kMinPathLength = 10;
constexpr int kIdLength = 4;

}  // namespace

void ParseVidPid(const CString& strPath, CString* pVid, CString* pPid) {
  pVid->Empty();
  pPid->Empty();
  CString strLower = strPath;
  strLower.MakeLower();
  // Both outputs were emptied first, so a short path or a missing marker leaves both ids empty
  // rather than stale.
  if (strLower.GetLength() < kMinPathLength) return;
  const int nVid = strLower.Find(L"vid_");
  if (nVid < 0) return;
  const int nPid = strLower.Find(L"pid_");
  if (nPid < 0) return;
  *pVid = strLower.Mid(nVid + 4, kIdLength);
  *pPid = strLower.Mid(nPid + 4, kIdLength);
}

bool IsFamilyWebcam(const CString& strVid, const CString& strPid) {
  return strVid == L"2aad" && (strPid == L"6353" || strPid == L"6373");
}

int WebcamEntryNumber(const CString& strEntry) {
  int n = 0;
  // The loop stops at the first non-digit, or once n reaches 1000000, so "12: cam" gives 12 and a
  // long run of digits cannot overflow.
  for (int i = 0; i < strEntry.GetLength() && iswdigit(strEntry[i]) && n < 1000000; ++i)
    n = n * 10 + (strEntry[i] - L'0');
  return n;
}

bool IsWebcamKey(const CString& strKey) { return !strKey.IsEmpty() && strKey[0] >= L'1' && strKey[0] <= L'9'; }

const CString* FindWebcamEntry(const std::vector<CString>& webcams, const CString& strKey) {
  if (!IsWebcamKey(strKey)) return nullptr;
  const int nWanted = strKey[0] - L'0';
  for (const CString& strEntry : webcams)
    if (WebcamEntryNumber(strEntry) == nWanted) return &strEntry;
  return nullptr;
}

WebcamPollAction DecideWebcamPoll(const std::vector<CString>& previous, const std::vector<CString>& now,
                                  const CString& strDrive, int nCameraType) {
  if (previous == now) return WebcamPollAction::None;
  return !strDrive.IsEmpty() && IsWebcamCameraType(nCameraType) ? WebcamPollAction::DropSelection
                                                                : WebcamPollAction::RefreshList;
}
