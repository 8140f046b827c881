#pragma once
// "Video 1" and "Video 2" of the Pirl2 camera (one class, two pages): audio, time stamp,
// loop, codec, file type, clip length, resolution, frame rate, time-lapse and the bit-rate
// row, whose slider (0-31) and edit (1-32 Mbps) stay in step without echoing each other.
#include "pages/frames/CTrackedPage.h"

class CScrollBar;

class CDlgPirl2FrameVid1 : public CTrackedPage {
 public:
  explicit CDlgPirl2FrameVid1(const PageContext& ctx = PageContext());

  // The bit-rate range of slider and edit, set once: later calls keep the slider where it is.
  void SetQualityRange();
  // Slider and edit follow the " Default" box: locked while it is checked.
  void EnableDisable();
  // The slider's bit rate into the edit (null: the slider of this page).
  void ShowScrollValues(CWnd* pBar);

  BOOL m_bIgnoreVidQuality = FALSE;  // set while the page writes the edit or moves the slider

  const MessageMap* GetMessageMap() const override;

 protected:
  // Other models' video pages with this bit-rate row: their template, tables and the class
  // name their debug lines carry.
  CDlgPirl2FrameVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, const wchar_t* pszLogName);

  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
  void OnKillfocusEditVidQuality();
  void OnClickedChkVidQuality();
  void OnChangeEditVidQuality();

 private:
  // A debug line headed by the class name.
  void Log(const wchar_t* pszWhat) const;
  int SliderPos() const;
  void SetSliderPos(int nPos);
  void SetEditText(const CString& strText);
  bool m_bCaptionsRaised = false;
  const wchar_t* m_pszLogName = L"CDlgPirl2FrameVid1";
};

// The frame of a video page with the bit-rate row: fonts of the video kind, hover timer 2,
// captions hit only while visible.
SettingsPageConfig Pirl2VideoPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover);
