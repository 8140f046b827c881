#pragma once
// "Video 1" and "Video 2" of the Pirl2 camera (one class, two pages): audio, time stamp,
// loop, codec, file type, clip length, resolution, frame rate, time-lapse and the bit-rate
// row, whose slider (0-31) and edit (1-32 Mbps) stay in step without echoing each other.
#include "ui/pages/first/CTrackedPage.h"

class CScrollBar;

class CDlgPirl2FrameVid1 : public CTrackedPage {
 public:
  CDlgPirl2FrameVid1();

  // The bit-rate range of slider and edit, set once: later calls keep the slider where it is.
  void SetQualityRange();
  // Slider and edit follow the " Default" box: locked while it is checked.
  void EnableDisable();
  // The slider's bit rate into the edit (null: the slider of this page).
  void ShowScrollValues(CWnd* pBar);

  BOOL m_bIgnoreVidQuality = FALSE;  // set while the page writes the edit or moves the slider

  const MessageMap* GetMessageMap() const override;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

  void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar);
  void OnKillfocusEditVidQuality();
  void OnClickedChkVidQuality();
  void OnChangeEditVidQuality();

 private:
  void Log(const wchar_t* pszText) const;
  int SliderPos() const;
  void SetSliderPos(int nPos);
  void SetEditText(const CString& strText);
  bool m_bCaptionsRaised = false;
};
