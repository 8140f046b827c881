#pragma once
// The settings engine of the Orvian ActionCam with firmware 0 (no version read) or from
// 2000 on: its six pages, the rules that enable, force and keep values by firmware and by
// the other values, the sound-only switch of a video mode, the fixed-value rows, the
// speed-up text of time-lapse video and the custom white-balance gains.
#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/OrvianFW2Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"

class CDlg1Frame1;
class CDlg1Frame2;
class CDlg1FramePhoto;
class CDlg1FrameVid1;
class CDlgFrame4;
class CWnd;

class CMySettingsOrvianFW2 : public CVendorCmdFrame {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_MISC, SLOT_MODE1, SLOT_MODE2, SLOT_PHOTO, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsOrvianFW2();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);
  void SetCameraInfo(const CameraInfo* pInfo) { m_pCameraInfo = pInfo; }

  void Init(CFont* pFont, CFont* pFont2, void* pExtra);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  // Shows a profile from outside: kept values and sound-only screens of the profile shown
  // before are let go first, so none of them lands in this one. nPart 0 all pages, 1 or 2
  // only that video mode (the advanced page always).
  void SetScreenDataFromProfile(const ProfileRecord* pProfile, int nPart = 0);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  int WriteToCamera(const wchar_t* pszDrive, const ProfileRecord* pProfile, CString* pMismatch);

  void ProfileToCustomWBTable(ProfileRecord* pProfile);
  static void CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable);
  int CompareProfile(const WBGainEntry* pTable) const;

  void ShowVidRowGroup(int nMode, int nCmd);
  void SwapVidControlGroups(int nMode, int nCmd);
  CString FormatTimeLapseFactor(const CString& strTemplate, int nInterval, int nRate, int nCustomMinutes) const;
  CamRecordVersion GetRecordVersion() const { return OrvianFW2LayoutFor(m_pCameraInfo); }

  INT32 m_bSoundOnly1 = 0;
  INT32 m_bSoundOnly2 = 0;
  ProfileRecord m_SavedScreen1;
  ProfileRecord m_SavedScreen2;
  INT32 m_nKeptAudioVolume1 = -1;
  INT32 m_nKeptAudioVolume2 = -1;
  INT32 m_nKeptPowerOff = -1;
  INT32 m_nKeptPowerOffExtDelay = -1;
  INT32 m_nKeptTimeLapse = -1;
  INT32 m_nKeptVideoLength1 = -1;
  INT32 m_nKeptVideoLength2 = -1;
  INT32 m_aCameraWBGains[kCamValueCount] = {};
  INT32 m_bFirstEnable = 1;
  COrvianFW2Records m_records;

  // Borrowed from the main dialog.
  CDlg1Frame1* m_pBasicPage = nullptr;
  CDlg1Frame2* m_pMiscPage = nullptr;
  CDlg1FrameVid1* m_pMode1Page = nullptr;
  CDlg1FrameVid1* m_pMode2Page = nullptr;
  CDlg1FramePhoto* m_pPhotoPage = nullptr;
  CDlgFrame4* m_pAdvancedPage = nullptr;
  const CameraInfo* m_pCameraInfo = nullptr;

 private:
  INT64 Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  CDlg1FrameVid1* VideoPage(int nMode) const;
  void ReleaseKeptValues();
  void ShowProfile(const ProfileRecord* pProfile, int nPart);
  void ShowAdvanced(const ProfileRecord& p);
  void ReadAdvanced(ProfileRecord& p);
  void RefreshPages();
  // Step 3 of the rules: "WAV (Sound Only)" saves and restores a video page; true when the
  // mode counts as sound only in this pass.
  bool SoundOnlyPass(int nMode);
  void ApplyEnables(const ProfileRecord& l, const bool bSoundOnly[3], const bool bFixedClip[3]);
};
