#pragma once
// The settings of one video mode of the later Velk models: the start-up marker on the
// "Rotate Image" choices, the recording-indicator row whose "Off" excludes the two LED
// boxes, the two warning marks the engine drives, and hover help that follows the marker,
// the "Auto" choice and the firmware.
#include "pages/frames/CVelkPage.h"

// The controls a video-mode template names for the page's own rules.
struct VideoModeControls {
  int anRotate[4];  // "No", "Inverted", "Mirror Horizontally", "Mirror Vertically"
  int nRotateAuto;
  int anRecord[3];  // "Off", "Top On", "Rear On"
  int nAudioLow, nAudioMedium, nAudioHigh;
  int nStabilizerCaption, nStabilizerMark;  // mark of bit 0
  int nStampCaption, nStampMark;            // mark of bit 1
  int nNarrow;                              // resting here hides any tip
  int nResolutionCaption;
};

// One row of the hover table: up to four strings joined in order.
struct VideoModeHover {
  // kChoiceTrimmed: a choice's text test; its text without the leading line break.
  enum Kind { kCaption, kWholeWindow, kRotateChoice, kNarrow, kResolution, kChoiceTrimmed } kind;
  int nCtrlId;
  UINT anTextIds[4];
};

class CVelkVideoModePage : public CVelkPage {
 public:
  CVelkVideoModePage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> arrButtons,
                     const VideoModeControls& controls, std::vector<VideoModeHover> arrHover);

  // Index 0 to 3 of the rotate choice carrying the "*"; written before SetStartupMarker.
  int m_nStartupMarker = 0;
  // Bit 0 shows the stabilizer mark's help, bit 1 the time-stamp mark's; written by the engine.
  int m_nStabilizerWarnings = 0;

  // Moves the "*" to the choice at m_nStartupMarker (none outside 0 to 3).
  void SetStartupMarker();
  // The first rotate choice carrying the "*"; 0 when none does.
  int GetStartupMarkerIndex() const;

  const MessageMap* GetMessageMap() const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  void OnBnClickedRecordOff();
  void OnBnClickedRecordTopRear();
  void UpdateRecordTabStops();
  LRESULT OnPageFocus(WPARAM wParam, LPARAM lParam);
  CString RotateChoiceText(int nCtrlId) const;

  const VideoModeControls m_ctrls;
  const std::vector<VideoModeHover> m_arrHover;
  CString m_strAudioLowCaption;
};
