#pragma once
// The settings engine of the Pirl2 camera: its five pages, the two record layouts, the
// camera's default bit rates, the frame rates each resolution allows and the rate last
// chosen for each resolution, and the choices enabled by firmware and motion detection.
#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/Pirl2Records.h"
#include "engines/vendorcmd/CTlcamVideoEngine.h"

class CDlgPirl2Frame1;
class CDlgPirl2FrameAdv;
class CDlgPirl2FramePhoto;
class CDlgPirl2FrameVid1;
class CFont;
class CWnd;

constexpr INT64 kPirl2ShortClipFirmware = 1000018;

class CMySettingsPirl2 : public CTlcamVideoEngine {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_VIDEO1, SLOT_VIDEO2, SLOT_PHOTO, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsPirl2();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);

  // A profile put on the pages from outside (camera values, a stored profile, defaults):
  // its resolutions count as seen, so the rates remembered for other cameras or profiles
  // never replace its own.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();

  static int GetDefaultVideoQuality(int nResolution, int nFrameRate, int nCodecIndex) {
    return pirl2::DefaultVideoQuality(nResolution, nFrameRate, nCodecIndex);
  }
  CamRecordVersion GetRecordVersion() const { return Pirl2RecordVersion(m_pCameraInfo); }

  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  // nIgnored is there for the callers of every tlcam engine; it is not used.
  int WriteToCamera(const wchar_t* pszDrive, int nIgnored, const ProfileRecord* pProfile, CString* pMismatch);

  static void ParamsToProfileV1(const INT32* pRecord, ProfileRecord* pProfile) {
    Pirl2ParamsToProfile(1, pRecord, pProfile);
  }
  static void ParamsToProfileV2(const INT32* pRecord, ProfileRecord* pProfile) {
    Pirl2ParamsToProfile(2, pRecord, pProfile);
  }
  static void ProfileToParamsV1(const ProfileRecord* pProfile, INT32* pRecord) {
    Pirl2ProfileToParams(1, *pProfile, pRecord);
  }
  static void ProfileToParamsV2(const ProfileRecord* pProfile, INT32* pRecord) {
    Pirl2ProfileToParams(2, *pProfile, pRecord);
  }
  int LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch) const;

  INT32 m_paramsV1[kPirl2WordsV1] = {};
  INT32 m_paramsV2[kPirl2WordsV2] = {};

  // Borrowed from the main dialog.
  CDlgPirl2Frame1* m_pBasicPage = nullptr;
  CDlgPirl2FrameVid1* m_pVideo1Page = nullptr;
  CDlgPirl2FrameVid1* m_pVideo2Page = nullptr;
  CDlgPirl2FramePhoto* m_pPhotoPage = nullptr;
  CDlgPirl2FrameAdv* m_pAdvancedPage = nullptr;

 private:
  CDlgPirl2FrameVid1* VideoPage(int nMode) const { return nMode == 1 ? m_pVideo1Page : m_pVideo2Page; }
  void ShowProfile(const ProfileRecord& p);
  void ShowVideoPage(int nMode, const ProfileRecord& p);
  void ShowAdvanced(const ProfileRecord& p);
  void ReadVideoPage(int nMode, ProfileRecord& p);
  void ReadAdvanced(ProfileRecord& p);
  // The clip lengths the firmware offers: {value, button}.
  std::vector<std::pair<int, int>> Clips() const;
  void ApplyEnables(bool bShortClips, bool bMotion, bool bMetering, const ProfileRecord& l);
  INT32* Record(CamRecordVersion nVersion) { return nVersion == 2 ? m_paramsV2 : m_paramsV1; }
};
