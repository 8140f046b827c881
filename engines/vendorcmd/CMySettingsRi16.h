#pragma once
// The settings engine of the #16 keychain camera, whatever its firmware: the record layout
// by firmware date, its three pages, and the rules that enable groups and force values by
// firmware, hardware and the other values, keeping the user's values in eight held groups.
#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/Ri16Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"

class CDlgFrameA1;
class CDlgFrameA2;
class CDlgFrameA3;
class CWnd;

class CMySettingsRi16 : public CVendorCmdFrame {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_RECORDING, SLOT_ADVANCED, SLOT_COUNT };
  // The held groups, by the numbers RememberFieldValue and RestoreFieldValue take.
  enum HeldGroup {
    GROUP_CLIP_LOOP = 4,
    GROUP_CLIP_RATE,
    GROUP_VIDEO_OUT,
    GROUP_TIME_LAPSE,
    GROUP_AUTO_RECORD,
    GROUP_STANDBY,
    GROUP_TIME_STAMP,
    GROUP_PHOTO_SIZE,
    GROUP_LAST = GROUP_PHOTO_SIZE
  };

  CMySettingsRi16();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);
  void SetCameraInfo(const CameraInfo* pInfo) { m_pCameraInfo = pInfo; }

  void Init(CFont* pFont, CFont* pFont2, void* pExtra);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  int WriteToCamera(const wchar_t* pszDrive, const ProfileRecord* pProfile, CString* pMismatch);
  CamRecordVersion GetRecordVersion() const { return Ri16LayoutFor(m_pCameraInfo); }

  void RememberFieldValue(int nGroup);
  // 1 when the group gave its value back to the screen.
  int RestoreFieldValue(int nGroup);
  HeldValueGroup* Held(int nGroup);

  HeldValueGroup m_holdClipLength;
  HeldValueGroup m_holdClipLengthRate;
  HeldValueGroup m_holdAutoRecord;
  HeldValueGroup m_holdStandby;
  HeldValueGroup m_holdTimeLapse;
  HeldValueGroup m_holdVideoOut;
  HeldValueGroup m_holdTimeStamp;
  HeldValueGroup m_holdPhotoSize;
  INT32 m_aCameraWBGains[33] = {};
  CRi16Records m_records;

  // Borrowed from the main dialog.
  CDlgFrameA1* m_pBasicPage = nullptr;
  CDlgFrameA2* m_pRecordingPage = nullptr;
  CDlgFrameA3* m_pAdvancedPage = nullptr;
  const CameraInfo* m_pCameraInfo = nullptr;

 private:
  INT64 Hardware() const { return m_pCameraInfo ? m_pCameraInfo->nHardwareVersion : 0; }
  INT64 Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  ProfileRecord ScreenProfile();
};
