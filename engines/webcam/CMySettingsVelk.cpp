#include "engines/webcam/CMySettingsVelk.h"

#include "platform/Afx.h"
#include "platform/CWnd.h"

void CMySettingsVelk::Init(CFont* pFont, CFont*, COLORREF*) {
  m_hLastFocus = nullptr;
  if (CWnd* pMain = AfxGetMainWnd()) {
    m_hParent = pMain->m_hWnd;
    m_pFont = pFont;
  }
}

bool CMySettingsVelk::UsesSecondSet() const {
  if (m_pVelk1Frame1 || m_pVelk1Frame2 || m_pVelk1Vid1 || m_pVelk1Photo || m_pVelk1Adv) return false;
  if (HasSecondSetPages()) return true;
  return VelkLayoutForFirmware(m_pCameraInfo) == 3;
}

bool CMySettingsVelk::HasSecondSetPages() const {
  return m_pVelkV2Frame1 || m_pVelkV2Frame2 || m_pVelkV2Vid1Mode1 || m_pVelkV2Vid2Mode1 || m_pVelkV2Vid1Mode2 ||
         m_pVelkV2Vid2Mode2 || m_pVelkV2Photo1 || m_pVelkV2Photo2 || m_pVelkV2CustomWB;
}

int CMySettingsVelk::GetParamLayout() const {
  if (UsesSecondSet()) return 3;
  // The first set's pages carry layouts 1 and 2, told apart by the first firmware number
  // alone: a later second number does not make an older camera take layout 2's ids.
  return Firmware() < kVelkLayout2Firmware ? 1 : 2;
}

ParamContext CMySettingsVelk::GetParamContext() const {
  ParamContext ctx;
  ctx.pLayout = &GetVelkLayout(GetParamLayout());
  ctx.pVideoSizes = &GetVelkVideoSizes(Firmware());
  ctx.bWriteReportsLength = true;
  return ctx;
}

int CMySettingsVelk::ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile,
                                    const std::vector<CString>& devices, int nDelay) {
  return ReadLayout(strEntry, pProfile, devices, nDelay, GetParamContext());
}

int CMySettingsVelk::WriteToCamera(const CString& strEntry, ProfileRecord* pProfile,
                                   const std::vector<CString>& devices, int nDelay, CString* pDifferences) {
  return WriteLayout(strEntry, pProfile, devices, nDelay, pDifferences, GetParamContext());
}
