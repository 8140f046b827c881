#pragma once
// The settings engine of the Velk Plus in webcam mode: its three parameter layouts through
// the webcam frame, and the profile to and from its pages. The first page set serves
// firmware up to 2011; the later set (one video page pair per mode, signed image values and
// three custom white-balance sets) the rest. The engine follows the set the main dialog built.
#include <windows.h>

#include <map>
#include <utility>
#include <vector>

#include "app/ProfileRecord.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/VelkLLayouts.h"
#include "engines/webcam/VelkModePages.h"

class CFont;
class CWnd;
class CDlgVelkL1Frame1;
class CDlgVelkL1Frame2;
class CDlgVelkL1Vid1;
class CDlgVelkL1Photo;
class CDlgVelkL1Adv;
class CDlgVelkL2Frame1;
class CDlgVelkL2Frame2;
class CDlgVelkL2Vid1;
class CDlgVelkL2Vid2;
class CDlgVelkL2Photo1;
class CDlgVelkL2Photo2;
class CDlgVelkL2CustomWB;

class CMySettingsVelkL : public CWebcamEngine {
 public:
  CMySettingsVelkL() = default;

  // Takes the main window as the owner of the boxes; the two further arguments are not used.
  void Init(CFont* pFont, CFont* pFontBold = nullptr, COLORREF* pLegendColour = nullptr);

  int ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay);
  int WriteToCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay,
                    CString* pDifferences);

  // The layout and the video-size table: the page set the main dialog built decides, else
  // the firmware numbers.
  int GetParamLayout() const;
  VelkLSizeTable GetSizeTable() const;
  ParamContext GetParamContext() const;
  // True when the later page set applies.
  bool UsesLaterSet() const;

  // Profile to and from the pages of the current set. bRemember makes the shown custom
  // gains the remembered ones of the custom page.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember = FALSE);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  // 2 "DD/MM/YY", 1 "MM/DD/YY", else 0, from the basic page of the set shown.
  int GetDateFormatChoice() const;
  // The nine gains of the custom page into the image pages' copies (later set only).
  void UpdateCustomWBValues();

  HWND m_hLastFocus = nullptr;

  // The pages of the current tab set, written by the main dialog; null when not shown.
  CDlgVelkL1Frame1* m_pVelkL1Frame1 = nullptr;
  CDlgVelkL1Frame2* m_pVelkL1Frame2 = nullptr;
  CDlgVelkL1Vid1* m_pVelkL1Vid1 = nullptr;
  CDlgVelkL1Photo* m_pVelkL1Photo = nullptr;
  CDlgVelkL1Adv* m_pVelkL1Adv = nullptr;
  CDlgVelkL2Frame1* m_pVelkL2Frame1 = nullptr;
  CDlgVelkL2Frame2* m_pVelkL2Frame2 = nullptr;
  CDlgVelkL2Vid1* m_pVelkL2Vid1Mode1 = nullptr;
  CDlgVelkL2Vid2* m_pVelkL2Vid2Mode1 = nullptr;
  CDlgVelkL2Vid1* m_pVelkL2Vid1Mode2 = nullptr;
  CDlgVelkL2Vid2* m_pVelkL2Vid2Mode2 = nullptr;
  CDlgVelkL2Photo1* m_pVelkL2Photo1 = nullptr;
  CDlgVelkL2Photo2* m_pVelkL2Photo2 = nullptr;
  CDlgVelkL2CustomWB* m_pVelkL2CustomWB = nullptr;

 private:
  bool HasFirstSetPages() const;
  bool HasLaterSetPages() const;
  // Either firmware number in the range.
  bool FirmwareIn(long long nLow, long long nHigh) const;

  // The first set (the photo page also serves the later set of firmware 2012 and 2013).
  CWnd* FirstSetPage(int nPage) const;
  void SetFirstSetScreen(const ProfileRecord& p);
  void GetFirstSetScreen(ProfileRecord& p);
  void ShowRecordLed(const ProfileRecord& p);
  void ShowRotation(const ProfileRecord& p);
  void ReadRotation(ProfileRecord& p) const;
  void ShowPowerOffDisconnect(const ProfileRecord& p);
  void ReadPowerOffDisconnect(ProfileRecord& p) const;
  void ShowSliders(const ProfileRecord& p);
  void ReadSliders(ProfileRecord& p) const;
  void EnableDisableFirstSet();
  void ArrangePowerOffRow(const ProfileRecord& p);
  void EnableFrame2(const ProfileRecord& p);
  void EnableFirstSetVideoModes(const ProfileRecord& p);
  void SetWarningMarks(const ProfileRecord& p);

  // The later set.
  velkmodes::PageSet LaterSetPages() const;
  CWnd* LaterSetPage(int nPage, int nMode) const;
  void SetLaterSetScreen(const ProfileRecord& p, BOOL bRemember);
  void GetLaterSetScreen(ProfileRecord& p);
  void ShowLaterSetGains(const ProfileRecord& p, BOOL bRemember);
  void ShowLaterSetSliders(const ProfileRecord& p);
  void ReadLaterSetSliders(ProfileRecord& p) const;
  void EnableLaterSet(BOOL bEnable);
  void EnableDisableLaterSet();

  // Slider values the pages cannot show, by page and slider, so that a read-back gives the
  // camera its own value while the slider stays where the value put it.
  std::map<std::pair<const CWnd*, int>, int> m_unshown;
  void ShowSlider(CWnd* pPage, int nId, int nValue, int nMin, int nMax, int nFallback);
  int ReadSlider(const CWnd* pPage, int nId, int nMin, int nMax, int nFallback) const;
};
