#pragma once
// The settings engine of the Orvian ActionCam with firmware 1 to 1999: its four pages, the
// custom white-balance gain table, and the rules that enable choices and force values by
// firmware and by the other values, keeping the user's value while it is forced.
#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/OrvianFW1Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"

class CDlgFrame1;
class CDlgFrame2;
class CDlgFrame3;
class CDlgFrame4;
class CTrackedPage;
class CWnd;

class CMySettingsOrvianFW1 : public CVendorCmdFrame {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_RECORDING, SLOT_VIDEO_MODES, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsOrvianFW1();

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

  void ProfileToCustomWBTable(ProfileRecord* pProfile);
  static void CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable);
  int CompareProfile(const WBGainEntry* pTable) const;
  CamRecordVersion GetRecordVersion() const { return OrvianFW1LayoutFor(m_pCameraInfo); }

  HeldValueGroup m_holdTimeLapse;
  HeldValueGroup m_holdAutoRecord;
  HeldValueGroup m_holdStandby;
  HeldValueGroup m_holdClipLength;
  INT32 m_aCameraWBGains[kCamValueCount] = {};
  COrvianFW1Records m_records;

  // Borrowed from the main dialog.
  CDlgFrame1* m_pBasicPage = nullptr;
  CDlgFrame2* m_pRecordingPage = nullptr;
  CDlgFrame3* m_pVideoModesPage = nullptr;
  CDlgFrame4* m_pAdvancedPage = nullptr;
  const CameraInfo* m_pCameraInfo = nullptr;

 private:
  INT64 Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  CTrackedPage* Page(int nSlot) const;
  ProfileRecord Screen();
  // A group about to be forced keeps the screen's value unless it already holds one.
  void Hold(HeldValueGroup& group, HeldFields fields);
  void Restore(HeldValueGroup& group, HeldFields fields);
  void RefreshAdvancedPage();
  void ApplyPhotoSizeCaption();
};
