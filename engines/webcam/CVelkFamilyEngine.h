#pragma once
// The settings engine of the Velk family in webcam mode: its parameter layouts through the
// webcam frame, and the profile to and from the pages of either set. The first set has one
// video page for both modes; the second set one video page pair per mode, signed image values
// and three custom white-balance sets. A model hands the engine its pages by type and
// describes what its sets do differently (VelkModelRules and the hooks below).
#include <windows.h>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "app/ProfileRecord.h"
#include "engines/webcam/CWebcamEngine.h"
#include "engines/webcam/RadioGroups.h"
#include "engines/webcam/VelkFirstPages.h"
#include "engines/webcam/VelkModePages.h"

class CWnd;
class CVelkCustomWBPage;
class CVelkImagePage;
class CDlgVelk1Frame1;
class CDlgVelk1Frame2;
class CDlgVelk1Vid1;
class CDlgVelk1Photo;
class CDlgVelk1Adv;
class CDlgVelkV2Vid1;

// The pages of one model's tab sets, typed by the model's page classes; null where a page is
// not shown.
template <class Frame1, class Frame2, class Video, class Photo, class Advanced, class ModeFrame1, class ModeFrame2,
          class ModeVideo1, class ModeVideo2, class ModePhoto1, class ModePhoto2, class ModeCustom>
struct VelkPages {
  // The first set.
  Frame1* pFrame1 = nullptr;
  Frame2* pFrame2 = nullptr;
  Video* pVideo = nullptr;
  Photo* pPhoto = nullptr;
  Advanced* pAdvanced = nullptr;
  // The second set; the video pages by mode.
  ModeFrame1* pModeFrame1 = nullptr;
  ModeFrame2* pModeFrame2 = nullptr;
  ModeVideo1* apModeVideo1[2] = {};
  ModeVideo2* apModeVideo2[2] = {};
  ModePhoto1* pModePhoto1 = nullptr;
  ModePhoto2* pModePhoto2 = nullptr;
  ModeCustom* pModeCustom = nullptr;
};

// The frame rates each resolution offers, by frame-rate index; a resolution without a row
// offers all.
struct FrameRateRow {
  int nResolution;
  int anRates[9];  // ends at -1
};
struct FrameRateTable {
  const FrameRateRow* pRows;
  std::size_t nRows;
  bool Offers(int nResolution, int nRate) const;
};
template <std::size_t N>
FrameRateTable Rates(const FrameRateRow (&rows)[N]) {
  return {rows, N};
}

// What a model's pages do differently, as data.
struct VelkModelRules {
  // The first set: the model's own groups (resolutions, metering) and its own choices
  // beyond them cleared before a profile shows (the family clears the rotation and
  // disconnect choices of every basic page itself).
  radiogroups::GroupTable firstGroups;
  const int* pOtherChoices;
  std::size_t nOtherChoices;
  bool bResetDisconnectSpin;  // the seconds go to 0 before the profile's show
  // From these firmware numbers on: two recording lights, the mirror rotations, the eight
  // disconnect time buttons (below: the seconds, as the Ctrl+Shift layout also asks).
  long long nTwoLedFirmware, nMirrorFirmware, nTimeButtonFirmware;
  // Recording on external power takes the WiFi start over on these firmware versions.
  long long nWiFiRuleFirst, nWiFiRuleLast;
  // The first set's rules wait for its basic page.
  bool bRulesNeedBasicPage;
  // Resolution indexes below this one are too large for the stabilizer.
  int nFirstStabilizedResolution;
  // A second-set slider value outside the slider's range is read back as it came while the
  // slider stays at its fallback. The first set's sliders read back what they show.
  bool bKeepUnshownSliders;

  // The second set: the model's own groups and frame rates.
  radiogroups::GroupTable modeGroups;
  FrameRateTable modeRates;
  // The custom page is filled after the image pages, its value labels cleared, its change
  // handlers told to wait; else first, as it is.
  bool bCustomPageLast;
  // With the second set on these firmware versions (either number) the camera takes the
  // settings as they are: the pages stay disabled.
  long long nFrozenFirst, nFrozenLast;
};

class CVelkFamilyEngine : public CWebcamEngine {
 public:
  virtual ~CVelkFamilyEngine() = default;

  // Takes the main window as the owner of the boxes; the two further arguments are not used.
  void Init(CFont* pFont, CFont* pFontBold = nullptr, COLORREF* pLegendColour = nullptr);

  int ReadFromCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay);
  int WriteToCamera(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay,
                    CString* pDifferences);

  // The layout: the page set the main dialog built decides, then the firmware.
  virtual int GetParamLayout() const = 0;
  virtual ParamContext GetParamContext() const = 0;
  // True when the second set applies: any of its pages is shown; else with none of the
  // first set's shown the firmware asks for it.
  bool UsesSecondSet() const;

  // Profile to and from the pages of the current set. bRemember makes the shown custom
  // gains the remembered ones of the custom page.
  void SetScreenDataFromProfile(const ProfileRecord* pProfile, BOOL bRemember = FALSE);
  void GetScreenDataFromProfile(ProfileRecord* pProfile);
  void EnableAllFields(BOOL bEnable, BOOL bResetFocus);
  void EnableDisableFields();
  // 2 "DD/MM/YY", 1 "MM/DD/YY", else 0, from the basic page of the set shown.
  int GetDateFormatChoice() const;
  // The nine gains of the custom page into the image pages' copies (second set only).
  void UpdateCustomWBValues();

  HWND m_hLastFocus = nullptr;

 protected:
  explicit CVelkFamilyEngine(const VelkModelRules& rules) : m_rules(rules) {}

  // Every model's pages as the family binds them: by the classes they share.
  using FamilyPages = VelkPages<CDlgVelk1Frame1, CDlgVelk1Frame2, CDlgVelk1Vid1, CDlgVelk1Photo, CDlgVelk1Adv, CWnd,
                                CWnd, CDlgVelkV2Vid1, CVelkImagePage, CWnd, CVelkImagePage, CVelkCustomWBPage>;
  // A model's typed pages as the family binds them; instantiated where the page classes
  // are complete.
  template <class Pages>
  static FamilyPages Untyped(const Pages& p) {
    FamilyPages s;
    s.pFrame1 = p.pFrame1;
    s.pFrame2 = p.pFrame2;
    s.pVideo = p.pVideo;
    s.pPhoto = p.pPhoto;
    s.pAdvanced = p.pAdvanced;
    s.pModeFrame1 = p.pModeFrame1;
    s.pModeFrame2 = p.pModeFrame2;
    for (int nMode = 0; nMode < 2; ++nMode) {
      s.apModeVideo1[nMode] = p.apModeVideo1[nMode];
      s.apModeVideo2[nMode] = p.apModeVideo2[nMode];
    }
    s.pModePhoto1 = p.pModePhoto1;
    s.pModePhoto2 = p.pModePhoto2;
    s.pModeCustom = p.pModeCustom;
    return s;
  }
  void TakePages(const FamilyPages& pages);

  // The model's rules that follow the camera record and the pages shown.
  virtual bool FirmwareAsksSecondSet() const = 0;
  // The video sizes the rules fit the frame rates to.
  virtual const VideoSizeTable& RuleVideoSizes() const = 0;
  virtual FrameRateTable FirstSetRates() const = 0;
  // The first set's choices that only the model has, shown or enabled by the firmware.
  virtual void ArrangeOwnFirstSetChoices() = 0;

  long long Firmware() const { return m_pCameraInfo ? m_pCameraInfo->nFirmwareVersion : 0; }
  // Either firmware number in the range.
  bool FirmwareIn(long long nLow, long long nHigh) const;
  bool HasFirstSetPages() const;
  bool HasSecondSetPages() const;
  // The first set's page by velkfirst::Page while its window exists, else null.
  CWnd* FirstSetPage(int nPage) const;
  bool HasFirstSetPhotoPage() const { return m_pages.pPhoto != nullptr; }

 private:
  // The first set.
  void SetFirstSetScreen(const ProfileRecord& p);
  void GetFirstSetScreen(ProfileRecord& p);
  void ShowRecordLed(const ProfileRecord& p);
  int ReadRecordLed() const;
  void ShowRotation(const ProfileRecord& p);
  void ReadRotation(ProfileRecord& p) const;
  bool PowerOffTimeButtons() const;
  void ShowPowerOffDisconnect(const ProfileRecord& p);
  void ReadPowerOffDisconnect(ProfileRecord& p) const;
  void ShowSliders(const ProfileRecord& p);
  void ReadSliders(ProfileRecord& p) const;
  void EnableDisableFirstSet();
  void EnableFrame2(const ProfileRecord& p);
  void EnableFirstSetVideoModes(const ProfileRecord& p);
  void SetWarningMarks(const ProfileRecord& p);
  bool IsLargeResolution(int nResolution) const { return nResolution < m_rules.nFirstStabilizedResolution; }

  // The second set.
  CWnd* SecondSetPage(int nPage, int nMode) const { return m_modes.At(nPage, nMode); }
  void SetSecondSetScreen(const ProfileRecord& p, BOOL bRemember);
  void GetSecondSetScreen(ProfileRecord& p);
  void ShowCustomPage(const ProfileRecord& p, BOOL bRemember);
  void ShowImagePages(const ProfileRecord& p);
  void ReadImagePages(ProfileRecord& p) const;
  void EnableDisableSecondSet();
  void EnableSecondSetVideoMode(int nMode, const ProfileRecord& p, const bool (&bLocked)[2]);
  void SetSecondSetWarnings(int nMode, const ProfileRecord& before, const ProfileRecord& p);

  // A second-set slider at the value, or at the fallback for a value outside its range.
  void ShowSlider(CWnd* pPage, int nId, int nValue, int nMin, int nMax, int nFallback);
  int ReadSlider(const CWnd* pPage, int nId, int nMin, int nMax, int nFallback) const;

  const VelkModelRules& m_rules;
  FamilyPages m_pages;
  velkmodes::PageSet m_modes = {};  // the second set's pages by page and mode
  // Second-set slider values the pages cannot show, by page and slider, so that a read-back
  // gives the camera its own value while the slider stays where the value put it.
  std::map<std::pair<const CWnd*, int>, int> m_unshown;
};
