#pragma once
// The settings engine of the Velk 4K: its settings file read, patched and written through
// the webcam frame, the profile to and from its seven pages, and the rules of which video
// options go together on each firmware.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/Velk4KSettingsRecord.h"

class CFont;
class CWnd;
class CDlgVelk4K_Frame1;
class CDlgVelk4K_Vid1;
class CDlgVelk4K_Vid2;
class CDlgVelk4K_Photo1;
class CDlgVelk4K_Adv;

namespace velk4k {
// The kinds of page of the tab set; the two video kinds have one page per mode.
enum PageKind { kFrame1, kVideo, kVideoPlus, kPhoto, kAdvanced };

// What the rules allow in one video mode: the controls that follow it.
struct ModeState {
  bool bMedium = false, bNarrow = false;
  bool bStabilizerOn = true;
  bool bGyroCaption = true, bGyroOn = true;
  bool bLdcEnable = false;
  bool bLowLightOn = true;
  bool bSlowMotion = false, bLoop = false, bMotion = false;
  int nInfo = 0;
};
}  // namespace velk4k

class CMySettingsVelk4K : public CWebcamEngine {
 public:
  CMySettingsVelk4K() = default;

  // Takes the main window as the owner of the boxes; the two further arguments are not used.
  void Init(CFont* pFont, CFont* pFontBold = nullptr, COLORREF* pLegendColour = nullptr);

  // --- The record (static; byte-exact) ---
  static int ProfileToRecordV1(const ProfileRecord* pProfile, BYTE* pRecord);
  static int ProfileToRecordV2(const ProfileRecord* pProfile, BYTE* pRecord);
  static int ProfileToRecordV3(const ProfileRecord* pProfile, BYTE* pRecord);
  static int ProfileToRecord(int nVersion, const ProfileRecord* pProfile, BYTE* pRecord);
  static int RecordToProfileV1(BYTE* pRecord, ProfileRecord* pProfile);
  static int RecordToProfileV2(BYTE* pRecord, ProfileRecord* pProfile);
  static int RecordToProfileV3(BYTE* pRecord, ProfileRecord* pProfile);
  static int RecordToProfile(int nVersion, BYTE* pRecord, ProfileRecord* pProfile);
  static int GetRecordVersion(const CameraInfo* pInfo);
  // Local time plus 1.75 s as 14 digits at pDest, without a terminating zero.
  static void FormatTimeStamp(char* pDest);
  static int SplitVideoSizeCode(long long nRevision, int nCode, int* pnResolution, int* pnFrameRate);
  static int MakeVideoSizeCode(long long nRevision, int nResolution, int nFrameRate, BOOL bFallback);
  static int GetDefaultFrameRate(long long nRevision, int nResolution);
  static int FindVideoSizeCode(long long nRevision, int nResolution, int nFrameRate);

  // --- The camera ---
  int ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const CameraInfo* pInfo,
                     const std::vector<CString>& devices, int nDelay);
  // Writes the profile as given and verifies it; the profile is not changed.
  int WriteToCamera(const CString& strEntry, const CameraInfo* pInfo, const ProfileRecord* pProfile,
                    const std::vector<CString>& devices, int nDelay, CString* pDifferences);
  int FormatCard(const CString& strEntry, const std::vector<CString>& devices, const CameraInfo* pInfo, int nDelay);
  int SetCameraClock(const CString& strEntry, const std::vector<CString>& devices, int nUnused, CameraInfo* pInfo,
                     int nDelay);
  int ReadCameraClock(const CString& strEntry, const std::vector<CString>& devices, CameraInfo* pInfo, int nDelay,
                      BOOL bShowMessages = TRUE);
  // -1 when the request did not reach the camera (after a message), 0 when it went but the
  // camera could not be read back.
  int ResetToDefaults(const CString& strEntry, const CameraInfo* pInfo, const std::vector<CString>& devices,
                      int nDelay);
  static int LogRecordCompare(int nVersion, const ProfileRecord* pProfile, const BYTE* pReadBack, CString* pText);

  // --- The pages ---
  void SetScreenDataFromProfile(const ProfileRecord* pProfile);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  int GetDateFormatChoice() const;
  void EnableAllFields(const CameraInfo* pInfo, BOOL bEnable, BOOL bUnused = FALSE);
  void EnableDisableFields(const CameraInfo* pInfo);

  // The rules of one video mode (out: stabiliser, gyro data, always-one column, medium,
  // narrow, info type).
  static int FindVideoModeRow(int nLdc, int nStabilizer, int nResolution, int nFrameRate, int* pnAlwaysOne,
                              int* pnMedium, int* pnNarrow, int* pnInfoType);
  static void GetVideoModeRules(int nMode, const ProfileRecord* pProfile, int* pnStabilizer, int* pnGyro,
                                int* pnAlwaysOne, int* pnMedium, int* pnNarrow, int* pnInfoType);

  // The pages of the Velk 4K tab set, written by the main dialog; null when not shown.
  CDlgVelk4K_Frame1* m_pFrame1 = nullptr;
  CDlgVelk4K_Vid1* m_pVid1Mode1 = nullptr;
  CDlgVelk4K_Vid2* m_pVid2Mode1 = nullptr;
  CDlgVelk4K_Vid1* m_pVid1Mode2 = nullptr;
  CDlgVelk4K_Vid2* m_pVid2Mode2 = nullptr;
  CDlgVelk4K_Photo1* m_pPhoto1 = nullptr;
  CDlgVelk4K_Adv* m_pAdv = nullptr;

 private:
  // The pages in the order the rules walk them; null for a missing page or window.
  std::vector<CWnd*> Pages() const;
  CWnd* Page(velk4k::PageKind kind, int nMode) const;
  CWnd* VideoPage(int nMode) const;
  CWnd* VideoPlusPage(int nMode) const;
  // Binds the selected device; null when it is not found.
  static WebcamFilter Bind(const CString& strEntry, const std::vector<CString>& devices);
  static void StoreClock(const BYTE* pRecord, CameraInfo* pInfo);
  // After a failed read-back: the record read before the write goes back, and the user
  // learns whether the camera holds it.
  void RestoreAfterFailedWrite(sys::IWebcamFilter* pFilter, int nVersion, const BYTE* pBefore, int nDelay);
  // The name of a video-size field that the firmware's table cannot carry; null when all fit.
  static const char* UnfitVideoSize(int nVersion, const ProfileRecord& profile);

  // Pieces of EnableDisableFields: the controls the corrected profile and the rules allow.
  void CopyLensChoice();
  void EnableVideoPage(const ProfileRecord& p, long long nFirmware, int nMode, const velk4k::ModeState& st);
  void EnableVideoPlusPage(int nMode, const velk4k::ModeState& st);
  void EnablePhotoPage(const ProfileRecord& p, long long nFirmware, int nPhotoMode);
};
