/*
 * Checks the text helpers of the settings reader: numbers taken from the start of a value, and
 * comparison of version strings.
 */
#include <gtest/gtest.h>

#include "app/SettingsText.h"

TEST(SettingsText, NumberAtTheStartOfAValue) {
  struct Case {
    const wchar_t* pszValue;
    int nExpected;
  };
  const Case cases[] = {
      {L"12abc", 12},
      {L"abc", 0},
      {L"", 0},
      {L"-7", -7},
      {L"1-2", 1},
      {L"--1", 0},
      {L"+5", 0},
      {L"-", 0},
      {L"\t5", 0},
      {L"0042", 42},
      {L"2147483647", 2147483647},
      {L"99999999999", 2147483647},
      {L"-99999999999", -2147483647 - 1},
  };
  // Only a leading - and digits count, so +5, a tab or a second - give 0, and values past the
  // 32-bit range clamp to its ends.
  for (const Case& c : cases) EXPECT_EQ(ParseSettingsNumber(c.pszValue), c.nExpected) << c.pszValue;
  EXPECT_EQ(ParseSettingsNumber64(L"3000000001x"), 3000000001LL);
  EXPECT_EQ(ParseSettingsNumber64(L"-1294967295"), -1294967295LL);
}

TEST(SettingsText, VersionComparison) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int nExpected;
  };
  const Case cases[] = {
      {L"5.0.0.10", L"5.0.0.4", 1},  {L"5.0.0.3", L"5.0.0.4", -1}, {L"v5,0", L"5.0.0.0", 0},
      {L"5.0.0.4.9", L"5.0.0.4", 0}, {L"", L"0.0.0.0", 0},         {L"", L"5.0.0.4", -1},
      {L"6", L"5.9.9.9", 1},         {L"5.0b.1", L"5.0.1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareVersionStrings(c.a, c.b), c.nExpected) << c.a << " / " << c.b;
}
