/*
 * Keeps the profile records in one vector of unique pointers, so a record's address stays the same
 * while the vector is sorted or grows. Both store paths copy into the record with the same name
 * and type, or into a new one, and then sort by name. The profile box texts are built from that
 * order and filtered by camera type.
 */
#include "app/CProfileList.h"

#include <algorithm>

#include "camera/CameraInfo.h"

// The lookup needs both the exact name and the type, so one name under two camera types gives two
// records. CopyProfile then fills the found or new record from pRecord.
ProfileRecord* CProfileList::Store(const ProfileRecord* pRecord) {
  ProfileRecord* pStored = FindProfile(pRecord->Name, pRecord->CameraType);
  if (!pStored) {
    m_arrProfiles.push_back(std::make_unique<ProfileRecord>());
    pStored = m_arrProfiles.back().get();
  }
  CopyProfile(pRecord, pStored);
  return pStored;
}

ProfileRecord* CProfileList::StoreProfile(const ProfileRecord* pRecord, int nCurrentCameraType,
                                          long long nCurrentFirmware) {
  if (!pRecord) return nullptr;
  ProfileRecord* pStored = Store(pRecord);
  // Example: an ORVIAN camera with firmware 2000 or above gives 1; ORVIAN firmware 1999, or any
  // other camera type, gives 0.
  pStored->FramerateFormat = (nCurrentCameraType == CAMERA_TYPE_ORVIAN && nCurrentFirmware >= 2000) ? 1 : 0;
  SortByName();
  return pStored;
}

ProfileRecord* CProfileList::StoreReadProfile(const ProfileRecord* pRecord) {
  if (!pRecord) return nullptr;
  ProfileRecord* pStored = Store(pRecord);
  SortByName();
  return pStored;
}

ProfileRecord* CProfileList::FindProfile(const CString& strName, int nCameraType) const {
  for (const auto& p : m_arrProfiles) {
    if (p->CameraType == nCameraType && p->Name == strName) return p.get();
  }
  return nullptr;
}

BOOL CProfileList::DeleteProfile(const ProfileRecord* pRecord) {
  auto it = std::find_if(m_arrProfiles.begin(), m_arrProfiles.end(),
                         [pRecord](const std::unique_ptr<ProfileRecord>& p) { return p.get() == pRecord; });
  if (it == m_arrProfiles.end()) return FALSE;
  m_arrProfiles.erase(it);
  return TRUE;
}

void CProfileList::RemoveUnknownTypes() {
  m_arrProfiles.erase(std::remove_if(m_arrProfiles.begin(), m_arrProfiles.end(),
                                     [](const std::unique_ptr<ProfileRecord>& p) {
                                       return p->CameraType < 0 || p->CameraType >= CAMERA_TYPE_COUNT;
                                     }),
                      m_arrProfiles.end());
}

void CProfileList::SortByName() {
  std::stable_sort(m_arrProfiles.begin(), m_arrProfiles.end(),
                   [](const std::unique_ptr<ProfileRecord>& a, const std::unique_ptr<ProfileRecord>& b) {
                     // Compares the underlying strings, so the order is by code unit and
                     // case-sensitive. stable_sort keeps records with equal names (one name under
                     // several types) in their previous order.
                     return a->Name.str() < b->Name.str();
                   });
}

std::vector<CString> CProfileList::GetProfileBoxTexts(int nCameraType, const CString& strLiveText) const {
  std::vector<CString> texts;
  const bool bHasLive =
      std::any_of(m_arrProfiles.begin(), m_arrProfiles.end(),
                  [](const std::unique_ptr<ProfileRecord>& p) { return p->Name == kProfileCameraValues; });
  if (bHasLive) texts.push_back(strLiveText);
  for (const auto& p : m_arrProfiles) {
    if (p->CameraType == nCameraType && p->Name != kProfileCameraValues) texts.push_back(p->Name);
  }
  return texts;
}
