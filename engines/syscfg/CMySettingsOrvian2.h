#pragma once
// The settings engine of the Orvian2 camera: reads the card's DvConfigs.bin, writes a
// profile as syscfg command files, and moves profile values to and from its six pages.
#include <windows.h>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "engines/syscfg/Orvian2Binding.h"
#include "engines/syscfg/SyscfgFrame.h"
#include "platform/CString.h"

class CFont;
class CDlg2Frame1;
class CDlg2Frame2;
class CDlg2FrameVid1;
class CDlg2FramePhoto;
class CDlg2FrameAdv;

class CMySettingsOrvian2 {
 public:
  CMySettingsOrvian2();

  MsgBoxParams m_MsgBoxParams;
  // Set by the main dialog; all borrowed.
  HWND m_hParent = nullptr;  // owner of the message boxes; receives WM_REMOVE_DRIVE
  CFont* m_pFont = nullptr;  // the message boxes' font
  CFont* m_pFontBold = nullptr;
  const COLORREF* m_pcrOriginal = nullptr;
  int m_nState1 = 0;
  int m_nState2 = 1;
  CameraInfo* m_pCameraInfo = nullptr;
  CDlg2Frame1* m_pDlgFrame1 = nullptr;        // "Basic Settings"
  CDlg2Frame2* m_pDlgFrame2 = nullptr;        // "Misc. Settings" (later firmware only)
  CDlg2FrameVid1* m_pDlgFrameVid1 = nullptr;  // "Mode 1"
  CDlg2FrameVid1* m_pDlgFrameVid2 = nullptr;  // "Mode 2"
  CDlg2FramePhoto* m_pDlgFramePhoto = nullptr;
  CDlg2FrameAdv* m_pDlgFrameAdv = nullptr;  // later firmware only

  // Version information of the card's file into the record; 0 without a drive, else the
  // result of the read (-91 and -92 make the main dialog give the camera up).
  int ReadCameraVersion(const CString& strDrive, CameraInfo* pInfo, BOOL bShowMessages);
  // The camera's settings into the profile: 1 when the file was decoded, 0 without a
  // drive (after a message), else the negative result of the read.
  int ReadFromCamera(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo);
  int ReadDvConfigs(const CString& strDrive, ProfileRecord* pProfile, CameraInfo* pInfo, BOOL bVersionOnly,
                    BOOL bShowMessages);
  // 1 when every command file was made, 0 without a drive, -1 otherwise.
  int WriteToCamera(const CString& strDrive, ProfileRecord* pProfile, int nFirstWait, int nSecondWait);

  void SetScreenDataFromProfile(ProfileRecord* pProfile, BOOL bSetSaved);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableDisableFields();
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);

 private:
  syscfg::MessageTarget Target() const { return {m_hParent, &m_MsgBoxParams, m_pFont}; }
  void Show(const CString& strText) const { syscfg::ShowMessage(Target(), strText); }
  orvian2::Pages PageSet() const;
  long long Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
};
