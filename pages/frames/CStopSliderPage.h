#pragma once
// A page of four image sliders, sharpness first, each with five clickable stop labels and
// some with a value label: the labels of a slider's position show bold, and a click on one
// moves the slider there.
#include "platform/CSliderCtrl.h"
#include "pages/frames/CVelkPage.h"

class CStopSliderPage : public CVelkPage {
 public:
  static constexpr int kSliderCount = 4;
  static constexpr int kStops = 5;
  static constexpr int kSharpness = 0;

  // A slider, its range, where the page starts it, its stop labels with the positions they
  // stand for, and its value label (0 for none).
  struct Slider {
    int nId;
    int nMax;
    int nStart;
    int anStops[kStops];
    int anStopPositions[kStops];
    int nValueLabel;
  };

  // The sliders' table lives as long as the page.
  CStopSliderPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> arrButtons,
                  const Slider (&sliders)[kSliderCount]);

  // The stop labels (and value texts) of one slider, or of all with null.
  void ShowScrollValues(CSliderCtrl* pSlider);
  // The sharpness range and its outer labels, by the camera.
  virtual void SetSharpnessScale() = 0;

  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;

  // The slider position a stop label stands for; -1 for a label the scale hides.
  virtual int StopPosition(int nSlider, int nStop) const;
  // The value label's texts by position, for a slider with a value label.
  virtual const wchar_t* const* ValueTexts(int nSlider) const = 0;
  // Derived maps route the STN_CLICKED range of their stop labels here.
  void OnStopLabel(UINT nId);

  const Slider& SliderAt(int nSlider) const { return m_pSliders[nSlider]; }

  CSliderCtrl m_sliders[kSliderCount];
  CString m_strSharpnessCaption[kStops];  // the labels as the template has them

 private:
  void ShowSliderValues(int nSlider);
  void OnScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
  void OnShowWindow(BOOL bShow, UINT nStatus);

  const Slider* m_pSliders;
};
