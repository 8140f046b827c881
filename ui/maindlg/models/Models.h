#pragma once
// Each camera model adds to the main window what it brings: the tabs of its tab
// operations, its engine row(s) and the page slots its engine receives. One file per model.
#include <functional>
#include <memory>

#include "ui/maindlg/EngineTable.h"
#include "ui/maindlg/TabSets.h"

class CDialog;
class CKavrinDlg;

// A tab page as a plain object; the main window fills its common header.
template <class Page>
std::function<CDialog*()> MakeTabPage() {
  return [] { return new Page; };
}

// The engine's Init and the page operations that every engine takes in the same form.
template <class Engine>
void ForwardPageOperations(const std::shared_ptr<Engine>& pEngine, EngineSlots* pSlots, EngineRow* pRow) {
  pSlots->Init = [pEngine](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
  };
  pRow->EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo*) {
    pEngine->EnableAllFields(bEnable, bResetFocus);
  };
  pRow->EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
  pRow->SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL) {
    pEngine->SetScreenDataFromProfile(pProfile);
  };
  pRow->GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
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
