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
