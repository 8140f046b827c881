// The Velk family engine and the pages of the second set: every video mode has its own
// pages, image values are signed, and the custom white-balance gains are edited on a page of
// their own and copied into the image pages.
#include "engines/webcam/CVelkFamilyEngine.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CVelkCustomWBPage.h"
#include "pages/velk/CVelkImagePage.h"

using namespace pagectl;
using namespace velkmodes;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

}  // namespace

void CVelkFamilyEngine::SetSecondSetScreen(const ProfileRecord& p, BOOL bRemember) {
  const velkmodes::PageSet& pages = m_modes;
  ShowGroups(pages, m_rules.modeGroups, p);
  ShowPowerOff(pages.At(FRAME1, 0), p);
  for (int nMode = 0; nMode < 2; ++nMode) ShowVideoMode(static_cast<CDlgVelkV2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  if (!m_rules.bCustomPageLast) ShowCustomPage(p, bRemember);
  ShowImagePages(p);
  if (m_rules.bCustomPageLast) ShowCustomPage(p, bRemember);
}

void CVelkFamilyEngine::ShowCustomPage(const ProfileRecord& p, BOOL bRemember) {
  auto* pCustom = static_cast<CVelkCustomWBPage*>(SecondSetPage(CUSTOM, 0));
  if (!pCustom) return;
  // Filled last, its change handlers wait while it is being filled.
  if (m_rules.bCustomPageLast) pCustom->m_bFilling = 1;
  ShowCustomGains(pCustom, p, m_rules.bCustomPageLast);
  if (m_rules.bCustomPageLast) pCustom->m_bFilling = 0;
  if (bRemember) pCustom->SetOriginalValues();
}

void CVelkFamilyEngine::ShowImagePages(const ProfileRecord& p) {
  for (int nPage = 0; nPage < 3; ++nPage) {
    CVelkImagePage* pPage = m_modes.ImagePage(nPage);
    if (!pPage) continue;
    for (const Slider& s : kSliders) ShowSlider(pPage, s.nId, p.*s.Field(nPage), s.nMin, s.nMax, 0);
    if (nPage < 2)
      ShowLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB, nPage == 0 ? p.Video1_AE_AWB_Lock : p.Video2_AE_AWB_Lock);
    GainsToImagePage(pPage, p);
    pPage->ShowScrollValues(nullptr);
  }
}

void CVelkFamilyEngine::GetSecondSetScreen(ProfileRecord& p) {
  const velkmodes::PageSet& pages = m_modes;
  ReadGroups(pages, m_rules.modeGroups, p);
  ReadPowerOff(pages.At(FRAME1, 0), p);
  for (int nMode = 0; nMode < 2; ++nMode) ReadVideoMode(static_cast<CDlgVelkV2Vid1*>(pages.At(VID1, nMode)), nMode, p);
  if (CWnd* pCustom = pages.At(CUSTOM, 0))
    ReadCustomGains(pCustom, p);
  else
    ImagePageGains(pages.ImagePage(0), p);  // without the custom page the image pages keep the gains last shown
  ReadImagePages(p);
}

void CVelkFamilyEngine::ReadImagePages(ProfileRecord& p) const {
  for (int nPage = 0; nPage < 3; ++nPage) {
    CWnd* pPage = m_modes.ImagePage(nPage);
    if (!pPage) continue;
    for (const Slider& s : kSliders) p.*s.Field(nPage) = ReadSlider(pPage, s.nId, s.nMin, s.nMax, 0);
    if (nPage < 2)
      Mode(p, &R::Video1_AE_AWB_Lock, &R::Video2_AE_AWB_Lock, nPage) =
          ReadLocks(pPage, IDC_V2_LOCK_EXPOSURE, IDC_V2_LOCK_WB);
  }
}

void CVelkFamilyEngine::EnableDisableSecondSet() {
  if (!m_pCameraInfo || !m_pCameraInfo->nCameraType) return;
  const CWnd* pFrame1 = m_modes.apPages[FRAME1][0];
  if (pFrame1 && !IsPage(pFrame1)) return;
  m_hLastFocus = ::GetFocus();
  ProfileRecord p;
  GetScreenDataFromProfile(&p);
  const ProfileRecord before = p;

  // Per mode: a frame rate the resolution does not offer becomes its first one; the
  // stabilizer cannot run at the model's largest resolutions, and a running stabilizer
  // takes the time stamp off.
  RuleVideoSizes().FitFrameRates(p);
  bool bLocked[2][2] = {};  // [mode][0 stabilizer, 1 time stamp]
  for (int nMode = 0; nMode < 2; ++nMode) {
    const int nResolution = Mode(p, &R::VideoResolution1, &R::VideoResolution2, nMode);
    int& nStabilizer = Mode(p, &R::Video1_Stabilizer, &R::Video2_Stabilizer, nMode);
    if (nResolution >= 0 && IsLargeResolution(nResolution)) {
      nStabilizer = 0;
      bLocked[nMode][0] = true;
    }
    if (nStabilizer == 1) {
      Mode(p, &R::TimeStamp1, &R::TimeStamp2, nMode) = 0;
      bLocked[nMode][1] = true;
    }
  }
  SetScreenDataFromProfile(&p, FALSE);

  velkmodes::EnableFrame2(SecondSetPage(FRAME2, 0), m_rules.modeGroups, p);
  for (int nMode = 0; nMode < 2; ++nMode) {
    if (!SecondSetPage(VID1, nMode)) continue;
    EnableSecondSetVideoMode(nMode, p, bLocked[nMode]);
    SetSecondSetWarnings(nMode, before, p);
  }
}

void CVelkFamilyEngine::EnableSecondSetVideoMode(int nMode, const ProfileRecord& p, const bool (&bLocked)[2]) {
  CWnd* pPage = SecondSetPage(VID1, nMode);
  const int nResolution = nMode == 0 ? p.VideoResolution1 : p.VideoResolution2;
  const Group& rates = m_rules.modeGroups.Find(&R::VideoFrameRate1);
  for (int i = 0; i < rates.Size(); ++i) Enable(pPage, rates.anIds[i], m_rules.modeRates.Offers(nResolution, i));
  // Only a model with resolutions too large for it locks the stabilizer.
  if (m_rules.nFirstStabilizedResolution > 0)
    radiogroups::Enable(pPage, m_rules.modeGroups.Find(&R::Video1_Stabilizer), !bLocked[0]);
  radiogroups::Enable(pPage, m_rules.modeGroups.Find(&R::TimeStamp1), !bLocked[1]);
}

// The marks tell of values the rules changed against the camera's: the stabilizer taken off
// at a large resolution, the time stamp taken off by the stabilizer.
void CVelkFamilyEngine::SetSecondSetWarnings(int nMode, const ProfileRecord& before, const ProfileRecord& p) {
  auto* pPage = static_cast<CDlgVelkV2Vid1*>(SecondSetPage(VID1, nMode));
  auto field = [nMode](int R::*pMode1, int R::*pMode2) { return nMode == 0 ? pMode1 : pMode2; };
  const auto pStabilizer = field(&R::Video1_Stabilizer, &R::Video2_Stabilizer);
  const auto pStamp = field(&R::TimeStamp1, &R::TimeStamp2);
  const int nResolution = p.*field(&R::VideoResolution1, &R::VideoResolution2);
  auto saved = [&](int nId) { return ::SendMessageW(Ctrl(pPage, nId), WM_TRACK_CHANGES, TRACK_GET_SAVED, 0) != 0; };
  int nCode = 0;
  if (m_rules.nFirstStabilizedResolution > 0 &&
      ((saved(IDC_V2_STAB_ON) && nResolution >= 0 && IsLargeResolution(nResolution)) ||
       before.*pStabilizer != p.*pStabilizer))
    nCode |= 1;
  if (p.*pStabilizer == 1 && (!saved(IDC_V2_STAMP_OFF) || before.*pStamp != p.*pStamp)) nCode |= 2;
  pPage->m_nStabilizerWarnings = nCode;
  Show(pPage, IDC_V2_STAB_WARNING, (nCode & 1) != 0);
  Show(pPage, IDC_V2_STAMP_WARNING, (nCode & 2) != 0);
}
