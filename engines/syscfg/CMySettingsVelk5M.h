#pragma once
// The settings engine of the Velk 5M camera: reads the card's o2s_config.bin, writes a
// profile as syscfg command files, and moves profile values to and from its six pages.
#include <windows.h>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "engines/syscfg/SyscfgFrame.h"
#include "engines/syscfg/Velk5MBinding.h"
#include "platform/CString.h"

class CFont;
class CDlgVelk5M_Frame1;
class CDlgVelk5M_Vid1;
class CDlgVelk5M_Photo1;
class CDlgVelk5M_Advanced;
class CDlgVelk5M_CustomWB;

class CMySettingsVelk5M {
 public:
  CMySettingsVelk5M();

  MsgBoxParams m_MsgBoxParams;
  HWND m_hParent = nullptr;  // nothing gives this engine an owner: its boxes have none
  CFont* m_pFont = nullptr;  // and the message box's own font
  CString m_strLogFolder;    // empty: no debug log
  // The pages of the current tab set, set by the main dialog; all borrowed, null where the
  // set has no such page.
  CDlgVelk5M_Frame1* m_pDlgFrame1 = nullptr;
  CDlgVelk5M_Vid1* m_pDlgVid1 = nullptr;  // video mode 1
  CDlgVelk5M_Vid1* m_pDlgVid2 = nullptr;  // video mode 2
  CDlgVelk5M_Photo1* m_pDlgPhoto1 = nullptr;
  CDlgVelk5M_Advanced* m_pDlgAdvanced = nullptr;
  CDlgVelk5M_CustomWB* m_pDlgCustomWB = nullptr;

  void SetLogFolder(const CString& strFolder) { m_strLogFolder = strFolder; }
  int WriteDebugLine(const CString& strText, BOOL bSeparator) const;

  // --- Reading ---
  int GetConfigLayout(const CameraInfo* pInfo, const CString& strPath) const;
  int ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bReport, BOOL bShow);
  // The result of the read (1 when the settings were decoded), 0 without a drive.
  int ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo);
  int ReadO2sConfig(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly,
                    BOOL bReport, BOOL bShow);

  // --- Writing: 1 written, 0 no drive, -1 failure ---
  int WriteToCamera(const CString& strDrive, const CameraInfo* pInfo, const ProfileRecord* pProfile, int nFirstWait,
                    int nSecondWait);
  int WriteSyscfgFilesV1(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait, int nSecondWait);
  int WriteSyscfgFilesV2(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait, int nSecondWait);

  // --- Pages ---
  void EnableAllFields(const CameraInfo* pInfo, BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  void SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bSetOriginal);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void UpdateCustomWBValues();
  static CString FormatTimeLapseFactor(const CString& strTemplate, int nInterval, int nFrameRate);

 private:
  syscfg::MessageTarget Target() const { return {m_hParent, &m_MsgBoxParams, m_pFont}; }
  void Show(const CString& strText) const { syscfg::ShowMessage(Target(), strText); }
  velk5m::Pages PageSet() const;
  int WriteFiles(const CString& strDrive, const ProfileRecord* pProfile, int nFirstWait, int nSecondWait, bool bImage);
  void ShowQuality(CDlgVelk5M_Vid1* pPage, int nMode, const ProfileRecord& p);
};
