/*
 * Runs the advanced image page. Sharpness, exposure, saturation and contrast each have a slider
 * with three clickable stops, a spin-buddied edit and a value label; colour has an eight-stop
 * slider, and white balance an eight- or nine-stop slider with red, green and blue gain edits.
 * Every slider move goes through ShowScrollValues, which bolds the matching stop, writes the label
 * and spin and, for white balance, loads and enables the gains. Edited gains are kept per stop in
 * m_aWBGains and compared with the camera table, and green markers flag stops 5 to 8 that differ.
 * SetRangesByFirmware sets the exposure range and the stop count, and hover tips are recomputed on
 * every mouse move.
 */
#include "pages/orvian/CDlgFrame4.h"

#include <algorithm>

#include "pages_ids.h"
#include "platform/CDC.h"
#include "platform/CFont.h"
#include "controls/CMyEdit.h"
#include "pages/frames/DigitsToInt.h"
#include "pages/frames/PageTools.h"

namespace {

// One value row: its slider, three stop labels with the slider positions they stand for, and the
// edit, spin and label that show the value.
struct ValueGroup {
  int nSlider;
  int aStops[3];
  int aStopPos[3];
  int nEdit, nSpin, nLabel;
};

// In the order the page brings them up to date.
const ValueGroup kValueGroups[] = {
    {IDC_SHARP_SLIDER,
     {IDC_SHARP_STOP_MIN, IDC_SHARP_STOP_NORMAL, IDC_SHARP_STOP_MAX},
     {-128, 0, 128},
     IDC_SHARP_EDIT,
     IDC_SHARP_SPIN,
     IDC_SHARP_VALUE},
    {IDC_EXPO_SLIDER,
     {IDC_EXPO_STOP_DARK, IDC_EXPO_STOP_NORMAL, IDC_EXPO_STOP_LIGHT},
     {-128, 0, 128},
     IDC_EXPO_EDIT,
     IDC_EXPO_SPIN,
     IDC_EXPO_VALUE},
    {IDC_SATUR_SLIDER,
     {IDC_SATUR_STOP_LOW, IDC_SATUR_STOP_NORMAL, IDC_SATUR_STOP_HIGH},
     {-128, 0, 128},
     IDC_SATUR_EDIT,
     IDC_SATUR_SPIN,
     IDC_SATUR_VALUE},
    {IDC_CONTRAST_SLIDER,
     {IDC_CONTRAST_STOP_LOW, IDC_CONTRAST_STOP_NORMAL, IDC_CONTRAST_STOP_HIGH},
     {-128, 0, 128},
     IDC_CONTRAST_EDIT,
     IDC_CONTRAST_SPIN,
     IDC_CONTRAST_VALUE},
};

// The index of a colour stop is its slider position, 0 to 7.
const int kColorStops[] = {IDC_COLOR_STOP_MONO,   IDC_COLOR_STOP_SEPIA, IDC_COLOR_STOP_COOLER, IDC_COLOR_STOP_COOL,
                           IDC_COLOR_STOP_NORMAL, IDC_COLOR_STOP_WARM,  IDC_COLOR_STOP_WARMER, IDC_COLOR_STOP_VIVID};
// The index of a white-balance stop is its slider position; stop 8 shows only on nine-stop
// firmware.
const int kWBStops[] = {IDC_WB_STOP_0, IDC_WB_STOP_1, IDC_WB_STOP_2, IDC_WB_STOP_3, IDC_WB_STOP_4,
                        IDC_WB_STOP_5, IDC_WB_STOP_6, IDC_WB_STOP_7, IDC_WB_STOP_8};
// Captions of stops 1 to 7 for firmware 1000 to 1010.
const wchar_t* const kOldWBCaptions[] = {L"Daylight", L"Cloudy", L"Tungsten",   L"Fluorescent",
                                         L"Snow",     L"Sunny",  L"Candlelight"};
// These captions take the title font and, in OnCtlColor, the model colour.
const int kCaptions[] = {IDC_SHARP_CAPTION,    IDC_EXPO_CAPTION,  IDC_WB_CAPTION,
                         IDC_CONTRAST_CAPTION, IDC_SATUR_CAPTION, IDC_COLOR_CAPTION};
const int kRangeLabels[] = {IDC_SHARP_RANGE, IDC_EXPO_RANGE, IDC_CONTRAST_RANGE, IDC_SATUR_RANGE, IDC_GAIN_RANGE};

// pGain selects r, g or b, so one loop reads or writes all three fields of a WBGainEntry.
struct GainRow {
  int nCaption, nEdit, nSpin, nLabel;
  int WBGainEntry::*pGain;
};
const GainRow kGainRows[] = {
    {IDC_GAIN_RED_CAPTION, IDC_GAIN_RED_EDIT, IDC_GAIN_RED_SPIN, IDC_GAIN_RED_VALUE, &WBGainEntry::r},
    {IDC_GAIN_GREEN_CAPTION, IDC_GAIN_GREEN_EDIT, IDC_GAIN_GREEN_SPIN, IDC_GAIN_GREEN_VALUE, &WBGainEntry::g},
    {IDC_GAIN_BLUE_CAPTION, IDC_GAIN_BLUE_EDIT, IDC_GAIN_BLUE_SPIN, IDC_GAIN_BLUE_VALUE, &WBGainEntry::b},
};

// Marker i belongs to stop kMarkerStops[i]; ShowWBGains reaches it as m_staticMarker[stop - 5].
constexpr int kMarkerStops[] = {5, 6, 7, 8};
// Gains outside 100 to 999 turn red and are restored when the edit loses focus.
constexpr int kGainMin = 100;
constexpr int kGainMax = 999;
constexpr COLORREF kMarkerColor = RGB(0, 128, 0);
constexpr COLORREF kBadGainColor = RGB(255, 0, 0);

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo | kPageFontRange;
  c.nHoverTimerId = 3;
  c.nHitTest = kCaptionLowered;
  c.bNeedsSetting = false;
  c.bTestOnEveryMove = true;
  // The captions keep their place on a small font: they are set here, not as group captions.
  for (int nId : kCaptions) c.arrFonts.push_back({nId, kPageFontTitle});
  // Range labels take the range font.
  for (int nId : kRangeLabels) c.arrFonts.push_back({nId, kPageFontRange});
  return c;
}

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// Only the three gains are compared; the enabled field is ignored.
bool SameGains(const WBGainEntry& a, const WBGainEntry& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Nine white-balance stops on 1000 to 1010; the small exposure range on 1000 to 1012.
bool IsNineStopFirmware(LONGLONG fw) { return fw >= 1000 && fw <= 1010; }
bool IsSmallExposureFirmware(LONGLONG fw) { return fw >= 1000 && fw <= 1012; }

}  // namespace

CDlgFrame4::CDlgFrame4(const PageContext& ctx) : CTrackedPage(ctx, IDD_ORVIAN_ADVANCED, Config()) {
  for (WBGainEntry& e : m_aWBGains) e = {255, 255, 255, 0};
}

const MessageMap* CDlgFrame4::GetMessageMap() const {
  static const MessageMap map(
      CTrackedPage::GetMessageMap(),
      {
          msg::MouseMove(&CDlgFrame4::OnMouseMove),
          msg::HScroll(&CDlgFrame4::OnScroll),
          msg::VScroll(&CDlgFrame4::OnVScroll),
          msg::ShowWindow(&CDlgFrame4::OnShowWindow),
          msg::CtlColor(&CDlgFrame4::OnCtlColor),
          // Every label and edit of the page lies in these id spans; the handlers look the id up.
          msg::ControlRange(STN_CLICKED, IDC_EXPO_VALUE, IDC_SHARP_STOP_MAX, &CDlgFrame4::OnLabelClicked),
          msg::ControlRange(EN_CHANGE, IDC_EXPO_EDIT, IDC_GAIN_GREEN_EDIT, &CDlgFrame4::OnEditChange),
          msg::ControlRange(EN_KILLFOCUS, IDC_GAIN_RED_EDIT, IDC_GAIN_GREEN_EDIT, &CDlgFrame4::OnGainKillFocus),
      });
  return &map;
}

int CDlgFrame4::SliderPos(int nSlider) const {
  return static_cast<int>(::SendMessageW(::GetDlgItem(m_hWnd, nSlider), TBM_GETPOS, 0, 0));
}

void CDlgFrame4::SetSliderPos(int nSlider, int nPos) {
  ::SendMessageW(::GetDlgItem(m_hWnd, nSlider), TBM_SETPOS, TRUE, nPos);
}

int CDlgFrame4::SpinPos(int nSpin) const {
  return static_cast<int>(::SendMessageW(::GetDlgItem(m_hWnd, nSpin), UDM_GETPOS32, 0, 0));
}

void CDlgFrame4::SetSpinPos(int nSpin, int nPos) { ::SendMessageW(::GetDlgItem(m_hWnd, nSpin), UDM_SETPOS32, 0, nPos); }

namespace {

// Both ends are set without a redraw, ticks are set one per position, and one invalidate repaints
// the slider.
void SetRange(HWND hSlider, int nMin, int nMax) {
  ::SendMessageW(hSlider, TBM_SETRANGEMIN, FALSE, nMin);
  ::SendMessageW(hSlider, TBM_SETRANGEMAX, FALSE, nMax);
  ::SendMessageW(hSlider, TBM_SETTICFREQ, 1, 0);
  ::InvalidateRect(hSlider, nullptr, TRUE);
}

// Example: 3 digits, limit 128, signed gives -128 to 128 with a sign allowed; unsigned gains get 0
// to 999, and their spins hold 100 to 999. A null edit is skipped.
void SetUpValueEdit(CMyEdit* p, int nDigits, int nLimit, bool bSigned) {
  if (!p) return;
  p->m_bDecimal = 1;
  p->m_bAllowSign = bSigned ? 1 : 0;
  p->m_bLeadingZero = bSigned ? 1 : 0;
  p->m_nMaxLength = nDigits;
  p->m_nMinValue = bSigned ? -nLimit : 0;
  p->m_nMaxValue = nLimit;
}

}  // namespace

void CDlgFrame4::OnInitPage() {
  // The two pattern controls stay hidden; SetRangesByFirmware reads only their heights.
  ShowIds({IDC_WB_PATTERN8, IDC_WB_PATTERN9}, SW_HIDE);
  HWND hAuto = ::GetDlgItem(m_hWnd, IDC_WB_STOP_0);
  // Markers copy the style of stop 0 without WS_VISIBLE; they are created empty and transparent
  // with id 0xFFFF, and PlaceMarker sizes them later.
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrW(hAuto, GWL_STYLE)) & ~WS_VISIBLE;
  for (CMyStatic& marker : m_staticMarker) {
    marker.CreateEx(WS_EX_TRANSPARENT, L"STATIC", L"*", dwStyle, 0, 0, 0, 0, m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(0xFFFF)));
    marker.ShowWindow(SW_HIDE);
  }
  // The dialog's captions of all nine stops are kept, so newer firmware can restore them after the
  // old captions were shown.
  for (int i = 0; i < 9; ++i) m_strWBCaption[i] = ItemText(kWBStops[i]);
  // Each range label moves 4 down and gets 2 shorter, once: a label from y 20 to 34 becomes 24 to
  // 36.
  for (int nId : kRangeLabels) {
    RECT rc;
    ::GetWindowRect(::GetDlgItem(m_hWnd, nId), &rc);
    ScreenToClient(&rc);
    ::MoveWindow(::GetDlgItem(m_hWnd, nId), rc.left, rc.top + 4, rc.right - rc.left, rc.bottom - rc.top - 2, FALSE);
  }
  for (const ValueGroup& g : kValueGroups) SetDlgItemText(g.nLabel, L"");
  for (const GainRow& r : kGainRows) SetDlgItemText(r.nLabel, L"");
  for (const ValueGroup& g : kValueGroups) {
    SetRange(::GetDlgItem(m_hWnd, g.nSlider), -128, 128);
    SetSliderPos(g.nSlider, 0);
    // Spin and edit cover -128 to 128 like the slider; exposure is narrowed later by firmware.
    HWND hSpin = ::GetDlgItem(m_hWnd, g.nSpin);
    ::SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, g.nEdit)), 0);
    ::SendMessageW(hSpin, UDM_SETBASE, 10, 0);
    ::SendMessageW(hSpin, UDM_SETRANGE32, static_cast<WPARAM>(-128), 128);
    SetUpValueEdit(Edit(g.nEdit), 3, 128, true);
  }
  // White balance starts at 0 to 8; SetRangesByFirmware may cut it to 0 to 7.
  SetRange(::GetDlgItem(m_hWnd, IDC_COLOR_SLIDER), 0, 7);
  SetRange(::GetDlgItem(m_hWnd, IDC_WB_SLIDER), 0, 8);
  SetSliderPos(IDC_COLOR_SLIDER, 0);
  SetSliderPos(IDC_WB_SLIDER, 0);
  // Gain spins hold 100 to 999 and their edits take up to three digits.
  for (const GainRow& r : kGainRows) {
    HWND hSpin = ::GetDlgItem(m_hWnd, r.nSpin);
    ::SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, r.nEdit)), 0);
    ::SendMessageW(hSpin, UDM_SETBASE, 10, 0);
    ::SendMessageW(hSpin, UDM_SETRANGE32, kGainMin, kGainMax);
    SetUpValueEdit(Edit(r.nEdit), 3, kGainMax, false);
  }
}

void CDlgFrame4::OnFontsSet() {
  // Order: values and bold stops in the new fonts, then ranges without forgetting the last stop,
  // then markers placed against the new text widths, then a full repaint.
  ShowScrollValues(nullptr);
  SetRangesByFirmware(FALSE);
  for (size_t i = 0; i < m_staticMarker.size(); ++i) PlaceMarker(kWBStops[kMarkerStops[i]], m_staticMarker[i]);
  Invalidate(TRUE);
}

void CDlgFrame4::SetRangesByFirmware(BOOL bResetLastWB) {
  if (!m_hWnd) return;
  // -1 matches no stop, so LoadStopGains reloads the edits at the next white-balance update.
  if (bResetLastWB) m_nLastWB = -1;
  // All markers hide here; ShowWBGains at the end shows those still needed.
  for (CMyStatic& marker : m_staticMarker) marker.ShowWindow(SW_HIDE);
  const LONGLONG fw = Firmware();

  // Exposure: -9..9 on firmware 1.00 to 1.12, else -128..128; the value stays.
  const bool bSmall = IsSmallExposureFirmware(fw);
  const int nLimit = bSmall ? 9 : 128;
  CString strRange = ItemText(IDC_EXPO_RANGE);
  if (bSmall) {
    // Example: "-128 to 128" becomes "-9 to 9" on firmware 1005.
    strRange.Replace(L"128", L"9");
  } else if (strRange.Find(L"128") < 0) {
    // Text that still shows the small range, "-9 to 9", becomes "-128 to 128" again on newer
    // firmware.
    strRange.Replace(L"9", L"128");
  }
  SetDlgItemText(IDC_EXPO_RANGE, strRange);
  // The exposure value is read from the spin before the ranges change and is put back on the
  // slider after them; the slider holds it within its new range.
  const int nExposure = SpinPos(IDC_EXPO_SPIN);
  SetRange(::GetDlgItem(m_hWnd, IDC_EXPO_SLIDER), -nLimit, nLimit);
  ::SendMessageW(::GetDlgItem(m_hWnd, IDC_EXPO_SPIN), UDM_SETRANGE32, static_cast<WPARAM>(-nLimit), nLimit);
  SetUpValueEdit(Edit(IDC_EXPO_EDIT), bSmall ? 1 : 3, nLimit, true);
  SetSliderPos(IDC_EXPO_SLIDER, nExposure);

  // White balance: nine stops with their own captions on firmware 1.00 to 1.10.
  const bool bNine = IsNineStopFirmware(fw);
  // The slider keeps its left, top and width but takes the height of the nine- or eight-stop
  // pattern.
  RECT rcSlider, rcPattern;
  HWND hSlider = ::GetDlgItem(m_hWnd, IDC_WB_SLIDER);
  ::GetWindowRect(hSlider, &rcSlider);
  ::GetWindowRect(::GetDlgItem(m_hWnd, bNine ? IDC_WB_PATTERN9 : IDC_WB_PATTERN8), &rcPattern);
  ScreenToClient(&rcSlider);
  ::MoveWindow(hSlider, rcSlider.left, rcSlider.top, rcSlider.right - rcSlider.left, rcPattern.bottom - rcPattern.top,
               TRUE);
  ShowIds({IDC_WB_STOP_8}, bNine ? SW_SHOW : SW_HIDE);
  const int nTop = bNine ? 8 : 7;
  // Example: position 8 on eight-stop firmware becomes 7.
  const int nPos = std::min(SliderPos(IDC_WB_SLIDER), nTop);
  SetRange(hSlider, 0, nTop);
  SetSliderPos(IDC_WB_SLIDER, nPos);
  // Stops 1 to 7 show the old names on nine-stop firmware, else the captions kept in OnInitPage.
  for (int i = 1; i <= 7; ++i)
    SetDlgItemText(kWBStops[i], bNine ? kOldWBCaptions[i - 1] : m_strWBCaption[i].GetString());
  ShowWBGains(SliderPos(IDC_WB_SLIDER));
}

void CDlgFrame4::ShowScrollValues(HWND hChanged) {
  if (!m_hWnd) return;
  // The stop at index nBold gets the bold font and the others the normal one; -1 leaves none bold.
  auto bold = [this](const int* pIds, size_t n, int nBold) {
    for (size_t i = 0; i < n; ++i) {
      CFont* pFont = static_cast<int>(i) == nBold ? m_pFontBold : m_pFont;
      if (pFont)
        ::SendMessageW(::GetDlgItem(m_hWnd, pIds[i]), WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()),
                       TRUE);
    }
  };
  for (const ValueGroup& g : kValueGroups) {
    // With no changed slider every group updates; otherwise only the group whose slider moved.
    if (hChanged && hChanged != ::GetDlgItem(m_hWnd, g.nSlider)) continue;
    const int nPos = SliderPos(g.nSlider);
    int nBold = -1;
    for (int i = 0; i < 3; ++i) {
      int nSlider = 0, nStopPos = 0;
      // A stop is bolded when its position equals the slider's: on small-exposure firmware, -9
      // matches "Dark" through FindStop.
      if (FindStop(g.aStops[i], nSlider, nStopPos) && nStopPos == nPos) nBold = i;
    }
    bold(g.aStops, 3, nBold);
    pages::SetTrackText(GetDlgItem(g.nLabel), Number(nPos));
    // The flag is held while the spin moves, so OnEditChange ignores the buddy edit's change and
    // does not move the slider back.
    m_bSettingSpin = TRUE;
    SetSpinPos(g.nSpin, nPos);
    m_bSettingSpin = FALSE;
  }
  if (!hChanged || hChanged == ::GetDlgItem(m_hWnd, IDC_COLOR_SLIDER))
    bold(kColorStops, std::size(kColorStops), SliderPos(IDC_COLOR_SLIDER));
  if (hChanged && hChanged != ::GetDlgItem(m_hWnd, IDC_WB_SLIDER)) return;

  const int nPos = SliderPos(IDC_WB_SLIDER);
  // LoadStopGains runs before m_nLastWB is updated, so it compares with the previous stop.
  LoadStopGains(nPos);
  m_nLastWB = nPos;
  bold(kWBStops, std::size(kWBStops), nPos);
  // Below firmware 1011 only stop 8 takes gains; from 1011 any stop whose camera entry has enabled
  // 1 does.
  const bool bLive = Firmware() < 1011 ? nPos == 8
                                       : (m_pCameraWBGains && nPos >= 0 && nPos < kWbGainTableSize &&
                                          m_pCameraWBGains[nPos].enabled == 1);
  for (const GainRow& r : kGainRows) {
    EnableIds({r.nCaption, r.nSpin, r.nEdit}, bLive);
    ShowIds({r.nLabel}, bLive ? SW_SHOW : SW_HIDE);
    SpinPos(r.nSpin);
  }
  if (m_pCameraWBGains && nPos >= 0 && nPos < kWbGainTableSize) {
    // A camera entry with enabled 0 shows its own gains; otherwise the page's stored gains show.
    // An edit is rewritten only when its text differs.
    const WBGainEntry& source = m_pCameraWBGains[nPos].enabled == 0 ? m_pCameraWBGains[nPos] : m_aWBGains[nPos];
    for (const GainRow& r : kGainRows)
      if (ItemText(r.nEdit) != Number(source.*r.pGain)) SetDlgItemText(r.nEdit, Number(source.*r.pGain));
  }
  for (size_t i = 0; i < m_staticMarker.size(); ++i) PlaceMarker(kWBStops[kMarkerStops[i]], m_staticMarker[i]);
}

void CDlgFrame4::LoadStopGains(int nPos) {
  // The edits are filled only on moving to another in-range stop whose stored entry has enabled 1.
  if (nPos == m_nLastWB || nPos < 0 || nPos >= kWbGainTableSize || m_aWBGains[nPos].enabled != 1) return;
  // The flag keeps StoreGainEdits from writing half-filled edits back into the table.
  m_bSettingGains = TRUE;
  for (const GainRow& r : kGainRows) SetDlgItemText(r.nEdit, Number(m_aWBGains[nPos].*r.pGain));
  m_bSettingGains = FALSE;
}

void CDlgFrame4::ShowWBGains(int nStop) {
  if (m_bFilling || Firmware() < 1000 || nStop < 0 || nStop >= kWbGainTableSize || !m_pCameraWBGains || !m_hWnd)
    return;
  // For an enabled stop, the gain labels take the camera gains as their saved text.
  if (m_pCameraWBGains[nStop].enabled == 1)
    for (const GainRow& r : kGainRows)
      pages::SetTrackSavedText(GetDlgItem(r.nLabel), Number(m_pCameraWBGains[nStop].*r.pGain));
  // Only stops 5 to 8 with enabled camera entries get markers. Example: stop 6 edited to 300 while
  // the camera holds 280, with the slider on 2: its star shows.
  for (int i = 5; i < kWbGainTableSize; ++i) {
    if (m_pCameraWBGains[i].enabled != 1 || i > 8) continue;
    const bool bVisible = !SameGains(m_aWBGains[i], m_pCameraWBGains[i]) && i != nStop;
    CMyStatic& marker = m_staticMarker[i - 5];
    PlaceMarker(kWBStops[i], marker);
    marker.ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
  }
}

// The marker sits right of the stop's text: left is the label's left plus the text width plus the
// width of "|", it is moved 4 down, and its width is that of "*" plus "_".
void CDlgFrame4::PlaceMarker(int nStopLabel, CMyStatic& marker) {
  if (!marker.m_hWnd) return;
  if (m_pFontBold) marker.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_pFontBold->GetSafeHandle()), FALSE);
  HWND hLabel = ::GetDlgItem(m_hWnd, nStopLabel);
  RECT rc;
  ::GetWindowRect(hLabel, &rc);
  // Widths are measured in the label's own font; the old font goes back into the DC before it is
  // released.
  HDC hdc = ::GetDC(hLabel);
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HFONT>(::SendMessageW(hLabel, WM_GETFONT, 0, 0)));
  auto width = [hdc](const CString& s) {
    SIZE sz = {};
    ::GetTextExtentPoint32W(hdc, s, s.GetLength(), &sz);
    return static_cast<int>(sz.cx);
  };
  rc.left += width(ItemText(nStopLabel)) + width(L"|");
  rc.top += 4;
  rc.bottom += 4;
  rc.right = rc.left + width(L"*") + width(L"_");
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(hLabel, hdc);
  ScreenToClient(&rc);
  marker.MoveWindow(&rc, TRUE);
}

void CDlgFrame4::StoreGainEdits() {
  // Nothing is stored while filling, while gains are loaded, or while the page is hidden.
  if (m_bFilling || m_bSettingGains || !IsWindowVisible()) return;
  const int nPos = SliderPos(IDC_WB_SLIDER);
  if (nPos < 0 || nPos >= kWbGainTableSize || m_aWBGains[nPos].enabled != 1) return;
  // Disabled edits are not stored, so a stop's gains change only through live rows.
  for (const GainRow& r : kGainRows)
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, r.nEdit)))
      m_aWBGains[nPos].*r.pGain = pages::IntOfText(ItemText(r.nEdit));
}

void CDlgFrame4::ReloadWBGains() {
  // Only enabled entries take the camera gains; their enabled flags stay as they are.
  if (m_pCameraWBGains)
    for (int i = 0; i < kWbGainTableSize; ++i)
      if (m_aWBGains[i].enabled == 1) {
        m_aWBGains[i].r = m_pCameraWBGains[i].r;
        m_aWBGains[i].g = m_pCameraWBGains[i].g;
        m_aWBGains[i].b = m_pCameraWBGains[i].b;
      }
  // Resetting the last stop makes the next update reload the edits from the refreshed table.
  SetRangesByFirmware(TRUE);
}

bool CDlgFrame4::FindStop(int nLabel, int& nSlider, int& nPos) const {
  for (const ValueGroup& g : kValueGroups)
    for (int i = 0; i < 3; ++i) {
      if (g.aStops[i] != nLabel) continue;
      nSlider = g.nSlider;
      nPos = g.aStopPos[i];
      // "Dark" and "Light" are the ends of the range the exposure slider has.
      if (g.nSlider == IDC_EXPO_SLIDER && i != 1) {
        HWND h = ::GetDlgItem(m_hWnd, g.nSlider);
        // Exposure's outer stops use the slider's current range ends, so the positions follow
        // firmware.
        nPos = static_cast<int>(::SendMessageW(h, i == 0 ? TBM_GETRANGEMIN : TBM_GETRANGEMAX, 0, 0));
      }
      return true;
    }
  // Colour and white-balance stops map index to position.
  for (size_t i = 0; i < std::size(kColorStops); ++i)
    if (kColorStops[i] == nLabel) {
      nSlider = IDC_COLOR_SLIDER;
      nPos = static_cast<int>(i);
      return true;
    }
  for (size_t i = 0; i < std::size(kWBStops); ++i)
    if (kWBStops[i] == nLabel) {
      nSlider = IDC_WB_SLIDER;
      nPos = static_cast<int>(i);
      return true;
    }
  return false;
}

void CDlgFrame4::OnScroll(UINT, UINT, CScrollBar* pScrollBar) {
  // With no scroll bar, every slider updates.
  ShowScrollValues(pScrollBar ? reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd : nullptr);
  Default();
}

void CDlgFrame4::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  HWND h = pScrollBar ? reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd : nullptr;
  // The vertical white-balance slider refreshes gain labels and markers before the common path.
  if (h && h == ::GetDlgItem(m_hWnd, IDC_WB_SLIDER)) ShowWBGains(SliderPos(IDC_WB_SLIDER));
  OnScroll(nSBCode, nPos, pScrollBar);
}

void CDlgFrame4::OnShowWindow(BOOL bShow, UINT) {
  Default();
  // The default runs first, so the values are updated on a shown page.
  if (bShow) ShowScrollValues(nullptr);
}

void CDlgFrame4::OnLabelClicked(UINT nId) {
  int nSlider = 0, nPos = 0;
  if (FindStop(static_cast<int>(nId), nSlider, nPos)) {
    // For a white-balance stop, the gains and markers follow the target position before the slider
    // moves there.
    if (nSlider == IDC_WB_SLIDER) ShowWBGains(nPos);
    CWnd* pSlider = GetDlgItem(nSlider);
    pSlider->SetFocus();
    m_pFocusCtrl = pSlider;
    SetSliderPos(nSlider, nPos);
    ShowScrollValues(nullptr);
    return;
  }
  const CString strText = ItemText(static_cast<int>(nId));
  // An empty label has nothing to restore; the hand shows only over labels with text.
  if (strText.IsEmpty()) return;
  for (const ValueGroup& g : kValueGroups)
    if (g.nLabel == static_cast<int>(nId)) {
      CWnd* pSlider = GetDlgItem(g.nSlider);
      pSlider->SetFocus();
      m_pFocusCtrl = pSlider;
      // The label's signed number moves the slider, which holds it within its range.
      SetSliderPos(g.nSlider, SignedDigitsToInt(strText));
      ShowScrollValues(nullptr);
      return;
    }
  for (const GainRow& r : kGainRows)
    if (r.nLabel == static_cast<int>(nId)) {
      // Setting the spin writes its buddy edit; the whole text is then selected for typing.
      SetSpinPos(r.nSpin, DigitsToInt(strText));
      CWnd* pEdit = GetDlgItem(r.nEdit);
      pEdit->SetFocus();
      m_pFocusCtrl = pEdit;
      pEdit->SendMessage(EM_SETSEL, 0, -1);
      pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
      return;
    }
}

void CDlgFrame4::OnEditChange(UINT nId) {
  for (const ValueGroup& g : kValueGroups)
    if (g.nEdit == static_cast<int>(nId)) {
      // Changes made by the page itself, or made before the edit wrapper exists, are ignored;
      // otherwise the slider follows the spin.
      if (m_bSettingSpin || !Edit(g.nEdit)) return;
      SetSliderPos(g.nSlider, SpinPos(g.nSpin));
      ShowScrollValues(nullptr);
      return;
    }
  for (const GainRow& r : kGainRows)
    if (r.nEdit == static_cast<int>(nId)) {
      // The gain label shows the spin value, the edits are stored for the current stop, and the
      // edit repaints so OnCtlColor recolours it.
      if (!::IsWindow(::GetDlgItem(m_hWnd, r.nSpin))) return;
      pages::SetTrackText(GetDlgItem(r.nLabel), Number(SpinPos(r.nSpin)));
      StoreGainEdits();
      ::InvalidateRect(::GetDlgItem(m_hWnd, r.nEdit), nullptr, TRUE);
      return;
    }
}

void CDlgFrame4::OnGainKillFocus(UINT nId) {
  // Only an out-of-range gain is replaced.
  if (!IsGainBad(static_cast<int>(nId))) return;
  for (const GainRow& r : kGainRows)
    if (r.nEdit == static_cast<int>(nId)) {
      CString strSaved;
      GetDlgItem(r.nLabel)->SendMessage(WM_TRACK_CHANGES, TRACK_GET_SAVED, reinterpret_cast<LPARAM>(&strSaved));
      CString strDigits;
      // The digits of the label's saved text alone go back: a saved "(280)" gives "280".
      for (int i = 0; i < strSaved.GetLength(); ++i)
        if (strSaved[i] >= L'0' && strSaved[i] <= L'9') strDigits += strSaved[i];
      SetDlgItemText(r.nEdit, strDigits);
    }
}

bool CDlgFrame4::IsGainBad(int nEdit) const {
  const int n = pages::IntOfText(ItemText(nEdit));
  // Example: 99 and 1000 are bad, 100 and 999 are good.
  return n < kGainMin || n > kGainMax;
}

HBRUSH CDlgFrame4::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The base brush is kept; only text colours change.
  HBRUSH hbr = CTrackedPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!m_pModelColor || !pWnd) return hbr;
  const int nId = ::GetDlgCtrlID(pWnd->m_hWnd);
  if (std::find(std::begin(kCaptions), std::end(kCaptions), nId) != std::end(kCaptions))
    pDC->SetTextColor(*m_pModelColor);
  // Captions take the model colour and markers green; a bad gain turns its edit red, and
  // repainting the edit also repaints its caption, which turns red too.
  for (const CMyStatic& marker : m_staticMarker)
    if (marker.m_hWnd == pWnd->m_hWnd) pDC->SetTextColor(kMarkerColor);
  for (const GainRow& r : kGainRows) {
    if (nId == r.nEdit) {
      if (IsGainBad(r.nEdit)) pDC->SetTextColor(kBadGainColor);
      ::InvalidateRect(::GetDlgItem(m_hWnd, r.nCaption), nullptr, TRUE);
    } else if (nId == r.nCaption && IsGainBad(r.nEdit)) {
      pDC->SetTextColor(kBadGainColor);
    }
  }
  return hbr;
}

// Message and point are kept before the base call. A right-click on a visible stop 1 to 8 writes
// gains into the edits: on the current stop the camera gains, elsewhere the camera preset (enabled
// 0) or the page's stored gains.
BOOL CDlgFrame4::PreTranslateMessage(MSG* pMsg) {
  const UINT nMessage = pMsg->message;
  const POINT pt = pMsg->pt;
  const BOOL bResult = CTrackedPage::PreTranslateMessage(pMsg);
  if (nMessage != WM_RBUTTONDOWN && nMessage != WM_RBUTTONUP) return bResult;
  const int nCur = SliderPos(IDC_WB_SLIDER);
  int nHit = 0;
  // The first visible stop under the cursor wins; a hidden stop 8 is skipped.
  for (int i = 1; i <= 8 && !nHit; ++i) {
    RECT rc;
    if (::IsWindowVisible(::GetDlgItem(m_hWnd, kWBStops[i])) &&
        IsCursorOverCaption(GetDlgItem(kWBStops[i]), pt, &rc, kCaptionLowered))
      nHit = i;
  }
  if (!nHit || nCur < 0 || nCur >= kWbGainTableSize || !m_pCameraWBGains) return bResult;
  const WBGainEntry& camera = m_pCameraWBGains[nHit];
  // Right-clicking the current stop while its gains equal the camera's does nothing.
  if (nHit == nCur && SameGains(m_aWBGains[nHit], camera)) return bResult;
  const WBGainEntry& source = (nHit == nCur || camera.enabled == 0) ? camera : m_aWBGains[nHit];
  // The values are copied first, because each edit write runs OnEditChange and StoreGainEdits for
  // the current stop.
  const WBGainEntry copy = source;
  for (const GainRow& r : kGainRows) SetDlgItemText(r.nEdit, Number(copy.*r.pGain));
  // Reverting the current stop hides the tip that offered the revert.
  if (nHit == nCur) HideTip();
  return bResult;
}

// Sets the cursor, then finds a tip: the icon's help ignores the tip setting, while the
// white-balance stops and lock boxes need it.
BOOL CDlgFrame4::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  // The hand over what takes a click: value labels with a text and the information icon.
  RECT rcIcon;
  ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_ADV_INFO), &rcIcon);
  bool bHand = ::PtInRect(&rcIcon, ptScreen) != FALSE;
  // Value labels take the hand only when they hold text, as in OnLabelClicked.
  for (int nLabel : {IDC_SHARP_VALUE, IDC_EXPO_VALUE, IDC_CONTRAST_VALUE, IDC_SATUR_VALUE, IDC_GAIN_RED_VALUE,
                     IDC_GAIN_GREEN_VALUE, IDC_GAIN_BLUE_VALUE}) {
    RECT rc;
    if (!ItemText(nLabel).IsEmpty() && IsCursorOverCaption(GetDlgItem(nLabel), ptScreen, &rc, kCaptionLowered))
      bHand = true;
  }
  ::SetCursor(::LoadCursorW(nullptr, bHand ? IDC_HAND : IDC_ARROW));

  // Tips open to the left unless a lock box turns this off.
  m_bTipLeft = true;
  if (::PtInRect(&rcIcon, ptScreen)) {
    for (UINT nId : {IDS_HELP_WB_INFO1, IDS_HELP_WB_INFO2, IDS_HELP_WB_INFO3, IDS_HELP_WB_INFO4, IDS_HELP_WB_INFO5,
                     IDS_HELP_WB_INFO6, IDS_HELP_WB_INFO7})
      strText += pages::LoadText(nId);
    rcHit = rcIcon;
    return TRUE;
  }
  if (!IsShowToolTips()) return FALSE;
  // Indexed by stop; entry 0 is never read because the loop starts at 1.
  static const UINT kStopTexts[] = {0,
                                    IDS_HELP_WB_SUNNY,
                                    IDS_HELP_WB_CLOUDY,
                                    IDS_HELP_WB_TUNGSTEN,
                                    IDS_HELP_WB_FLUORESCENT,
                                    IDS_HELP_WB_CUSTOM1,
                                    IDS_HELP_WB_CUSTOM2,
                                    IDS_HELP_WB_CUSTOM3,
                                    IDS_HELP_WB_CUSTOM_GAIN};
  for (int i = 1; i <= 8; ++i) {
    if (!IsCursorOverCaption(GetDlgItem(kWBStops[i]), ptScreen, &rcHit, kCaptionLowered)) continue;
    // Example: stops 5 to 7 below firmware 1000 use the custom-gain help; stop 2 always uses its
    // own text.
    strText = pages::LoadText(i >= 5 && i <= 7 && Firmware() < 1000 ? IDS_HELP_WB_CUSTOM_GAIN : kStopTexts[i]);
    AppendGainsToTip(i, strText);
    return TRUE;
  }
  for (auto [nBox, nText] :
       {std::pair<int, UINT>{IDC_EXPO_LOCK, IDS_HELP_EXPO_LOCK}, {IDC_WB_LOCK, IDS_HELP_WB_LOCK}}) {
    if (!IsCursorOverCaption(GetDlgItem(nBox), ptScreen, &rcHit, kCaptionLowered | kCaptionCheckBoxOffset)) continue;
    strText = pages::LoadText(nText);
    m_bTipLeft = false;
    // Below firmware 2028 the lock help gets the note naming "2.28".
    if (Firmware() < 2028) {
      strText += pages::FirmwareNote(IDS_HELP_NEEDS_FIRMWARE, L"2.28");
    }
    return TRUE;
  }
  return FALSE;
}

// Unlike the other pages this one looks again on every move, also inside the caption whose
// tip shows, and the icon's help shows whatever the tip setting.
void CDlgFrame4::OnMouseMove(UINT, CPoint) {
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcPage;
  GetWindowRect(&rcPage);
  // Outside the page the tip hides.
  if (!::PtInRect(&rcPage, pt)) {
    HideTip();
    Default();
    return;
  }
  RECT rcHit = {};
  CString strText;
  FindHoverTip(pt, rcHit, strText);
  // Empty text hides the tip only while tips are on, so the icon's help stays when they are off.
  if (!strText.IsEmpty()) {
    ShowTipAt(rcHit, strText, m_bTipLeft);
  } else if (IsShowToolTips()) {
    HideTip();
  }
  Default();
}

void CDlgFrame4::ShowTipAt(const RECT& rcCaption, const CString& strText, bool bLeft) {
  if (!m_wndTip.m_hWnd) return;
  // Anchor 2 pixels above the caption.
  POINT pt = {rcCaption.left, rcCaption.top - 2};
  ScreenToClient(&pt);
  // To open left, the tip is shown once to learn its size, then moved. Example: a 200 by 40 tip at
  // (50, 98) ends at (-150, 118).
  if (bLeft) {
    m_wndTip.ShowTip(strText, 0, TRUE, pt.x, pt.y);
    const SIZE size = m_wndTip.GetTipSize();
    pt.x -= size.cx;
    pt.y += size.cy / 2;
  }
  m_wndTip.ShowTip(strText, 0, FALSE, pt.x, pt.y);
  m_rcTip = rcCaption;
  // One timer, with the config's id, polls while any tip shows.
  if (!m_nTipTimer) m_nTipTimer = SetTimer(GetConfig().nHoverTimerId, 100);
}

void CDlgFrame4::AppendGainsToTip(int nStop, CString& strTip) {
  const int nCur = SliderPos(IDC_WB_SLIDER);
  // Gains are added only while the slider is on 1 to 10 and a camera table exists.
  if (nCur < 1 || nCur > 10 || !m_pCameraWBGains) return;
  auto line = [](UINT nId, const WBGainEntry& e) {
    CString s = pages::LoadText(nId), strGains;
    strGains.Format(L"%d,%d,%d", e.r, e.g, e.b);
    // Example: "Gains: $" becomes "Gains: 255,255,255"; text without "$" gets the gains after a
    // space.
    if (s.Find(L'$') >= 0) {
      const int n = s.Find(L'$');
      s = s.Left(n) + strGains + s.Mid(n + 1);
    } else {
      s += L" " + strGains;
    }
    return s;
  };
  const WBGainEntry& camera = m_pCameraWBGains[nStop];
  bool bAdded = false;
  // A preset stop adds its camera gains. A custom stop (enabled 1) replaces the tip with the
  // custom-gain help and adds the camera gains on the current stop, or the stored gains on another
  // stop, unless the current stop already matches the camera.
  if (camera.enabled == 0) {
    strTip += line(IDS_HELP_WB_PRESET_GAINS, camera);
    bAdded = true;
  } else if (camera.enabled == 1) {
    strTip = pages::LoadText(IDS_HELP_WB_CUSTOM_GAIN);
    if (!(nCur == nStop && SameGains(m_aWBGains[nStop], camera))) {
      strTip +=
          nCur == nStop ? line(IDS_HELP_WB_CAMERA_GAINS, camera) : line(IDS_HELP_WB_OTHER_GAINS, m_aWBGains[nStop]);
      bAdded = true;
    }
  }
  // The right-click hint follows only an added line, and only when the current stop is custom.
  if (bAdded && m_pCameraWBGains[nCur].enabled == 1) strTip += pages::LoadText(IDS_HELP_WB_RIGHT_CLICK);
}
