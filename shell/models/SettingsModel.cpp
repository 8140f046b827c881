/*
 * Routes the main window's read, write, format and show requests to the engine row that matches
 * the camera record's type and firmware, and owns the pages made from the model's tabs. When there
 * is no row, or the row lacks the needed function, nothing is called and a fixed result comes
 * back: 0 for Read, -1 for WriteScreen and Format. Pages live in m_arrOwned. PagesDeleted destroys
 * them and then hands the engine nulls through ForgetPages followed by GivePages.
 */
#include "shell/models/SettingsModel.h"

#include <algorithm>

#include "shell/ProfileRules.h"

SettingsModel::~SettingsModel() = default;

const EngineRow* SettingsModel::FindRow(int nCameraType, long long nFirmware) const {
  return FindEngineRow(m_rows, nCameraType, nFirmware);
}

const std::vector<TabPage>* SettingsModel::TabsOf(TabOperationId nOperation) const {
  const auto it = m_tabs.find(nOperation);
  return it == m_tabs.end() ? nullptr : &it->second;
}

// Whatever Make returns is owned by the model from here on, and DeletePage or PagesDeleted
// destroys it.
CDialog* SettingsModel::MakePage(const TabPage& tab, const PageContext& ctx) {
  CDialog* pPage = tab.Make(ctx);
  m_arrOwned.emplace_back(pPage);
  return pPage;
}

bool SettingsModel::DeletePage(CDialog* pPage) {
  // Pages are matched by address only. Erasing the unique_ptr destroys the page.
  const auto it = std::find_if(m_arrOwned.begin(), m_arrOwned.end(),
                               [pPage](const std::unique_ptr<CDialog>& p) { return p.get() == pPage; });
  if (it == m_arrOwned.end()) return false;
  m_arrOwned.erase(it);
  return true;
}

// The order matters here. ForgetPages must null the typed pointers before GivePages hands them
// out, or the engine would get pointers to pages that were just destroyed.
void SettingsModel::PagesDeleted(CameraInfo* pInfo) {
  m_arrOwned.clear();
  ForgetPages();
  GivePages(pInfo);
}

void SettingsModel::InitEngine(CFont*, CFont*, COLORREF*) {}

const EngineRow* SettingsModel::RowOf(const EngineCall& call) const {
  // With no camera record there is no row, so each caller falls back to its no-row result.
  return call.pCameraInfo ? FindRow(call.pCameraInfo->nCameraType, call.pCameraInfo->nFirmwareVersion) : nullptr;
}

int SettingsModel::Read(const EngineCall& call, ProfileRecord* pProfile) const {
  const EngineRow* pRow = RowOf(call);
  return pRow && pRow->ReadFromCamera ? pRow->ReadFromCamera(call, pProfile) : 0;
}

ScreenWrite SettingsModel::WriteScreen(const EngineCall& call) const {
  ScreenWrite written;
  const EngineRow* pRow = RowOf(call);
  if (!pRow || !pRow->WriteToCamera) {
    written.nResult = -1;
    return written;
  }
  const CameraInfo& info = *call.pCameraInfo;
  // The profile starts as the camera's defaults. The row's GetScreenDataFromProfile, if the row
  // has one, then overwrites it with what the pages show, so fields the pages do not cover keep
  // their default values.
  SetProfileDefaults(&written.profile, CString(), FALSE, info.nCameraType, info.nFirmwareVersion);
  if (pRow->GetScreenDataFromProfile) pRow->GetScreenDataFromProfile(&written.profile);
  written.nResult = pRow->WriteToCamera(call, &written.profile);
  return written;
}

int SettingsModel::Format(const EngineCall& call, int nFlag) const {
  const EngineRow* pRow = RowOf(call);
  return pRow && pRow->FormatCard ? pRow->FormatCard(call, nFlag) : -1;
}

const EngineRow* SettingsModel::ScreenRow(const CameraInfo& info) const {
  if (const EngineRow* pRow = FindRow(info.nCameraType, info.nFirmwareVersion)) return pRow;
  // When the camera has no row of its own, the first row flagged bServesUnknownTypes is looked up
  // again by that row's own type and first firmware.
  for (const EngineRow& row : m_rows)
    if (row.bServesUnknownTypes) return FindRow(row.nCameraType, row.nFirmwareFirst);
  return nullptr;
}

void SettingsModel::ShowProfile(ProfileRecord* pProfile, BOOL bSetSaved, const CameraInfo& info) const {
  const EngineRow* pRow = ScreenRow(info);
  if (!pRow || !pRow->SetScreenDataFromProfile) return;
  const EngineRow* pCamera = FindRow(info.nCameraType, info.nFirmwareVersion);
  if (pCamera && pCamera->bShowsStoredProfile) {
    pRow->SetScreenDataFromProfile(pProfile, bSetSaved);
    return;
  }
  // The adjusted copy keeps the caller's stored profile unchanged.
  ProfileRecord copy;
  CopyProfile(pProfile, &copy);
  AdjustProfileForFirmware(info.nCameraType, info.nFirmwareVersion, copy.FirmwareRevision, &copy);
  pRow->SetScreenDataFromProfile(&copy, bSetSaved);
}
