#pragma once
// Each camera model adds to the main window what it brings: the tabs of its tab
// operations, its engine row(s) and the page slots its engine receives. One file per model.
#include <functional>
#include <memory>

#include "ui/maindlg/EngineTable.h"

class CDialog;
class CKavrinDlg;

// How a tab's page object is made: a new default-constructed page of the class.
template <class Page>
std::function<CDialog*()> MakePage() {
  return [] { return new Page; };
}

// The operations every engine of a camera drive has in the same form: reading, card format
// and the page rules.
template <class Engine>
void AddDriveEngineOperations(EngineRow& row, const std::shared_ptr<Engine>& pEngine) {
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile);
  };
  row.FormatCard = [pEngine](const EngineCall& call, int) { return pEngine->FormatCard(call.strDrive); };
  row.EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo*) {
    pEngine->EnableAllFields(bEnable, bResetFocus);
  };
  row.EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
  row.SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL) {
    pEngine->SetScreenDataFromProfile(pProfile);
  };
  row.GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
}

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

// Every model, in the order the engines get their message-box parameters.
void AddAllModels(CKavrinDlg& dlg);
