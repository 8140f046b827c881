// The main window's dispatch to the model engines, the change tracking of the pages, and
// the profile box with its three buttons.
#include "app/CDlgProfileNew.h"
#include "shell/MainDlgRules.h"
#include "app/CDlgProfileSave.h"
#include "app_ids.h"
#include "core/XMessageBox.h"
#include "maindlg_ids.h"
#include "platform/CWinApp.h"
#include "controls/TrackChanges.h"
#include "shell/CKavrinDlg.h"
#include "shell/ProfileRules.h"
#include "shell/WriteRules.h"

namespace {

// ResetControlStates hands the first two colours to every page child: black for normal text and a
// grey for disabled text.
constexpr COLORREF kTrackNormal = RGB(0, 0, 0);
constexpr COLORREF kTrackDisabled = RGB(139, 136, 120);
constexpr COLORREF kTrackModified = RGB(0, 128, 0);

// The text without the first occurrence of the marker.
CString WithoutMarker(const CString& strText, const CString& strMarker) {
  CString s = strText;
  // An empty marker counts as absent, so the text comes back unchanged. For example, "Studio*"
  // with the marker "*" gives "Studio", and only the first match is removed.
  const int n = strMarker.IsEmpty() ? -1 : s.Find(strMarker);
  if (n >= 0) s.Delete(n, strMarker.GetLength());
  return s;
}

// Deleting and inserting at the same index keeps the row order. The deleted row may have been the
// selected one, so callers set the selection again afterwards.
void ReplaceComboText(CComboBox& combo, int nIndex, const CString& strText) {
  combo.DeleteString(nIndex);
  combo.InsertString(nIndex, strText);
}

}  // namespace

// ---- Dispatch ----

bool CKavrinDlg::IsModelType(int nType) const {
  // CAMERA_TYPE_NONE never counts as a model type, even if an engine row carries it.
  for (const EngineRow& row : m_engines)
    if (row.nCameraType == nType && nType != CAMERA_TYPE_NONE) return true;
  return false;
}

// The camera's own type wins if it is a model type. An unidentified camera (type none) falls back
// to its config kind. Anything else goes to FallbackCameraType.
int CKavrinDlg::ModelInEffect() const {
  if (IsModelType(m_CameraInfo.nCameraType)) return m_CameraInfo.nCameraType;
  if (m_CameraInfo.nCameraType == CAMERA_TYPE_NONE && IsModelType(m_CameraInfo.nConfigKind))
    return m_CameraInfo.nConfigKind;
  return FallbackCameraType(m_CameraInfo, m_settings);
}

bool CKavrinDlg::MayWriteCamera() const {
  return CanSetParameters(m_strDrive, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion,
                          CurrentEngine() != nullptr);
}

BOOL CKavrinDlg::EnableDisableControls(BOOL bResetFocus) {
  // While the status text is visible, the method returns FALSE before reaching any of the enabling
  // below.
  if (m_staticStatus.m_hWnd && m_staticStatus.IsWindowVisible()) {
    // The status text names a camera the program cannot change: the pages stay as they
    // are, but Set Parameters must not stay open from the camera selected before.
    if (!MayWriteCamera()) m_btnSetParameters.EnableWindow(FALSE);
    return FALSE;
  }
  const int nType = m_CameraInfo.nCameraType;
  // Pages are usable only with a drive selected, a known type, and at least one page built.
  BOOL bEnable = !m_strDrive.IsEmpty() && nType != CAMERA_TYPE_NONE;
  if (!bEnable) m_tabCtrl.SetCurSel(0);
  // Every tab is enabled again here, whatever the camera.
  for (int i = 0; i < m_tabCtrl.GetItemCount(); ++i) m_tabCtrl.EnableTab(i, TRUE);
  if (m_subDlgs.GetPageCount() == 0)
    bEnable = FALSE;
  else
    m_tabCtrl.ShowWindow(SW_SHOW);
  m_staticProfile.EnableWindow(bEnable);
  m_comboProfiles.EnableWindow(bEnable);
  m_btnSetDefaults.EnableWindow(bEnable);
  const EngineRow* pRow = CurrentEngine();
  // The cover goes once a camera of a model is selected, even one that cannot be written.
  const bool bSelected = IsModelCameraSelected(m_strDrive, nType, pRow != nullptr);
  m_btnSetParameters.EnableWindow(MayWriteCamera());
  m_staticCover.ShowWindow(bSelected ? SW_HIDE : SW_SHOW);
  // Only a camera whose engine can ask for the factory settings has the button.
  m_btnResetFirmware.ShowWindow(pRow && pRow->ResetToDefaults ? SW_SHOW : SW_HIDE);
  PositionHintControls();
  m_btnTools.EnableWindow(TRUE);
  // When nothing is usable, tracking is reset without remembering values and the profile box loses
  // its selection.
  if (!bEnable) {
    ResetControlStates(FALSE);
    m_comboProfiles.SetCurSel(-1);
  }
  // TCM_GETCURFOCUS returns a negative index when no tab has focus. In that case no tab is
  // selected again.
  const int nFocused = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETCURFOCUS));
  if (nFocused >= 0) m_tabCtrl.SelectTab(nFocused);
  // Fields are enabled through the engine of ModelInEffect, not CurrentEngine. An unidentified
  // camera is therefore served by its config kind's engine.
  const EngineRow* pFields = FindEngineRow(m_engines, ModelInEffect(), m_CameraInfo.nFirmwareVersion);
  if (pFields && pFields->EnableAllFields) pFields->EnableAllFields(bEnable, bResetFocus, &m_CameraInfo);
  return bEnable;
}

void CKavrinDlg::EnableProfileButtons() {
  CString strSelected;
  const int nSel = m_comboProfiles.GetCurSel();
  if (nSel >= 0) m_comboProfiles.GetLBText(nSel, strSelected);
  // The rule gets the selected name without the modified marker, so a marked row is judged by its
  // plain name.
  const ProfileButtonStates s = EnableProfileButtonsRule(m_CameraInfo.nCameraType, CurrentEngine() != nullptr,
                                                         m_comboProfiles.IsWindowEnabled() != FALSE, nSel >= 0,
                                                         WithoutMarker(strSelected, LoadText(IDS_PROFILE_MODIFIED)));
  m_btnCreateProfile.EnableWindow(s.bCreate);
  m_btnDeleteProfile.EnableWindow(s.bDelete);
  m_btnSaveProfile.EnableWindow(s.bSave);
}

SettingsModel* CKavrinDlg::ScreenModel() const {
  const CameraInfo& info = m_CameraInfo;
  // A model type maps to the model matching its type and firmware. Any other type goes to the
  // first model with a row serving unknown types, or nullptr if there is none.
  if (IsModelType(info.nCameraType)) return FindModel(info.nCameraType, info.nFirmwareVersion);
  // Pages of a type outside the models are those of the model that serves such types.
  for (const std::unique_ptr<SettingsModel>& pModel : m_models)
    for (const EngineRow& row : pModel->Rows())
      if (row.bServesUnknownTypes) return pModel.get();
  return nullptr;
}

void CKavrinDlg::SetScreenDataFromProfile(ProfileRecord* pProfile, BOOL bSetSaved) {
  // A null profile means the one selected in the box, looked up by internal name for the current
  // camera type. With no selection or no match, nothing is shown.
  if (!pProfile) {
    CString strName = SelectedProfileText();
    if (strName.IsEmpty()) return;
    ToInternalProfileName(strName);
    pProfile = m_arrProfiles.FindProfile(strName, m_CameraInfo.nCameraType);
    if (!pProfile) return;
  }
  if (const SettingsModel* pModel = ScreenModel()) pModel->ShowProfile(pProfile, bSetSaved, m_CameraInfo);
}

void CKavrinDlg::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  const SettingsModel* pModel = ScreenModel();
  const EngineRow* pRow = pModel ? pModel->ScreenRow(m_CameraInfo) : nullptr;
  // The pages are copied into the profile only when the screen row has the callback; otherwise the
  // profile stays as it was.
  if (pRow && pRow->GetScreenDataFromProfile) pRow->GetScreenDataFromProfile(pProfile);
}

// ---- Change tracking ----

BOOL CKavrinDlg::ResetControlStates(BOOL bRemember) {
  for (CDialog* pPage : m_subDlgs.m_arrPages) {
    if (!pPage || !pPage->m_hWnd) continue;
    // Remembering stores the current values as each child's baseline. Otherwise colours and
    // tracking are reset. In both cases the marker is recomputed from the new state.
    if (bRemember) {
      RememberAllChildren(pPage->m_hWnd);
      continue;
    }
    TrackAllChildren(pPage->m_hWnd, TRACK_SET_COLOR, kTrackNormal);
    TrackAllChildren(pPage->m_hWnd, TRACK_SET_DISABLED_COLOR, kTrackDisabled);
    TrackAllChildren(pPage->m_hWnd, TRACK_RESET, 0);
  }
  return UpdateModifiedMarker();
}

BOOL CKavrinDlg::IsScreenModified() {
  for (CDialog* pPage : m_subDlgs.m_arrPages)
    if (pPage && pPage->m_hWnd && FindModifiedChild(pPage->m_hWnd)) return TRUE;
  // A model with a custom white-balance table of the camera's own compares it too.
  const EngineRow* pRow = CurrentEngine();
  // The white-balance comparison counts as a change only when it returns exactly 1.
  return pRow && pRow->CompareProfile && pRow->CompareProfile(m_profCamera.WBGainTable) == 1;
}

BOOL CKavrinDlg::UpdateModifiedMarker() {
  const BOOL bModified = IsScreenModified();
  m_staticLegend.ShowWindow(bModified ? SW_SHOW : SW_HIDE);
  const int nSel = m_comboProfiles.GetCurSel();
  // The marker is appended to or removed from the selected row's text. For example, "Studio"
  // becomes "Studio" plus the marker once a page differs, and back again when nothing differs.
  if (m_comboProfiles.IsWindowEnabled() && nSel >= 0) {
    const CString strMarker = LoadText(IDS_PROFILE_MODIFIED);
    CString strText;
    m_comboProfiles.GetLBText(nSel, strText);
    // An empty marker is never seen as present, and appending it changes nothing.
    const bool bMarked = !strMarker.IsEmpty() && strText.Find(strMarker) >= 0;
    if (bModified && !bMarked) strText += strMarker;
    if (!bModified && bMarked) strText.Replace(strMarker, L"");
    ReplaceComboText(m_comboProfiles, nSel, strText);
    m_comboProfiles.SetCurSel(nSel);
  }
  // A modified screen hides the hover tip; an unmodified one shows the update hint instead.
  if (bModified)
    HideHoverTip();
  else
    ShowUpdateHint(FALSE);
  return bModified;
}

// ---- Profile box ----

CString CKavrinDlg::SelectedProfileText() const {
  const int nSel = m_comboProfiles.GetCurSel();
  if (nSel < 0) return CString();
  CString strText;
  m_comboProfiles.GetLBText(nSel, strText);
  // The result is still the display form of the name; callers convert it with
  // ToInternalProfileName before a lookup.
  return WithoutMarker(strText, LoadText(IDS_PROFILE_MODIFIED));
}

void CKavrinDlg::StoreProfile(ProfileRecord* pProfile) {
  m_arrProfiles.StoreProfile(pProfile, m_CameraInfo.nCameraType, m_CameraInfo.nFirmwareVersion);
  FillProfileCombo();
}

void CKavrinDlg::FillProfileCombo() {
  // The box is rebuilt from scratch for the current camera type, so the selection and any marker
  // are gone. Callers select a row again afterwards.
  m_comboProfiles.ResetContent();
  for (const CString& s : m_arrProfiles.GetProfileBoxTexts(m_CameraInfo.nCameraType, LoadText(IDS_CAMERA_VALUES)))
    m_comboProfiles.AddString(s);
}

void CKavrinDlg::SelectProfileInCombo(const CString& strName) {
  for (int i = 0; i < m_comboProfiles.GetCount(); ++i) {
    CString strText;
    m_comboProfiles.GetLBText(i, strText);
    // Only an exact match on the display text counts, so a row carrying the marker is not found.
    // With no match, the selection is cleared.
    if (strText == strName) {
      m_comboProfiles.SetCurSel(i);
      return;
    }
  }
  m_comboProfiles.SetCurSel(-1);
}

void CKavrinDlg::OnCbnSelchangeProfile() { OnProfileSelected(); }

void CKavrinDlg::OnProfileSelected() {
  const int nSel = m_comboProfiles.GetCurSel();
  const CString strMarker = LoadText(IDS_PROFILE_MODIFIED);
  // The marker is stripped from every row, not only the selected one. The selection is then
  // restored, since replacing a row can drop it.
  for (int i = 0; i < m_comboProfiles.GetCount(); ++i) {
    CString strText;
    m_comboProfiles.GetLBText(i, strText);
    if (strMarker.IsEmpty() || strText.Find(strMarker) < 0) continue;
    ReplaceComboText(m_comboProfiles, i, WithoutMarker(strText, strMarker));
  }
  m_comboProfiles.SetCurSel(nSel);
  // The selected profile is loaded into the pages before the marker is recomputed, so the marker
  // compares against the newly loaded values.
  SetScreenDataFromProfile(nullptr, FALSE);
  EnableDisableControls(TRUE);
  EnableProfileButtons();
  UpdateModifiedMarker();
}

void CKavrinDlg::OnBnClickedCreateProfile() {
  CDlgProfileNew dlg(this);
  GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
  dlg.m_pFont = &m_fontNormal;
  dlg.m_nCameraType = m_CameraInfo.nCameraType;
  dlg.m_pProfiles = &m_arrProfiles;
  // Cancelling or entering an empty name stores nothing.
  if (dlg.DoModal() != IDOK || dlg.m_strName.IsEmpty()) return;
  ProfileRecord profile;
  profile.Name = dlg.m_strName;
  profile.CameraType = m_CameraInfo.nCameraType;
  profile.FirmwareRevision = m_CameraInfo.nFirmwareVersion;
  // The new profile gets the defaults of the current type and firmware, then the values shown on
  // the pages.
  GetScreenProfile(&profile);
  StoreProfile(&profile);
  WriteProgramSettings(FALSE);
  SelectProfileInCombo(dlg.m_strName);
  EnableProfileButtons();
}

void CKavrinDlg::OnBnClickedSaveProfile() {
  const int nSel = m_comboProfiles.GetCurSel();
  if (nSel < 0) {
    XMessageBox(m_hWnd, MAKEINTRESOURCEW(IDS_PROFILE_SAVE_MISSING), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                &m_msgBox, m_pDialogFont);
    return;
  }
  CString strText;
  m_comboProfiles.GetLBText(nSel, strText);
  const CString strMarker = LoadText(IDS_PROFILE_MODIFIED);
  // A marked row asks how to save. "Create" runs the create flow instead, "Overwrite" strips the
  // marker and saves into the selected profile, and any other answer saves nothing. An unmarked
  // row is saved without asking.
  if (!strMarker.IsEmpty() && strText.Find(strMarker) >= 0) {
    CDlgProfileSave dlg(this);
    GetScaleFactors(&dlg.m_fScaleX, &dlg.m_fScaleY);
    dlg.m_pFont = &m_fontNormal;
    if (dlg.DoModal() != IDOK) return;
    if (dlg.m_nResult == CDlgProfileSave::kResultCreate) {
      OnBnClickedCreateProfile();
      return;
    }
    if (dlg.m_nResult != CDlgProfileSave::kResultOverwrite) return;
    ReplaceComboText(m_comboProfiles, nSel, WithoutMarker(strText, strMarker));
    m_comboProfiles.SetCurSel(nSel);
  }
  // Null means the profile selected in the box, found by name. If it cannot be found, nothing is
  // written into it, but the settings are still written.
  GetScreenProfile(nullptr);
  WriteProgramSettings(FALSE);
}

void CKavrinDlg::OnBnClickedDeleteProfile() {
  auto tell = [this](UINT nId) {
    XMessageBox(m_hWnd, MAKEINTRESOURCEW(nId), AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION, &m_msgBox, m_pDialogFont);
  };
  if (m_comboProfiles.GetCurSel() < 0) return tell(IDS_PROFILE_DELETE_MISSING);
  CString strName = SelectedProfileText();
  ToInternalProfileName(strName);
  // The entry holding the camera's read values cannot be deleted.
  if (strName == kProfileCameraValues) return tell(IDS_PROFILE_STANDARD);
  ProfileRecord* pProfile = m_arrProfiles.FindProfile(strName, m_CameraInfo.nCameraType);
  if (!pProfile) return tell(IDS_PROFILE_DELETE_MISSING);
  CString strAsk = LoadText(IDS_PROFILE_DELETE_ASK);
  // The first '$' in the prompt is replaced by the name. For example, "Delete $?" with "Studio"
  // gives "Delete Studio?". A prompt without '$' gets the name appended after a space.
  const int nDollar = strAsk.Find(L'$');
  if (nDollar >= 0)
    strAsk = strAsk.Left(nDollar) + strName + strAsk.Mid(nDollar + 1);
  else
    strAsk += L" " + strName;
  if (XMessageBox(m_hWnd, strAsk, AfxGetAppName(), MB_YESNO | MB_ICONEXCLAMATION, &m_msgBox, m_pDialogFont) == IDYES) {
    m_arrProfiles.DeleteProfile(pProfile);
    FillProfileCombo();
    WriteProgramSettings(FALSE);
    m_comboProfiles.SetCurSel(-1);
  }
  // Controls and buttons are refreshed whether or not the deletion was confirmed.
  EnableDisableControls(FALSE);
  EnableProfileButtons();
}
