#include "engines/webcam/CMySettingsVelkL.h"

#include <commctrl.h>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"

using namespace pagectl;

void CMySettingsVelkL::Init(CFont* pFont, CFont*, COLORREF*) {
  m_hLastFocus = nullptr;
  TakeMainWindow(pFont);
}

bool CMySettingsVelkL::HasFirstSetPages() const {
  return m_pVelkL1Frame1 || m_pVelkL1Frame2 || m_pVelkL1Vid1 || m_pVelkL1Adv;
}

bool CMySettingsVelkL::HasLaterSetPages() const {
  return m_pVelkL2Frame1 || m_pVelkL2Frame2 || m_pVelkL2Vid1Mode1 || m_pVelkL2Vid2Mode1 || m_pVelkL2Vid1Mode2 ||
         m_pVelkL2Vid2Mode2 || m_pVelkL2Photo1 || m_pVelkL2Photo2 || m_pVelkL2CustomWB;
}

bool CMySettingsVelkL::FirmwareIn(long long nLow, long long nHigh) const {
  if (!m_pCameraInfo) return false;
  for (long long n : {m_pCameraInfo->nFirmwareVersion, m_pCameraInfo->nLastFirmwareVersion})
    if (n >= nLow && n <= nHigh) return true;
  return false;
}

bool CMySettingsVelkL::UsesLaterSet() const {
  if (HasLaterSetPages()) return true;
  if (HasFirstSetPages() || m_pVelkL1Photo) return false;
  return VelkLLayoutForFirmware(m_pCameraInfo) > 1;
}

int CMySettingsVelkL::GetParamLayout() const {
  if (HasLaterSetPages()) return m_pVelkL1Photo ? 2 : 3;  // the set of 2012 and 2013 keeps the first photo page
  if (HasFirstSetPages() || m_pVelkL1Photo) return 1;
  return VelkLLayoutForFirmware(m_pCameraInfo);
}

VelkLSizeTable CMySettingsVelkL::GetSizeTable() const {
  // The later pages number their frame rates as the last table does.
  if (HasLaterSetPages()) return VelkLSizeTable::C;
  return VelkLSizeTableFor(m_pCameraInfo);
}

ParamContext CMySettingsVelkL::GetParamContext() const {
  ParamContext ctx;
  ctx.pLayout = &GetVelkLLayout(GetParamLayout());
  ctx.pVideoSizes = &GetVelkLVideoSizes(GetSizeTable());
  return ctx;
}

int CMySettingsVelkL::ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile,
                                     const std::vector<CString>& devices, int nDelay) {
  return ReadLayout(strEntry, pProfile, devices, nDelay, GetParamContext());
}

int CMySettingsVelkL::WriteToCamera(const CString& strEntry, ProfileRecord* pProfile,
                                    const std::vector<CString>& devices, int nDelay, CString* pDifferences) {
  return WriteLayout(strEntry, pProfile, devices, nDelay, pDifferences, GetParamContext());
}

int CMySettingsVelkL::GetDateFormatChoice() const {
  // Both basic pages carry the three choices under the same ids.
  const CWnd* pPage = UsesLaterSet() ? LaterSetPage(0, 0) : FirstSetPage(0);  // page 0: the basic page
  return DateFormatChoice(pPage, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY);
}

void CMySettingsVelkL::ShowSlider(CWnd* pPage, int nId, int nValue, int nMin, int nMax, int nFallback) {
  const bool bShown = nValue >= nMin && nValue <= nMax;
  if (bShown)
    m_unshown.erase({pPage, nId});
  else
    m_unshown[{pPage, nId}] = nValue;
  ::SendMessageW(Ctrl(pPage, nId), TBM_SETPOS, TRUE, bShown ? nValue : nFallback);
}

int CMySettingsVelkL::ReadSlider(const CWnd* pPage, int nId, int nMin, int nMax, int nFallback) const {
  const int nPos = static_cast<int>(::SendMessageW(Ctrl(pPage, nId), TBM_GETPOS, 0, 0));
  const auto it = m_unshown.find({pPage, nId});
  if (it != m_unshown.end() && nPos == nFallback) return it->second;
  return nPos >= nMin && nPos <= nMax ? nPos : nFallback;
}

// The later set of firmware 2012 and 2013 keeps the first set's photo page; it is bound by
// the first set's photo rules so that its settings travel like the others.
void CMySettingsVelkL::SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember) {
  if (!pProfile) return;
  SetFirstSetScreen(*pProfile);
  if (UsesLaterSet()) SetLaterSetScreen(*pProfile, bRemember);
}

void CMySettingsVelkL::GetScreenDataFromProfile(ProfileRecord* pProfile) {
  if (!pProfile) return;
  GetFirstSetScreen(*pProfile);
  if (UsesLaterSet()) GetLaterSetScreen(*pProfile);
}

void CMySettingsVelkL::EnableAllFields(BOOL bEnable, BOOL bResetFocus) {
  if (bResetFocus) m_hLastFocus = nullptr;
  // These firmware versions take the settings as they are: nothing on the pages changes them.
  if (UsesLaterSet() && FirmwareIn(2012, 2014)) bEnable = FALSE;
  for (int nPage = 0; nPage < 5; ++nPage) EnableChildren(FirstSetPage(nPage), bEnable != FALSE);
  if (UsesLaterSet()) EnableLaterSet(bEnable);
  if (bEnable) EnableDisableFields();
}

void CMySettingsVelkL::EnableDisableFields() {
  if (UsesLaterSet())
    EnableDisableLaterSet();
  else
    EnableDisableFirstSet();
}
