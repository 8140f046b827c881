#pragma once
// The settings engine of the Velk in webcam mode: its parameter layouts through the webcam
// frame, and the profile to and from the Velk pages. The first page set serves firmware
// below 2033, the second set (one video page pair per mode, signed image values and three
// custom white-balance sets) the later firmware.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/VelkLayouts.h"
#include "engines/webcam/VelkModePages.h"

class CFont;
class CWnd;
class CVelkPage;
class CDlgVelk1Frame1;
class CDlgVelk1Frame2;
class CDlgVelk1Vid1;
class CDlgVelk1Photo;
class CDlgVelk1Adv;
class CDlgVelkV2Frame1;
class CDlgVelkV2Frame2;
class CDlgVelkV2Vid1;
class CDlgVelkV2Vid2;
class CDlgVelkV2Photo1;
class CDlgVelkV2Photo2;
class CDlgVelkV2CustomWB;

class CMySettingsVelk : public CWebcamEngine {
 public:
  CMySettingsVelk() = default;

  // Takes the main window as the owner of the boxes; the two further arguments are not used.
  void Init(CFont* pFont, CFont* pFontBold = nullptr, COLORREF* pLegendColour = nullptr);

  int ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay);
  int WriteToCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay,
                    CString* pDifferences);

  // The layout: the page set the main dialog built decides between the sets, then the firmware.
  int GetParamLayout() const;
  ParamContext GetParamContext() const;
  // True when the second page set applies: its pages are the ones wired, or without pages
  // the firmware asks for it.
  bool UsesSecondSet() const;

  // Profile to and from the pages of the current set.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember = FALSE);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  // 2 "DD/MM/YY", 1 "MM/DD/YY", else 0, from the basic page of the set shown.
  int GetDateFormatChoice() const;
  // The nine gains of the custom page into the image pages' copies (second set only).
  void UpdateCustomWBValues();

  HWND m_hLastFocus = nullptr;

  // The pages of the current tab set, written by the main dialog; null when not shown.
  CDlgVelk1Frame1* m_pVelk1Frame1 = nullptr;
  CDlgVelk1Frame2* m_pVelk1Frame2 = nullptr;
  CDlgVelk1Vid1* m_pVelk1Vid1 = nullptr;
  CDlgVelk1Photo* m_pVelk1Photo = nullptr;
  CDlgVelk1Adv* m_pVelk1Adv = nullptr;
  CDlgVelkV2Frame1* m_pVelkV2Frame1 = nullptr;
  CDlgVelkV2Frame2* m_pVelkV2Frame2 = nullptr;
  CDlgVelkV2Vid1* m_pVelkV2Vid1Mode1 = nullptr;
  CDlgVelkV2Vid2* m_pVelkV2Vid2Mode1 = nullptr;
  CDlgVelkV2Vid1* m_pVelkV2Vid1Mode2 = nullptr;
  CDlgVelkV2Vid2* m_pVelkV2Vid2Mode2 = nullptr;
  CDlgVelkV2Photo1* m_pVelkV2Photo1 = nullptr;
  CDlgVelkV2Photo2* m_pVelkV2Photo2 = nullptr;
  CDlgVelkV2CustomWB* m_pVelkV2CustomWB = nullptr;

 private:
  long long Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  bool HasSecondSetPages() const;
  // The first set's page by its place in the binding tables (Frame1, Frame2, Vid1, Photo, Adv).
  CVelkPage* FirstSetPage(int nPage) const;

  // Pieces of the first set's binding with rules beyond a plain radio group.
  void ShowRecordLed(const ProfileRecord& p);
  int ReadRecordLed() const;
  void ShowRotation(const ProfileRecord& p);
  void ReadRotation(ProfileRecord& p) const;
  bool PowerOffTimeButtons() const;
  void ShowPowerOffDisconnect(const ProfileRecord& p);
  void ReadPowerOffDisconnect(ProfileRecord& p) const;
  void ShowSliders(const ProfileRecord& p);
  void ReadSliders(ProfileRecord& p) const;
  // The enable and show rules of EnableDisableFields, page by page.
  void ArrangePowerOffRow(const ProfileRecord& p);
  void EnableFrame2(const ProfileRecord& p);
  void EnableVideoModes(const ProfileRecord& p);
  void SetWarningMarks(const ProfileRecord& p);

  // The second page set.
  velkmodes::PageSet SecondSetPages() const;
  CWnd* SecondSetPage(int nPage, int nMode) const;
  void SetSecondSetScreen(const ProfileRecord& p, BOOL bRemember);
  void GetSecondSetScreen(ProfileRecord& p);
  void ShowSecondSetSliders(const ProfileRecord& p);
  void ReadSecondSetSliders(ProfileRecord& p) const;
  void ShowSecondSetGains(const ProfileRecord& p, BOOL bRemember);
  void EnableSecondSet(BOOL bEnable);
  void EnableDisableSecondSet();
  void EnableSecondSetVideoMode(int nMode, const ProfileRecord& p, const bool (&bLocked)[2][2]);
};
