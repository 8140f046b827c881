/*
 * Tests CProfileList through its two store paths. StoreProfile takes the current camera type and
 * firmware, and StoreReadProfile stores a record as given. The list keeps one record per exact
 * name and camera type, sorted by code units, and FindProfile, GetProfileBoxTexts, DeleteProfile
 * and RemoveUnknownTypes are checked against that rule. The helpers mark each record through
 * VideoResolution1 so a test can tell which store won.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CProfileList.h"
#include "camera/CameraInfo.h"

namespace {

// nMark is kept in VideoResolution1 only to tell records apart after a replacement.
ProfileRecord Record(const wchar_t* pszName, int nType, int nMark = 0) {
  ProfileRecord p;
  p.Name = pszName;
  p.CameraType = nType;
  p.VideoResolution1 = nMark;
  return p;
}

ProfileRecord* StoreFromScreen(CProfileList& list, const wchar_t* pszName, int nType, int nMark = 0) {
  const ProfileRecord p = Record(pszName, nType, nMark);
  return list.StoreProfile(&p, 0, 0);
}

ProfileRecord* StoreAsRead(CProfileList& list, const wchar_t* pszName, int nType) {
  const ProfileRecord p = Record(pszName, nType);
  return list.StoreReadProfile(&p);
}

std::vector<CString> Names(const CProfileList& list) {
  std::vector<CString> names;
  for (int i = 0; i < list.GetSize(); ++i) names.push_back(list.GetAt(i)->Name);
  return names;
}

}  // namespace

// Code-unit order puts 'A' and 'B' (0x41, 0x42) before 'b' (0x62), so the order is Alps, Beach,
// Beach, beach.
TEST(ProfileList, OneRecordPerExactNameAndTypeSortedByCodeUnits) {
  CProfileList list;
  StoreFromScreen(list, L"beach", 5, 1);
  StoreFromScreen(list, L"Beach", 5, 2);  // differs in case: a second record
  StoreFromScreen(list, L"Beach", 7, 3);  // other type: a third
  StoreFromScreen(list, L"Alps", 5, 4);
  StoreFromScreen(list, L"Beach", 5, 5);  // replaces the first Beach of type 5

  ASSERT_EQ(list.GetSize(), 4);
  const std::vector<CString> names = Names(list);
  EXPECT_EQ(names[0], CString(L"Alps"));
  EXPECT_EQ(names[1], CString(L"Beach"));
  EXPECT_EQ(names[2], CString(L"Beach"));
  EXPECT_EQ(names[3], CString(L"beach"));
  EXPECT_EQ(list.FindProfile(L"Beach", 5)->VideoResolution1, 5);
  EXPECT_EQ(list.FindProfile(L"Beach", 7)->VideoResolution1, 3);
  EXPECT_EQ(list.FindProfile(L"beach", 5)->VideoResolution1, 1);
  // FindProfile matches the name exactly, case included.
  EXPECT_EQ(list.FindProfile(L"BEACH", 5), nullptr);
}

// Replacing writes the new values into the stored record in place but keeps its Reserved1: 42
// stays while VideoResolution1 becomes 9.
TEST(ProfileList, ReplacingKeepsTheStoredReserved1) {
  CProfileList list;
  ProfileRecord* pStored = StoreFromScreen(list, L"A", 2);
  pStored->Reserved1 = 42;
  ProfileRecord update = Record(L"A", 2, 9);
  update.Reserved1 = 7;
  EXPECT_EQ(list.StoreProfile(&update, 0, 0), pStored);
  EXPECT_EQ(pStored->Reserved1, 42);
  EXPECT_EQ(pStored->VideoResolution1, 9);
}

TEST(ProfileList, FramerateFormatFollowsTheCurrentCameraOnlyForScreenProfiles) {
  struct Case {
    int nType;
    long long nFirmware;
    int nExpected;
  };
  const Case cases[] = {
      {CAMERA_TYPE_ORVIAN, 2000, 1}, {CAMERA_TYPE_ORVIAN, 1999, 0}, {CAMERA_TYPE_ORVIANVELK, 3000, 0}};
  for (const Case& c : cases) {
    CProfileList list;
    ProfileRecord p = Record(L"X", CAMERA_TYPE_RA32);  // the record's own type does not count
    // The record starts with the opposite of the expected value, so a pass shows StoreProfile set
    // it from the camera type and firmware passed in.
    p.FramerateFormat = 1 - c.nExpected;
    EXPECT_EQ(list.StoreProfile(&p, c.nType, c.nFirmware)->FramerateFormat, c.nExpected);
  }
  // StoreReadProfile keeps FramerateFormat as given, whatever the record's type.
  CProfileList list;
  ProfileRecord p = Record(L"X", CAMERA_TYPE_ORVIAN);
  p.FramerateFormat = 1;
  EXPECT_EQ(list.StoreReadProfile(&p)->FramerateFormat, 1);
  p.FramerateFormat = 0;
  EXPECT_EQ(list.StoreReadProfile(&p)->FramerateFormat, 0);
}

TEST(ProfileList, BoxTextsShowTheLiveProfileOnceThenTheCurrentType) {
  CProfileList list;
  StoreAsRead(list, L"Camera values", 2);
  StoreAsRead(list, L"Camera values", 5);
  StoreAsRead(list, L"Zoo", 5);
  StoreAsRead(list, L"Beach", 5);
  StoreAsRead(list, L"Beach", 7);

  // Only type 5 counts: its Camera values record shows once, first, under the given label, then
  // the other names follow sorted; Beach of type 7 and Camera values of type 2 are left out.
  const std::vector<CString> texts = list.GetProfileBoxTexts(5, L"Kamerawerte");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], CString(L"Kamerawerte"));
  EXPECT_EQ(texts[1], CString(L"Beach"));
  EXPECT_EQ(texts[2], CString(L"Zoo"));

  // Without a Camera values record of the type, no live label is added.
  CProfileList noLive;
  StoreAsRead(noLive, L"Beach", 7);
  EXPECT_EQ(noLive.GetProfileBoxTexts(7, L"live").size(), 1u);
}

TEST(ProfileList, DeleteAndRemoveUnknownTypes) {
  CProfileList list;
  for (int nType : {-1, 0, 14, 15}) StoreAsRead(list, L"P", nType);
  // Types -1 and 15 are removed; 0 and 14 stay.
  list.RemoveUnknownTypes();
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_TRUE(list.DeleteProfile(list.FindProfile(L"P", 14)));
  // A null pointer is refused and the list keeps its size.
  EXPECT_FALSE(list.DeleteProfile(nullptr));
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list.GetAt(0)->CameraType, 0);
}
