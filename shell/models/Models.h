#pragma once
// Each camera model's file adds its model to the main window (see SettingsModel): the tabs
// of its tab operations, its engine row(s), its pages and its engine. One file per model.
#include <functional>

class CDlgFrame4;
class CKavrinDlg;

void AddModelOrvianFW1(CKavrinDlg& dlg);
void AddModelOrvianFW2(CKavrinDlg& dlg);
void AddModelOrvian2(CKavrinDlg& dlg);
void AddModelPirl(CKavrinDlg& dlg);
void AddModelVelk(CKavrinDlg& dlg);
void AddModelVelkL(CKavrinDlg& dlg);
void AddModelVelk4K(CKavrinDlg& dlg);
void AddModelRi16(CKavrinDlg& dlg);
void AddModelRa32(CKavrinDlg& dlg);
void AddModelRa32S(CKavrinDlg& dlg);
void AddModelVelk5M(CKavrinDlg& dlg);
void AddModelPirl2(CKavrinDlg& dlg);
void AddModelOrvian1S(CKavrinDlg& dlg);
void AddModelZXQ1(CKavrinDlg& dlg);

// The Orvian advanced page gets the camera's own gains to show, and takes them back after
// Set Default Values (both Orvian models).
std::function<void(CDlgFrame4*)> CameraGainsOf(CKavrinDlg& dlg);
void ReloadCameraGains(CDlgFrame4* pPage);

// Every model, in the order the engines get their message-box parameters.
void AddAllModels(CKavrinDlg& dlg);

// ---- Each model's rules (at the end of its file) ----
#include "shell/ModelRules.h"
#include "shell/ProfileRules.h"

const ModelRules& RulesRi16();
const ModelRules& RulesOrvian();
const ModelRules& RulesOrvian2();
const ModelRules& RulesPirl();
const ModelRules& RulesRa32();
const ModelRules& RulesVelk5M();
const ModelRules& RulesRa32S();
const ModelRules& RulesRa32S_D();
const ModelRules& RulesPirl2();
const ModelRules& RulesOrvian1S();
const ModelRules& RulesZXQ1();
const ModelRules& RulesVelk();
const ModelRules& RulesVelk4K();
const ModelRules& RulesVelkL();
