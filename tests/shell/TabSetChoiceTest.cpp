/*
 * Checks how ChooseTabSet turns the camera record and the start-up settings into a tab set number
 * from 1 to 22, and that every set has a row and a caption. An identified type comes first, with
 * firmware splitting it further: type 2 gives set 1 at 1999 but 15 at 2000, 0 or -5. After that
 * come the config kind, the kept type, StartupCameraMan and StartupCamera. Set 15 is the default.
 * TabsForFirmware is tested separately: it drops a tab whose firmware predicate fails.
 */
#include <gtest/gtest.h>

#include "shell/TabSets.h"

namespace {

// Fields in the order of the comment above the instantiation; nSet is the expected tab set.
struct ChoiceCase {
  int nType, nKind, nLastType, nStartupMan, nStartup;
  long long nFirmware;
  int nSet;
};

class TabSetChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Settings are fresh for each parameter, so only the two start-up fields of the case affect the
// result.
TEST_P(TabSetChoice, GivesTheSet) {
  const ChoiceCase& c = GetParam();
  CameraInfo info = {};
  info.nCameraType = c.nType;
  info.nConfigKind = c.nKind;
  info.nLastCameraType = c.nLastType;
  info.nFirmwareVersion = c.nFirmware;
  ProgramSettings settings;
  settings.StartupCameraMan = c.nStartupMan;
  settings.StartupCamera = c.nStartup;
  EXPECT_EQ(ChooseTabSet(info, settings), c.nSet);
}

// type, kind, kept type, StartupCameraMan, StartupCamera, firmware -> set
INSTANTIATE_TEST_SUITE_P(
    Rules, TabSetChoice,
    ::testing::Values(
        ChoiceCase{0, 0, 0, 0, 0, 0, 15},  // nothing at all: the default set
        ChoiceCase{0, 0, 0, 0, 9, 0, 14},  // StartupCamera
        ChoiceCase{0, 0, 0, 7, 9, 0, 5},   // StartupCameraMan wins over StartupCamera
        ChoiceCase{0, 0, 5, 7, 9, 0, 10},  // the kept type wins over both
        ChoiceCase{2, 0, 0, 0, 0, 1999, 1}, ChoiceCase{2, 0, 0, 0, 0, 2000, 15}, ChoiceCase{2, 0, 0, 0, 0, 0, 15},
        ChoiceCase{2, 0, 0, 0, 0, -5, 15}, ChoiceCase{0, 2, 0, 0, 0, 1500, 15},  // the early set needs the type itself
        ChoiceCase{3, 0, 0, 0, 0, 2000000, 3}, ChoiceCase{3, 0, 0, 0, 0, 2000001, 2},
        ChoiceCase{3, 0, 0, 0, 0, 2000002, 3}, ChoiceCase{3, 0, 0, 0, 0, 1, 2}, ChoiceCase{0, 3, 0, 0, 0, 0, 3},
        ChoiceCase{7, 0, 0, 0, 0, 1000018, 4}, ChoiceCase{7, 0, 0, 0, 0, 1000019, 5}, ChoiceCase{0, 0, 0, 0, 7, 0, 5},
        ChoiceCase{10, 0, 0, 0, 0, 1000018, 18}, ChoiceCase{10, 0, 0, 0, 0, 1000019, 19},
        ChoiceCase{11, 0, 0, 0, 0, 1000018, 20}, ChoiceCase{11, 0, 0, 0, 0, 0, 21},
        ChoiceCase{8, 0, 0, 0, 0, 1000001003, 6}, ChoiceCase{0, 8, 0, 0, 0, 0, 6}, ChoiceCase{1, 0, 0, 0, 0, 5, 7},
        ChoiceCase{0, 0, 0, 1, 0, 0, 7}, ChoiceCase{0, 1, 0, 0, 0, 0, 15},  // kind 1 never selects the #16 set
        ChoiceCase{4, 0, 0, 0, 0, 3, 8}, ChoiceCase{12, 0, 0, 0, 0, 3, 16}, ChoiceCase{13, 0, 0, 0, 0, 3, 17},
        ChoiceCase{14, 0, 0, 0, 0, 3, 22},
        ChoiceCase{5, 0, 0, 0, 0, 2032, 9}, ChoiceCase{5, 0, 0, 0, 0, 2033, 10}, ChoiceCase{5, 0, 0, 0, 0, 0, 10},
        ChoiceCase{0, 5, 0, 0, 0, 0, 10}, ChoiceCase{6, 0, 0, 0, 0, 2011, 11}, ChoiceCase{6, 0, 0, 0, 0, 2012, 12},
        ChoiceCase{6, 0, 0, 0, 0, 2013, 12}, ChoiceCase{6, 0, 0, 0, 0, 2014, 13}, ChoiceCase{9, 0, 0, 0, 0, 7, 14},
        ChoiceCase{0, 9, 0, 0, 0, 0, 14}, ChoiceCase{99, 0, 0, 0, 0, 7, 15}));

// Sets 1 to 22 each resolve to a row whose category has a non-empty caption. Numbers 0 and 23 find
// no row, and an unknown category gives an empty caption.
TEST(TabSetRows, EverySetHasARowAndCaption) {
  for (int nSet = 1; nSet <= 22; ++nSet) {
    const TabSetRow* pRow = FindTabSetRow(nSet);
    ASSERT_NE(pRow, nullptr) << nSet;
    EXPECT_NE(std::wstring(TabSetCaption(pRow->nCategory)), L"") << nSet;
  }
  EXPECT_EQ(FindTabSetRow(0), nullptr);
  EXPECT_EQ(FindTabSetRow(23), nullptr);
  EXPECT_EQ(std::wstring(TabSetCaption(FindTabSetRow(15)->nCategory)), L"Orvian");
  EXPECT_EQ(std::wstring(TabSetCaption(FindTabSetRow(14)->nCategory)), L"Velk 4K");
  EXPECT_EQ(std::wstring(TabSetCaption(99)), L"");
}

// A tab with no predicate is always kept. The second is kept only for firmware 0 or at least 10,
// so 9 and -3 leave one tab.
TEST(TabSetRows, ConditionalTabsFollowTheFirmware) {
  const std::vector<TabPage> tabs = {{1785, kMarkNone, 1},
                                     {1789, kMarkR, 2, {}, [](long long n) { return n == 0 || n >= 10; }}};
  EXPECT_EQ(TabsForFirmware(tabs, 0).size(), 2u);
  EXPECT_EQ(TabsForFirmware(tabs, 9).size(), 1u);
  EXPECT_EQ(TabsForFirmware(tabs, -3).size(), 1u);
  EXPECT_EQ(TabsForFirmware(tabs, 10).size(), 2u);
}

}  // namespace
