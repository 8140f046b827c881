// The tables the vendor-command engines share: pages stored by slot, and the rule rows
// that disable controls and force fields while keeping the group's value.
#include <gtest/gtest.h>

#include <vector>

#include "engines/vendorcmd/FieldRules.h"
#include "engines/vendorcmd/PageSlotTable.h"
#include "platform/CWnd.h"

namespace {

struct PageA : CWnd {};
struct PageB : CWnd {};
struct Engine {
  PageA* pA = nullptr;
  PageB* pB = nullptr;
};
const PageSlotEntry<Engine> kSlots[] = {{0, StorePageAs<&Engine::pA>}, {3, StorePageAs<&Engine::pB>}};

TEST(PageSlotTableTest, StoresThePageOfItsClassNullForAnotherAndNothingForAnUnknownSlot) {
  PageA a;
  PageB b;
  Engine e;
  StoreSlotPage(kSlots, e, 0, &a);
  StoreSlotPage(kSlots, e, 3, &b);
  EXPECT_EQ(e.pA, &a);
  EXPECT_EQ(e.pB, &b);
  for (int nSlot : {1, 2, 4, -1}) StoreSlotPage(kSlots, e, nSlot, &a);
  EXPECT_EQ(e.pA, &a);
  EXPECT_EQ(e.pB, &b);
  StoreSlotPage(kSlots, e, 3, &a);
  EXPECT_EQ(e.pB, nullptr) << "a page of another class";
  StoreSlotPage(kSlots, e, 0, nullptr);
  EXPECT_EQ(e.pA, nullptr);
}

struct Pass : FieldRulePass {
  int nValue = 5;
  int nOther = 1;
};
using Rule = FieldRule<Pass>;

bool Above(const Pass& p) { return p.nValue > 2; }
void Zero(Pass& p) { p.nValue = 0; }
void Three(Pass& p) { p.nValue = 3; }

struct RulesRun {
  Pass pass;
  std::vector<int> kept;
};
RulesRun RunRules(const std::vector<Rule>& rules) {
  RulesRun run;
  RunFieldRules(rules, run.pass, [&run](int nGroup) { run.kept.push_back(nGroup); });
  return run;
}

TEST(FieldRulesTest, RowsRunInOrderOnWhatTheEarlierOnesForced) {
  const RulesRun run = RunRules({
      {Above, {10, 11}, 0, nullptr, Zero},
      {Above, {12}, kNoGroup, nullptr, Three},  // no longer applies: the field is 0
      {nullptr, {13}, kNoGroup, nullptr, [](Pass& p) { p.nOther = p.nValue + 7; }},
  });
  EXPECT_EQ(run.pass.nValue, 0);
  EXPECT_EQ(run.pass.nOther, 7);
  EXPECT_EQ(run.pass.disabled, (std::set<int>{10, 11, 13}));
  EXPECT_EQ(run.kept, std::vector<int>{0});
  EXPECT_TRUE(run.pass.taken.test(0));
}

TEST(FieldRulesTest, TheFirstRowOfAGroupDecidesItLaterOnesOnlyDisable) {
  const RulesRun run = RunRules({
      {nullptr, {}, 1, [](const Pass& p) { return p.nValue == 9; }, Zero},  // takes the group, forces nothing
      {nullptr, {20}, 1, nullptr, Zero},
      {nullptr, {}, 2},  // takes its group without a field
      {nullptr, {}, 2, nullptr, Three},
  });
  EXPECT_EQ(run.pass.nValue, 5);
  EXPECT_EQ(run.pass.disabled, std::set<int>{20});
  EXPECT_TRUE(run.kept.empty()) << "nothing forced, nothing kept";
  EXPECT_TRUE(run.pass.taken.test(1) && run.pass.taken.test(2));
  EXPECT_FALSE(run.pass.taken.test(0));
}

// A row that forces unforced groups still forces after a row that only took the group, and
// keeps the value first; after a row that forced, it leaves the field as the first row did.
TEST(FieldRulesTest, ARowMayForceAGroupAnEarlierRowTookWithoutForcing) {
  const RulesRun unforced = RunRules({
      {nullptr, {}, 1, [](const Pass& p) { return p.nValue == 9; }, Zero},  // takes the group, forces nothing
      {nullptr, {21}, 1, Above, Three, true},
  });
  EXPECT_EQ(unforced.pass.nValue, 3);
  EXPECT_EQ(unforced.pass.disabled, std::set<int>{21});
  EXPECT_EQ(unforced.kept, std::vector<int>{1});
  EXPECT_TRUE(unforced.pass.forced.test(1));

  const RulesRun forced = RunRules({
      {nullptr, {}, 1, nullptr, [](Pass& p) { p.nValue = 4; }},
      {nullptr, {22}, 1, Above, Three, true},
  });
  EXPECT_EQ(forced.pass.nValue, 4);
  EXPECT_EQ(forced.pass.disabled, std::set<int>{22});
  EXPECT_EQ(forced.kept, std::vector<int>{1}) << "kept once, before the first force";
}

TEST(FieldRulesTest, ARowThatDoesNotApplyLeavesItsGroupFree) {
  const RulesRun run = RunRules({
      {[](const Pass& p) { return p.nValue < 0; }, {30}, 4, nullptr, Zero},
      {nullptr, {}, kNoGroup, Above, Three},
  });
  EXPECT_FALSE(run.pass.taken.test(4));
  EXPECT_TRUE(run.pass.disabled.empty());
  EXPECT_EQ(run.pass.nValue, 3) << "a row without a group forces without keeping";
  EXPECT_TRUE(run.kept.empty());
}

}  // namespace
