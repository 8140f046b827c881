/*
 * Runs a CVelkPage video page whose bit-rate row is handled by the CQualityRow member.
 * DoDataExchange binds the row's edit and slider, and OnInitPage initializes the row. The message
 * map sends edit changes, kill-focus, Default-box clicks and scrolls to it. The default page uses
 * rates 1 to 20 with fallback 10. A derived page passes its own template, tables and row layout
 * through the protected constructor.
 */
#include "pages/ra32/CDlgRa32FrameVid1.h"

#include <utility>

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"
#include "pages/frames/PageTools.h"
#include "pages/ra32/Ra32Pages.h"

CDlgRa32FrameVid1::CDlgRa32FrameVid1(const PageContext& ctx)
    : CDlgRa32FrameVid1(ctx, IDD_RA32_VID1, ra32pages::VideoConfig(), ra32pages::VideoButtons(),
                        ra32pages::QualityRow(L"CDlgRa32FrameVid1", 20, 10)) {}

CDlgRa32FrameVid1::CDlgRa32FrameVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                     std::vector<int> arrButtons, const QualityRowLayout& quality)
    : CVelkPage(ctx, nIdTemplate, std::move(config), std::move(arrButtons)), m_quality(quality) {}

const MessageMap* CDlgRa32FrameVid1::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {msg::HScroll(&CDlgRa32FrameVid1::OnHScroll),
       msg::Control(EN_CHANGE, IDC_R32_QUALITY_EDIT, &CDlgRa32FrameVid1::OnChangeEditVidQuality),
       msg::Control(EN_KILLFOCUS, IDC_R32_QUALITY_EDIT, &CDlgRa32FrameVid1::OnKillFocusEditVidQuality),
       msg::Control(BN_CLICKED, IDC_R32_QUALITY_DEFAULT, &CDlgRa32FrameVid1::OnClickedChkVidQuality)});
  return &map;
}

// Runs the base exchange first, then binds the row's edit and slider to their controls.
void CDlgRa32FrameVid1::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_R32_QUALITY_EDIT, m_quality.m_edit);
  DDX_Control(pDX, IDC_R32_QUALITY_SLIDER, m_quality.m_slider);
}

void CDlgRa32FrameVid1::OnInitPage() {
  m_quality.Init(this);
  // The maximum clip choice takes its caption text from the string table.
  GetDlgItem(IDC_R32_CLIP_MAX)->SetWindowText(pages::LoadText(IDS_CLIP_LENGTH_MAX));
}

// On a font smaller than the page was made with, the edit shows the slider's value again.
void CDlgRa32FrameVid1::OnFontsSet() {
  if (HasSmallFont()) ShowScrollValues(nullptr);
}

// The row gets the scrolled bar's window, or null, before the base handler runs.
void CDlgRa32FrameVid1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  m_quality.ShowScrollValues(pScrollBar ? pScrollBar->m_hWnd : nullptr);
  CVelkPage::OnHScroll(nSBCode, nPos, pScrollBar);
}
