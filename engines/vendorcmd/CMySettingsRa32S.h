#pragma once
// The settings engine of the #32S and #32S-D cameras: one video mode, two record layouts
// chosen by the firmware, and the bit-rate range and camera defaults that change with it.
#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CTlcamVideoEngine.h"
#include "engines/vendorcmd/Ra32SRecords.h"

class CDlgRa32SFrame1;
class CDlgRa32SFrameAdv;
class CDlgRa32SFramePhoto;
class CDlgRa32SFrameVid1;

class CMySettingsRa32S : public CTlcamVideoEngine {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_VIDEO, SLOT_PHOTO, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsRa32S();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);

  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  // Fields of pages without a window stay as they are.
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();

  CamRecordVersion GetRecordVersion() const { return Ra32SRecordVersion(m_pCameraInfo); }
  int MaxVideoQuality() const { return ra32s::MaxVideoQuality(Firmware()); }
  CString DefaultQualityText(const ProfileRecord& p) const {
    return ra32s::DefaultQualityText(p.VideoResolution1, p.VideoFrameRate1, p.VideoCodec1, Firmware());
  }

  // TRUE when the profile was filled; a record that cannot be read changes nothing.
  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  // nIgnored is there for the callers of every tlcam engine; it is not used.
  int WriteToCamera(const wchar_t* pszDrive, int nIgnored, const ProfileRecord* pProfile, CString* pMismatch);

  static void ParamsToProfileV1(const INT32* pRecord, ProfileRecord* pProfile) {
    Ra32SParamsToProfile(1, pRecord, pProfile);
  }
  static void ParamsToProfileV2(const INT32* pRecord, ProfileRecord* pProfile) {
    Ra32SParamsToProfile(2, pRecord, pProfile);
  }
  static void ProfileToParamsV1(const ProfileRecord* pProfile, INT32* pRecord) {
    Ra32SProfileToParams(1, *pProfile, pRecord);
  }
  static void ProfileToParamsV2(const ProfileRecord* pProfile, INT32* pRecord) {
    Ra32SProfileToParams(2, *pProfile, pRecord);
  }
  int LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const;

  INT32 m_paramsV1[kRa32SWordsV1] = {};
  INT32 m_paramsV2[kRa32SWordsV2] = {};

  // Borrowed from the main dialog.
  CDlgRa32SFrame1* m_pBasicPage = nullptr;
  CDlgRa32SFrameVid1* m_pVideoPage = nullptr;
  CDlgRa32SFramePhoto* m_pPhotoPage = nullptr;
  CDlgRa32SFrameAdv* m_pAdvancedPage = nullptr;

 private:
  INT32* Record(CamRecordVersion nVersion) { return nVersion == 2 ? m_paramsV2 : m_paramsV1; }
  void ShowProfile(const ProfileRecord& p);
  void ShowVideo(const ProfileRecord& p);
  void ShowQuality(const ProfileRecord& p);
  void ReadVideo(ProfileRecord& p);
  void ApplyRules(const ProfileRecord& l);
};
