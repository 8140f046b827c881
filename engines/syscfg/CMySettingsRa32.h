#pragma once
// The settings engine of the #32 camera: reads the card's tl808_config.bin, writes a profile
// as syscfg command files, and moves profile values to and from its four pages.
#include <windows.h>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "engines/syscfg/SyscfgFrame.h"
#include "platform/CString.h"

class CFont;
class CDlgRa32Frame1;
class CDlgRa32FrameVid1;
class CDlgRa32FramePhoto;
class CDlgRa32FrameAdv;
namespace ra32 {
struct Pages;
}

class CMySettingsRa32 {
 public:
  CMySettingsRa32();

  MsgBoxParams m_MsgBoxParams;
  HWND m_hParent = nullptr;     // nothing gives this engine an owner: its boxes have none
  CFont* m_pFont = nullptr;     // and the message box's own font
  CString m_strLogFolder;       // empty: no debug log
  HWND m_hLastFocus = nullptr;  // the focus when EnableDisableFields last got past its checks
  // The pages of the current tab set, set by the main dialog; all borrowed, null where the
  // set has no such page.
  CDlgRa32Frame1* m_pDlgFrame1 = nullptr;
  CDlgRa32FrameVid1* m_pDlgVid1 = nullptr;
  CDlgRa32FramePhoto* m_pDlgPhoto = nullptr;
  CDlgRa32FrameAdv* m_pDlgAdv = nullptr;
  CameraInfo* m_pCameraInfo = nullptr;  // the main dialog's current camera, borrowed

  void SetLogFolder(const CString& strFolder) { m_strLogFolder = strFolder; }
  int WriteDebugLine(const CString& strText, BOOL bSeparator) const;

  // --- Reading ---
  int GetConfigLayout(const CameraInfo* pInfo, const CString& strPath) const;
  int ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bReport, BOOL bShow);
  // The result of the read (1 when the settings were decoded), 0 without a drive.
  int ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo);
  int ReadTl808Config(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly,
                      BOOL bReport, BOOL bShow);

  // --- Writing: 1 written, 0 no drive, -1 failure. The third set corrects the profile's
  // image values in place. ---
  int WriteToCamera(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait);
  int WriteSyscfgFilesV1(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait);
  int WriteSyscfgFilesV2(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait);
  int WriteSyscfgFilesV3(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait);

  // --- Pages ---
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);

 private:
  ra32::Pages PageSet() const;
  void ShowQuality(const ProfileRecord& p);
  syscfg::MessageTarget Target() const { return {m_hParent, &m_MsgBoxParams, m_pFont}; }
  void Show(const CString& strText) const { syscfg::ShowMessage(Target(), strText); }
  int WriteFiles(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait, int nSet);
};
