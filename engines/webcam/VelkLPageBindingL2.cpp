// The Velk Plus engine and the pages of its later set (firmware 2012 and later): every
// video mode has its own pages, image values are signed, and the custom white-balance gains
// are edited on a page of their own and copied into the image pages.
#include <iterator>

#include "engines/webcam/CMySettingsVelkL.h"
#include "engines/webcam/RadioGroups.h"
#include "engines/webcam/VelkModePages.h"
#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "pages/velk/CDlgVelkL2CustomWB.h"
#include "pages/velk/CDlgVelkL2Frame1.h"
#include "pages/velk/CDlgVelkL2Frame2.h"
#include "pages/velk/CDlgVelkL2Photo1.h"
#include "pages/velk/CDlgVelkL2Photo2.h"
#include "pages/velk/CDlgVelkL2Vid1.h"
#include "pages/velk/CDlgVelkL2Vid2.h"

using namespace pagectl;
using namespace velkmodes;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

// The Velk Plus's own choices: two resolutions, eight frame rates and wide dynamic range.
const Group kOwnGroups[] = {
    {VID1, &R::VideoResolution1, &R::VideoResolution2, {IDC_L2_RES_1080P, IDC_L2_RES_720P}, 0},
    {VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_L2_FPS_120, IDC_L2_FPS_60, IDC_L2_FPS_30, IDC_L2_FPS_100, IDC_L2_FPS_50, IDC_L2_FPS_48, IDC_L2_FPS_25,
      IDC_L2_FPS_24},
     VELKL_FPS_30,
     VELKL_FPS_100},
    {VID1, &R::MovieWDR1, &R::MovieWDR2, {IDC_L2_WDR_OFF, IDC_L2_WDR_ON}, 0},
};
// The shared groups plus this model's rows. In the frame-rate row, the ids follow the
// VelkLFrameRate order, so a button's position equals its rate value, as RateOffered expects.
const GroupTable kGroups = Groups(kOwnGroups);

// The frame rates a resolution offers; any other resolution offers all.
bool RateOffered(int nResolution, int nRate) {
  // At 1080p the 120 and 100 fps rates are not offered, and at 720p 48 fps is not. For example,
  // 1080p with i = 3 (VELKL_FPS_100) is disabled, and a WVGA value offers all rates.
  if (nResolution == VELKL_RES_1080P) return nRate != VELKL_FPS_120 && nRate != VELKL_FPS_100;
  if (nResolution == VELKL_RES_720P) return nRate != VELKL_FPS_48;
  return true;
}

}  // namespace

PageSet CMySettingsVelkL::LaterSetPages() const {
  // Built anew on each call from the current page pointers. Each row is one page, and only the two
  // video rows carry a second-mode page.
  return {{{m_pVelkL2Frame1, nullptr},
           {m_pVelkL2Frame2, nullptr},
           {m_pVelkL2Vid1Mode1, m_pVelkL2Vid1Mode2},
           {m_pVelkL2Vid2Mode1, m_pVelkL2Vid2Mode2},
           {m_pVelkL2Photo1, nullptr},
           {m_pVelkL2Photo2, nullptr},
           {m_pVelkL2CustomWB, nullptr}}};
}

CWnd* CMySettingsVelkL::LaterSetPage(int nPage, int nMode) const { return LaterSetPages().At(nPage, nMode); }

void CMySettingsVelkL::SetLaterSetScreen(const ProfileRecord& p, BOOL bRemember) {
  const PageSet pages = LaterSetPages();
  // Groups, power-off and video modes are shown first. The gains come last because
  // ShowLaterSetGains may record the filled custom page as its original values.
  ShowGroups(pages, kGroups, p);
  ShowPowerOff(pages.At(FRAME1, 0), p);
  // Both modes share one page class; the mode number picks which profile fields ShowVideoMode
  // uses.
  for (int nMode = 0; nMode < 2; ++nMode) ShowVideoMode(static_cast<CDlgVelkL2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  ShowLaterSetSliders(p);
  ShowLaterSetGains(p, bRemember);
}

void CMySettingsVelkL::ShowLaterSetGains(const ProfileRecord& p, BOOL bRemember) {
  const PageSet pages = LaterSetPages();
  for (int nIndex = 0; nIndex < 3; ++nIndex)
    if (CVelkImagePage* pPage = pages.ImagePage(nIndex)) {
      GainsToImagePage(pPage, p);
      pPage->ShowScrollValues(nullptr);
    }
  // The custom page comes last; its change handlers wait while it is being filled.
  auto* pCustom = static_cast<CDlgVelkL2CustomWB*>(pages.At(CUSTOM, 0));
  if (!pCustom) return;
  // While m_bFilling is 1, the custom page's handlers hold off, so filling it does not count as an
  // edit.
  pCustom->m_bFilling = 1;
  ShowCustomGains(pCustom, p, true);
  pCustom->m_bFilling = 0;
  // Original values are recorded only when the caller asks, after the filling flag is cleared.
  if (bRemember) pCustom->SetOriginalValues();
}

void CMySettingsVelkL::ShowLaterSetSliders(const ProfileRecord& p) {
  const PageSet pages = LaterSetPages();
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = pages.ImagePage(nPage);
    if (!pPage) continue;
    // s.Field picks the profile field for the image-page index. Values range from nMin to nMax
    // with fallback 0, so signed values below zero can be shown.
    for (const Slider& s : kSliders) ShowSlider(pPage, s.nId, p.*s.Field(nPage), s.nMin, s.nMax, 0);
    // Only pages 0 and 1, the two video modes, have lock boxes: page 0 uses the Video1 lock and
    // page 1 the Video2 lock. The photo image page has none.
    if (nPage < 2)
      ShowLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB, nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock);
  }
}

void CMySettingsVelkL::GetLaterSetScreen(ProfileRecord& p) {
  const PageSet pages = LaterSetPages();
  ReadGroups(pages, kGroups, p);
  ReadPowerOff(pages.At(FRAME1, 0), p);
  for (int nMode = 0; nMode < 2; ++nMode) ReadVideoMode(static_cast<CDlgVelkL2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  // The custom page is the source of the gains when it exists; otherwise the first image page is.
  if (CWnd* pCustom = pages.At(CUSTOM, 0))
    ReadCustomGains(pCustom, p);
  else
    ImagePageGains(pages.ImagePage(0), p);  // without the custom page the image pages keep the gains last shown
  ReadLaterSetSliders(p);
}

void CMySettingsVelkL::ReadLaterSetSliders(ProfileRecord& p) const {
  const PageSet pages = LaterSetPages();
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = pages.ImagePage(nPage);
    if (!pPage) continue;
    // The same per-page field and range as ShowLaterSetSliders, so a value shown and read back
    // unchanged comes out equal.
    for (const Slider& s : kSliders) p.*s.Field(nPage) = ReadSlider(pPage, s.nId, s.nMin, s.nMax, 0);
    if (nPage < 2)
      Mode(p, &R::Video1_AE_AWB_Lock, &R::Video2_AE_AWB_Lock, nPage) =
          ReadLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB);
  }
}

// Copies the gains being edited on the custom page into the image pages.
void CMySettingsVelkL::UpdateCustomWBValues() { CustomGainsToImagePages(LaterSetPages()); }

// Any nonzero BOOL counts as true.
void CMySettingsVelkL::EnableLaterSet(BOOL bEnable) { EnableAll(LaterSetPages(), bEnable != FALSE); }

void CMySettingsVelkL::EnableDisableLaterSet() {
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  if (m_pVelkL2Frame1 && !IsPage(m_pVelkL2Frame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  // The copy taken before fitting lets the warning below tell whether this pass changed a mode's
  // time stamp.
  const ProfileRecord before = p;

  // Per mode: a frame rate the resolution does not offer becomes its first one, and a
  // running stabilizer takes the time stamp off.
  GetVelkLVideoSizes(GetSizeTable()).FitFrameRates(p);
  // A stabilizer value of exactly 1 forces that mode's time stamp to 0 before the screen is
  // written back.
  for (int nMode = 0; nMode < 2; ++nMode)
    if (Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) == 1)
      Mode(p, &R::TimeStamp1, &R::TimeStamp2, nMode) = 0;
  SetScreenDataFromProfile(&p, FALSE);

  velkmodes::EnableFrame2(LaterSetPage(FRAME2, 0), kGroups, p);
  for (int nMode = 0; nMode < 2; ++nMode) {
    auto* pPage = static_cast<CDlgVelkL2Vid1*>(LaterSetPage(VID1, nMode));
    if (!pPage) continue;
    const int nResolution = Mode(p, &R::VideoResolution1, &R::VideoResolution2, nMode);
    // One group serves both modes, because the group holds the field pair; the mode picks the page
    // and the resolution.
    const Group& rates = kGroups.Find(&R::VideoFrameRate1);
    for (int i = 0; i < rates.Size(); ++i) Enable(pPage, rates.anIds[i], RateOffered(nResolution, i));
    const bool bStabilizer = Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) == 1;
    radiogroups::Enable(pPage, kGroups.Find(&R::TimeStamp1), !bStabilizer);

    const int nStampBefore = nMode == 0 ? before.TimeStamp1 : before.TimeStamp2;
    const int nStampAfter = Mode(p, &R::TimeStamp1, &R::TimeStamp2, nMode);
    const bool bSavedOff = ::SendMessageW(Ctrl(pPage, IDC_V2_STAMP_OFF), WM_TRACK_CHANGES, TRACK_GET_SAVED, 0) != 0;
    const bool bStabilizerSet = Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode) > 0;
    // Code 2 when the mode's stabilizer is above 0 and either the stamp-off button's
    // TRACK_GET_SAVED answer is zero or this pass changed the stamp. For example, stabilizer 1
    // with stamp 1 forces the stamp to 0; since 1 differs from 0, the code is 2 and the stamp
    // warning shows. A stabilizer of 2 can give the warning without disabling the stamp group.
    const int nCode = bStabilizerSet && (!bSavedOff || nStampBefore != nStampAfter) ? 2 : 0;
    pPage->m_nStabilizerWarnings = nCode;
    // The stabilizer warning is always hidden here; only the stamp warning follows the code.
    Show(pPage, IDC_V2_STAB_WARNING, false);
    Show(pPage, IDC_V2_STAMP_WARNING, (nCode & 2) != 0);
  }
}
