/*
 * Binds the Pirl to the webcam engine's generic parameter read and write. Each camera call works
 * out the layout from the firmware afresh and passes ReadLayout or WriteLayout that layout with
 * its matching video-size table.
 */
#include "engines/webcam/CMySettingsPirl1.h"

void CMySettingsPirl1::Init(CFont* pFont, CFont*, COLORREF*) {
  m_hLastFocus = nullptr;
  TakeMainWindow(pFont);
}

ParamContext CMySettingsPirl1::GetParamContext() const {
  const int nLayout = GetParamLayout();
  ParamContext ctx;
  // Both tables come from the same layout number, so the ids and video sizes always belong
  // together.
  ctx.pLayout = &GetPirlLayout(nLayout);
  ctx.pVideoSizes = &GetPirlVideoSizes(nLayout);
  return ctx;
}

int CMySettingsPirl1::ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile,
                                     const std::vector<CString>& devices, int nDelay) {
  return ReadLayout(strEntry, pProfile, devices, nDelay, GetParamContext());
}

int CMySettingsPirl1::WriteToCamera(const CString& strEntry, ProfileRecord* pProfile,
                                    const std::vector<CString>& devices, int nDelay, CString* pDifferences) {
  return WriteLayout(strEntry, pProfile, devices, nDelay, pDifferences, GetParamContext());
}
