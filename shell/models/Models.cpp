/*
 * Registers every camera model with the main window and lists each model's rules. Registration
 * order is the order in which engines get their message-box parameters, and the rules order is the
 * order in which the update hint tries models by kind.
 */
#include "shell/models/Models.h"

void AddAllModels(CKavrinDlg& dlg) {
  AddModelOrvianFW1(dlg);
  AddModelOrvianFW2(dlg);
  AddModelOrvian2(dlg);
  AddModelPirl(dlg);
  AddModelVelk(dlg);
  AddModelVelkL(dlg);
  AddModelVelk4K(dlg);
  AddModelRi16(dlg);
  AddModelRa32(dlg);
  AddModelRa32S(dlg);
  AddModelVelk5M(dlg);
  AddModelPirl2(dlg);
  AddModelOrvian1S(dlg);
  AddModelZXQ1(dlg);
}

// Built on the first call and shared by every caller after that.
const std::vector<const ModelRules*>& AllModelRules() {
  // The update hint tries the models known by kind in this order.
  static const std::vector<const ModelRules*> rules = {
      &RulesRi16(),    &RulesOrvian(), &RulesOrvian2(),  &RulesPirl(), &RulesRa32(), &RulesVelk5M(), &RulesRa32S(),
      &RulesRa32S_D(), &RulesPirl2(),  &RulesOrvian1S(), &RulesZXQ1(), &RulesVelk(), &RulesVelk4K(), &RulesVelkL(),
  };
  return rules;
}
