#pragma once
// The settings engine of the Pirl in webcam mode: its five parameter layouts through the
// webcam frame, and the profile to and from its five pages.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/PirlLayouts.h"

class CFont;
class CVelkPage;
class CDlgPirl1Frame1;
class CDlgPirl1Frame2;
class CDlgPirl1Vid1;
class CDlgPirl1Photo;
class CDlgPirl1Adv;

class CMySettingsPirl1 : public CWebcamEngine {
 public:
  CMySettingsPirl1() = default;

  // Takes the main window as the owner of the boxes; the two further arguments are not used.
  void Init(CFont* pFont, CFont* pFontBold = nullptr, COLORREF* pLegendColour = nullptr);

  int ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay);
  int WriteToCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay,
                    CString* pDifferences);

  // Worked out from the camera's firmware at every call.
  int GetParamLayout() const { return PirlLayoutForFirmware(m_pCameraInfo); }
  ParamContext GetParamContext() const;
  int InitParamRecord(int nLayout) { return CWebcamEngine::InitParamRecord(GetPirlLayout(nLayout)); }

  // Profile to and from the pages.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  // 2 "DD/MM/YY", 1 "MM/DD/YY", else 0.
  int GetDateFormatChoice() const;

  HWND m_hLastFocus = nullptr;

  // The pages of the tab set, written by the main dialog; null when not made.
  CDlgPirl1Frame1* m_pPirl1Frame1 = nullptr;
  CDlgPirl1Frame2* m_pPirl1Frame2 = nullptr;
  CDlgPirl1Vid1* m_pPirl1Vid1 = nullptr;
  CDlgPirl1Photo* m_pPirl1Photo = nullptr;
  CDlgPirl1Adv* m_pPirl1Adv = nullptr;

 private:
  long long Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  // The page by its place in the binding tables (Frame1, Frame2, Vid1, Photo, Adv); null
  // when it is not made.
  CVelkPage* Page(int nPage) const;
  void ShowSliders(const ProfileRecord& p);
  void ReadSliders(ProfileRecord& p) const;
  void ApplyEnableRules(const ProfileRecord& p);
  void EnableFrameRates(const ProfileRecord& p);
};
