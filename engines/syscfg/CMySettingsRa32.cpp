/*
 * Reads the camera's tl808_config.bin into a profile, writes a profile back as syscfg command
 * files, and moves profile values to and from the engine's four pages. The three readers hand
 * kTl808File, which bundles the file name, the layout rules and the decode and clear hooks, to the
 * shared syscfg card-file readers, so they differ only in what they ask of that file.
 * WriteToCamera picks a command set from the firmware's layout and funnels into WriteFiles, which
 * fills a syscfg::WritePlan for RunWrite. On the page side, PageSet collects the borrowed page
 * pointers. Set/GetScreenDataFromProfile let ra32::ShowControls and ReadControls do the common
 * controls, then handle the video quality and the custom gains themselves. EnableDisableFields
 * round-trips the pages through a scratch profile and then applies the ra32 enable flags.
 */
#include "engines/syscfg/CMySettingsRa32.h"

#include <algorithm>

#include "core/DebugLog.h"
#include "core/XMessageBox.h"
#include "engines/syscfg/CardFileFrame.h"
#include "engines/syscfg/Ra32Binding.h"
#include "engines/syscfg/Ra32Config.h"
#include "engines/syscfg/Ra32Names.h"
#include "engines/syscfg/Velk5MConfig.h"
#include "platform/CWaitCursor.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "res/pages_ids.h"
#include "pages/frames/PageTools.h"
#include "pages/ra32/CDlgRa32Frame1.h"
#include "pages/ra32/CDlgRa32FrameAdv.h"
#include "pages/ra32/CDlgRa32FramePhoto.h"
#include "pages/ra32/CDlgRa32FrameVid1.h"

namespace {

// A negative wait is clamped to 0 before the cast, since casting a negative int to DWORD would
// wrap to a huge timeout; for example -5 becomes 0.
DWORD Wait(int nMilliseconds) { return static_cast<DWORD>(std::max(nMilliseconds, 0)); }

// The third parameter is ignored. The layout comes from the firmware version when it is usable,
// else from the file's size, using the ra32 tables.
int Tl808Layout(const CameraInfo* pInfo, const CString& strPath, long long) {
  return syscfg::LayoutByFirmwareOrSize(pInfo, strPath, ra32::LayoutByVersion, ra32::LayoutBySize);
}

// This is the model's refuse hook, where true means the card is not read. The card is marked on
// pInfo before refusing, so the caller can tell why nothing was read.
bool RefuseUnreadableCard(CameraInfo* pInfo) {
  if (!ra32::IsUnreadableCard(*pInfo)) return false;
  ra32::MarkUnreadableCard(pInfo);
  return true;
}

// This is the model's clear hook, reusing the velk5m helper for the firmware description.
void ClearVersion(CameraInfo* pInfo) {
  velk5m::ClearFirmwareDescription(pInfo);
  // The second plain version text as well: a read that fails leaves nothing of an earlier
  // camera.
  SetCameraText(pInfo->szKernelVersion, "");
}

// Layout by firmware, by size before a version is known; a card that is not FAT, of a
// camera not identified yet, is not read.
const syscfg::CardFileModel kTl808File = {L"tl808_config.bin",
                                          ra32::kLargestLayoutSize,
                                          ra32::LeftoverPatterns,
                                          Tl808Layout,
                                          ra32::LayoutSize,
                                          RefuseUnreadableCard,
                                          ClearVersion,
                                          ra32::TakeVersionInfo,
                                          ra32::ClearTl808ProfileFields,
                                          ra32::Tl808ConfigToProfile,
                                          syscfg::kCardFilePlain};

}  // namespace

CMySettingsRa32::CMySettingsRa32() { LoadMessageBoxButtonTexts(&m_MsgBoxParams); }

int CMySettingsRa32::WriteDebugLine(const CString& strText, BOOL bSeparator) const {
  return WriteEngineDebugLine(m_strLogFolder, strText, bSeparator);
}

// --- Reading ---

int CMySettingsRa32::GetConfigLayout(const CameraInfo* pInfo, const CString& strPath) const {
  // Passing 0 for the unused argument keeps this answer the same as the one the reads use.
  return Tl808Layout(pInfo, strPath, 0);
}

// This reads only the version information, through the same model as the settings reads.
int CMySettingsRa32::ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bReport, BOOL bShow) {
  return syscfg::ReadCardVersion(kTl808File, Target(), strDrive, pInfo, bReport, bShow);
}

int CMySettingsRa32::ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo) {
  return syscfg::ReadCardSettings(kTl808File, Target(), strDrive, pProfile, pInfo);
}

int CMySettingsRa32::ReadTl808Config(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo,
                                     BOOL bVersionOnly, BOOL bReport, BOOL bShow) {
  return syscfg::ReadCardFile(kTl808File, Target(), strDrive, pProfile, pInfo, bVersionOnly, bReport, bShow);
}

// --- Writing ---

int CMySettingsRa32::WriteToCamera(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait) {
  // The wait cursor lives until return, so it covers the whole write, including RunWrite's waits.
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    Show(LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return syscfg::kWriteNoDrive;
  }
  // Unlike an empty drive, a missing camera or profile, or an unusable firmware, fails without a
  // message.
  if (!m_pCameraInfo || !pProfile || !syscfg::IsUsableFirmware(m_pCameraInfo->nFirmwareVersion))
    return syscfg::kWriteFailed;
  // Layouts 3 and 2 select their own command sets. Any other layout number falls through to set 1.
  switch (ra32::LayoutByVersion(m_pCameraInfo->nFirmwareVersion)) {
    case 3:
      return WriteSyscfgFilesV3(strDrive, pProfile, nFirstWait, nSecondWait);
    case 2:
      return WriteSyscfgFilesV2(strDrive, pProfile, nFirstWait, nSecondWait);
    default:
      return WriteSyscfgFilesV1(strDrive, pProfile, nFirstWait, nSecondWait);
  }
}

// The three wrappers differ only in the set number they pass on.
int CMySettingsRa32::WriteSyscfgFilesV1(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait,
                                        int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, 1);
}

int CMySettingsRa32::WriteSyscfgFilesV2(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait,
                                        int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, 2);
}

int CMySettingsRa32::WriteSyscfgFilesV3(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait,
                                        int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, 3);
}

int CMySettingsRa32::WriteFiles(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait,
                                int nSet) {
  // This is checked again because the public V1 to V3 wrappers can be called without going through
  // WriteToCamera's checks.
  if (strDrive.IsEmpty() || !pProfile) return syscfg::kWriteFailed;
  // The image file carries the corrected values; the profile takes them only once the
  // write gets that far.
  ProfileRecord p = *pProfile;
  if (nSet == 3) ra32::CorrectImageValues(&p);
  syscfg::WritePlan plan;
  plan.strDrive = strDrive;
  plan.nFirmwareVersion = syscfg::kMaxFirmwareVersion;  // the caller chose the set by firmware
  plan.nFirstWait = Wait(nFirstWait);
  plan.nSecondWait = Wait(nSecondWait);
  // The clock file is only planned when TimeSync is nonzero. The lambda keeps its own copy of
  // strDrive.
  if (p.TimeSync != 0) plan.clockFile = [strDrive](const SYSTEMTIME& st) { return ra32::ClockFileName(strDrive, st); };
  plan.pszClockLogStep = L"Time   ";
  plan.files = ra32::CommandFiles(strDrive, p, nSet);
  // The same correction the copy got is applied to the caller's profile in the last file's before
  // step, so a write that stops earlier leaves pProfile as it was.
  if (nSet == 3) plan.files.back().before = [pProfile] { ra32::CorrectImageValues(pProfile); };
  // The leftovers to delete depend on the set as well.
  plan.arrCleanup = ra32::CleanupPatterns(strDrive, nSet);
  plan.log = [this](const CString& strLine, BOOL bSeparator) { WriteDebugLine(strLine, bSeparator); };
  return syscfg::RunWrite(plan, Target());
}

// --- Pages ---

namespace {

// The bit rate the camera uses by default, as the page shows it: by resolution and codec.
CString DefaultQualityText(int nResolution, int nCodec) {
  // Any nonzero codec counts as HEVC. For example, resolution 0 with codec 2 gives "10", and
  // resolution 2 or higher gives an empty text.
  const bool bHevc = nCodec != 0;
  if (nResolution == 0) return bHevc ? L"10" : L"16";
  if (nResolution == 1) return bHevc ? L"5" : L"8";
  return CString();
}

// A quality outside 1 to 20 is neither shown by ShowQuality nor read back by
// GetScreenDataFromProfile.
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 20;

void SetCheck(HWND hPage, int nId, bool bCheck) {
  ::SendDlgItemMessageW(hPage, nId, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}

void EnableChildren(HWND hPage, BOOL bEnable) {
  for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ::EnableWindow(h, bEnable);
}

// The custom gains in the profile's order: set 1 red, green, blue, then sets 2 and 3.
int ProfileRecord::*const kCustomGains[CAdvImagePage::kProfileGains] = {
    &ProfileRecord::ImgWhiteBalRed1, &ProfileRecord::ImgWhiteBalGreen1, &ProfileRecord::ImgWhiteBalBlue1,
    &ProfileRecord::ImgWhiteBalRed2, &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue2,
    &ProfileRecord::ImgWhiteBalRed3, &ProfileRecord::ImgWhiteBalGreen3, &ProfileRecord::ImgWhiteBalBlue3,
};

}  // namespace

ra32::Pages CMySettingsRa32::PageSet() const {
  ra32::Pages pages;
  pages.p[ra32::kPageFrame1] = m_pDlgFrame1;
  pages.p[ra32::kPageVideo] = m_pDlgVid1;
  pages.p[ra32::kPagePhoto] = m_pDlgPhoto;
  pages.p[ra32::kPageAdvanced] = m_pDlgAdv;
  return pages;
}

// A nonzero quality unchecks Default and shows the number, or an empty edit when it is out of
// range; 25, for example, empties the edit. Zero shows the default text and checks Default:
// resolution 1 with codec 0 shows "8". Text and check are only written when they differ from what
// is shown.
void CMySettingsRa32::ShowQuality(const ProfileRecord& p) {
  const HWND h = m_pDlgVid1->m_hWnd;
  const CString strShown = pages::WindowText(::GetDlgItem(h, IDC_R32_QUALITY_EDIT));
  if (p.VideoQuality1 != 0) {
    if (::IsDlgButtonChecked(h, IDC_R32_QUALITY_DEFAULT)) SetCheck(h, IDC_R32_QUALITY_DEFAULT, false);
    CString strWanted;
    if (p.VideoQuality1 >= kMinQuality && p.VideoQuality1 <= kMaxQuality) strWanted.Format(L"%d", p.VideoQuality1);
    if (strShown != strWanted) ::SetDlgItemTextW(h, IDC_R32_QUALITY_EDIT, strWanted);
    return;
  }
  const CString strWanted = DefaultQualityText(p.VideoResolution1, p.VideoCodec1);
  CString str;
  str.Format(L"CMySettingsRa32::SetScreenDataFromProfile() %s / %s", strShown.GetString(), strWanted.GetString());
  WriteDebugLine(str, TRUE);
  if (strShown != strWanted) {
    WriteDebugLine(L"CMySettingsRa32::SetScreenDataFromProfile() s1 != s", TRUE);
    ::SetDlgItemTextW(h, IDC_R32_QUALITY_EDIT, strWanted);
  }
  if (!::IsDlgButtonChecked(h, IDC_R32_QUALITY_DEFAULT)) SetCheck(h, IDC_R32_QUALITY_DEFAULT, true);
  // This runs only in the Default case, after the check is set, so the page's own enable rules see
  // the box checked.
  m_pDlgVid1->EnableDisable();
}

// The common controls are shown first, then the quality, which depends on the resolution and
// codec, then the gains.
void CMySettingsRa32::SetScreenDataFromProfile(const ProfileRecord* pProfile) {
  if (!pProfile) return;
  const ProfileRecord& p = *pProfile;
  const ra32::Pages pages = PageSet();
  ra32::ShowControls(pages, p);
  if (pages.Window(ra32::kPageVideo)) ShowQuality(p);
  if (pages.Window(ra32::kPageAdvanced)) {
    int gains[CAdvImagePage::kProfileGains];
    // The gains are copied out of the profile through the member pointers, in kCustomGains order.
    for (int i = 0; i < CAdvImagePage::kProfileGains; ++i) gains[i] = p.*kCustomGains[i];
    m_pDlgAdv->SetCustomGains(gains);
    m_pDlgAdv->ShowScrollValues(nullptr);
  }
}

// A checked Default stores 0, and a number from 1 to 20 is stored. Any other edit text leaves the
// profile's earlier quality untouched.
void CMySettingsRa32::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  const ra32::Pages pages = PageSet();
  ra32::ReadControls(pages, pProfile);
  if (const HWND h = pages.Window(ra32::kPageVideo)) {
    const int nQuality = pages::IntOfText(pages::WindowText(::GetDlgItem(h, IDC_R32_QUALITY_EDIT)));
    if (::IsDlgButtonChecked(h, IDC_R32_QUALITY_DEFAULT)) {
      pProfile->VideoQuality1 = 0;
    } else if (nQuality >= kMinQuality && nQuality <= kMaxQuality) {
      pProfile->VideoQuality1 = nQuality;
    }
  }
  if (pages.Window(ra32::kPageAdvanced)) {
    // Zero-filled, so any entry GetCustomGains leaves unset is stored as 0.
    int gains[CAdvImagePage::kProfileGains] = {};
    m_pDlgAdv->GetCustomGains(gains);
    for (int i = 0; i < CAdvImagePage::kProfileGains; ++i) pProfile->*kCustomGains[i] = gains[i];
  }
}

// Disabling leaves every child disabled. Enabling first enables them all, then lets
// EnableDisableFields apply the per-field rules.
void CMySettingsRa32::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  const ra32::Pages pages = PageSet();
  for (int slot = 0; slot < ra32::kPageCount; ++slot)
    if (const HWND h = pages.Window(slot)) EnableChildren(h, bEnable);
  if (bEnable) EnableDisableFields();
}

void CMySettingsRa32::EnableDisableFields() {
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields #1()", TRUE);
  // Each early return skips the whole refresh: no camera, no first page, a destroyed first page,
  // or no camera type.
  if (!m_pCameraInfo) return;
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields #2()", TRUE);
  if (!m_pDlgFrame1) return;
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields #3()", TRUE);
  if (!::IsWindow(m_pDlgFrame1->m_hWnd)) return;
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields #4()", TRUE);
  if (m_pCameraInfo->nCameraType == CAMERA_TYPE_NONE) return;
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields #5()", TRUE);
  m_hLastFocus = ::GetFocus();
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields -> GetScreenDataFromProfile", TRUE);
  // A bit rate the edit cannot give stays out of range here, so the set below empties the
  // edit rather than checking " Default".
  ProfileRecord scratch;
  // Trace: an edit showing "30" with Default unchecked is not read back, so -1 stays.
  // SetScreenDataFromProfile then sees a nonzero value out of range and empties the edit.
  scratch.VideoQuality1 = -1;
  GetScreenDataFromProfile(&scratch);
  const ra32::Pages pages = PageSet();
  // The flags are taken from the values read off the pages, before they are shown again, and
  // depend on whether the advanced page exists.
  const ra32::EnableFlags flags =
      ra32::FlagsFor(m_pCameraInfo->nFirmwareVersion, pages.Window(ra32::kPageAdvanced) != nullptr, scratch);
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields -> SetScreenDataFromProfile", TRUE);
  // Writing the scratch values back brings every page into line with what was read.
  SetScreenDataFromProfile(&scratch);
  WriteDebugLine(L"CMySettingsRa32::EnableDisableFields -> SetScreenDataFromProfile -> return", TRUE);
  // The flags are applied last, after the values are shown, so they have the final say over what
  // is enabled.
  ra32::ApplyFlags(pages, flags);
  if (pages.Window(ra32::kPageAdvanced)) m_pDlgAdv->ShowOriginalWBValues();
}
