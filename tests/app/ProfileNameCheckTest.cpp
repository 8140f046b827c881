/*
 * Runs typed names through CheckNewProfileName against a list holding Beach of type 5. Kamerawerte
 * is the live label and [Geändert] the changed marker. Each case checks whether Save is enabled
 * and which warning shows.
 */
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
  // Blank, leading-blank and reserved names disable Save without a warning: the live label or
  // Camera values in any case, or a name ending in a changed marker. Trailing blanks pass, and the
  // duplicate check ignores case and trailing blanks.
  const Case cases[] = {
      {L"", 5, FALSE, W::kNone},
      {L"   ", 5, FALSE, W::kNone},
      {L"Alps", 5, TRUE, W::kNone},
      {fifty, 5, TRUE, W::kNone},
      {fifty + L"x", 5, FALSE, W::kTooLong},
      {L"BEACH", 5, FALSE, W::kExists},
      {L"beach  ", 5, FALSE, W::kExists},
      {L"Beach", 7, TRUE, W::kNone},  // another camera type
      {L"Kamerawerte", 5, FALSE, W::kNone},
      {L"KAMERAWERTE ", 5, FALSE, W::kNone},
      {L"camera values", 5, FALSE, W::kNone},
      {L"Alps [Ge\u00E4ndert]", 5, FALSE, W::kNone},
      {L"Alps [MODIFIED]", 5, FALSE, W::kNone},
      {L"Alps [Modifi\u00E9]", 5, FALSE, W::kNone},
      {L" Alps", 5, FALSE, W::kNone},
      {L"Alps  ", 5, TRUE, W::kNone},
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
