// The Velk family engine: which set applies, the camera calls, and the profile to and from
// the current set's pages.
#include "engines/webcam/CVelkFamilyEngine.h"

#include <commctrl.h>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CVelkCustomWBPage.h"
#include "pages/velk/CVelkImagePage.h"

using namespace pagectl;

// Only the first row whose resolution matches decides, scanning its rates up to the -1 end. For
// example, with the early table and 1440P, a request for VELK_FPS_60 is refused because that row
// lists only VELK_FPS_30.
bool FrameRateTable::Offers(int nResolution, int nRate) const {
  for (std::size_t i = 0; i < nRows; ++i) {
    if (pRows[i].nResolution != nResolution) continue;
    for (int n : pRows[i].anRates) {
      if (n < 0) break;  // the rest of the row is zero, which is a rate index too
      if (n == nRate) return true;
    }
    return false;
  }
  // A resolution without a row, or an empty table, offers every rate.
  return true;
}

void CVelkFamilyEngine::Init(CFont* pFont, CFont*, COLORREF*) {
  m_hLastFocus = nullptr;
  TakeMainWindow(pFont);
}

int CVelkFamilyEngine::ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile,
                                      const std::vector<CString>& devices, int nDelay) {
  return ReadLayout(strEntry, pProfile, devices, nDelay, GetParamContext());
}

int CVelkFamilyEngine::WriteToCamera(const CString& strEntry, ProfileRecord* pProfile,
                                     const std::vector<CString>& devices, int nDelay, CString* pDifferences) {
  return WriteLayout(strEntry, pProfile, devices, nDelay, pDifferences, GetParamContext());
}

// The range is inclusive, and either the current or the last firmware number may fall in it. For
// example, with 2012–2014, firmware 2010 whose last number is 2013 counts. Without camera info the
// answer is false. A range whose low end exceeds its high end, such as 0 to -1, never matches.
bool CVelkFamilyEngine::FirmwareIn(long long nLow, long long nHigh) const {
  if (!m_pCameraInfo) return false;
  for (long long n : {m_pCameraInfo->nFirmwareVersion, m_pCameraInfo->nLastFirmwareVersion})
    if (n >= nLow && n <= nHigh) return true;
  return false;
}

// Slot 1 is filled only for the two video pages, which have one page per mode; every other
// second-set page sits in slot 0 with null beside it. UsesSecondSet and the page lookups read
// these copies, so the pages must be handed over before those calls.
void CVelkFamilyEngine::TakePages(const FamilyPages& pages) {
  m_pages = pages;
  m_modes = {{{pages.pModeFrame1, nullptr},
              {pages.pModeFrame2, nullptr},
              {pages.apModeVideo1[0], pages.apModeVideo1[1]},
              {pages.apModeVideo2[0], pages.apModeVideo2[1]},
              {pages.pModePhoto1, nullptr},
              {pages.pModePhoto2, nullptr},
              {pages.pModeCustom, nullptr}}};
}

bool CVelkFamilyEngine::HasFirstSetPages() const {
  const FamilyPages& s = m_pages;
  return s.pFrame1 || s.pFrame2 || s.pVideo || s.pPhoto || s.pAdvanced;
}

bool CVelkFamilyEngine::HasSecondSetPages() const {
  for (const auto& modes : m_modes.apPages)
    for (const CWnd* p : modes)
      if (p) return true;
  return false;
}

// Pages shown outrank the firmware; when pages of both sets are shown, the second set wins.
bool CVelkFamilyEngine::UsesSecondSet() const {
  if (HasSecondSetPages()) return true;
  if (HasFirstSetPages()) return false;
  return FirmwareAsksSecondSet();
}

int CVelkFamilyEngine::GetDateFormatChoice() const {
  // Both basic pages carry the three choices under the same ids.
  const CWnd* pPage = UsesSecondSet() ? SecondSetPage(velkmodes::FRAME1, 0) : FirstSetPage(velkfirst::FRAME1);
  return DateFormatChoice(pPage, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY);
}

// A set of the Velk Plus keeps the first set's photo page; it is bound by the first set's
// rules so that its settings travel like the others.
void CVelkFamilyEngine::SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember) {
  if (!pProfile) return;
  // The first set's fill runs whatever the set, and the second set's fill follows it only when
  // that set applies.
  SetFirstSetScreen(*pProfile);
  if (UsesSecondSet()) SetSecondSetScreen(*pProfile, bRemember);
}

void CVelkFamilyEngine::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  GetFirstSetScreen(*pProfile);
  if (UsesSecondSet()) GetSecondSetScreen(*pProfile);
}

void CVelkFamilyEngine::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  // On the frozen firmware range the pages are disabled even when enabling is asked for, so the
  // rule pass below is skipped too.
  if (UsesSecondSet() && FirmwareIn(m_rules.nFrozenFirst, m_rules.nFrozenLast)) bEnable = FALSE;
  for (int nPage = 0; nPage < velkfirst::kPageCount; ++nPage) EnableChildren(FirstSetPage(nPage), bEnable != FALSE);
  if (UsesSecondSet()) velkmodes::EnableAll(m_modes, bEnable != FALSE);
  // Enabling everything comes first, then the rules disable what the profile does not allow.
  if (bEnable) EnableDisableFields();
}

void CVelkFamilyEngine::EnableDisableFields() {
  if (UsesSecondSet())
    EnableDisableSecondSet();
  else
    EnableDisableFirstSet();
}

void CVelkFamilyEngine::UpdateCustomWBValues() { velkmodes::CustomGainsToImagePages(m_modes); }

// For example, with range 0..10, value 15 and fallback 5, the slider shows 5. When the model keeps
// unshown values, 15 is stored for this page and slider; an in-range value clears the stored entry
// instead.
void CVelkFamilyEngine::ShowSlider(CWnd* pPage, int nId, int nValue, int nMin, int nMax, int nFallback) {
  const bool bShown = nValue >= nMin && nValue <= nMax;
  if (m_rules.bKeepUnshownSliders) {
    if (bShown)
      m_unshown.erase({pPage, nId});
    else
      m_unshown[{pPage, nId}] = nValue;
  }
  SetSlider(pPage, nId, bShown ? nValue : nFallback);
}

int CVelkFamilyEngine::ReadSlider(const CWnd* pPage, int nId, int nMin, int nMax, int nFallback) const {
  // Without the slider the position reads 0.
  const int nPos = static_cast<int>(::SendMessageW(Ctrl(pPage, nId), TBM_GETPOS, 0, 0));
  const auto it = m_unshown.find({pPage, nId});
  // The stored value is returned only while the slider still sits at its fallback; once the user
  // moves it, the new position wins.
  if (it != m_unshown.end() && nPos == nFallback) return it->second;
  // A position outside the range reads back as the fallback.
  return nPos >= nMin && nPos <= nMax ? nPos : nFallback;
}
