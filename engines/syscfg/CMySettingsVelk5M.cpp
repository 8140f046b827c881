/*
 * Reads the camera's o2s_config.bin into a profile, writes a profile as syscfg command files, and
 * moves values to and from six pages, including two video modes. kO2sFile gives the shared syscfg
 * readers the file name, the layout rules and the decode hooks, and every card is read.
 * WriteToCamera works out the layout from firmware or file size; layout 1 writes without the image
 * command files, while any other layout writes with them. The page code serves both video modes
 * through the kModes member-pointer table. The custom gains live both on the advanced page's
 * arrays and on the custom WB page's edits, and UpdateCustomWBValues copies the edits into the
 * arrays. EnableDisableFields refreshes the pages through a zeroed scratch profile and fills in
 * the time-lapse speed-up text.
 */
#include "engines/syscfg/CMySettingsVelk5M.h"

#include <algorithm>

#include "core/DebugLog.h"
#include "core/XMessageBox.h"
#include "engines/syscfg/CardFileFrame.h"
#include "engines/syscfg/Velk5MBinding.h"
#include "engines/syscfg/Velk5MConfig.h"
#include "engines/syscfg/Velk5MNames.h"
#include "platform/CWaitCursor.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "res/pages_ids.h"
#include "pages/frames/PageTools.h"
#include "pages/velk5m/CDlgVelk5M_Advanced.h"
#include "pages/velk5m/CDlgVelk5M_CustomWB.h"
#include "pages/velk5m/CDlgVelk5M_Frame1.h"
#include "pages/velk5m/CDlgVelk5M_Photo1.h"
#include "pages/velk5m/CDlgVelk5M_Vid1.h"

namespace {

// A negative wait is clamped to 0, since a negative int cast to DWORD would wrap to a huge
// timeout.
DWORD Wait(int nMilliseconds) { return static_cast<DWORD>(std::max(nMilliseconds, 0)); }

// The third parameter is ignored. The layout comes from the firmware when it is usable, else from
// the file's size, using the velk5m tables.
int O2sLayout(const CameraInfo* pInfo, const CString& strPath, long long) {
  return syscfg::LayoutByFirmwareOrSize(pInfo, strPath, velk5m::LayoutByVersion, velk5m::LayoutBySize);
}

// The version text sits at the same place in every layout.
void TakeVersion(int, const unsigned char* pBytes, CameraInfo* pInfo) { velk5m::TakeVersionInfo(pBytes, pInfo); }

// Layout by firmware, by size before a version is known.
const syscfg::CardFileModel kO2sFile = {L"o2s_config.bin",
                                        velk5m::kLargestLayoutSize,
                                        velk5m::LeftoverPatterns,
                                        O2sLayout,
                                        velk5m::LayoutSize,
                                        nullptr,  // every card is read
                                        velk5m::ClearFirmwareDescription,
                                        TakeVersion,
                                        velk5m::ClearO2sProfileFields,
                                        velk5m::O2sConfigToProfile,
                                        syscfg::kCardFilePlain};

}  // namespace

CMySettingsVelk5M::CMySettingsVelk5M() { LoadMessageBoxButtonTexts(&m_MsgBoxParams); }

int CMySettingsVelk5M::WriteDebugLine(const CString& strText, BOOL bSeparator) const {
  return WriteEngineDebugLine(m_strLogFolder, strText, bSeparator);
}

// --- Reading ---

int CMySettingsVelk5M::GetConfigLayout(const CameraInfo* pInfo, const CString& strPath) const {
  // Passing 0 for the unused argument gives the same layout the reads use.
  return O2sLayout(pInfo, strPath, 0);
}

// All three readers share kO2sFile and differ only in which syscfg reader they call.
int CMySettingsVelk5M::ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bReport, BOOL bShow) {
  return syscfg::ReadCardVersion(kO2sFile, Target(), strDrive, pInfo, bReport, bShow);
}

int CMySettingsVelk5M::ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo) {
  return syscfg::ReadCardSettings(kO2sFile, Target(), strDrive, pProfile, pInfo);
}

int CMySettingsVelk5M::ReadO2sConfig(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo,
                                     BOOL bVersionOnly, BOOL bReport, BOOL bShow) {
  return syscfg::ReadCardFile(kO2sFile, Target(), strDrive, pProfile, pInfo, bVersionOnly, bReport, bShow);
}

// --- Writing ---

int CMySettingsVelk5M::WriteToCamera(const CString& strDrive, const CameraInfo* pInfo, const ProfileRecord* pProfile,
                                     int nFirstWait, int nSecondWait) {
  // The wait cursor stays up until return, over the whole write.
  CWaitCursor wait;
  if (strDrive.IsEmpty()) {
    Show(LoadStrings({IDS_NO_DRIVE_NUMBER}));
    return syscfg::kWriteNoDrive;
  }
  // A missing camera or profile, or an unusable firmware, fails without a message.
  if (!pInfo || !pProfile || !syscfg::IsUsableFirmware(pInfo->nFirmwareVersion)) return syscfg::kWriteFailed;
  // The layout is looked up at the card's o2s_config.bin path, so before a version is known the
  // file's size decides.
  if (GetConfigLayout(pInfo, syscfg::CardFilePath(kO2sFile, strDrive)) == 1)
    return WriteSyscfgFilesV1(strDrive, pProfile, nFirstWait, nSecondWait);
  return WriteSyscfgFilesV2(strDrive, pProfile, nFirstWait, nSecondWait);
}

int CMySettingsVelk5M::WriteSyscfgFilesV1(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                          int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, false);
}

int CMySettingsVelk5M::WriteSyscfgFilesV2(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                          int nSecondWait) {
  return WriteFiles(strDrive, pProfile, nFirstWait, nSecondWait, true);
}

int CMySettingsVelk5M::WriteFiles(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait,
                                  int nSecondWait, bool bImage) {
  // This is checked again because the public V1 and V2 wrappers can be called directly.
  if (strDrive.IsEmpty() || !pProfile) return syscfg::kWriteFailed;
  // Unlike the image corrections some other sets make, this write only reads the profile.
  const ProfileRecord& p = *pProfile;
  syscfg::WritePlan plan;
  plan.strDrive = strDrive;
  plan.nFirmwareVersion = syscfg::kMaxFirmwareVersion;  // the caller chose the set by firmware
  plan.nFirstWait = Wait(nFirstWait);
  plan.nSecondWait = Wait(nSecondWait);
  // A clock file is planned only when TimeSync is nonzero, with its own copy of strDrive.
  if (p.TimeSync != 0)
    plan.clockFile = [strDrive](const SYSTEMTIME& st) { return velk5m::ClockFileName(strDrive, st); };
  plan.pszClockLogStep = L"Time   ";
  // bImage chooses whether the image command files are included, and the leftovers to delete below
  // match it.
  plan.files = velk5m::CommandFiles(strDrive, p, bImage);
  plan.arrCleanup = velk5m::CleanupPatterns(strDrive, bImage);
  plan.log = [this](const CString& strLine, BOOL bSeparator) { WriteDebugLine(strLine, bSeparator); };
  return syscfg::RunWrite(plan, Target());
}

// --- Pages ---

namespace {

using velk5m::Pages;

// The quality the camera uses by default, as the page shows it: by resolution and codec.
CString DefaultQualityText(int nResolution, int nCodec) {
  // Only codec 1 counts as HEVC here. Resolution 1 with codec 1 gives "12", with codec 2 it gives
  // "20", and resolution 2 gives an empty text.
  const bool bHevc = nCodec == 1;
  if (nResolution == 0) return bHevc ? L"30" : L"20";
  if (nResolution == 1) return bHevc ? L"12" : L"20";
  return CString();
}

// A quality outside 1 to 24 is neither shown nor read back.
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 24;

// Index 0 of kModes is video mode 1 and index 1 is mode 2, so one routine serves both pages.
struct VideoMode {
  int ProfileRecord::*quality, ProfileRecord::*resolution, ProfileRecord::*codec, ProfileRecord::*timeLapse,
      ProfileRecord::*frameRate;
};
const VideoMode kModes[2] = {
    {&ProfileRecord::VideoQuality1, &ProfileRecord::VideoResolution1, &ProfileRecord::VideoCodec1,
     &ProfileRecord::VideoTimeLapse1, &ProfileRecord::VideoFrameRate1},
    {&ProfileRecord::VideoQuality2, &ProfileRecord::VideoResolution2, &ProfileRecord::VideoCodec2,
     &ProfileRecord::VideoTimeLapse2, &ProfileRecord::VideoFrameRate2},
};

void SetCheck(HWND hPage, int nId, bool bCheck) {
  ::SendDlgItemMessageW(hPage, nId, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
}

void EnableChildren(HWND hPage, BOOL bEnable) {
  for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ::EnableWindow(h, bEnable);
}

}  // namespace

// nMode indexes kModes and must be 0 or 1. A nonzero quality unchecks Default and shows the
// number, or an empty edit when it is out of range; zero shows the default text and checks
// Default. Only mode 0 writes the debug lines.
void CMySettingsVelk5M::ShowQuality(CDlgVelk5M_Vid1* pPage, int nMode, const ProfileRecord& p) {
  const HWND h = pPage->m_hWnd;
  const VideoMode& m = kModes[nMode];
  const int nQuality = p.*m.quality;
  const CString strShown = pages::WindowText(::GetDlgItem(h, IDC_V5M_QUALITY_EDIT));
  if (nQuality != 0) {
    if (::IsDlgButtonChecked(h, IDC_V5M_QUALITY_DEFAULT)) SetCheck(h, IDC_V5M_QUALITY_DEFAULT, false);
    CString strWanted;
    if (nQuality >= kMinQuality && nQuality <= kMaxQuality) strWanted.Format(L"%d", nQuality);
    if (strShown != strWanted) ::SetDlgItemTextW(h, IDC_V5M_QUALITY_EDIT, strWanted);
    return;
  }
  const CString strWanted = DefaultQualityText(p.*m.resolution, p.*m.codec);
  if (nMode == 0) {
    CString str;
    str.Format(L"CMySettingsVelk5M::SetScreenDataFromProfile() %s / %s", strShown.GetString(), strWanted.GetString());
    WriteDebugLine(str, TRUE);
    if (strShown != strWanted) WriteDebugLine(L"CMySettingsVelk5M::SetScreenDataFromProfile() s1 != s", TRUE);
  }
  if (strShown != strWanted) ::SetDlgItemTextW(h, IDC_V5M_QUALITY_EDIT, strWanted);
  if (!::IsDlgButtonChecked(h, IDC_V5M_QUALITY_DEFAULT)) SetCheck(h, IDC_V5M_QUALITY_DEFAULT, true);
  // This runs only in the Default case, after the check is set, so the page's enable rules see it.
  pPage->EnableDisable();
}

// bSetOriginal makes the custom WB page take the shown gains as its originals. EnableDisableFields
// passes FALSE so that a refresh keeps them.
void CMySettingsVelk5M::SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bSetOriginal) {
  if (!pProfile) return;
  const ProfileRecord& p = *pProfile;
  const Pages pages = PageSet();
  velk5m::ShowControls(pages, p);
  CDlgVelk5M_Vid1* video[2] = {m_pDlgVid1, m_pDlgVid2};
  for (int n = 0; n < 2; ++n)
    if (pages.Window(n == 0 ? velk5m::kPageVideo1 : velk5m::kPageVideo2)) ShowQuality(video[n], n, p);
  if (pages.Window(velk5m::kPageAdvanced)) {
    for (int i = 0; i < 3; ++i) {
      // Here kCustomGains runs reds for sets 1 to 3, then greens, then blues, so entry 3+i is
      // green of set i+1.
      m_pDlgAdvanced->m_nCustomGainR[i] = p.*velk5m::kCustomGains[i].field;
      m_pDlgAdvanced->m_nCustomGainG[i] = p.*velk5m::kCustomGains[3 + i].field;
      m_pDlgAdvanced->m_nCustomGainB[i] = p.*velk5m::kCustomGains[6 + i].field;
    }
    m_pDlgAdvanced->ShowScrollValues(nullptr);
  }
  if (const HWND h = pages.Window(velk5m::kPageCustom)) {
    // TRUE makes SetDlgItemInt show the value as signed.
    for (const velk5m::CustomGain& g : velk5m::kCustomGains) ::SetDlgItemInt(h, g.nEdit, p.*g.field, TRUE);
    if (bSetOriginal) m_pDlgCustomWB->SetOriginalValues();
  }
}

// Quality follows ShowQuality's rules in reverse: Default checked stores 0, and a number in range
// is stored. Gains are read only from the custom WB page's edits, never from the advanced page's
// arrays.
void CMySettingsVelk5M::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  const Pages pages = PageSet();
  velk5m::ReadControls(pages, pProfile);
  for (int n = 0; n < 2; ++n) {
    const HWND h = pages.Window(n == 0 ? velk5m::kPageVideo1 : velk5m::kPageVideo2);
    if (!h) continue;
    const int nQuality = pages::IntOfText(pages::WindowText(::GetDlgItem(h, IDC_V5M_QUALITY_EDIT)));
    if (::IsDlgButtonChecked(h, IDC_V5M_QUALITY_DEFAULT)) {
      pProfile->*kModes[n].quality = 0;
    } else if (nQuality >= kMinQuality && nQuality <= kMaxQuality) {
      pProfile->*kModes[n].quality = nQuality;
    }
  }
  if (const HWND h = pages.Window(velk5m::kPageCustom))
    for (const velk5m::CustomGain& g : velk5m::kCustomGains)
      pProfile->*g.field = pages::IntOfText(pages::WindowText(::GetDlgItem(h, g.nEdit)));
}

// The third parameter is ignored. Without camera info the firmware counts as 0 for
// HasImageSettings.
void CMySettingsVelk5M::EnableAllFields(const CameraInfo* pInfo, BOOL bEnable, BOOL) {
  const Pages pages = PageSet();
  for (int slot : {velk5m::kPageFrame1, velk5m::kPageVideo1, velk5m::kPageVideo2, velk5m::kPagePhoto})
    if (const HWND h = pages.Window(slot)) EnableChildren(h, bEnable);
  // Firmware whose file has no image settings leaves those pages as they are.
  if (velk5m::HasImageSettings(pInfo ? pInfo->nFirmwareVersion : 0))
    for (int slot : {velk5m::kPageAdvanced, velk5m::kPageCustom})
      if (const HWND h = pages.Window(slot)) EnableChildren(h, bEnable);
  // Enabling ends with EnableDisableFields, so the per-field rules follow the blanket enable.
  if (bEnable) EnableDisableFields();
}

void CMySettingsVelk5M::EnableDisableFields() {
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields #1()", TRUE);
  if (!m_pDlgFrame1) return;
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields #2()", TRUE);
  if (!::IsWindow(m_pDlgFrame1->m_hWnd)) return;
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields #3()", TRUE);
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields -> GetScreenDataFromProfile", TRUE);
  // Because scratch starts at 0, an out-of-range edit (say "30" with Default unchecked) reads back
  // as 0. The set below then shows the default text and checks Default.
  ProfileRecord scratch;  // every field starts at 0
  GetScreenDataFromProfile(&scratch);
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields -> SetScreenDataFromProfile", TRUE);
  SetScreenDataFromProfile(&scratch, FALSE);
  const Pages pages = PageSet();
  CDlgVelk5M_Vid1* video[2] = {m_pDlgVid1, m_pDlgVid2};
  for (int n = 0; n < 2; ++n) {
    const HWND h = pages.Window(n == 0 ? velk5m::kPageVideo1 : velk5m::kPageVideo2);
    if (!h) continue;
    // The LED controls are hidden again on every refresh of each video page.
    for (int nId : {IDC_V5M_LED_CAPTION, IDC_V5M_LED_OFF, IDC_V5M_LED_TOP, IDC_V5M_LED_REAR})
      ::ShowWindow(::GetDlgItem(h, nId), SW_HIDE);
    CString strSpeedup;
    // The speed-up uses the interval and frame rate just read back from that page, and stays empty
    // while Time-lapse Off is checked.
    if (!::IsDlgButtonChecked(h, IDC_V5M_TLAPSE_OFF))
      strSpeedup = FormatTimeLapseFactor(video[n]->m_strSpeedupTemplate, scratch.*kModes[n].timeLapse,
                                         scratch.*kModes[n].frameRate);
    ::SetDlgItemTextW(h, IDC_V5M_SPEEDUP, strSpeedup);
  }
  WriteDebugLine(L"CMySettingsVelk5M::EnableDisableFields -> SetScreenDataFromProfile -> return", TRUE);
}

// This needs both pages. Edit i goes to colour i/3 and set i%3, so i = 4 lands in
// m_nCustomGainG[1], the same order SetScreenDataFromProfile uses.
void CMySettingsVelk5M::UpdateCustomWBValues() {
  const Pages pages = PageSet();
  const HWND hCustom = pages.Window(velk5m::kPageCustom);
  if (!hCustom || !pages.Window(velk5m::kPageAdvanced)) return;
  int* gains[3] = {m_pDlgAdvanced->m_nCustomGainR, m_pDlgAdvanced->m_nCustomGainG, m_pDlgAdvanced->m_nCustomGainB};
  for (int i = 0; i < 9; ++i)
    gains[i / 3][i % 3] = pages::IntOfText(pages::WindowText(::GetDlgItem(hCustom, velk5m::kCustomGains[i].nEdit)));
}

// The factor is the interval's seconds times the frame rate. Interval 3 (10 s) with frame rate 1
// (25) gives 250, which replaces the '$' in the template. Interval 0, an index out of range, or a
// template without '$' gives an empty text.
CString CMySettingsVelk5M::FormatTimeLapseFactor(const CString& strTemplate, int nInterval, int nFrameRate) {
  static const int kSeconds[] = {0, 1, 5, 10, 30, 60, 600, 3600};
  static const int kFramesPerSecond[] = {30, 25, 60, 50};
  const double dSeconds = nInterval >= 1 && nInterval <= 7 ? kSeconds[nInterval] : 0;
  const double dRate = nFrameRate >= 0 && nFrameRate <= 3 ? kFramesPerSecond[nFrameRate] : 0;
  const double dFactor = dSeconds * dRate;
  if (strTemplate.Find(L'$') < 0 || dFactor <= 0) return CString();
  CString strFactor;
  // A precision of 0 prints the factor without decimals.
  strFactor.Format(L"%.*f", 0, dFactor);
  return syscfg::ReplaceDollar(strTemplate, strFactor);
}

// Each slot holds a borrowed page pointer, null where the current tab set has no such page.
velk5m::Pages CMySettingsVelk5M::PageSet() const {
  Pages pages;
  pages.p[velk5m::kPageFrame1] = m_pDlgFrame1;
  pages.p[velk5m::kPageVideo1] = m_pDlgVid1;
  pages.p[velk5m::kPageVideo2] = m_pDlgVid2;
  pages.p[velk5m::kPagePhoto] = m_pDlgPhoto1;
  pages.p[velk5m::kPageAdvanced] = m_pDlgAdvanced;
  pages.p[velk5m::kPageCustom] = m_pDlgCustomWB;
  return pages;
}
