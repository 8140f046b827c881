// The Velk engine and the pages of its second set (firmware 2033 and later): every video
// mode has its own pages, image values are signed, and the custom white-balance gains are
// edited on a page of their own and copied into the image pages.
#include <iterator>

#include "engines/webcam/CMySettingsVelk.h"
#include "engines/webcam/PageControls.h"
#include "engines/webcam/VelkModePages.h"
#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "pages/velk/CDlgVelkV2CustomWB.h"
#include "pages/velk/CDlgVelkV2Frame1.h"
#include "pages/velk/CDlgVelkV2Frame2.h"
#include "pages/velk/CDlgVelkV2Photo1.h"
#include "pages/velk/CDlgVelkV2Photo2.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CDlgVelkV2Vid2.h"

using namespace pagectl;
using namespace velkmodes;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

// The Velk's own choices: six resolutions and nine frame rates.
const Group kOwnGroups[] = {
    {VID1,
     &R::VideoResolution1,
     &R::VideoResolution2,
     {IDC_V2_RES_4K, IDC_V2_RES_2K7, IDC_V2_RES_1440P, IDC_V2_RES_1080P, IDC_V2_RES_720P, IDC_V2_RES_WVGA},
     0},
    {VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_V2_FPS_240, IDC_V2_FPS_120, IDC_V2_FPS_60, IDC_V2_FPS_30, IDC_V2_FPS_100, IDC_V2_FPS_50, IDC_V2_FPS_48,
      IDC_V2_FPS_25, IDC_V2_FPS_24},
     3},
};
// ShowGroups, ReadGroups and EnableFrame2 receive this whole table; EnableSecondSetVideoMode looks
// single groups up in it by a mode-1 field.
const GroupTable kGroups = Groups(kOwnGroups);

// Frame rates a resolution offers, by frame-rate index.
struct FrameRateRow {
  int nResolution;
  int anRates[8];  // ends at -1
};
// Each row lists the frame-rate indices one resolution allows; the 720P row fills all eight slots
// with seven rates and the -1.
const FrameRateRow kRates[] = {
    {VELK_RES_4K, {VELK_FPS_24, -1}},
    {VELK_RES_2K7, {VELK_FPS_30, -1}},
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};

// Only the first row whose resolution matches decides: the rate is offered when it comes before
// that row's -1. VELK_RES_4K with VELK_FPS_30 meets VELK_FPS_24, then -1, and gives false. A
// resolution with no row offers every rate.
bool RateOffered(int nResolution, int nRate) {
  for (const FrameRateRow& row : kRates) {
    if (row.nResolution != nResolution) continue;
    for (int n : row.anRates) {
      if (n < 0) break;  // the rest of the row is zero, which is 240 fps
      if (n == nRate) return true;
    }
    return false;
  }
  return true;
}

// The stabilizer cannot run at these resolutions.
bool IsLargeResolution(int nResolution) { return nResolution == VELK_RES_4K || nResolution == VELK_RES_2K7; }

}  // namespace

// Built anew on each call from the member pointers. Each entry pairs a page's mode-1 and mode-2
// window; only the two video pages have a second one, the rest hold nullptr there.
PageSet CMySettingsVelk::SecondSetPages() const {
  return {{{m_pVelkV2Frame1, nullptr},
           {m_pVelkV2Frame2, nullptr},
           {m_pVelkV2Vid1Mode1, m_pVelkV2Vid1Mode2},
           {m_pVelkV2Vid2Mode1, m_pVelkV2Vid2Mode2},
           {m_pVelkV2Photo1, nullptr},
           {m_pVelkV2Photo2, nullptr},
           {m_pVelkV2CustomWB, nullptr}}};
}

CWnd* CMySettingsVelk::SecondSetPage(int nPage, int nMode) const { return SecondSetPages().At(nPage, nMode); }

// Fills the pages in this order: radio groups, power-off on Frame1, both video modes, the custom
// gains and their copies, then the sliders.
void CMySettingsVelk::SetSecondSetScreen(const ProfileRecord& p, BOOL bRemember) {
  const PageSet pages = SecondSetPages();
  ShowGroups(pages, kGroups, p);
  ShowPowerOff(pages.At(FRAME1, 0), p);
  for (int nMode = 0; nMode < 2; ++nMode) ShowVideoMode(static_cast<CDlgVelkV2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  ShowSecondSetGains(p, bRemember);
  ShowSecondSetSliders(p);
}

// The custom page is filled before its gains go to the three image pages; with bRemember FALSE the
// custom page keeps the originals it recorded earlier.
void CMySettingsVelk::ShowSecondSetGains(const ProfileRecord& p, BOOL bRemember) {
  const PageSet pages = SecondSetPages();
  if (auto* pCustom = static_cast<CDlgVelkV2CustomWB*>(pages.At(CUSTOM, 0))) {
    ShowCustomGains(pCustom, p, false);
    if (bRemember) pCustom->SetOriginalValues();
  }
  for (int nIndex = 0; nIndex < 3; ++nIndex) GainsToImagePage(pages.ImagePage(nIndex), p);
}

// Each present image page gets every slider in kSliders from the field Field(nPage) picks; a value
// outside nMin..nMax shows as 0.
void CMySettingsVelk::ShowSecondSetSliders(const ProfileRecord& p) {
  const PageSet pages = SecondSetPages();
  for (int nPage = 0; nPage < 3; ++nPage) {
    CVelkImagePage* pPage = pages.ImagePage(nPage);
    if (!pPage) continue;
    for (const Slider& s : kSliders) {
      const int nValue = p.*s.Field(nPage);
      SetSlider(pPage, s.nId, nValue >= s.nMin && nValue <= s.nMax ? nValue : 0);
    }
    // Only the first two image pages carry locks, fed from the mode-1 and mode-2 lock fields.
    if (nPage < 2)
      ShowLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB, nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock);
    pPage->ShowScrollValues(nullptr);
  }
}

// Reads in the same order as SetSecondSetScreen, but the gains come from the custom page alone,
// not from their image-page copies.
void CMySettingsVelk::GetSecondSetScreen(ProfileRecord& p) {
  const PageSet pages = SecondSetPages();
  ReadGroups(pages, kGroups, p);
  ReadPowerOff(pages.At(FRAME1, 0), p);
  for (int nMode = 0; nMode < 2; ++nMode) ReadVideoMode(static_cast<CDlgVelkV2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  ReadCustomGains(pages.At(CUSTOM, 0), p);
  ReadSecondSetSliders(p);
}

void CMySettingsVelk::ReadSecondSetSliders(ProfileRecord& p) const {
  const PageSet pages = SecondSetPages();
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = pages.ImagePage(nPage);
    if (!pPage) continue;
    for (const Slider& s : kSliders) {
      // Without the slider the position reads 0.
      const int nPos = static_cast<int>(::SendMessageW(Ctrl(pPage, s.nId), TBM_GETPOS, 0, 0));
      // A position outside the range is stored as 0, not clamped.
      p.*s.Field(nPage) = nPos >= s.nMin && nPos <= s.nMax ? nPos : 0;
    }
    if (nPage < 2)
      Mode(p, &R::Video1_AE_AWB_Lock, &R::Video2_AE_AWB_Lock, nPage) =
          ReadLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB);
  }
}

void CMySettingsVelk::UpdateCustomWBValues() { CustomGainsToImagePages(SecondSetPages()); }

void CMySettingsVelk::EnableSecondSet(BOOL bEnable) { EnableAll(SecondSetPages(), bEnable != FALSE); }

// Reads the screen, corrects it, writes it back and then sets enabling and warnings. It stops
// without camera info, with camera type 0, or when Frame1 exists without a window; a null Frame1
// does not stop it.
void CMySettingsVelk::EnableDisableSecondSet() {
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  if (m_pVelkV2Frame1 && !IsPage(m_pVelkV2Frame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetSecondSetScreen(p);
  const ProfileRecord before = p;

  // Per mode: a frame rate the resolution does not offer becomes its first one; the
  // stabilizer cannot run at 4K or 2.7K, and a running stabilizer takes the time stamp off.
  GetVelkVideoSizes(kVelkSecondSetFirmware).FitFrameRates(p);
  bool bLocked[2][2] = {};  // [mode][0 stabilizer, 1 time stamp]
  for (int nMode = 0; nMode < 2; ++nMode) {
    const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
    int& nStabilizer = nMode == 0 ? p.Video1_Stabilizer : p.Video2_Stabilizer;
    int& nStamp = nMode == 0 ? p.TimeStamp1 : p.TimeStamp2;
    // The stabilizer is cleared before the stamp check: 2.7K with stabilizer 1 and stamp 1 ends
    // with the stabilizer 0 and locked, and the stamp left at 1 and free.
    if (IsLargeResolution(nResolution)) {
      nStabilizer = 0;
      bLocked[nMode][0] = true;
    }
    if (nStabilizer == 1) {
      nStamp = 0;
      bLocked[nMode][1] = true;
    }
  }
  SetSecondSetScreen(p, FALSE);

  velkmodes::EnableFrame2(SecondSetPage(FRAME2, 0), kGroups, p);
  for (int nMode = 0; nMode < 2; ++nMode) {
    const bool bStabilizerChanged = (nMode == 0 ? before.Video1_Stabilizer != p.Video1_Stabilizer
                                                : before.Video2_Stabilizer != p.Video2_Stabilizer);
    const bool bStampChanged = nMode == 0 ? before.TimeStamp1 != p.TimeStamp1 : before.TimeStamp2 != p.TimeStamp2;
    auto* pPage = static_cast<CDlgVelkV2Vid1*>(SecondSetPage(VID1, nMode));
    if (!pPage) continue;
    EnableSecondSetVideoMode(nMode, p, bLocked);
    const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
    const bool bStabilizerOn = (nMode == 0 ? p.Video1_Stabilizer : p.Video2_Stabilizer) == 1;
    // Asks a control, through WM_TRACK_CHANGES, for its tracked saved state; any nonzero reply
    // counts as set.
    auto saved = [&](int nId) { return ::SendMessageW(Ctrl(pPage, nId), WM_TRACK_CHANGES, TRACK_GET_SAVED, 0) != 0; };
    int nCode = 0;
    // Bit 1, the stabilizer warning: the saved state had the stabilizer on at 4K or 2.7K, or this
    // pass just changed it. Bit 2, the stamp warning: the stabilizer is on now and either the
    // saved state was not stamp-off or this pass changed the stamp; both together give 3.
    if ((saved(IDC_V2_STAB_ON) && IsLargeResolution(nResolution)) || bStabilizerChanged) nCode |= 1;
    if (bStabilizerOn && (!saved(IDC_V2_STAMP_OFF) || bStampChanged)) nCode |= 2;
    pPage->m_nStabilizerWarnings = nCode;
    Show(pPage, IDC_V2_STAB_WARNING, (nCode & 1) != 0);
    Show(pPage, IDC_V2_STAMP_WARNING, (nCode & 2) != 0);
  }
}

// Frame-rate buttons are enabled by position, button i standing for rate index i in kRates: at
// VELK_RES_4K only the VELK_FPS_24 button stays enabled. A locked stabilizer or stamp group is
// disabled.
void CMySettingsVelk::EnableSecondSetVideoMode(int nMode, const ProfileRecord& p, const bool (&bLocked)[2][2]) {
  CWnd* pPage = SecondSetPage(VID1, nMode);
  const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
  const Group& rates = kGroups.Find(&R::VideoFrameRate1);
  for (int i = 0; i < rates.Size(); ++i) Enable(pPage, rates.anIds[i], RateOffered(nResolution, i));
  radiogroups::Enable(pPage, kGroups.Find(&R::Video1_Stabilizer), !bLocked[nMode][0]);
  radiogroups::Enable(pPage, kGroups.Find(&R::TimeStamp1), !bLocked[nMode][1]);
}
