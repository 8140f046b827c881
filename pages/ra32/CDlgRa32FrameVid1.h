#pragma once
// "Video Mode Settings" of the #32 camera: audio, time stamp, rotation, loop, codec, clip
// length, resolution, frame rate, the bit-rate row and time-lapse video.
#include "platform/CSliderCtrl.h"
#include "pages/frames/CVelkPage.h"
#include "pages/frames/QualityRow.h"

class CDlgRa32FrameVid1 : public CVelkPage {
 public:
  explicit CDlgRa32FrameVid1(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;

  CQualityRow m_quality;

  void ShowScrollValues(CSliderCtrl* pSlider) { m_quality.ShowScrollValues(pSlider ? pSlider->m_hWnd : nullptr); }
  void EnableDisable() { m_quality.EnableDisable(); }

 protected:
  // The #32S video page: the same row handling on its own template, tables and range.
  CDlgRa32FrameVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> arrButtons,
                    const QualityRowLayout& quality);
  void OnInitPage() override;
  void OnFontsSet() override;

 private:
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnChangeEditVidQuality() { m_quality.OnChangeEdit(); }
  void OnKillFocusEditVidQuality() { m_quality.OnKillFocusEdit(); }
  void OnClickedChkVidQuality() { m_quality.OnClickedDefault(); }
};
