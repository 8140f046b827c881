#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <vector>

#include "core/DigitGroups.h"

TEST(DigitGroups, ReadFromTheEndByTheRulesOfTheCaller) {
  struct Case {
    const wchar_t* text;
    const wchar_t* separators;
    OtherChar other;
    size_t nMax;
    bool bKeepEmpty;
    std::vector<long long> groups;  // last first
  };
  const Case cases[] = {
      {L"2.0.33", L".", OtherChar::kSkip, 4, true, {33, 0, 2}},
      {L"V1.06", L".", OtherChar::kSkip, 4, true, {6, 1}},         // the letter is passed over
      {L"1.2.3.4.5", L".", OtherChar::kStops, 4, true, {5, 4, 3, 2}},  // four groups end it
      {L"v1.2 x9", L".", OtherChar::kStops, 4, true, {9}},             // the blank stops
      {L"1..2", L".", OtherChar::kSkip, 4, true, {2, 0, 1}},           // an empty group counts
      {L".12", L".", OtherChar::kSkip, 4, true, {12, 0}},              // the start closes one more
      {L"12", L".", OtherChar::kSkip, 4, true, {12}},
      {L"", L".", OtherChar::kSkip, 4, true, {0}},
      {L"2020-07-15 ab", L"", OtherChar::kSeparates, 3, false, {15, 7, 2020}},  // runs of digits only
      {L"1,5.7", L".,", OtherChar::kSkip, 9, true, {7, 5, 1}},
      {L"99999999999.1", L".", OtherChar::kSkip, 4, true, {1, INT_MAX}},  // saturates at 32 bits
      {L"0000000000007", L".", OtherChar::kSkip, 4, true, {7}},           // leading zeros do not
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDigitGroupsBackwards(c.text, wcslen(c.text), c.separators, c.other, c.nMax, c.bKeepEmpty), c.groups)
        << testing::PrintToString(std::wstring(c.text));
  }
  // 8-bit texts read the same; the end may lie before the end of the text.
  EXPECT_EQ(ReadDigitGroupsBackwards("HW1.0-x", 5, ".", OtherChar::kStops, 4), (std::vector<long long>{0, 1}));
}

TEST(DigitGroups, GroupsWeighThousands) {
  EXPECT_EQ(GroupsToNumber({4, 3, 2, 1}), 1002003004LL);
  EXPECT_EQ(GroupsToNumber({6, 1}), 1006LL);
  EXPECT_EQ(GroupsToNumber({}), 0LL);
  EXPECT_TRUE(IsDigit('7') && IsDigit(L'0') && !IsDigit(L'\x0661') && !IsDigit('a'));
}
