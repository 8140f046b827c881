#pragma once
// The settings engine of the ZXQ1 camera: the Orvian 1S's pages and tables with two
// resolutions and five frame rates, long exposure from firmware 0.08 and wide dynamic range
// from 0.20, three record layouts, and the camera's configuration text files taken off the
// card before every write so they cannot override the record.
#include "engines/vendorcmd/CTlcamVideoEngine.h"
#include "engines/vendorcmd/ZXQ1Records.h"

class CDlgZXQ1Advanced;
class CDlgZXQ1Frame1;
class CDlgZXQ1Frame2;
class CDlgZXQ1Photo;
class CDlgZXQ1Vid1;

class CMySettingsZXQ1 final : public CTlcamVideoEngine {
 public:
  // The pages in tab order; the main dialog hands them over by these slots.
  enum PageSlot { SLOT_BASIC, SLOT_MISC, SLOT_VIDEO1, SLOT_VIDEO2, SLOT_PHOTO, SLOT_ADVANCED, SLOT_COUNT };

  CMySettingsZXQ1();

  // Wiring after every rebuild of the tab set: a page of the slot's class, or null.
  void SetPage(int nSlot, CWnd* pPage);

  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();

  static int GetDefaultVideoQuality(int nResolution, int nFrameRate, int nCodecNumber) {
    return zxq1::DefaultVideoQuality(nResolution, nFrameRate, nCodecNumber);
  }
  CamRecordVersion GetRecordVersion() const { return ZXQ1RecordVersion(m_pCameraInfo); }

  int ReadFromCamera(const wchar_t* pszDrive, ProfileRecord* pProfile);
  // nIgnored is there for the callers of every tlcam engine; it is not used.
  int WriteToCamera(const wchar_t* pszDrive, int nIgnored, const ProfileRecord* pProfile, CString* pMismatch);
  int LogParamCompare(int nVersion, const INT32* pRead, CString* pMismatch);

  // Removes a file, read-only or not; one that stays brings a warning and nothing else.
  void DeleteConfigFile(const wchar_t* pszPath);

  INT32 m_paramsV1[56] = {};
  INT32 m_paramsV2[57] = {};
  INT32 m_paramsV3[59] = {};

  // Borrowed from the main dialog.
  CDlgZXQ1Frame1* m_pBasicPage = nullptr;
  CDlgZXQ1Frame2* m_pMiscPage = nullptr;
  CDlgZXQ1Vid1* m_pVideo1Page = nullptr;
  CDlgZXQ1Vid1* m_pVideo2Page = nullptr;
  CDlgZXQ1Photo* m_pPhotoPage = nullptr;
  CDlgZXQ1Advanced* m_pAdvancedPage = nullptr;

 protected:
  void BeforeRecordWrite(const wchar_t* pszDrive) override;

 private:
  CDlgZXQ1Vid1* VideoPage(int nMode) const { return nMode == 1 ? m_pVideo1Page : m_pVideo2Page; }
  INT32* Record(CamRecordVersion nVersion);
  void ShowProfile(const ProfileRecord& p);
  void ShowAdvanced(const ProfileRecord& p);
  void ApplyEnables(const ProfileRecord& l);
};
