#pragma once
// What the engines of the tlcam cameras with two video modes share: radio groups as data,
// the video pages with their bit-rate row, the advanced image page on the custom
// white-balance frame, the frame rate remembered for each resolution of each mode, the
// first checks of the rules and the record transfer. Each engine adds its own pages,
// layouts and firmware rules.
#include <utility>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "engines/vendorcmd/Pirl2Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"

class CDlgPirl2FrameVid1;
class CPirl2WBFrame;
class CTrackedPage;
class CWnd;

namespace tlcam {

// One radio group: the value each button stands for (in the order they are read back), the
// button shown for any other value, and the value read when none is checked.
struct RadioRow {
  int ProfileRecord::*field;   // the field, or that of video mode 1
  int ProfileRecord::*field2;  // the field of video mode 2 on video rows
  std::vector<std::pair<int, int>> choices;
  int nShowDefault;
  int nReadDefault;
};

// The rows work on any page window by control id.
int ShownButton(const std::vector<std::pair<int, int>>& choices, int nValue, int nDefault);
int ReadChoice(const CWnd* pPage, const std::vector<std::pair<int, int>>& choices, int nDefault);
std::vector<int> Buttons(const std::vector<std::pair<int, int>>& choices);
void ShowRow(CWnd* pPage, const RadioRow& r, int nValue);
// The rows of a page one after the other (video rows take the fields of the mode).
void ShowRows(CWnd* pPage, const std::vector<RadioRow>& rows, const ProfileRecord& p, int nMode = 1);
void ReadRows(const CWnd* pPage, const std::vector<RadioRow>& rows, ProfileRecord& p, int nMode = 1);
bool IsWindowPage(const CWnd* p);

}  // namespace tlcam

class CTlcamVideoEngine : public CVendorCmdFrame {
 public:
  // pszName heads the debug lines; the rates and bit rates are the camera's, and so are the
  // video page's own radio groups when given: its resolution and frame-rate buttons and any
  // groups it adds (null: the Pirl2's resolution and frame-rate buttons).
  CTlcamVideoEngine(const wchar_t* pszName, const tlcam::FrameRateRules& rates, int (*pDefaultQuality)(int, int, int),
                    const std::vector<tlcam::RadioRow>* pPictureRows = nullptr);
  virtual ~CTlcamVideoEngine() = default;

  void SetCameraInfo(const CameraInfo* pInfo) { m_pCameraInfo = pInfo; }
  void Init(CFont* pFont, CFont* pFont2, void* pExtra) { InitFrame(pFont, pFont2, pExtra); }

  // Remembers the rate of a resolution for the mode (1, else 2); the pair's index, -1 for
  // a negative value.
  int SetFpsForResolution(int nMode, int nResolution, int nFrameRate);
  // The rate remembered for a resolution; -1 when none.
  int RememberedFps(int nMode, int nResolution) const;

  std::vector<std::pair<int, int>> m_aFpsByRes1;  // {resolution, frame rate}, one per resolution
  std::vector<std::pair<int, int>> m_aFpsByRes2;
  int m_nLastRes1 = -1;
  int m_nLastRes2 = -1;
  // What the main dialog last put on the pages: the base of the rules' scratch profile, so a
  // field no control holds (an emptied bit-rate edit) keeps that profile's value.
  ProfileRecord m_lastShown;
  const CameraInfo* m_pCameraInfo = nullptr;  // borrowed from the main dialog

 protected:
  INT64 Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  // A profile put on the pages from outside: its resolutions count as seen, so the rates
  // remembered for other cameras or profiles never replace its own.
  void RememberShown(const ProfileRecord& p);

  // A video page: the common rows and the bit-rate row (the caller adds its own rows).
  void ShowVideoPage(CDlgPirl2FrameVid1* pPage, int nMode, const ProfileRecord& p);
  void ReadVideoPage(CDlgPirl2FrameVid1* pPage, int nMode, ProfileRecord& p);
  // The advanced page: sliders, the nine custom gains and the two locks.
  static void ShowImagePage(CPirl2WBFrame* pPage, const ProfileRecord& p);
  static void ReadImagePage(CPirl2WBFrame* pPage, ProfileRecord& p);

  // The checks before the rules run, each logged; the scratch profile of the rules when
  // they may run.
  bool StartRules(const CWnd* pBasicPage, ProfileRecord* pScratch);
  // The frame-rate rule of one video mode on the scratch profile.
  void ApplyFrameRateRule(int nMode, ProfileRecord& l);
  // The six frame-rate choices of a video page by the resolution it shows.
  void EnableFrameRates(CDlgPirl2FrameVid1* pPage, int nResolution) const;
  void Log(const wchar_t* pszWhat) const;

  // The record of nWords read into pRecord and, when read, given to the profile.
  int ReadRecord(const wchar_t* pszDrive, INT32* pRecord, int nWords, ProfileRecord* pProfile,
                 void (*toProfile)(CamRecordVersion, const INT32*, ProfileRecord*), CamRecordVersion nVersion);
  // The record built from the profile, written, read back and compared word by word.
  int WriteRecord(const wchar_t* pszDrive, INT32* pRecord, int nWords, const ProfileRecord& profile,
                  void (*toParams)(CamRecordVersion, const ProfileRecord&, INT32*), CamRecordVersion nVersion,
                  CString* pMismatch);
  // Runs once the record is built, right before it goes to the camera.
  virtual void BeforeRecordWrite(const wchar_t* pszDrive) { (void)pszDrive; }

 private:
  void ShowQuality(CDlgPirl2FrameVid1* pPage, int nMode, const ProfileRecord& p);

  const wchar_t* m_pszName;
  const tlcam::FrameRateRules& m_rates;
  int (*m_pDefaultQuality)(int, int, int);
  const std::vector<tlcam::RadioRow>& m_pictureRows;
};
