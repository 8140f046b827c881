/*
 * Runs the Orvian2 advanced image page, where sliders, spin-buddied edits and clickable stop
 * labels must stay in step. Tables such as kValueRows, kGainRows and the stop arrays map control
 * ids to slots in m_sliders, m_spins and m_edits. Clicks, edit changes and scrolls move a slider
 * and then call ShowScrollValues, which redraws the affected group. Each custom white-balance stop
 * keeps saved gains in COMPARE1 and current gains in COMPARE2. StoreGainEdits writes the edits
 * into COMPARE2, and PlaceMarkers stars unselected sets that differ. PreTranslateMessage asks the
 * main dialog to recheck modifications after clicks and key releases.
 */
#include "pages/orvian2/CDlg2FrameAdv.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/CDC.h"
#include "res/pages_ids.h"
#include "pages/orvian2/COrvian2RadioPage.h"
#include "pages/orvian2/WBGains.h"

using advrows::GainRow;
using advrows::ValueRow;

namespace {

constexpr UINT kTimerId = 3;
// At or above this firmware the exposure stop labels sit at ±128, below it at ±9; see
// ExposureStop.
constexpr LONGLONG kWideExposureFirmware = 1013;
// This range is shared by the four value sliders, their spins and their edits.
constexpr int kValueMin = -128;
constexpr int kValueMax = 128;
constexpr int kNarrowExposure = 9;
constexpr int kMarkerId = 0xFFFF;
// Gain edits and captions use this colour for values outside 100-999; the custom-set markers use
// kMarkerColor.
constexpr COLORREF kInvalidGainColor = RGB(255, 0, 0);
constexpr COLORREF kMarkerColor = RGB(0, 128, 0);

// In the order the groups are brought in line.
const ValueRow kValueRows[4] = {
    {IDC_O2_SHARP_CAPTION,
     IDC_O2_SHARP_SLIDER,
     IDC_O2_SHARP_EDIT,
     IDC_O2_SHARP_SPIN,
     IDC_O2_SHARP_VALUE,
     IDC_O2_SHARP_RANGE,
     {IDC_O2_SHARP_STOP_MIN, IDC_O2_SHARP_STOP_NORMAL, IDC_O2_SHARP_STOP_MAX}},
    {IDC_O2_EXPOSURE_CAPTION,
     IDC_O2_EXPOSURE_SLIDER,
     IDC_O2_EXPOSURE_EDIT,
     IDC_O2_EXPOSURE_SPIN,
     IDC_O2_EXPOSURE_VALUE,
     IDC_O2_EXPOSURE_RANGE,
     {IDC_O2_EXPOSURE_STOP_DARK, IDC_O2_EXPOSURE_STOP_NORMAL, IDC_O2_EXPOSURE_STOP_LIGHT}},
    {IDC_O2_SATURATION_CAPTION,
     IDC_O2_SATURATION_SLIDER,
     IDC_O2_SATURATION_EDIT,
     IDC_O2_SATURATION_SPIN,
     IDC_O2_SATURATION_VALUE,
     IDC_O2_SATURATION_RANGE,
     {IDC_O2_SATURATION_STOP_LOW, IDC_O2_SATURATION_STOP_NORMAL, IDC_O2_SATURATION_STOP_HIGH}},
    {IDC_O2_CONTRAST_CAPTION,
     IDC_O2_CONTRAST_SLIDER,
     IDC_O2_CONTRAST_EDIT,
     IDC_O2_CONTRAST_SPIN,
     IDC_O2_CONTRAST_VALUE,
     IDC_O2_CONTRAST_RANGE,
     {IDC_O2_CONTRAST_STOP_LOW, IDC_O2_CONTRAST_STOP_NORMAL, IDC_O2_CONTRAST_STOP_HIGH}},
};
// Index of the exposure row in kValueRows; it is the only row whose outer stops depend on
// firmware. kSliderIds must keep the same row order, since m_sliders[i] is paired with
// kValueRows[i].
constexpr int kExposureRow = 1;

// Seven colour options, indexed by the colour slider's position 0-6.
const int kColorStops[7] = {IDC_O2_COLOR_NORMAL, IDC_O2_COLOR_MONO,   IDC_O2_COLOR_COOL, IDC_O2_COLOR_COOLER,
                            IDC_O2_COLOR_WARM,   IDC_O2_COLOR_WARMER, IDC_O2_COLOR_VIVID};
// Ten white-balance stops, indexed by the WB slider's position 0-9. Index 0 is Auto, which has no
// gains to show or copy.
const int kWbStops[10] = {IDC_O2_WB_AUTO,        IDC_O2_WB_SUNNY,  IDC_O2_WB_CLOUDY, IDC_O2_WB_TUNGSTEN,
                          IDC_O2_WB_FLUORESCENT, IDC_O2_WB_SNOW,   IDC_O2_WB_DIVING, IDC_O2_WB_CUSTOM1,
                          IDC_O2_WB_CUSTOM2,     IDC_O2_WB_CUSTOM3};
// Custom 1-3 sit at slider positions 7, 8 and 9.
constexpr int kFirstCustom = 7;

// Gain row i uses m_edits[4 + i] and m_spins[4 + i].
const GainRow kGainRows[3] = {
    {IDC_O2_GAIN_RED_CAPTION, IDC_O2_GAIN_RED_EDIT, IDC_O2_GAIN_RED_SPIN, IDC_O2_GAIN_RED_VALUE},
    {IDC_O2_GAIN_GREEN_CAPTION, IDC_O2_GAIN_GREEN_EDIT, IDC_O2_GAIN_GREEN_SPIN, IDC_O2_GAIN_GREEN_VALUE},
    {IDC_O2_GAIN_BLUE_CAPTION, IDC_O2_GAIN_BLUE_EDIT, IDC_O2_GAIN_BLUE_SPIN, IDC_O2_GAIN_BLUE_VALUE},
};

const int kGroupCaptions[9] = {IDC_O2_SHARP_CAPTION,    IDC_O2_EXPOSURE_CAPTION,   IDC_O2_WB_CAPTION,
                               IDC_O2_CONTRAST_CAPTION, IDC_O2_SATURATION_CAPTION, IDC_O2_COLOR_CAPTION,
                               IDC_O2_LOCK_CAPTION,     IDC_O2_METERING_CAPTION,   IDC_O2_PRIORITY_CAPTION};
const int kRangeLabels[5] = {IDC_O2_SHARP_RANGE, IDC_O2_EXPOSURE_RANGE, IDC_O2_CONTRAST_RANGE, IDC_O2_SATURATION_RANGE,
                             IDC_O2_GAIN_RANGE};
// In the order of kValueRows, then colour options and white balance.
const int kSliderIds[6] = {IDC_O2_SHARP_SLIDER,    IDC_O2_EXPOSURE_SLIDER, IDC_O2_SATURATION_SLIDER,
                           IDC_O2_CONTRAST_SLIDER, IDC_O2_COLOR_SLIDER,    IDC_O2_WB_SLIDER};
// These are bound to m_buttons in this order.
const int kButtonIds[9] = {IDC_O2_LOCK_EXPOSURE,  IDC_O2_LOCK_WB,         IDC_O2_METERING_CENTER,
                           IDC_O2_METERING_SPOT,  IDC_O2_METERING_MULTI,  IDC_O2_METERING_UPPER,
                           IDC_O2_METERING_LOWER, IDC_O2_PRIORITY_BRIGHT, IDC_O2_PRIORITY_LOW};

// Tips of the stop labels and switches, and whether they stand left of their caption.
struct AdvTip {
  int nCtrlId;
  UINT nTextId;
  // Entries with bLeft are shown to the left of their control by OnMouseMove.
  bool bLeft;
  // An extra hit-test flag that FindHoverTip ORs into kCaptionLowered.
  UINT nHitOption;
};
// FindHoverTip returns the first entry whose caption is under the cursor, so this order settles
// overlaps.
const AdvTip kTips[] = {
    {IDC_O2_WB_SUNNY, IDS_O2_HELP_WB_SUNNY, true, 0},
    {IDC_O2_WB_CLOUDY, IDS_O2_HELP_WB_CLOUDY, true, 0},
    {IDC_O2_WB_TUNGSTEN, IDS_O2_HELP_WB_TUNGSTEN, true, 0},
    {IDC_O2_WB_FLUORESCENT, IDS_O2_HELP_WB_FLUORESCENT, true, 0},
    {IDC_O2_WB_SNOW, IDS_HELP_WB_SNOW, true, 0},
    {IDC_O2_WB_DIVING, IDS_HELP_WB_DIVING, true, 0},
    {IDC_O2_WB_CUSTOM1, IDS_HELP_WB_CUSTOM, true, 0},
    {IDC_O2_WB_CUSTOM2, IDS_HELP_WB_CUSTOM, true, 0},
    {IDC_O2_WB_CUSTOM3, IDS_HELP_WB_CUSTOM, true, 0},
    {IDC_O2_LOCK_EXPOSURE, IDS_HELP_LOCK_EXPOSURE, false, kCaptionCheckBoxOffset},
    {IDC_O2_LOCK_WB, IDS_HELP_LOCK_WB, false, kCaptionCheckBoxOffset},
    {IDC_O2_METERING_CAPTION, IDS_HELP_METERING, false, 0},
};

// Lists static ids in the order they are bound to m_statics: 9 group captions, 4 × (3 stops +
// value label), 7 colour stops, 10 WB stops, 3 × (caption + value label) and 5 range labels. That
// gives 9 + 16 + 7 + 10 + 6 + 5 = 53 ids.
std::vector<int> StaticIds() {
  std::vector<int> ids(std::begin(kGroupCaptions), std::end(kGroupCaptions));
  for (const ValueRow& r : kValueRows) {
    ids.insert(ids.end(), std::begin(r.nStops), std::end(r.nStops));
    ids.push_back(r.nValue);
  }
  ids.insert(ids.end(), std::begin(kColorStops), std::end(kColorStops));
  ids.insert(ids.end(), std::begin(kWbStops), std::end(kWbStops));
  for (const GainRow& r : kGainRows) {
    ids.push_back(r.nCaption);
    ids.push_back(r.nValue);
  }
  ids.insert(ids.end(), std::begin(kRangeLabels), std::end(kRangeLabels));
  return ids;
}

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo | kPageFontRange;
  c.nHoverTimerId = kTimerId;
  c.nHitTest = kCaptionLowered;
  c.bNeedsSetting = false;  // the cursor shape and the right-click copy work with tips off too
  c.arrCaptions.assign(std::begin(kGroupCaptions), std::end(kGroupCaptions));
  // The range labels get kPageFontRange, which matches the kPageFontRange bit set in nFonts.
  for (int nId : kRangeLabels) c.arrFonts.push_back({nId, kPageFontRange});
  return c;
}

// Sends a track-changes code only to a control whose window exists.
void SetTrack(CWnd* pCtrl, WPARAM nCode, LPARAM lParam = 0) {
  if (pCtrl && pCtrl->m_hWnd) pCtrl->SendMessage(WM_TRACK_CHANGES, nCode, lParam);
}

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

}  // namespace

// Unlike the radio pages, this page passes only the config; its controls are bound in
// DoDataExchange.
CDlg2FrameAdv::CDlg2FrameAdv(const PageContext& ctx) : CSettingsPage(ctx, IDD_O2_ADVANCED, Config()) {}

const MessageMap* CDlg2FrameAdv::GetMessageMap() const {
  // Built once and chained to the base map. The control-range handlers receive any id within their
  // ranges and compare it with the tables, doing nothing for ids they don't list. EN_CHANGE and
  // EN_KILLFOCUS share one range.
  static const MessageMap kMap(CSettingsPage::GetMessageMap(),
                               {
                                   msg::VScroll(&CDlg2FrameAdv::OnVScroll),
                                   msg::ShowWindow(&CDlg2FrameAdv::OnShowWindow),
                                   msg::CtlColor(&CDlg2FrameAdv::OnCtlColor),
                                   msg::MouseMove(&CDlg2FrameAdv::OnMouseMove),
                                   msg::ControlRange(STN_CLICKED, 1100, 1700, &CDlg2FrameAdv::OnStopClicked),
                                   msg::ControlRange(EN_CHANGE, 1550, 1590, &CDlg2FrameAdv::OnValueEditChange),
                                   msg::ControlRange(EN_KILLFOCUS, 1550, 1590, &CDlg2FrameAdv::OnGainEditKillFocus),
                               });
  return &kMap;
}

void CDlg2FrameAdv::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  const std::vector<int> statics = StaticIds();
  // Binds statics in StaticIds order and stops at whichever of the id list and m_statics runs out
  // first.
  for (size_t i = 0; i < statics.size() && i < std::size(m_statics); ++i) DDX_Control(pDX, statics[i], m_statics[i]);
  for (size_t i = 0; i < std::size(kSliderIds); ++i) DDX_Control(pDX, kSliderIds[i], m_sliders[i]);
  // Value rows take edit and spin slots 0-3, and gain rows take slots 4-6.
  for (size_t i = 0; i < 4; ++i) {
    DDX_Control(pDX, kValueRows[i].nEdit, m_edits[i]);
    DDX_Control(pDX, kValueRows[i].nSpin, m_spins[i]);
  }
  for (size_t i = 0; i < 3; ++i) {
    DDX_Control(pDX, kGainRows[i].nEdit, m_edits[4 + i]);
    DDX_Control(pDX, kGainRows[i].nSpin, m_spins[4 + i]);
  }
  for (size_t i = 0; i < std::size(kButtonIds); ++i) DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
}

CString CDlg2FrameAdv::ItemText(int nId) const {
  CString str;
  if (CWnd* p = GetDlgItem(nId)) p->GetWindowText(str);
  return str;
}

// Finds a bound slider by control id with a linear search and returns null for an id that isn't
// bound. Label and Edit do the same for statics and edits.
CSliderCtrl* CDlg2FrameAdv::Slider(int nId) {
  for (CSliderCtrl& s : m_sliders)
    if (s.m_hWnd && ::GetDlgCtrlID(s.m_hWnd) == nId) return &s;
  return nullptr;
}

CMyStatic* CDlg2FrameAdv::Label(int nId) {
  for (CMyStatic& s : m_statics)
    if (s.m_hWnd && ::GetDlgCtrlID(s.m_hWnd) == nId) return &s;
  return nullptr;
}

CMyEdit* CDlg2FrameAdv::Edit(int nId) {
  for (CMyEdit& e : m_edits)
    if (e.m_hWnd && ::GetDlgCtrlID(e.m_hWnd) == nId) return &e;
  return nullptr;
}

void CDlg2FrameAdv::OnInitPage() {
  // The custom stops are switched into compare mode; PlaceMarkers and ShowWhiteBalance later read
  // their compare texts and equality.
  for (int nId : {IDC_O2_WB_CUSTOM1, IDC_O2_WB_CUSTOM2, IDC_O2_WB_CUSTOM3})
    SetTrack(GetDlgItem(nId), TRACK_SET_COMPARE_MODE, 1);
  // Markers copy the Auto stop's window style minus WS_VISIBLE, so they start hidden with a zero
  // rect until PlaceMarkers positions them.
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(::GetDlgItem(m_hWnd, IDC_O2_WB_AUTO), GWL_STYLE));
  for (CMyStatic& marker : m_staticMarker) {
    marker.Create(L"*", dwStyle & ~WS_VISIBLE, CRect(0, 0, 0, 0), this, kMarkerId);
    marker.ModifyStyleEx(0, WS_EX_TRANSPARENT);
  }
  // Each range label moves down 4 pixels and loses 2 pixels of height.
  for (int nId : kRangeLabels) {
    CWnd* p = GetDlgItem(nId);
    RECT rc;
    p->GetWindowRect(&rc);
    ScreenToClient(&rc);
    p->MoveWindow(rc.left, rc.top + 4, rc.right - rc.left, rc.bottom - rc.top - 2);
  }
  for (const ValueRow& r : kValueRows) SetDlgItemText(r.nValue, L"");
  for (const GainRow& r : kGainRows) SetDlgItemText(r.nValue, L"");
  // Value sliders run from -128 to 128, start at 0 and have a tick per step. Their edits accept a
  // sign.
  for (int i = 0; i < 4; ++i) {
    m_sliders[i].SetRange(kValueMin, kValueMax);
    m_sliders[i].SetPos(0);
    m_sliders[i].SendMessage(TBM_SETTICFREQ, 1);
    m_spins[i].SetRange32(kValueMin, kValueMax);
    m_edits[i].m_bDecimal = m_edits[i].m_bAllowSign = m_edits[i].m_bLeadingZero = 1;
    m_edits[i].m_nMaxLength = 3;
    m_edits[i].m_nMinValue = kValueMin;
    m_edits[i].m_nMaxValue = kValueMax;
  }
  // The colour and WB slider ranges equal the sizes of kColorStops and kWbStops minus one.
  m_sliders[4].SetRange(0, 6);
  m_sliders[5].SetRange(0, 9);
  for (int i = 4; i < 6; ++i) {
    m_sliders[i].SetPos(0);
    m_sliders[i].SendMessage(TBM_SETTICFREQ, 1);
  }
  // Gain spins run from 100 to 999 while the edits accept 0-999. Values below 100 can be typed and
  // are painted red by OnCtlColor.
  for (int i = 4; i < 7; ++i) {
    m_spins[i].SetRange32(100, 999);
    m_edits[i].m_bDecimal = 1;
    m_edits[i].m_bAllowSign = m_edits[i].m_bLeadingZero = 0;
    m_edits[i].m_nMaxLength = 3;
    m_edits[i].m_nMinValue = 0;
    m_edits[i].m_nMaxValue = 999;
  }
}

// Refreshes every group so the bold stop labels pick up the newly set fonts.
void CDlg2FrameAdv::OnFontsSet() { ShowScrollValues(nullptr); }

int CDlg2FrameAdv::ExposureStop() const {
  return GetFirmwareVersion() >= kWideExposureFirmware ? kValueMax : kNarrowExposure;
}

void CDlg2FrameAdv::ShowScrollValues(CWnd* pChangedSlider) {
  if (!m_hWnd) return;
  const HWND hChanged = pChangedSlider ? pChangedSlider->m_hWnd : nullptr;
  // With no changed slider, every group is handled. Otherwise only the group whose slider id
  // matches the sender is handled; for example, a WB scroll redraws only the white balance.
  auto handles = [&](int nSliderId) { return !hChanged || ::GetDlgCtrlID(hChanged) == nSliderId; };
  for (int i = 0; i < 4; ++i) {
    if (!handles(kValueRows[i].nSlider)) continue;
    // The stops are {-nStop, 0, nStop}: ±9 for exposure on older firmware and ±128 otherwise.
    const int nStop = i == kExposureRow ? ExposureStop() : kValueMax;
    const int stops[3] = {-nStop, 0, nStop};
    // While this flag is set, OnValueEditChange ignores value-edit changes, so the spin moved by
    // ShowValueRow doesn't feed back into the slider.
    m_bSettingSpin = TRUE;
    advrows::ShowValueRow(*this, kValueRows[i], stops, m_pFont, m_pFontBold);
    m_bSettingSpin = FALSE;
  }
  if (handles(IDC_O2_COLOR_SLIDER)) {
    // The label at the slider position gets the bold font and the others get the normal one; for
    // example, position 2 bolds the cool label. A null font pointer sends a null handle.
    const int nPos = m_sliders[4].GetPos();
    for (int k = 0; k < 7; ++k)
      GetDlgItem(kColorStops[k])
          ->SendMessage(WM_SETFONT,
                        reinterpret_cast<WPARAM>((k == nPos ? m_pFontBold : m_pFont)
                                                     ? (k == nPos ? m_pFontBold : m_pFont)->GetSafeHandle()
                                                     : nullptr),
                        TRUE);
  }
  if (handles(IDC_O2_WB_SLIDER)) ShowWhiteBalance();
}

// Bolds the selected WB stop, refreshes the markers and loads the gain edits. For Custom 1-3, the
// edits get the current gains and both edits and value labels get the saved gains. Presets split
// their COMPARE1 text into the edits, and Auto leaves them empty. Gain controls are enabled only
// for a custom set.
void CDlg2FrameAdv::ShowWhiteBalance() {
  const int nPos = m_sliders[5].GetPos();
  for (int k = 0; k < 10; ++k) {
    CFont* pFont = k == nPos ? m_pFontBold : m_pFont;
    GetDlgItem(kWbStops[k])
        ->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
  }
  PlaceMarkers();
  const bool bCustom = nPos >= kFirstCustom && nPos <= kFirstCustom + 2;
  if (bCustom) {
    CWnd* pStop = GetDlgItem(kWbStops[nPos]);
    int saved[3], current[3];
    // Saved gains come from COMPARE1 and current gains from COMPARE2 of the selected custom stop.
    GainsOrZero(advrows::TrackText(pStop, TRACK_GET_COMPARE1), saved[0], saved[1], saved[2]);
    GainsOrZero(advrows::TrackText(pStop, TRACK_GET_COMPARE2), current[0], current[1], current[2]);
    for (int i = 0; i < 3; ++i) {
      // Setting an edit's text raises EN_CHANGE, so OnValueEditChange stores these values back
      // into COMPARE2 of the same set.
      SetDlgItemText(kGainRows[i].nEdit, Number(current[i]));
      advrows::SetTrackText(GetDlgItem(kGainRows[i].nEdit), TRACK_SET_SAVED_TEXT, Number(saved[i]));
      advrows::SetTrackText(GetDlgItem(kGainRows[i].nValue), TRACK_SET_SAVED_TEXT, Number(saved[i]));
    }
  } else {
    CString pieces[3];
    // Position 0 is Auto, whose gain edits stay empty.
    if (nPos >= 1)
      SplitWBGains(advrows::TrackText(GetDlgItem(kWbStops[nPos]), TRACK_GET_COMPARE1), pieces[0], pieces[1], pieces[2]);
    for (int i = 0; i < 3; ++i) {
      SetDlgItemText(kGainRows[i].nEdit, pieces[i]);
      SetTrack(GetDlgItem(kGainRows[i].nEdit), TRACK_REMEMBER, 0);
    }
  }
  for (const GainRow& r : kGainRows)
    for (int nId : {r.nCaption, r.nSpin, r.nEdit})
      if (CWnd* p = GetDlgItem(nId)) p->EnableWindow(bCustom);
  for (const GainRow& r : kGainRows) advrows::ShowSavedGainLabel(GetDlgItem(r.nEdit), GetDlgItem(r.nValue));
}

// A marker shows beside each custom stop whose compare texts differ, except the selected one. For
// example, with Custom 2 selected (position 8) and both Custom 1 and 2 changed, only Custom 1 is
// starred. Position 0 is assumed until the slider exists.
void CDlg2FrameAdv::PlaceMarkers() {
  const int nPos = m_sliders[5].m_hWnd ? m_sliders[5].GetPos() : 0;
  for (int i = 0; i < 3; ++i) {
    CWnd* pStop = GetDlgItem(kWbStops[kFirstCustom + i]);
    // Any answer other than 1 counts as differing.
    const bool bDiffers = pStop && pStop->SendMessage(WM_TRACK_CHANGES, TRACK_COMPARE_EQUAL) != 1;
    advrows::PlaceMarker(*this, pStop, &m_staticMarker[i], m_pFontBold, nPos != kFirstCustom + i && bDiffers);
  }
}

// Acts only while the page is visible and a custom set is selected, so edits filled for presets or
// Auto never overwrite stored gains. _wtoi turns empty or non-numeric edit text into 0.
void CDlg2FrameAdv::StoreGainEdits() {
  const int nPos = m_sliders[5].m_hWnd ? m_sliders[5].GetPos() : 0;
  if (!IsWindowVisible() || nPos < kFirstCustom || nPos > kFirstCustom + 2) return;
  CString strGains;
  FormatWBGains(_wtoi(ItemText(kGainRows[0].nEdit)), _wtoi(ItemText(kGainRows[1].nEdit)),
                _wtoi(ItemText(kGainRows[2].nEdit)), strGains);
  advrows::SetTrackText(GetDlgItem(kWbStops[nPos]), TRACK_SET_COMPARE2, strGains);
  PlaceMarkers();
}

// The scrolling slider arrives as pBar; only its group is refreshed, and then default processing
// runs.
void CDlg2FrameAdv::OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar) {
  ShowScrollValues(reinterpret_cast<CWnd*>(pBar));
  CSettingsPage::Default();
  (void)nCode;
  (void)nPos;
}

// Default handling runs first; then every group is redrawn when the page is shown.
void CDlg2FrameAdv::OnShowWindow(BOOL bShow, UINT) {
  Default();
  if (bShow) ShowScrollValues(nullptr);
}

void CDlg2FrameAdv::Remember(CWnd* pCtrl) {
  if (!pCtrl) return;
  pCtrl->SetFocus();
  m_pFocusCtrl = pCtrl;
}

// Moves a slider or spin to the clicked label's value. On older firmware, exposure's dark label
// sets -9, and a non-empty value label sets its parsed number. A WB stop from Custom 1 up redraws
// only the WB group, while other stops redraw all groups. A gain value label loads its number into
// the spin and selects the edit's text. Unlisted ids do nothing.
void CDlg2FrameAdv::OnStopClicked(UINT nId) {
  for (int i = 0; i < 4; ++i) {
    const ValueRow& r = kValueRows[i];
    const int nStop = i == kExposureRow ? ExposureStop() : kValueMax;
    const int positions[3] = {-nStop, 0, nStop};
    for (int k = 0; k < 3; ++k) {
      if (static_cast<int>(nId) != r.nStops[k]) continue;
      Remember(&m_sliders[i]);
      m_sliders[i].SetPos(positions[k]);
      ShowScrollValues(nullptr);
      return;
    }
    if (static_cast<int>(nId) == r.nValue && !ItemText(r.nValue).IsEmpty()) {
      Remember(&m_sliders[i]);
      m_sliders[i].SetPos(SignedDigitsToInt(ItemText(r.nValue)));
      ShowScrollValues(nullptr);
      return;
    }
  }
  for (int k = 0; k < 7; ++k)
    if (static_cast<int>(nId) == kColorStops[k]) {
      Remember(&m_sliders[4]);
      m_sliders[4].SetPos(k);
      ShowScrollValues(nullptr);
      return;
    }
  for (int k = 0; k < 10; ++k)
    if (static_cast<int>(nId) == kWbStops[k]) {
      Remember(&m_sliders[5]);
      m_sliders[5].SetPos(k);
      ShowScrollValues(k >= kFirstCustom ? &m_sliders[5] : nullptr);
      return;
    }
  for (int i = 0; i < 3; ++i)
    if (static_cast<int>(nId) == kGainRows[i].nValue && !ItemText(kGainRows[i].nValue).IsEmpty()) {
      m_spins[4 + i].SetPos32(SignedDigitsToInt(ItemText(kGainRows[i].nValue)));
      Remember(&m_edits[4 + i]);
      m_edits[4 + i].SendMessage(EM_SETSEL, 0, -1);
      m_edits[4 + i].SendMessage(EM_SCROLLCARET);
      return;
    }
}

// A value edit drives its slider from the spin position; this is skipped while m_bSettingSpin is
// set or either control isn't created. A gain edit copies the spin position to the value label's
// track text, stores the edits as current gains, and repaints so OnCtlColor recolours.
void CDlg2FrameAdv::OnValueEditChange(UINT nId) {
  for (int i = 0; i < 4; ++i) {
    if (static_cast<int>(nId) != kValueRows[i].nEdit) continue;
    if (m_bSettingSpin || !m_edits[i].m_hWnd || !m_spins[i].m_hWnd) return;
    m_sliders[i].SetPos(m_spins[i].GetPos32());
    ShowScrollValues(nullptr);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (static_cast<int>(nId) != kGainRows[i].nEdit || !m_spins[4 + i].m_hWnd) continue;
    advrows::SetTrackText(GetDlgItem(kGainRows[i].nValue), TRACK_SET_TEXT, Number(m_spins[4 + i].GetPos32()));
    StoreGainEdits();
    m_edits[4 + i].Invalidate();
    advrows::ShowSavedGainLabel(&m_edits[4 + i], GetDlgItem(kGainRows[i].nValue));
    return;
  }
}

// Restores an invalid gain when its edit loses focus; other edits in the range are ignored.
void CDlg2FrameAdv::OnGainEditKillFocus(UINT nId) {
  for (int i = 0; i < 3; ++i)
    if (static_cast<int>(nId) == kGainRows[i].nEdit) advrows::RestoreInvalidGain(&m_edits[4 + i]);
}

// Only the three gain edits count, and a null handle never matches.
bool CDlg2FrameAdv::IsGainEdit(HWND hWnd) const {
  for (int i = 4; i < 7; ++i)
    if (hWnd && hWnd == m_edits[i].m_hWnd) return true;
  return false;
}

// Right-click copy: the first of WB stops 1-9 whose text is under the point gives its COMPARE1
// gains to the edits, and Auto is skipped. The resulting edit changes store the gains if a custom
// set is selected.
void CDlg2FrameAdv::CopyGainsFrom(POINT ptScreen) {
  for (int k = 1; k < 10; ++k) {
    CWnd* pStop = GetDlgItem(kWbStops[k]);
    RECT rc;
    if (!IsCursorOverText(pStop, &ptScreen, &rc)) continue;
    int g[3];
    GainsOrZero(advrows::TrackText(pStop, TRACK_GET_COMPARE1), g[0], g[1], g[2]);
    for (int i = 0; i < 3; ++i) SetDlgItemText(kGainRows[i].nEdit, Number(g[i]));
    return;
  }
}

BOOL CDlg2FrameAdv::PreTranslateMessage(MSG* pMsg) {
  // Enter is turned into Tab, and Escape is swallowed by returning TRUE, so Escape is never
  // dispatched.
  if (pMsg->message == WM_KEYDOWN) {
    if (pMsg->wParam == VK_RETURN) pMsg->wParam = VK_TAB;
    if (pMsg->wParam == VK_ESCAPE) return TRUE;
  }
  // The window, message and point are read before the base call processes the message.
  const HWND hMsgWnd = pMsg->hwnd;
  const UINT nMessage = pMsg->message;
  const POINT pt = pMsg->pt;
  const BOOL bResult = CDialogEx::PreTranslateMessage(pMsg);
  const HWND hFocus = ::GetFocus();
  auto report = [&] {
    if (hMsgWnd == hFocus) m_pFocusCtrl = CWnd::FromHandle(hFocus);
    if (m_pMainDlg && m_pMainDlg->m_hWnd) m_pMainDlg->SendMessage(WM_LOCALFUNCS, WM_CHECK_MODIFIED, 0);
  };
  // After a left-button or key release outside the gain edits, the focused control is recorded and
  // the main dialog is asked to check for modifications. Releases inside a gain edit report
  // nothing here.
  if ((nMessage == WM_LBUTTONUP || nMessage == WM_KEYUP) && hFocus && !IsGainEdit(hFocus)) report();
  // Right-button presses and releases outside the gain edits copy gains from the stop under the
  // cursor, even when nothing has focus. A report follows only when something has focus.
  if ((nMessage == WM_RBUTTONDOWN || nMessage == WM_RBUTTONUP) && !IsGainEdit(hFocus)) {
    CopyGainsFrom(pt);
    if (hFocus) report();
  }
  return bResult;
}

// Gains outside 100-999 colour both the edit and its caption red. Painting an edit invalidates its
// caption, so the caption follows the edit's state. Markers are drawn green. Nothing changes when
// m_pModelColor or pWnd is null.
HBRUSH CDlg2FrameAdv::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CSettingsPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!m_pModelColor || !pWnd) return hbr;
  const int nId = ::GetDlgCtrlID(pWnd->m_hWnd);
  for (const GainRow& r : kGainRows) {
    // _wtoi gives 0 for empty text, so an empty gain edit also counts as invalid.
    const int nGain = _wtoi(ItemText(r.nEdit));
    const bool bInvalid = nGain < 100 || nGain > 999;
    if (nId == r.nEdit) {
      if (bInvalid) pDC->SetTextColor(kInvalidGainColor);
      if (CWnd* pCaption = GetDlgItem(r.nCaption)) pCaption->Invalidate();
    }
    if (nId == r.nCaption && bInvalid) pDC->SetTextColor(kInvalidGainColor);
  }
  for (CMyStatic& marker : m_staticMarker)
    if (pWnd->m_hWnd == marker.m_hWnd) pDC->SetTextColor(kMarkerColor);
  return hbr;
}

// Returns FALSE with empty text when tips are off or when no kTips entry is hit.
BOOL CDlg2FrameAdv::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  for (const AdvTip& tip : kTips) {
    CWnd* pCtrl = GetDlgItem(tip.nCtrlId);
    if (pCtrl && IsCursorOverCaption(pCtrl, ptScreen, &rcHit, kCaptionLowered | tip.nHitOption)) {
      strText = LoadStrings({tip.nTextId});
      return TRUE;
    }
  }
  return FALSE;
}

// Works from the real cursor position in screen coordinates instead of point. Leaving the page
// rectangle hides the tip.
void CDlg2FrameAdv::OnMouseMove(UINT nFlags, CPoint point) {
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcPage;
  GetWindowRect(&rcPage);
  if (!::PtInRect(&rcPage, pt)) {
    HideTip();
    return;
  }
  RECT rcIcon = {};
  if (CWnd* pIcon = GetDlgItem(IDC_O2_INFO_ICON)) pIcon->GetWindowRect(&rcIcon);
  const bool bOnIcon = ::PtInRect(&rcIcon, pt) != FALSE;
  bool bOnValue = false;
  for (const ValueRow& r : kValueRows) {
    RECT rc;
    CWnd* p = GetDlgItem(r.nValue);
    // Only value labels with text count as clickable, matching OnStopClicked.
    bOnValue |= p && !ItemText(r.nValue).IsEmpty() && IsCursorOverCaption(p, pt, &rc, kCaptionLowered);
  }
  for (const GainRow& r : kGainRows) {
    RECT rc;
    CWnd* p = GetDlgItem(r.nValue);
    bOnValue |= p && !ItemText(r.nValue).IsEmpty() && IsCursorOverCaption(p, pt, &rc, kCaptionLowered);
  }
  ::SetCursor(::LoadCursorW(nullptr, bOnIcon || bOnValue ? IDC_HAND : IDC_ARROW));
  // A hand cursor marks the info icon and non-empty value labels. The icon shows the gain help to
  // its left, and m_rcTip stops it being re-shown while the cursor stays on the icon. A 100 ms
  // timer starts if none is running.
  if (bOnIcon) {
    if (!::EqualRect(&rcIcon, &m_rcTip)) {
      advrows::ShowTipLeft(
          *this, m_wndTip, rcIcon,
          LoadStrings({IDS_HELP_GAINS, IDS_HELP_GAINS_RANGE, IDS_HELP_GAINS_COPY, IDS_HELP_GAINS_RESTORE,
                       IDS_HELP_GAINS_RESTORE_ALL, IDS_HELP_GAINS_STAR, IDS_HELP_GAINS_NOTE}));
      m_rcTip = rcIcon;
      if (!m_nTipTimer) m_nTipTimer = SetTimer(kTimerId, 100);
    }
  } else if (IsShowToolTips()) {
    RECT rcHit = {};
    CString strText;
    FindHoverTip(pt, rcHit, strText);
    // Set when the caption of a left-shown tip's control is under the cursor inside the hit rect.
    bool bLeft = false;
    for (const AdvTip& tip : kTips)
      if (tip.bLeft && GetDlgItem(tip.nCtrlId) && ::PtInRect(&rcHit, pt)) {
        RECT rc;
        if (IsCursorOverCaption(GetDlgItem(tip.nCtrlId), pt, &rc, kCaptionLowered)) bLeft = true;
      }
    // An unchanged hit rect with a visible tip is left alone. Left-shown tips update m_rcTip and
    // the timer here, while other tips go through ShowTip.
    if (strText.IsEmpty()) {
      HideTip();
    } else if (!::EqualRect(&rcHit, &m_rcTip) || !m_wndTip.IsWindowVisible()) {
      if (bLeft) {
        advrows::ShowTipLeft(*this, m_wndTip, rcHit, strText);
        m_rcTip = rcHit;
        if (!m_nTipTimer) m_nTipTimer = SetTimer(kTimerId, 100);
      } else {
        ShowTip(&rcHit, strText);
      }
    }
  }
  CDialogEx::OnMouseMove(nFlags, point);
}
