/*
 * Shows the Velk 5M camera's video-mode settings. A quality row of default check, edit and slider
 * is handled by m_quality, which gets the scroll messages. At font time the 1440p caption's thin
 * spaces become plain spaces if the font lacks them, and the warning mark is placed beside the
 * stabiliser caption. The speed-up label is drawn in the model's colour. On each page focus the
 * audio captions and buttons are restored.
 */
#include "pages/velk5m/CDlgVelk5M_Vid1.h"

#include "pages_ids.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CScrollBar.h"
#include "pages/frames/PageTools.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// The quality row's default check, edit and slider ids, with the further values the row helper
// takes.
constexpr QualityRowLayout kQualityRow = {
    IDC_V5M_QUALITY_DEFAULT, IDC_V5M_QUALITY_EDIT, IDC_V5M_QUALITY_SLIDER, 1, 24, 0, 10, L"CDlgVelk5M_Vid1"};

SettingsPageConfig Vid1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly | kCaptionNarrowButton;
  c.arrCaptions = {IDC_V5M_STAMP_CAPTION, IDC_V5M_AUDIO_CAPTION, IDC_V5M_STAB_CAPTION,   IDC_V5M_LOOP_CAPTION,
                   IDC_V5M_CODEC_CAPTION, IDC_V5M_RES_CAPTION,   IDC_V5M_FPS_CAPTION,    IDC_V5M_QUALITY_CAPTION,
                   IDC_V5M_CLIP_CAPTION,  IDC_V5M_LED_CAPTION,   IDC_V5M_ROTATE_CAPTION, IDC_V5M_TLAPSE_CAPTION};
  // Rows without help hide the tip; the warning mark stays hidden on this page.
  c.arrHover = {
      {IDC_V5M_STAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
      {IDC_V5M_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
      {IDC_V5M_STAB_CAPTION, IDS_V5M_HELP_STABILIZER, IDS_V5M_HELP_STABILIZER_STAMP},
      {IDC_V5M_WARNING, IDS_V1_TIP_WARNING, IDS_V1_TIP_NO_STABILIZER_4K, 0, 0, nullptr, TRUE},
      {IDC_V5M_LOOP_CAPTION, IDS_HELP_LOOP_2035, IDS_V5M_HELP_LOOP_GSENSOR},
      {IDC_V5M_QUALITY_CAPTION, IDS_V5M_HELP_QUALITY, IDS_V5M_HELP_QUALITY_WARNING},
      {IDC_V5M_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_2035_2},
      {IDC_V5M_LED_CAPTION, IDS_V5M_HELP_LED},
      {IDC_V5M_ROTATE_CAPTION, IDS_V5M_HELP_ROTATE, IDS_V5M_HELP_ROTATE_AUTO},
      {IDC_V5M_TLAPSE_CAPTION, 0},
      {IDC_V5M_ROTATE_NO, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_V5M_ROTATE_INVERTED, 0, 0, 0, 0, nullptr, TRUE},
      {IDC_V5M_RES_CAPTION, 0},
      {IDC_V5M_FPS_CAPTION, IDS_HELP_FRAME_RATE, IDS_V5M_HELP_FPS_LIMITS},
      {IDC_V5M_CODEC_CAPTION, IDS_V5M_HELP_CODEC},
  };
  return c;
}

// The option buttons handed to CVelkPage, including the quality row's default check.
std::vector<int> Vid1Buttons() {
  return {
      IDC_V5M_STAMP_OFF,  IDC_V5M_STAMP_ON,        IDC_V5M_LED_OFF,      IDC_V5M_LED_TOP,         IDC_V5M_LED_REAR,
      IDC_V5M_AUDIO_OFF,  IDC_V5M_AUDIO_LOW,       IDC_V5M_AUDIO_MEDIUM, IDC_V5M_AUDIO_HIGH,      IDC_V5M_STAB_OFF,
      IDC_V5M_STAB_ON,    IDC_V5M_LOOP_OFF,        IDC_V5M_LOOP_ON,      IDC_V5M_CODEC_H264,      IDC_V5M_CODEC_H265,
      IDC_V5M_ROTATE_NO,  IDC_V5M_ROTATE_INVERTED, IDC_V5M_RES_1080,     IDC_V5M_RES_1440,        IDC_V5M_RES_1920,
      IDC_V5M_FPS_60,     IDC_V5M_FPS_50,          IDC_V5M_FPS_30,       IDC_V5M_FPS_25,          IDC_V5M_CLIP_3M,
      IDC_V5M_CLIP_5M,    IDC_V5M_CLIP_10M,        IDC_V5M_CLIP_MAX,     IDC_V5M_QUALITY_DEFAULT, IDC_V5M_TLAPSE_OFF,
      IDC_V5M_TLAPSE_1S,  IDC_V5M_TLAPSE_5S,       IDC_V5M_TLAPSE_10S,   IDC_V5M_TLAPSE_30S,      IDC_V5M_TLAPSE_1M,
      IDC_V5M_TLAPSE_10M, IDC_V5M_TLAPSE_60M};
}

// Whether the control's font draws the character (rather than a missing-glyph box).
bool FontHasGlyph(HWND hCtrl, wchar_t ch) {
  HDC hDC = ::GetDC(hCtrl);
  const HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
  WORD nGlyph = 0xFFFF;
  // With GGI_MARK_NONEXISTING_GLYPHS a missing character comes back as 0xFFFF. The result also
  // needs exactly one converted character.
  const bool bHas = ::GetGlyphIndicesW(hDC, &ch, 1, &nGlyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && nGlyph != 0xFFFF;
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(hCtrl, hDC);
  return bHas;
}

// The 1440p caption sets the multiplication sign between thin spaces; a page font without
// them would show boxes, so plain spaces stand in.
void ShowThinSpaces(HWND hCtrl) {
  constexpr wchar_t kThinSpace = L'\x2009';
  CString strText = pages::WindowText(hCtrl);
  // Nothing changes when the caption has no thin space or the font draws it.
  if (strText.Find(kThinSpace) < 0 || FontHasGlyph(hCtrl, kThinSpace)) return;
  strText.Replace(kThinSpace, L' ');
  ::SetWindowTextW(hCtrl, strText);
}

}  // namespace

CDlgVelk5M_Vid1::CDlgVelk5M_Vid1(const PageContext& ctx)
    : CVelkPage(ctx, IDD_VELK5M_VID1, Vid1Config(), Vid1Buttons()), m_quality(kQualityRow) {}

const MessageMap* CDlgVelk5M_Vid1::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {msg::HScroll(&CDlgVelk5M_Vid1::OnHScroll), msg::Message<WM_PAGE_FOCUS>(&CDlgVelk5M_Vid1::OnPageFocus),
       msg::Control(EN_CHANGE, IDC_V5M_QUALITY_EDIT, &CDlgVelk5M_Vid1::OnChangeEditVidQuality),
       msg::Control(EN_KILLFOCUS, IDC_V5M_QUALITY_EDIT, &CDlgVelk5M_Vid1::OnKillFocusEditVidQuality),
       msg::Control(BN_CLICKED, IDC_V5M_QUALITY_DEFAULT, &CDlgVelk5M_Vid1::OnClickedChkVidQuality),
       msg::CtlColor(&CDlgVelk5M_Vid1::OnCtlColor)});
  return &map;
}

void CDlgVelk5M_Vid1::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_V5M_QUALITY_EDIT, m_quality.m_edit);
  DDX_Control(pDX, IDC_V5M_QUALITY_SLIDER, m_quality.m_slider);
}

void CDlgVelk5M_Vid1::OnInitPage() {
  // The quality row is initialised before the other template texts are saved.
  m_quality.Init(this);
  GetDlgItem(IDC_V5M_AUDIO_LOW)->GetWindowText(m_strLowCaption);
  // The speed-up text is kept as a template and the label starts empty.
  GetDlgItem(IDC_V5M_SPEEDUP)->GetWindowText(m_strSpeedupTemplate);
  GetDlgItem(IDC_V5M_SPEEDUP)->SetWindowText(L"");
  ShowControl(IDC_V5M_WARNING, false);  // nothing on this camera shows it
}

void CDlgVelk5M_Vid1::OnFontsSet() {
  ShowThinSpaces(::GetDlgItem(m_hWnd, IDC_V5M_RES_1440));
  // Both follow the fonts just set: the caption text and the mark's place after the stabiliser
  // caption.
  PlaceWarningMark(this, GetDlgItem(IDC_V5M_STAB_CAPTION), GetDlgItem(IDC_V5M_WARNING));
}

void CDlgVelk5M_Vid1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // The scroll bar's handle, or null, goes to the quality row to refresh its display.
  m_quality.ShowScrollValues(pScrollBar ? pScrollBar->m_hWnd : nullptr);
  CVelkPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

// The speed-up label is in the model's colour, as the captions are.
HBRUSH CDlgVelk5M_Vid1::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The base's brush is kept; only the speed-up label's text colour changes, and only when a model
  // colour is set.
  HBRUSH hbr = CSettingsPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (m_pModelColor && pWnd && pWnd->m_hWnd == ::GetDlgItem(m_hWnd, IDC_V5M_SPEEDUP)) pDC->SetTextColor(*m_pModelColor);
  return hbr;
}

LRESULT CDlgVelk5M_Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // The low-audio caption and the medium and high buttons are restored on every focus.
  GetDlgItem(IDC_V5M_AUDIO_LOW)->SetWindowText(m_strLowCaption);
  GetDlgItem(IDC_V5M_AUDIO_LOW)->Invalidate();
  ShowControl(IDC_V5M_AUDIO_MEDIUM, true);
  ShowControl(IDC_V5M_AUDIO_HIGH, true);
  // A wParam above 1 skips the base's focus handling and returns 0.
  if (wParam > 1) return 0;
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
