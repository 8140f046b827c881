#pragma once
// The settings engine of the Orvian 1S camera: its six pages, the five record layouts, the
// frame rates each resolution allows and the rate last chosen for each, and the choices
// that come with later firmware (rotation, gravity sensor and 15-minute clips at 1.06,
// metering at 1.08, wide dynamic range at 1.16, time-lapse photos at 1.23).
#include "engines/vendorcmd/CTlcamVideoEngine.h"
#include "engines/vendorcmd/Orvian1SRecords.h"

class CDlgOrvian1SAdvanced;
class CDlgOrvian1SFrame1;
class CDlgOrvian1SFrame2;
class CDlgOrvian1SPhoto;
class CDlgOrvian1SVid1;

class CMySettingsOrvian1S : public CTlcamVideoEngine {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_MISC, SLOT_VIDEO1, SLOT_VIDEO2, SLOT_PHOTO, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsOrvian1S();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);

  // A profile put on the pages from outside keeps its own frame rates.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();

  static int GetDefaultVideoQuality(int nResolution, int nFrameRate, int nCodecIndex) {
    return pirl2::DefaultVideoQuality(nResolution, nFrameRate, nCodecIndex);
  }
  CamRecordVersion GetRecordVersion() const { return Orvian1SRecordVersion(m_pCameraInfo); }

  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  // nIgnored is there for the callers of every tlcam engine; it is not used.
  int WriteToCamera(const wchar_t* pszDrive, int nIgnored, const ProfileRecord* pProfile, CString* pMismatch);

  static void ParamsToProfileV1(const INT32* pRecord, ProfileRecord* pProfile) {
    Orvian1SParamsToProfile(1, pRecord, pProfile);
  }
  static void ParamsToProfileV2(const INT32* pRecord, ProfileRecord* pProfile) {
    Orvian1SParamsToProfile(2, pRecord, pProfile);
  }
  static void ParamsToProfileV3(const INT32* pRecord, ProfileRecord* pProfile) {
    Orvian1SParamsToProfile(3, pRecord, pProfile);
  }
  static void ParamsToProfileV4(const INT32* pRecord, ProfileRecord* pProfile) {
    Orvian1SParamsToProfile(4, pRecord, pProfile);
  }
  static void ParamsToProfileV5(const INT32* pRecord, ProfileRecord* pProfile) {
    Orvian1SParamsToProfile(5, pRecord, pProfile);
  }
  static void ProfileToParamsV1(const ProfileRecord* pProfile, INT32* pRecord) {
    Orvian1SProfileToParams(1, *pProfile, pRecord);
  }
  static void ProfileToParamsV2(const ProfileRecord* pProfile, INT32* pRecord) {
    Orvian1SProfileToParams(2, *pProfile, pRecord);
  }
  static void ProfileToParamsV3(const ProfileRecord* pProfile, INT32* pRecord) {
    Orvian1SProfileToParams(3, *pProfile, pRecord);
  }
  static void ProfileToParamsV4(const ProfileRecord* pProfile, INT32* pRecord) {
    Orvian1SProfileToParams(4, *pProfile, pRecord);
  }
  static void ProfileToParamsV5(const ProfileRecord* pProfile, INT32* pRecord) {
    Orvian1SProfileToParams(5, *pProfile, pRecord);
  }
  int LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch);

  INT32 m_paramsV1[54] = {};
  INT32 m_paramsV2[55] = {};
  INT32 m_paramsV3[56] = {};
  INT32 m_paramsV4[58] = {};
  INT32 m_paramsV5[59] = {};

  // Borrowed from the main dialog.
  CDlgOrvian1SFrame1* m_pBasicPage = nullptr;
  CDlgOrvian1SFrame2* m_pMiscPage = nullptr;
  CDlgOrvian1SVid1* m_pVideo1Page = nullptr;
  CDlgOrvian1SVid1* m_pVideo2Page = nullptr;
  CDlgOrvian1SPhoto* m_pPhotoPage = nullptr;
  CDlgOrvian1SAdvanced* m_pAdvancedPage = nullptr;

 private:
  CDlgOrvian1SVid1* VideoPage(int nMode) const { return nMode == 1 ? m_pVideo1Page : m_pVideo2Page; }
  // The buffer of a layout; null for a number without one.
  INT32* Record(CamRecordVersion nVersion);
  void ShowProfile(const ProfileRecord& p);
  void ShowBasic(const ProfileRecord& p);
  void ShowVideo(int nMode, const ProfileRecord& p);
  void ShowAdvanced(const ProfileRecord& p);
  void ReadBasic(ProfileRecord& p);
  void ReadVideo(int nMode, ProfileRecord& p);
  void ApplyEnables(const ProfileRecord& l);
};

// The screen tables a twin camera of the Orvian 1S shares with it: the radio groups of its
// basic and misc. pages, wide dynamic range and metering, every rotation and clip length,
// the choices that follow motion detection, and the two-field auto-record group.
namespace orvian1s {

const std::vector<tlcam::RadioRow>& BasicRows();
const std::vector<tlcam::RadioRow>& MiscRows();
const std::vector<tlcam::RadioRow>& WdrRows();
const tlcam::RadioRow& MeteringRow();
const std::vector<std::pair<int, int>>& Rotations();
const std::vector<std::pair<int, int>>& Clips();
const std::vector<int>& MotionOptions();
const std::vector<int>& WdrGroup();  // caption and both choices
void ShowAutoRecord(CTrackedPage* pPage, const ProfileRecord& p);
void ReadAutoRecord(const CTrackedPage* pPage, ProfileRecord& p);

}  // namespace orvian1s
