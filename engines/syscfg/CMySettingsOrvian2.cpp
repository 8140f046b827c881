/*
 * Binds the Orvian2 settings pages to the card file DvConfigs.bin. Reads go through the shared
 * card-file routines, driven by kDvConfigsFile. Writes build a WritePlan of command files, an
 * optional clock file and cleanup patterns for the firmware's generation. The page helpers copy a
 * ProfileRecord into the page controls and back; the advanced page goes through spin, slider and
 * tracked-text controls. EnableDisableFields reads the screen into a scratch profile, corrects
 * invalid video combinations, shows the corrected values, then enables or hides controls by
 * firmware version.
 */
#include "engines/syscfg/CMySettingsOrvian2.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "core/XMessageBox.h"
#include "engines/syscfg/CardFileFrame.h"
#include "engines/syscfg/Orvian2Binding.h"
#include "engines/syscfg/Orvian2Config.h"
#include "engines/syscfg/Orvian2Names.h"
#include "res/engines_ids.h"
#include "res/maindlg_ids.h"
#include "res/pages_ids.h"
#include "pages/orvian2/CDlg2Frame1.h"
#include "pages/orvian2/CDlg2Frame2.h"
#include "pages/orvian2/CDlg2FrameAdv.h"
#include "pages/orvian2/CDlg2FramePhoto.h"
#include "pages/orvian2/CDlg2FrameVid1.h"
#include "pages/orvian2/WBGains.h"
#include "controls/KavrinMessages.h"

namespace {

void ClearVersionTexts(CameraInfo* pInfo) {
  SetCameraText(pInfo->szBootloaderVersion, "");
  SetCameraText(pInfo->szBootloaderDate, "");
  SetCameraText(pInfo->szDeviceInfoExtra, "");
  SetCameraText(pInfo->szHardware, "");
  SetCameraText(pInfo->szFirmwareDateText, "");
  SetCameraText(pInfo->szDeviceInfo, "");
  SetCameraText(pInfo->szVersion, "");
  SetCameraText(pInfo->szRootfsVersion, "");
}

// The file size alone picks the layout; the camera info and path are ignored.
int DvConfigsLayout(const CameraInfo*, const CString&, long long nSize) { return orvian2::LayoutBySize(nSize); }

// The sizes alone tell the layouts apart; a wrong one is told even while the drive list
// fills, and a file that reads short costs the drive.
const syscfg::CardFileModel kDvConfigsFile = {
    L"DvConfigs.bin",
    orvian2::kLargestLayoutSize,
    orvian2::LeftoverPatterns,
    DvConfigsLayout,
    orvian2::LayoutSize,
    nullptr,  // every card is read
    ClearVersionTexts,
    orvian2::TakeVersionInfo,
    nullptr,  // fields a layout does not carry keep their values
    orvian2::DvConfigsToProfile,
    syscfg::kVersionNeedsInfo | syscfg::kBadSizeAlwaysShown | syscfg::kAskDriveRemoval};

}  // namespace

// The message box parameters take their button captions from the string table once, at
// construction.
CMySettingsOrvian2::CMySettingsOrvian2() { LoadMessageBoxButtonTexts(&m_MsgBoxParams); }

int CMySettingsOrvian2::ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bShowMessages) {
  // One flag drives both message arguments of the shared routine.
  return syscfg::ReadCardVersion(kDvConfigsFile, Target(), strDrive, pInfo, bShowMessages, bShowMessages);
}

int CMySettingsOrvian2::ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo) {
  return syscfg::ReadCardSettings(kDvConfigsFile, Target(), strDrive, pProfile, pInfo);
}

int CMySettingsOrvian2::ReadDvConfigs(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo,
                                      BOOL bVersionOnly, BOOL bShowMessages) {
  return syscfg::ReadCardFile(kDvConfigsFile, Target(), strDrive, pProfile, pInfo, bVersionOnly, bShowMessages,
                              bShowMessages);
}

int CMySettingsOrvian2::WriteToCamera(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait,
                                      int nSecondWait) {
  if (!pProfile) return syscfg::kWriteFailed;
  syscfg::WritePlan plan;
  plan.strDrive = strDrive;
  plan.nFirmwareVersion = Firmware();
  // Negative waits become 0 before the cast, which would otherwise turn them into huge DWORD
  // values.
  plan.nFirstWait = static_cast<DWORD>(std::max(nFirstWait, 0));
  plan.nSecondWait = static_cast<DWORD>(std::max(nSecondWait, 0));
  const orvian2::Generation gen = orvian2::GenerationOf(plan.nFirmwareVersion);
  // With no drive or an unknown generation, the plan has no files, clock or cleanup, and RunWrite
  // gets only the drive, firmware and waits.
  if (!strDrive.IsEmpty() && gen != orvian2::kGenerationNone) {
    // The profile is copied so that the clock callback holds its own values and does not depend on
    // pProfile staying alive.
    const ProfileRecord profile = *pProfile;
    // A zero TimeSync leaves clockFile empty, so no clock file is planned.
    if (profile.TimeSync != 0)
      plan.clockFile = [strDrive, profile](const SYSTEMTIME& st) {
        return orvian2::ClockFileName(strDrive, profile, st);
      };
    plan.files = orvian2::CommandFiles(gen, plan.nFirmwareVersion, strDrive, profile);
    plan.arrCleanup = orvian2::CleanupPatterns(gen, strDrive);
  }
  return syscfg::RunWrite(plan, Target());
}

// --- Pages ---

namespace {

using orvian2::Pages;

// The four adjustments of the advanced page: spin, value label and profile field.
struct Adjustment {
  int nSpin;
  int nValue;
  int ProfileRecord::*field;
};
const Adjustment kAdjustments[] = {
    {IDC_O2_SHARP_SPIN, IDC_O2_SHARP_VALUE, &ProfileRecord::ImgSharpness},
    {IDC_O2_EXPOSURE_SPIN, IDC_O2_EXPOSURE_VALUE, &ProfileRecord::ImgExposure},
    {IDC_O2_CONTRAST_SPIN, IDC_O2_CONTRAST_VALUE, &ProfileRecord::ImgContrast},
    {IDC_O2_SATURATION_SPIN, IDC_O2_SATURATION_VALUE, &ProfileRecord::ImgSaturation},
};

// A slider position within its stops, else the first stop.
struct StopSlider {
  int nSlider;
  int nMax;
  int ProfileRecord::*field;
};
const StopSlider kStopSliders[] = {
    {IDC_O2_COLOR_SLIDER, 6, &ProfileRecord::ImgColorSetting},
    {IDC_O2_WB_SLIDER, 9, &ProfileRecord::ImgWhiteBal},
};

struct CustomSet {
  int ProfileRecord::*r, ProfileRecord::*g, ProfileRecord::*b;
};
const CustomSet kCustomSets[3] = {
    {&ProfileRecord::ImgWhiteBalRed1, &ProfileRecord::ImgWhiteBalGreen1, &ProfileRecord::ImgWhiteBalBlue1},
    {&ProfileRecord::ImgWhiteBalRed2, &ProfileRecord::ImgWhiteBalGreen2, &ProfileRecord::ImgWhiteBalBlue2},
    {&ProfileRecord::ImgWhiteBalRed3, &ProfileRecord::ImgWhiteBalGreen3, &ProfileRecord::ImgWhiteBalBlue3},
};

// Example: InStops(7, 6) and InStops(0, 6) give 0, while InStops(3, 6) gives 3.
int InStops(int nValue, int nMax) { return nValue >= 1 && nValue <= nMax ? nValue : 0; }

// The control receives a pointer to a local copy, which is valid only during the synchronous
// SendMessage.
void SetCompare(HWND hPage, int nId, WPARAM nCode, const CString& strText) {
  CString str = strText;
  ::SendDlgItemMessageW(hPage, nId, WM_TRACK_CHANGES, nCode, reinterpret_cast<LPARAM>(&str));
}

CString GetCompare(HWND hPage, int nId, WPARAM nCode) {
  // A null answer gives an empty text; otherwise the control's text is copied out.
  auto* p = reinterpret_cast<CString*>(::SendDlgItemMessageW(hPage, nId, WM_TRACK_CHANGES, nCode, 0));
  return p ? *p : CString();
}

void ShowAdvanced(HWND hPage, const ProfileRecord& p, BOOL bSetSaved) {
  for (const Adjustment& a : kAdjustments) {
    ::SendDlgItemMessageW(hPage, a.nSpin, UDM_SETPOS32, 0, p.*a.field);
    CString str;
    str.Format(L"(%d)", p.*a.field);
    SetCompare(hPage, a.nValue, TRACK_SET_TEXT, str);
  }
  ::SendDlgItemMessageW(hPage, IDC_O2_COLOR_SLIDER, TBM_SETPOS, TRUE, InStops(p.ImgColorSetting, 6));
  for (int i = 0; i < 3; ++i) {
    CString strGains;
    FormatWBGains(p.*kCustomSets[i].r, p.*kCustomSets[i].g, p.*kCustomSets[i].b, strGains);
    // COMPARE2 holds the shown gains and COMPARE1 the saved ones. Only bSetSaved refreshes the
    // saved side, so EnableDisableFields can redisplay corrected values without losing what they
    // are compared against.
    SetCompare(hPage, orvian2::kCustomGainLabels[i], TRACK_SET_COMPARE2, strGains);
    if (bSetSaved) SetCompare(hPage, orvian2::kCustomGainLabels[i], TRACK_SET_COMPARE1, strGains);
  }
  if (bSetSaved) {
    // The preset labels get only saved gains, and only when bSetSaved is set.
    for (const orvian2::GainLabel& preset : orvian2::kPresetGains) {
      CString strGains;
      FormatWBGains(preset.r, preset.g, preset.b, strGains);
      SetCompare(hPage, preset.nCtrlId, TRACK_SET_COMPARE1, strGains);
    }
  }
  ::SendDlgItemMessageW(hPage, IDC_O2_WB_SLIDER, TBM_SETPOS, TRUE, InStops(p.ImgWhiteBal, 9));
}

void ReadAdvanced(HWND hPage, ProfileRecord* p) {
  for (const Adjustment& a : kAdjustments)
    p->*a.field = static_cast<int>(::SendDlgItemMessageW(hPage, a.nSpin, UDM_GETPOS32, 0, 0));
  for (const StopSlider& s : kStopSliders)
    p->*s.field = InStops(static_cast<int>(::SendDlgItemMessageW(hPage, s.nSlider, TBM_GETPOS, 0, 0)), s.nMax);
  // The custom gains are read from the shown (COMPARE2) text of each label.
  for (int i = 0; i < 3; ++i)
    GainsOrZero(GetCompare(hPage, orvian2::kCustomGainLabels[i], TRACK_GET_COMPARE2), p->*kCustomSets[i].r,
                p->*kCustomSets[i].g, p->*kCustomSets[i].b);
}

// A null page or a missing control is skipped.
void EnableItems(HWND hPage, std::initializer_list<int> ids, bool bEnable) {
  if (!hPage) return;
  for (int nId : ids)
    if (HWND h = ::GetDlgItem(hPage, nId)) ::EnableWindow(h, bEnable);
}

void ShowItems(HWND hPage, std::initializer_list<int> ids, bool bShow) {
  if (!hPage) return;
  for (int nId : ids)
    if (HWND h = ::GetDlgItem(hPage, nId)) ::ShowWindow(h, bShow ? SW_SHOW : SW_HIDE);
}

// What one video page allows, worked out from its resolution and frame rate.
struct VideoFlags {
  bool b1080 = true;
  bool bHighRates = true;
  bool bWdr = false;
  bool bDouble = false;
  bool bClipLength = true;
};

constexpr int kRes1080 = 0, kRes720 = 1;
constexpr int kRate120 = 0, kRate60 = 1, kRate30 = 2;
constexpr int kClipMax = 3, kClip10 = 2;

// Worked example for newer firmware (100 at index 3, 25 at 5): 1080 at 120 becomes 1080 at 60 and
// the high rates are disabled. 1080 at 100 becomes 720 and 1080 is disabled. 720 at 120 keeps its
// values but disables 1080.
VideoFlags CorrectVideo(bool bNewer, bool bClipsCut, int* pRes, int* pRate, int* pWdr, int* pLength) {
  VideoFlags f;
  const int nRate100 = bNewer ? 3 : 4, nRate25 = bNewer ? 5 : 6;
  if (*pRes == kRes1080) {
    f.bHighRates = false;
    if (*pRate == kRate120) {
      *pRate = kRate60;
    } else if (*pRate == nRate100) {
      f.b1080 = false;
      *pRes = kRes720;
    }
  } else if (*pRate == kRate120 || *pRate == nRate100) {
    f.b1080 = false;
  }
  // The rate was corrected first, so 1080 at 120 ends at 60, which is not a WDR rate.
  const bool bWdrRate = *pRes == kRes1080 && (*pRate == kRate30 || *pRate == nRate25);
  if (bNewer) {
    f.bWdr = true;
    f.bDouble = bWdrRate;
    // Newer firmware keeps WDR enabled; a value of 2 is allowed only at 1080 with 30 or 25 and
    // otherwise drops to 1.
    if (!bWdrRate && *pWdr == 2) *pWdr = 1;
  } else if (*pRes == kRes1080) {
    f.bWdr = bWdrRate;
    // Older firmware at 1080 allows WDR only at those rates and forces it off at the others; at
    // 720, WDR stays disabled with its value untouched.
    if (!bWdrRate) *pWdr = 0;
  }
  // Firmware with cut clips disables the longest clip length at 1080/60 and 720/120, and moves a
  // length of 3 or more to 2.
  if (bClipsCut && ((*pRes == kRes1080 && *pRate == kRate60) || (*pRes == kRes720 && *pRate == kRate120))) {
    f.bClipLength = false;
    if (*pLength >= kClipMax) *pLength = kClip10;
  }
  return f;
}

}  // namespace

orvian2::Pages CMySettingsOrvian2::PageSet() const {
  Pages pages;
  pages.p[orvian2::kPageBasic] = m_pDlgFrame1;
  pages.p[orvian2::kPageMotion] = m_pDlgFrame2;
  pages.p[orvian2::kPagePhoto] = m_pDlgFramePhoto;
  pages.p[orvian2::kPageVideo1] = m_pDlgFrameVid1;
  pages.p[orvian2::kPageVideo2] = m_pDlgFrameVid2;
  pages.p[orvian2::kPageAdvanced] = m_pDlgFrameAdv;
  return pages;
}

void CMySettingsOrvian2::SetScreenDataFromProfile(ProfileRecord* pProfile, BOOL bSetSaved) {
  if (!pProfile) return;
  const Pages pages = PageSet();
  orvian2::ShowRadioGroups(pages, *pProfile, orvian2::IsNewerClass(Firmware()));
  // The advanced page is filled only when it has a window.
  if (HWND hAdvanced = pages.Window(orvian2::kPageAdvanced)) {
    ShowAdvanced(hAdvanced, *pProfile, bSetSaved);
    m_pDlgFrameAdv->ShowScrollValues(nullptr);
  }
}

void CMySettingsOrvian2::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  const Pages pages = PageSet();
  orvian2::ReadRadioGroups(pages, pProfile, orvian2::IsNewerClass(Firmware()));
  if (HWND hAdvanced = pages.Window(orvian2::kPageAdvanced)) ReadAdvanced(hAdvanced, pProfile);
}

void CMySettingsOrvian2::EnableDisableFields() {
  const Pages pages = PageSet();
  // Nothing changes without camera info, a window for the basic page, or a non-zero camera type.
  if (!m_pCameraInfo || !pages.Window(orvian2::kPageBasic) || m_pCameraInfo->nCameraType == 0) return;
  ProfileRecord scratch;
  // A default ProfileRecord serves as scratch; it is filled from the screen, not from a stored
  // profile.
  GetScreenDataFromProfile(&scratch);
  const long long V = Firmware();
  // Example: 2013000 and above, or 0, leave clip lengths uncut; 2005006 cuts them.
  const bool bClipsCut = V > 0 && V < 2013000;
  const bool bNewer = orvian2::IsNewerClass(V);
  if (HWND hVideo1 = pages.Window(orvian2::kPageVideo1)) {
    CString strCaption;
    // Cut-clip firmware shows the video page's own clip caption; other firmware shows the
    // string-table maximum.
    if (bClipsCut && m_pDlgFrameVid1) {
      strCaption = m_pDlgFrameVid1->m_strClipLengthCaption;
    } else {
      strCaption.LoadString(IDS_CLIP_LENGTH_MAX);
    }
    ::SetDlgItemTextW(hVideo1, IDC_O2_CLIP_20, strCaption);
  }
  // With V = 0, neither the PAL controls nor double WDR are shown, but the lens choices are
  // enabled.
  const bool bPalShown = V >= 2000002 || V == 2000000;
  const bool bDoubleShown = V >= 2000005 && V <= 2000007;
  const bool bLens = V == 0 || V >= 2005000;
  VideoFlags flags[2] = {
      CorrectVideo(bNewer, bClipsCut, &scratch.VideoResolution1, &scratch.VideoFrameRate1, &scratch.MovieWDR1,
                   &scratch.VideoLength1),
      CorrectVideo(bNewer, bClipsCut, &scratch.VideoResolution2, &scratch.VideoFrameRate2, &scratch.MovieWDR2,
                   &scratch.VideoLength2),
  };
  // FALSE keeps the saved comparison values while the corrected scratch values go on screen.
  SetScreenDataFromProfile(&scratch, FALSE);
  EnableItems(pages.Window(orvian2::kPageBasic), {IDC_O2_LENS_CAPTION, IDC_O2_LENS_A, IDC_O2_LENS_B, IDC_O2_LENS_C},
              bLens);
  for (int m = 0; m < 2; ++m) {
    HWND h = pages.Window(m == 0 ? orvian2::kPageVideo1 : orvian2::kPageVideo2);
    if (!h) continue;
    const VideoFlags& f = flags[m];
    EnableItems(h, {IDC_O2_RES_1080}, f.b1080);
    EnableItems(h, {IDC_O2_RATE_120, IDC_O2_RATE_100}, f.bHighRates);
    // Double WDR is shown according to the firmware version and enabled according to the page's
    // resolution and rate.
    ShowItems(h, {IDC_O2_WDR_DOUBLE}, bDoubleShown);
    EnableItems(h, {IDC_O2_WDR_DOUBLE}, f.bDouble);
    EnableItems(h, {IDC_O2_WDR_CAPTION, IDC_O2_WDR_OFF, IDC_O2_WDR_ON}, f.bWdr);
    EnableItems(h, {IDC_O2_CLIP_20}, f.bClipLength);
    ShowItems(h,
              {IDC_O2_BITRATE_CAPTION, IDC_O2_BITRATE_CBR, IDC_O2_BITRATE_VBR, IDC_O2_RATE_100, IDC_O2_RATE_50,
               IDC_O2_RATE_25},
              bPalShown);
  }
}

// The second argument is ignored.
void CMySettingsOrvian2::EnableAllFields(BOOL bEnable, BOOL) {
  const Pages pages = PageSet();
  for (int slot = 0; slot < orvian2::kPageCount; ++slot) {
    HWND hPage = pages.Window(static_cast<orvian2::PageSlot>(slot));
    if (!hPage) continue;
    for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ::EnableWindow(h, bEnable);
    const bool bVideo = slot == orvian2::kPageVideo1 || slot == orvian2::kPageVideo2;
    // Disabling with no firmware version also hides double WDR on the video pages.
    if (!bEnable && bVideo && Firmware() == 0) ShowItems(hPage, {IDC_O2_WDR_DOUBLE}, false);
  }
  // The blanket enable comes first, then EnableDisableFields reapplies the firmware and video
  // limits; in the other order the limits would be undone.
  if (bEnable) EnableDisableFields();
}
