/*
 * Runs a video settings page whose bit-rate row pairs a slider at positions 0 to 31 with a
 * two-digit edit that holds the position plus one, and adds hover help for its captions.
 * OnInitPage sets the slider and edit rules once and trims both controls. The scroll, change and
 * kill-focus handlers then copy the value one way or the other. Each handler raises
 * m_bIgnoreVidQuality around its own write, so the notification that write causes returns early.
 * Derived pages reuse all of this through the protected constructor, with their own template,
 * tables and log name.
 */
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

#include <commctrl.h>

#include "platform/CScrollBar.h"
#include "res/pages_ids.h"
#include "controls/CMyEdit.h"
#include "controls/LocalFuncs.h"
#include "pages/frames/PageTools.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"

namespace {

constexpr int kSliderMax = 31;  // positions 0-31 stand for 1-32 Mbps
constexpr int kMinRate = 1;
constexpr int kMaxRate = 32;
// The rate shown when the edit is left empty, no saved text exists and the slider reports a
// position past kSliderMax.
constexpr int kEmptyFallback = 16;
constexpr int kShrink = 3;  // the edit and slider lose this much at top and bottom
// The version put in place of the "$" in the firmware note that FindHoverTip shows over a disabled
// clip choice.
const wchar_t kClipFirmware[] = L"v1.00.18";

// The clip-length choices that FindHoverTip checks after the base table finds nothing.
const int kClipChoicesNeedingFirmware[] = {IDC_P2_CLIP_30S, IDC_P2_CLIP_1M};

// This page's own table: the caption ids and, for each caption, one or two help string ids.
SettingsPageConfig Config() {
  return Pirl2VideoPageConfig(
      {IDC_P2_AUDIO_CAPTION, IDC_P2_VIDSTAMP_CAPTION, IDC_P2_CODEC_CAPTION, IDC_P2_LOOP_CAPTION, IDC_P2_QUALITY_CAPTION,
       IDC_P2_CLIP_CAPTION, IDC_P2_RES_CAPTION, IDC_P2_FPS_CAPTION, IDC_P2_TL_CAPTION, IDC_P2_FILETYPE_CAPTION},
      {
          {IDC_P2_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
          {IDC_P2_VIDSTAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
          {IDC_P2_CODEC_CAPTION, IDS_HELP_CODEC},
          {IDC_P2_LOOP_CAPTION, IDS_O2_HELP_LOOP},
          {IDC_P2_QUALITY_CAPTION, IDS_O2_HELP_DATA_RATE, IDS_HELP_BITRATE_RANGE},
          {IDC_P2_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_SEAMLESS},
          {IDC_P2_RES_CAPTION, IDS_HELP_RESOLUTION, IDS_HELP_RES_DISABLES_FPS},
          {IDC_P2_FPS_CAPTION, IDS_HELP_FRAME_RATE, IDS_V5M_HELP_FPS_LIMITS},
          {IDC_P2_TL_CAPTION, IDS_HELP_VIDEO_TL_2035},
          {IDC_P2_FILETYPE_CAPTION, IDS_HELP_FILE_TYPE_MOV},
      });
}

// Reads the leading decimal digits of the text, so "12abc" gives 12. Text without leading digits,
// such as "" or "x", gives 0, which the callers treat as no number.
int NumberOf(const CString& s) { return static_cast<int>(wcstol(s, nullptr, 10)); }
// True only for 1 to 32, the rates the edit accepts.
bool IsRate(int n) { return n >= kMinRate && n <= kMaxRate; }

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

}  // namespace

// Shared by this page and the derived video pages. The caption and hover vectors are moved in, so
// the caller's copies are consumed.
SettingsPageConfig Pirl2VideoPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover) {
  return Pirl2PageConfig(kPageFontsVideo, 2, std::move(captions), std::move(hover));
}

// The default page logs under the default value of m_pszLogName.
CDlgPirl2FrameVid1::CDlgPirl2FrameVid1(const PageContext& ctx) : CTrackedPage(ctx, IDD_PIRL2_VIDEO, Config()) {}

CDlgPirl2FrameVid1::CDlgPirl2FrameVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                       const wchar_t* pszLogName)
    : CTrackedPage(ctx, nIdTemplate, std::move(config)), m_pszLogName(pszLogName) {}

// Adds these handlers on top of the base map. The HScroll entry catches every horizontal scroll on
// the page, and ShowScrollValues then filters for the slider.
const MessageMap* CDlgPirl2FrameVid1::GetMessageMap() const {
  static const MessageMap kMap(
      CTrackedPage::GetMessageMap(),
      {
          msg::HScroll(&CDlgPirl2FrameVid1::OnHScroll),
          msg::Control(EN_KILLFOCUS, IDC_P2_QUALITY_EDIT, &CDlgPirl2FrameVid1::OnKillfocusEditVidQuality),
          msg::Control(BN_CLICKED, IDC_P2_QUALITY_DEFAULT, &CDlgPirl2FrameVid1::OnClickedChkVidQuality),
          msg::Control(EN_CHANGE, IDC_P2_QUALITY_EDIT, &CDlgPirl2FrameVid1::OnChangeEditVidQuality),
      });
  return &kMap;
}

// Writes nothing until the main dialog and its window exist. Each line reads "<log name>::<what>".
void CDlgPirl2FrameVid1::Log(const wchar_t* pszWhat) const {
  if (!m_pMainDlg || !m_pMainDlg->m_hWnd) return;
  CString s;
  s.Format(L"%s::%s", m_pszLogName, pszWhat);
  msg::WriteLog(m_pMainDlg->m_hWnd, s);
}

int CDlgPirl2FrameVid1::SliderPos() const {
  // Returns the slider's current position, 0 to kSliderMax once SetQualityRange has run.
  return static_cast<int>(::SendDlgItemMessageW(m_hWnd, IDC_P2_QUALITY_SLIDER, TBM_GETPOS, 0, 0));
}

void CDlgPirl2FrameVid1::SetSliderPos(int nPos) {
  ::SendDlgItemMessageW(m_hWnd, IDC_P2_QUALITY_SLIDER, TBM_SETPOS, TRUE, nPos);
}

// Sends the font again before the text, so the edit uses the page font, or the system font when
// m_pFont is null.
void CDlgPirl2FrameVid1::SetEditText(const CString& strText) {
  HWND hEdit = ::GetDlgItem(m_hWnd, IDC_P2_QUALITY_EDIT);
  ::SendMessageW(hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(m_pFont ? m_pFont->GetSafeHandle() : nullptr), TRUE);
  ::SetWindowTextW(hEdit, strText);
}

// Sets the range first, then shortens the edit and the slider by kShrink at top and bottom in
// client coordinates. For example, a control 24 pixels high at top 100 becomes 18 high at top 103.
void CDlgPirl2FrameVid1::OnInitPage() {
  SetQualityRange();
  for (int nId : {IDC_P2_QUALITY_EDIT, IDC_P2_QUALITY_SLIDER}) {
    HWND h = ::GetDlgItem(m_hWnd, nId);
    RECT rc;
    ::GetWindowRect(h, &rc);
    ScreenToClient(&rc);
    ::MoveWindow(h, rc.left, rc.top + kShrink, rc.right - rc.left, rc.bottom - rc.top - 2 * kShrink, TRUE);
  }
}

// Returns at once when the slider already spans 0 to kSliderMax, so a second call leaves the
// slider where it is. Otherwise it sets the range, puts the slider at position 1 (rate 2) and adds
// a tick at each position. It then sets the edit's fields for two decimal digits with no sign, hex
// or leading zero, bounded by kMinRate and kMaxRate.
void CDlgPirl2FrameVid1::SetQualityRange() {
  HWND hSlider = ::GetDlgItem(m_hWnd, IDC_P2_QUALITY_SLIDER);
  const LRESULT nMin = ::SendMessageW(hSlider, TBM_GETRANGEMIN, 0, 0);
  const LRESULT nMax = ::SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0);
  if (nMin == 0 && nMax == kSliderMax) return;
  ::SendMessageW(hSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, kSliderMax));
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 1);
  ::SendMessageW(hSlider, TBM_SETTICFREQ, 1, 0);
  if (CMyEdit* pEdit = Edit(IDC_P2_QUALITY_EDIT)) {
    pEdit->m_bDecimal = 1;
    pEdit->m_bAllowSign = 0;
    pEdit->m_bHex = 0;
    pEdit->m_bLeadingZero = 0;
    pEdit->m_nMaxLength = 2;
    pEdit->m_nMinValue = kMinRate;
    pEdit->m_nMaxValue = kMaxRate;
  }
}

// A checked box disables both the slider and the edit and makes the edit read-only. An unchecked
// box enables both and clears read-only. The log line shows which branch ran.
void CDlgPirl2FrameVid1::EnableDisable() {
  const BOOL bDefault = IsChecked(IDC_P2_QUALITY_DEFAULT);
  Log(bDefault ? L"EnableDisable() #1" : L"EnableDisable() #2");
  EnableIds({IDC_P2_QUALITY_SLIDER, IDC_P2_QUALITY_EDIT}, !bDefault);
  ::SendDlgItemMessageW(m_hWnd, IDC_P2_QUALITY_EDIT, EM_SETREADONLY, bDefault, 0);
}

// Writes the slider position plus one into the edit, so position 15 shows "16". A bar other than
// the slider returns without writing, and a null bar skips that check. The flag is held across the
// write so that OnChangeEditVidQuality, reached through the edit's change notification, does not
// move the slider back.
void CDlgPirl2FrameVid1::ShowScrollValues(CWnd* pBar) {
  CString s;
  s.Format(L"ShowScrollValues() -> m_bIgnoreVidQuality = %d", m_bIgnoreVidQuality);
  Log(s);
  if (pBar && pBar->m_hWnd != ::GetDlgItem(m_hWnd, IDC_P2_QUALITY_SLIDER)) {
    Log(L"ShowScrollValues() -> exit");
    return;
  }
  // Returns while another handler is already writing, which keeps the two controls from echoing
  // each other.
  if (m_bIgnoreVidQuality) return;
  Log(L"ShowScrollValues() -> SetWindowTextW()");
  m_bIgnoreVidQuality = TRUE;
  SetEditText(Number(SliderPos() + 1));
  m_bIgnoreVidQuality = FALSE;
  Log(L"ShowScrollValues() -> exit");
}

// Updates the edit first, then Default() passes the scroll on to the default handling.
void CDlgPirl2FrameVid1::OnHScroll(UINT, UINT, CScrollBar* pBar) {
  ShowScrollValues(pBar);
  Default();
}

// The box's new state decides whether the bit-rate controls are locked.
void CDlgPirl2FrameVid1::OnClickedChkVidQuality() {
  Log(L"OnClickedChkVidQuality()");
  EnableDisable();
}

// Typed text moves the slider, so "20" puts it at position 19. Text with no number, or 0, leaves
// the slider where it is. The state of the Default box is also reapplied on every change. While
// the flag is set, ShowScrollValues and nested calls of this handler return early.
void CDlgPirl2FrameVid1::OnChangeEditVidQuality() {
  Log(L"OnChangeEditVidQuality() #1");
  if (m_bIgnoreVidQuality) return;
  Log(L"OnChangeEditVidQuality() #2");
  m_bIgnoreVidQuality = TRUE;
  EnableDisable();
  const int n = NumberOf(ItemText(IDC_P2_QUALITY_EDIT));
  if (n > 0) SetSliderPos(n - 1);
  m_bIgnoreVidQuality = FALSE;
  Log(L"OnChangeEditVidQuality() -> exit");
}

// Valid rates return at once. Otherwise the edit gets the saved text if that is a valid rate, and
// the slider's rate if it is not. Empty saved text uses the slider, or kEmptyFallback past the
// slider's range. For example, "40" with saved "12" restores "12" and moves the slider to 11. With
// saved "0" and the slider at 7, the edit shows "8".
void CDlgPirl2FrameVid1::OnKillfocusEditVidQuality() {
  if (m_bIgnoreVidQuality || IsRate(NumberOf(ItemText(IDC_P2_QUALITY_EDIT)))) return;
  m_bIgnoreVidQuality = TRUE;
  CString strText;
  HWND hEdit = ::GetDlgItem(m_hWnd, IDC_P2_QUALITY_EDIT);
  // The edit answers with a pointer to its saved text. A null answer leaves strText empty, and the
  // text is copied before use.
  if (auto* pSaved = reinterpret_cast<const CString*>(::SendMessageW(hEdit, WM_TRACK_CHANGES, TRACK_GET_SAVED_TEXT, 0)))
    strText = *pSaved;
  const int nPos = SliderPos();
  if (strText.IsEmpty()) {
    strText = Number(nPos > kSliderMax ? kEmptyFallback : nPos + 1);
  } else if (!IsRate(NumberOf(strText))) {
    strText = Number(nPos + 1);
  }
  SetEditText(strText);
  // The slider follows the text that was finally written.
  if (NumberOf(strText) > 0) SetSliderPos(NumberOf(strText) - 1);
  m_bIgnoreVidQuality = FALSE;
}

// Compares the raw lfHeight of the applied font with m_lfPage. Only a greater value rewrites the
// edit from the slider.
void CDlgPirl2FrameVid1::OnFontsSet() {
  LOGFONTW lf = {};
  // The slider's value is written again only after the captions were raised for a small font.
  if (m_pFont && m_pFont->GetLogFont(&lf) && lf.lfHeight > m_lfPage.lfHeight) ShowScrollValues(nullptr);
}

// Tries the base table first. Otherwise, a hit over the text of either clip choice ends the search
// with TRUE. An enabled choice leaves strText untouched, and a disabled one gets the firmware note
// with "$" replaced by kClipFirmware. Returns FALSE when nothing is hit.
BOOL CDlgPirl2FrameVid1::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  if (CTrackedPage::FindHoverTip(ptScreen, rcHit, strText)) return TRUE;
  for (int nId : kClipChoicesNeedingFirmware) {
    CWnd* pChoice = GetDlgItem(nId);
    if (!pChoice || !IsCursorOverText(pChoice, &ptScreen, &rcHit, TRUE)) continue;
    // The note explains why the choice is locked; an enabled choice needs none.
    if (!pChoice->IsWindowEnabled()) {
      strText = pages::LoadText(IDS_HELP_NEEDS_FIRMWARE_VERSION);
      strText.Replace(L"$", kClipFirmware);
    }
    return TRUE;
  }
  return FALSE;
}
