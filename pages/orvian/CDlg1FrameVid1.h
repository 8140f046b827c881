#pragma once
// A video mode of the Orvian ActionCam with firmware 0 or from 2000 on ("Mode 1" and
// "Mode 2" are two pages of this class). Besides its choices it carries fixed-value
// copies of three rows, which the engine shows in place of the real rows when the camera
// fixes those values, and the custom time-lapse interval of hours and minutes.
#include <array>

#include "controls/CMyButton.h"
#include "pages/orvian/CIntervalPage.h"

class CDlg1FrameVid1 : public CIntervalPage {
 public:
  explicit CDlg1FrameVid1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  // The custom interval (firmware 0 and from 2002 on) or the fixed long intervals.
  void ShowIntervalControls();

  static const std::array<int, 2> kAudioRow;
  static const std::array<int, 5> kClipRow;
  static const std::array<int, 8> kRateRow;

  CString m_strSpeedupTemplate;
  // Fixed-value copies: audio "Off", clip length "Max.", frame rate "30 fps" (disabled).
  std::array<CMyButton, 2> m_aCopyAudio;
  std::array<CMyButton, 5> m_aCopyClip;
  std::array<CMyButton, 8> m_aCopyRate;

  // Shows a copied row and hides its real buttons, or the other way round.
  template <size_t N>
  void ShowCopies(std::array<CMyButton, N>& copies, const std::array<int, N>& real, bool bCopies) {
    ShowIds(real, bCopies ? SW_HIDE : SW_SHOW);
    for (CMyButton& b : copies) b.ShowWindow(bCopies ? SW_SHOW : SW_HIDE);
  }
  bool IsCopy(HWND hWnd) const;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  bool HasLongerFields() const override;
  CString GetHoverText(const HoverEntry& entry) override;

  void OnHoursChange();
  void OnLabelClicked(UINT nId);

 private:
  void AlignLongIntervals();
  template <size_t N>
  void MakeCopies(std::array<CMyButton, N>& copies, const std::array<int, N>& real, int nChecked, bool bEnabled);
  void FitCopies();
};
