#pragma once
// The advanced image page of the second-generation models: four value sliders with a value
// edit, spin and restore label each, a colour option slider, and a white-balance slider
// whose first stops ("Auto" and the presets) show preset gains read-only and whose last
// three stops select the camera's custom gain sets 1 to 3. The template has one row of gain
// controls; the page lays 27 controls over it at run time (an edit, a spin and a value label
// per channel and set) and shows those of the set the slider selects. Pages differ only in
// the data below.
#include <array>
#include <vector>

#include "platform/CSpinButtonCtrl.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "pages/frames/CTrackedPage.h"

class CScrollBar;

// A custom gain edit counts as modified while hidden too: the engine reads and writes all
// nine gains, whichever set the slider shows.
class CCustomGainEdit : public CMyEdit {
 public:
  const MessageMap* GetMessageMap() const override;

 private:
  LRESULT OnTrack(WPARAM wParam, LPARAM lParam);
};

// One value slider with its row of controls.
struct WBFrameValueRow {
  int nSlider;
  int nEdit;
  int nSpin;
  int nValueLabel;
  int nRangeLabel;
  int nMax;
  int nInitial;
  int nEditLength;
  int nStops[5];       // tick labels, top to bottom
  int nStopValues[5];  // the position each stands for
};

struct WBFrameData {
  UINT nTemplate;
  WBFrameValueRow rows[4];  // sharpness, exposure, contrast, saturation
  int nColorSlider;
  std::vector<int> colorStops;  // position k has label k
  int nWbSlider;
  std::vector<int> wbStops;                            // position k has label k; the last three are the custom sets
  std::vector<std::array<const wchar_t*, 3>> presets;  // red, green, blue of each stop before them (null: empty)
  std::vector<int> captions;
  int gainCaptions[3];
  int gainEdits[3];
  int gainSpins[3];
  int gainValues[3];
  int nGainRange;
};

// One step of an advanced page's hover search; the first step hit decides.
struct WBHoverStep {
  enum Kind {
    kCaptions,         // the text of any of ids: the tip nTextId (0: none)
    kMeteringCaption,  // the text of ids[0]: nTextId and the page's metering note
    kMeteringChoices,  // the whole button of any of ids: the page's metering tip
    kCustomLabels,     // a custom value label with a value to restore
    kValueLabels,      // a value label with a value to restore
  };
  Kind kind;
  std::vector<int> ids;
  UINT nTextId;
};

class CPirl2WBFrame : public CTrackedPage {
 public:
  static constexpr int kCustomCount = 9;
  // index = 3 x channel + set - 1 (channel 0 red, 1 green, 2 blue; set 1 to 3)
  static int CustomIndex(int nChannel, int nSet) { return 3 * nChannel + nSet - 1; }

  CPirl2WBFrame(const PageContext& ctx, const WBFrameData& data, SettingsPageConfig config);

  // Lays a hidden control of the placeholder's kind over it; FALSE for another kind or a
  // failed creation.
  BOOL CreateControlAtPlaceholder(CWnd* pPlaceholder, CWnd* pControl, CWnd* pBuddy);
  // Labels, spins, fonts and white-balance gains in line with one slider, or all for null.
  void ShowScrollValues(CWnd* pSlider);
  void ShowWhiteBalanceSet();
  // Each custom value label shows its edit's remembered text while the edit differs from it.
  void ShowOriginalWBValues();
  // A 3-character label text goes back into its edit.
  void RestoreFromLabel(CWnd* pLabel, CWnd* pEdit);

  int SliderPos(int nId) const;
  void SetSliderPos(int nId, int nPos);
  const WBFrameData& Data() const { return m_data; }
  BOOL IsCustomGainEdit(HWND hWnd) const;
  // The white-balance position of custom set 1.
  int FirstCustomStop() const { return static_cast<int>(m_data.wbStops.size()) - 3; }

  CMyStatic m_lblCustomGain[kCustomCount];
  CCustomGainEdit m_editCustomGain[kCustomCount];
  CSpinButtonCtrl m_spinCustomGain[kCustomCount];
  BOOL m_bIgnoreEditChange = FALSE;  // set while ShowScrollValues moves a spin

  const MessageMap* GetMessageMap() const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL ReportsChangeFor(HWND hFocus) override { return !IsCustomGainEdit(hFocus); }

  BOOL FindTipInSteps(const std::vector<WBHoverStep>& steps, POINT pt, RECT& rcHit, CString& strText);
  // What the metering caption adds while the firmware lacks metering, and the whole tip of
  // a metering button then; empty otherwise.
  virtual CString MeteringCaptionNote() const { return CString(); }
  virtual CString MeteringChoiceTip() const { return CString(); }

  void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnChangeEditValue(UINT nId);
  void OnClickedLabel(UINT nId);
  void OnClickedValueLabel(const WBFrameValueRow& row);
  void OnClickedTickLabel(int nSlider, int nPosition);

 private:
  void InitValueRow(const WBFrameValueRow& row);
  void CreateCustomControls();
  void ShowValueRow(const WBFrameValueRow& row);
  void ShowStopFonts(const std::vector<int>& stops, int nBold, CFont* pFont, CFont* pBold);
  void ShowWhiteBalanceStops();
  void SendFont(int nId, CFont* pFont);

  const WBFrameData& m_data;
};
