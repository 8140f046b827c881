/*
 * Decides whether a typed name may be saved as a new profile and which warning to show. The name
 * is lowered and its trailing blanks cut, then compared with existing profiles of the same camera
 * type, the live profile's names and the modification markers.
 */
#include "app/ProfileNameCheck.h"

namespace {

CString Lower(CString str) { return str.MakeLower(); }

bool ExistsForType(const CString& strLower, const CProfileList* pProfiles, int nCameraType) {
  if (!pProfiles) return false;
  for (int i = 0; i < pProfiles->GetSize(); ++i) {
    const ProfileRecord* p = pProfiles->GetAt(i);
    if (p->CameraType == nCameraType && Lower(p->Name) == strLower) return true;
  }
  return false;
}

bool HoldsMarker(const CString& strLower, const CString& strMarker) {
  const CString strMarkerLower = Lower(strMarker);
  // Also refuses "[modified]" and "[modifié]" whatever the current marker is. An empty marker is
  // skipped, since every string contains it.
  return (!strMarkerLower.IsEmpty() && strLower.Find(strMarkerLower) >= 0) || strLower.Find(L"[modified]") >= 0 ||
         strLower.Find(L"[modifi\u00E9]") >= 0;
}

}  // namespace

ProfileNameCheck CheckNewProfileName(const CString& strText, const CProfileList* pProfiles, int nCameraType,
                                     const CString& strCameraValues, const CString& strMarker) {
  ProfileNameCheck check;
  // The length warning counts the text as typed, trailing blanks included, while saving is judged
  // on the trimmed name.
  if (strText.GetLength() > kProfileNameMax) check.nWarning = ProfileNameCheck::kTooLong;
  if (strText.IsEmpty()) return check;

  CString strLower = Lower(strText);
  strLower.TrimRight(L' ');
  if (strLower.IsEmpty()) return check;
  if (ExistsForType(strLower, pProfiles, nCameraType)) {
    check.nWarning = ProfileNameCheck::kExists;
    return check;
  }
  // The live profile's stored name is refused too: in another language it would replace
  // the live record and never reach the file.
  if (strLower == Lower(strCameraValues) || strLower == Lower(kProfileCameraValues) || HoldsMarker(strLower, strMarker))
    return check;

  check.bEnableSave = strLower.GetLength() <= kProfileNameMax && strLower[0] != L' ';
  return check;
}
