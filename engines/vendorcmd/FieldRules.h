#pragma once
// The enable-and-force rules of a settings engine as rows: while a row's condition holds,
// its controls are disabled and its field is forced, the field's group keeping the value
// first. One loop runs the rows in order on the engine's pass.
#include <bitset>
#include <functional>
#include <set>
#include <vector>

constexpr int kNoGroup = -1;

// What the rows leave behind, besides the forced fields: the controls to disable and the
// groups a row took this pass (the engine gives back the value of every other group).
struct FieldRulePass {
  std::set<int> disabled;
  std::bitset<16> taken;
  std::bitset<16> forced;  // taken groups whose field a row forced
};

template <class Pass>
struct FieldRule {
  std::function<bool(const Pass&)> applies = nullptr;  // null: always
  std::vector<int> disabled;
  int nGroup = kNoGroup;                                  // kNoGroup: the field is forced without keeping its value
  std::function<bool(const Pass&)> needsForce = nullptr;  // null: whenever the row applies
  std::function<void(Pass&)> force = nullptr;             // null: the row only takes its group
  // The row forces its field also where an earlier row took the group without forcing it.
  bool bForcesUnforcedGroup = false;
};

// The first row that takes a group decides it for the pass: a later row of the same group
// still disables its controls but leaves the field as it is, unless it forces unforced
// groups and the group's field has not been forced yet. keep(nGroup) runs before the
// group's field is first forced.
template <class Pass>
void RunFieldRules(const std::vector<FieldRule<Pass>>& rules, Pass& pass, const std::function<void(int)>& keep) {
  for (const FieldRule<Pass>& r : rules) {
    if (r.applies && !r.applies(pass)) continue;
    pass.disabled.insert(r.disabled.begin(), r.disabled.end());
    if (r.nGroup != kNoGroup) {
      if (pass.taken.test(r.nGroup) && (!r.bForcesUnforcedGroup || pass.forced.test(r.nGroup))) continue;
      pass.taken.set(r.nGroup);
    }
    if (!r.force || (r.needsForce && !r.needsForce(pass))) continue;
    if (r.nGroup != kNoGroup) {
      keep(r.nGroup);
      pass.forced.set(r.nGroup);
    }
    r.force(pass);
  }
}
