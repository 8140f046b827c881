#pragma once
// What the model files share: page makers, the page operations every engine takes alike,
// and the row and slots of a vendor-command engine (they all read, write and format alike).
#include <functional>
#include <memory>
#include <vector>

#include "ui/maindlg/EngineTable.h"
#include "ui/maindlg/TabSets.h"

template <class Page>
std::function<CDialog*()> MakePage() {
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

// What the engines of the Velk-family webcams do alike: reading, writing, card format and
// clock through the listed webcams, each access waiting the caller's delay or else the
// model's own setting.
template <class Engine>
void WebcamCameraOperations(const std::shared_ptr<Engine>& pEngine, int ProgramSettings::*pTimeout, EngineRow* pRow) {
  auto webcams = [](const EngineCall& call) -> const std::vector<CString>& {
    static const std::vector<CString> kNone;
    return call.pWebcams ? *call.pWebcams : kNone;
  };
  auto delay = [pTimeout](const EngineCall& call) {
    if (call.nDelay >= 0) return call.nDelay;
    return call.pSettings ? call.pSettings->*pTimeout : ProgramSettings().*pTimeout;
  };
  pRow->ReadFromCamera = [pEngine, webcams, delay](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile, webcams(call), delay(call));
  };
  pRow->WriteToCamera = [pEngine, webcams, delay](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, webcams(call), delay(call), call.pDiffText);
  };
  pRow->FormatCard = [webcams, delay](const EngineCall& call, int nFlag) {
    return Engine::FormatCard(call.strDrive, webcams(call), delay(call), nFlag);
  };
  pRow->ReadCameraClock = [pEngine, webcams, delay](const EngineCall& call) {
    return pEngine->ReadCameraClock(call.strDrive, webcams(call), call.pCameraInfo, delay(call));
  };
  pRow->GetClockSetMode = [pEngine] { return pEngine->GetDateFormatChoice(); };
}

// The engine takes its pages by slot number in the order of the slots.
template <class Engine>
EngineSlots VendorCmdSlots(std::shared_ptr<Engine> pEngine, std::vector<CDialog**> slots) {
  EngineSlots engineSlots;
  engineSlots.arrSlots = std::move(slots);
  engineSlots.Give = [pEngine](const std::vector<CDialog*>& pages, CameraInfo* pInfo) {
    for (size_t i = 0; i < pages.size(); ++i) pEngine->SetPage(static_cast<int>(i), pages[i]);
    pEngine->SetCameraInfo(pInfo);
  };
  engineSlots.Init = [pEngine](CFont* pFont, CFont* pFontBold, COLORREF* pLegend) {
    pEngine->Init(pFont, pFontBold, pLegend);
  };
  return engineSlots;
}

// What every vendor-command engine does alike: reading, card format and the page rules.
template <class Engine>
EngineRow VendorCmdPageRow(std::shared_ptr<Engine> pEngine, int nCameraType) {
  EngineRow row;
  row.nCameraType = nCameraType;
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
  return row;
}

template <class Engine>
EngineRow VendorCmdRow(std::shared_ptr<Engine> pEngine, int nCameraType) {
  EngineRow row = VendorCmdPageRow(pEngine, nCameraType);
  row.WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, call.pDiffText);
  };
  row.CompareProfile = [pEngine](const WBGainEntry* pTable) { return pEngine->CompareProfile(pTable); };
  return row;
}
