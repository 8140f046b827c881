#include <gtest/gtest.h>

#include "app/ProfileNameCheck.h"

TEST(ProfileNameCheck, NewNamesTheListCanTake) {
  CProfileList profiles;
  ProfileRecord beach;
  beach.Name = L"Beach";
  beach.CameraType = 5;
  profiles.StoreReadProfile(&beach);

  using W = ProfileNameCheck;
  struct Case {
    CString strText;
    int nType;
    BOOL bSave;
    W::Warning nWarning;
  };
  const CString fifty(L'n', 50);
  const Case cases[] = {
      {L"", 5, FALSE, W::None},
      {L"   ", 5, FALSE, W::None},
      {L"Alps", 5, TRUE, W::None},
      {fifty, 5, TRUE, W::None},
      {fifty + L"x", 5, FALSE, W::TooLong},
      {L"BEACH", 5, FALSE, W::Exists},
      {L"beach  ", 5, FALSE, W::Exists},
      {L"Beach", 7, TRUE, W::None},  // another camera type
      {L"Kamerawerte", 5, FALSE, W::None},
      {L"KAMERAWERTE ", 5, FALSE, W::None},
      {L"camera values", 5, FALSE, W::None},
      {L"Alps [Ge\u00E4ndert]", 5, FALSE, W::None},
      {L"Alps [MODIFIED]", 5, FALSE, W::None},
      {L"Alps [Modifi\u00E9]", 5, FALSE, W::None},
      {L" Alps", 5, FALSE, W::None},
      {L"Alps  ", 5, TRUE, W::None},
  };
  for (const Case& c : cases) {
    const ProfileNameCheck check =
        CheckNewProfileName(c.strText, &profiles, c.nType, L"Kamerawerte", L" [Ge\u00E4ndert]");
    EXPECT_EQ(check.bEnableSave, c.bSave) << c.strText.ToAnsi();
    EXPECT_EQ(check.nWarning, c.nWarning) << c.strText.ToAnsi();
  }
  // Without a list only the duplicate check is skipped.
  EXPECT_TRUE(CheckNewProfileName(L"beach", nullptr, 5, L"Kamerawerte", L" [x]").bEnableSave);
  EXPECT_FALSE(CheckNewProfileName(L"kamerawerte", nullptr, 5, L"Kamerawerte", L" [x]").bEnableSave);
}
