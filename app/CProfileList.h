#pragma once
// The profile list of the main dialog: owned records, at most one per exact name and
// camera type, kept in ascending order of their names' UTF-16 code units.
#include <memory>
#include <vector>

#include "app/ProfileRecord.h"

class CProfileList {
 public:
  CProfileList() = default;
  CProfileList(const CProfileList&) = delete;
  CProfileList& operator=(const CProfileList&) = delete;

  int GetSize() const { return static_cast<int>(m_arrProfiles.size()); }
  ProfileRecord* GetAt(int i) const { return m_arrProfiles.at(static_cast<size_t>(i)).get(); }

  // Stores a copy of a profile the user made from the screen: replaces the record with the
  // same name and type or adds one. FramerateFormat follows the current camera.
  ProfileRecord* StoreProfile(const ProfileRecord* pRecord, int nCurrentCameraType, long long nCurrentFirmware);
  // Stores a profile read from the settings file with the values it was read with.
  ProfileRecord* StoreReadProfile(const ProfileRecord* pRecord);

  // The record with exactly this name and type, or null.
  ProfileRecord* FindProfile(const CString& strName, int nCameraType) const;
  // Removes and frees the record; FALSE when it is not in the list.
  BOOL DeleteProfile(const ProfileRecord* pRecord);
  void RemoveAll() { m_arrProfiles.clear(); }
  // Removes every record whose type is outside the known camera types.
  void RemoveUnknownTypes();
  void SortByName();

  // The texts of the profile box for a camera type, in box order: the live profile's
  // display text first when any record is the live profile, then that type's profiles.
  std::vector<CString> GetProfileBoxTexts(int nCameraType, const CString& strLiveText) const;

 private:
  ProfileRecord* Store(const ProfileRecord* pRecord);

  std::vector<std::unique_ptr<ProfileRecord>> m_arrProfiles;
};
