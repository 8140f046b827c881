/*
 * Builds a video-mode page on the interval page, with a custom time-lapse of hours (capped at 24)
 * and minutes. OnInitPage lines up the fixed long intervals under the frame-rate columns, creates
 * hidden copies of the audio, clip and frame-rate rows, sets up both fields, and stores the
 * speed-up caption as a template before blanking it. FitCopies moves the copies back onto their
 * rows after each font change. ShowIntervalControls swaps between the fixed long intervals and the
 * custom fields by firmware. All copies share one id, so IsCopy finds them by handle.
 */
#include "pages/orvian/CDlg1FrameVid1.h"

#include "pages_ids.h"
#include "controls/CMyEdit.h"
#include "pages/frames/PageTools.h"

namespace {

// Hours cap, also passed to the interval base.
constexpr int kMaxHours = 24;
constexpr int kLongIntervalWiden = 6;  // pixels the long intervals are wider than the rate column

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered;
  c.arrCaptions = {IDC_VIDFMT_CAPTION, IDC_AUDIO_CAPTION,    IDC_TIMESTAMP_CAPTION, IDC_VIDFLIP_CAPTION,
                   IDC_LOOP_CAPTION,   IDC_DATARATE_CAPTION, IDC_CLIP_CAPTION,      IDC_WDR_CAPTION,
                   IDC_VIDRES_CAPTION, IDC_FOV_CAPTION,      IDC_VIDFPS_CAPTION,    IDC_VIDTL_CAPTION};
  c.arrHover = {
      {IDC_VIDFMT_CAPTION, IDS_HELP_VIDEO_FORMAT},
      {IDC_AUDIO_CAPTION, IDS_HELP_AUDIO},
      {IDC_TIMESTAMP_CAPTION, IDS_HELP_VIDEO_STAMP},
      {IDC_VIDFLIP_CAPTION, IDS_HELP_VIDEO_FLIP},
      {IDC_LOOP_CAPTION, IDS_HELP_LOOP},
      {IDC_DATARATE_CAPTION, IDS_HELP_DATA_RATE},
      {IDC_CLIP_CAPTION, IDS_HELP_CLIP},
      {IDC_WDR_CAPTION, IDS_HELP_WDR, IDS_HELP_WDR2},
      {IDC_VIDRES_CAPTION, IDS_HELP_RESOLUTION, IDS_HELP_RESOLUTION2},
      {IDC_FOV_CAPTION, IDS_HELP_FOV, IDS_HELP_FOV2},
      {IDC_VIDFPS_CAPTION, IDS_HELP_FRAME_RATE, IDS_HELP_FRAME_RATE2},
      {IDC_VIDTL_CAPTION, IDS_HELP_VIDEO_TL},
      {IDC_VIDTL_CUSTOM, IDS_HELP_VIDEO_CUSTOM, 0, 0, 0, nullptr, TRUE},
  };
  return c;
}

// Firmware 0 counts as new: 2034 is old, 2035 and 0 are not.
bool IsOldFirmware(LONGLONG fw) { return fw >= 1 && fw <= 2034; }

// AlignLongIntervals puts interval i under frame-rate column i, so these five take the first five
// columns of kRateRow.
const int kLongIntervals[] = {IDC_VIDTL_60S, IDC_VIDTL_5_MIN, IDC_VIDTL_10_MIN, IDC_VIDTL_30_MIN, IDC_VIDTL_60_MIN};
// Shown or hidden together with "Custom" by ShowIntervalControls.
const int kIntervalControls[] = {IDC_HOURS_CAPTION, IDC_MINUTES_CAPTION, IDC_HOURS_LABEL, IDC_MINUTES_LABEL,
                                 IDC_HOURS_EDIT,    IDC_MINUTES_EDIT,    IDC_HOURS_SPIN,  IDC_MINUTES_SPIN};

}  // namespace

// Each row pairs index by index with its copy array: copy i sits on real button i in MakeCopies,
// FitCopies and ShowCopies.
const std::array<int, 2> CDlg1FrameVid1::kAudioRow = {IDC_AUDIO_OFF, IDC_AUDIO_ON};
const std::array<int, 5> CDlg1FrameVid1::kClipRow = {IDC_CLIP_3_MINS, IDC_CLIP_5_MINS, IDC_CLIP_10_MINS,
                                                     IDC_CLIP_15_MINS, IDC_CLIP_MAX};
const std::array<int, 8> CDlg1FrameVid1::kRateRow = {IDC_VIDFPS_5_FPS,  IDC_VIDFPS_10_FPS, IDC_VIDFPS_15_FPS,
                                                     IDC_VIDFPS_20_FPS, IDC_VIDFPS_25_FPS, IDC_VIDFPS_30_FPS,
                                                     IDC_VIDFPS_50_FPS, IDC_VIDFPS_60_FPS};

// kMaxHours goes to the base as its interval limit.
CDlg1FrameVid1::CDlg1FrameVid1(const PageContext& ctx)
    : CIntervalPage(ctx, IDD_ORVIAN_FW2_VIDEO, Config(), kMaxHours) {}

const MessageMap* CDlg1FrameVid1::GetMessageMap() const {
  static const MessageMap map(
      CIntervalPage::GetMessageMap(),
      {
          msg::Control(EN_CHANGE, IDC_HOURS_EDIT, &CDlg1FrameVid1::OnHoursChange),
          msg::ControlRange(STN_CLICKED, IDC_HOURS_LABEL, IDC_HOURS_LABEL, &CDlg1FrameVid1::OnLabelClicked),
          msg::ControlRange(STN_CLICKED, IDC_MINUTES_LABEL, IDC_MINUTES_LABEL, &CDlg1FrameVid1::OnLabelClicked),
      });
  return &map;
}

void CDlg1FrameVid1::OnInitPage() {
  // The long intervals are placed from the current frame-rate columns; FitCopies, not this call,
  // follows later font changes.
  AlignLongIntervals();
  // The last argument is the enabled state: the audio and clip copies stay enabled, the frame-rate
  // copies are disabled.
  MakeCopies(m_aCopyAudio, kAudioRow, IDC_AUDIO_OFF, true);
  MakeCopies(m_aCopyClip, kClipRow, IDC_CLIP_MAX, true);
  MakeCopies(m_aCopyRate, kRateRow, IDC_VIDFPS_30_FPS, false);
  SetUpIntervalField(m_hours);
  SetUpIntervalField(m_minutes);
  // Unlike the photo page, these labels start empty.
  SetDlgItemText(IDC_HOURS_LABEL, L"");
  SetDlgItemText(IDC_MINUTES_LABEL, L"");
  // The caption text is kept before it is blanked, so the template survives for whoever fills the
  // caption later.
  m_strSpeedupTemplate = ItemText(IDC_SPEEDUP_CAPTION);
  SetDlgItemText(IDC_SPEEDUP_CAPTION, L"");
}

// The long intervals share the row of "Custom", each under a frame-rate column.
void CDlg1FrameVid1::AlignLongIntervals() {
  // Each long interval takes its x and width from a frame-rate column and its y and height from
  // "Custom".
  RECT rcCustom;
  ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_VIDTL_CUSTOM), &rcCustom);
  ScreenToClient(&rcCustom);
  // Example: a column from x 100 to 140 and "Custom" from y 200 to 216 give a button at (100,
  // 200), 46 wide and 16 high; the move is made without a repaint.
  for (size_t i = 0; i < std::size(kLongIntervals); ++i) {
    RECT rcColumn;
    ::GetWindowRect(::GetDlgItem(m_hWnd, kRateRow[i]), &rcColumn);
    ScreenToClient(&rcColumn);
    ::MoveWindow(::GetDlgItem(m_hWnd, kLongIntervals[i]), rcColumn.left, rcCustom.top,
                 rcColumn.right - rcColumn.left + kLongIntervalWiden, rcCustom.bottom - rcCustom.top, FALSE);
  }
}

template <size_t N>
void CDlg1FrameVid1::MakeCopies(std::array<CMyButton, N>& copies, const std::array<int, N>& real, int nChecked,
                                bool bEnabled) {
  for (size_t i = 0; i < N; ++i) {
    HWND hReal = ::GetDlgItem(m_hWnd, real[i]);
    RECT rc;
    ::GetWindowRect(hReal, &rc);
    ScreenToClient(&rc);
    // Visible and disabled are stripped, so every copy starts hidden and EnableWindow alone
    // decides its state.
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrW(hReal, GWL_STYLE)) & ~(WS_VISIBLE | WS_DISABLED);
    // Every copy gets id 0xFFFF, so copies are told apart only by their window handle.
    copies[i].Create(pages::WindowText(hReal), dwStyle | WS_CHILD, rc, this, 0xFFFF);
    // The copy takes the font of its real button, so the two look alike when swapped.
    copies[i].SendMessage(WM_SETFONT, ::SendMessageW(hReal, WM_GETFONT, 0, 0), FALSE);
    // Only the copy of the button whose id is nChecked is checked.
    copies[i].SetCheck(real[i] == nChecked ? BST_CHECKED : BST_UNCHECKED);
    copies[i].EnableWindow(bEnabled);
  }
}

// Compares the handle with all fifteen copies: two audio, five clip and eight frame-rate.
bool CDlg1FrameVid1::IsCopy(HWND hWnd) const {
  auto in = [hWnd](const auto& copies) {
    for (const CMyButton& b : copies)
      if (b.m_hWnd == hWnd) return true;
    return false;
  };
  return in(m_aCopyAudio) || in(m_aCopyClip) || in(m_aCopyRate);
}

// On a small font the copies sit exactly on their rows, which the layout just placed.
void CDlg1FrameVid1::FitCopies() {
  // Each copy takes the client rectangle of the real button at the same index.
  auto fit = [this](auto& copies, const auto& real) {
    for (size_t i = 0; i < copies.size(); ++i) {
      // A copy without a window yet is skipped, so this may run before OnInitPage has created the
      // copies.
      if (!copies[i].m_hWnd) continue;
      RECT rc;
      ::GetWindowRect(::GetDlgItem(m_hWnd, real[i]), &rc);
      ScreenToClient(&rc);
      copies[i].MoveWindow(&rc);
    }
  };
  fit(m_aCopyAudio, kAudioRow);
  fit(m_aCopyClip, kClipRow);
  fit(m_aCopyRate, kRateRow);
}

// Copies follow the real rows after the layout has placed them in the new font.
void CDlg1FrameVid1::OnFontsSet() { FitCopies(); }

// Only hours count here, because this page has no days field.
bool CDlg1FrameVid1::HasLongerFields() const { return FieldValue(m_hours.nEdit) != 0; }

void CDlg1FrameVid1::ShowIntervalControls() {
  const LONGLONG fw = GetFirmwareVersion();
  // Firmware 1 to 2001 has fixed long intervals; 0 and 2002 on have the custom hours and minutes.
  const bool bFixed = fw >= 1 && fw <= 2001;
  // The busy flag is set only while the fixed intervals show.
  m_bIntervalBusy = bFixed;
  ShowIds(kIntervalControls, bFixed ? SW_HIDE : SW_SHOW);
  ShowIds({IDC_VIDTL_CUSTOM}, bFixed ? SW_HIDE : SW_SHOW);
  ShowIds(kLongIntervals, bFixed ? SW_SHOW : SW_HIDE);
  // The label sync and range update are done only for the custom fields, because the fixed
  // intervals hide them.
  if (bFixed) return;
  KeepLabelValues({m_hours, m_minutes});
  UpdateIntervalRange(FALSE);
}

void CDlg1FrameVid1::OnHoursChange() {
  if (!Edit(m_hours.nEdit)) return;
  UpdateIntervalRange(FALSE);
  // Example: 24 hours limits minutes; 23 lifts the limit.
  LimitBy(FieldValue(m_hours.nEdit) >= kMaxHours, {m_minutes});
  ShowInLabel(m_hours.nLabel, m_hours.nEdit);
}

void CDlg1FrameVid1::OnLabelClicked(UINT nId) {
  if (nId == static_cast<UINT>(m_minutes.nLabel)) {
    // The minutes label ignores clicks at 24 hours, in line with the limit set in OnHoursChange.
    if (FieldValue(m_hours.nEdit) > kMaxHours - 1) return;
    RestoreFromLabel(m_minutes.nLabel, m_minutes.nEdit);
    return;
  }
  // Any id that is not the minutes label restores hours.
  RestoreFromLabel(m_hours.nLabel, m_hours.nEdit);
}

CString CDlg1FrameVid1::GetHoverText(const HoverEntry& entry) {
  const LONGLONG fw = GetFirmwareVersion();
  // The MP4 maximum note applies only to firmware 2027 and 2028.
  const bool bMp4Max = fw == 2027 || fw == 2028;
  switch (entry.nCtrlId) {
    case IDC_VIDFMT_CAPTION:
      // Example: 2028 appends the MP4 maximum note, 2030 the no-loop note, and 2026 nothing.
      return pages::LoadText(IDS_HELP_VIDEO_FORMAT) + (bMp4Max      ? pages::LoadText(IDS_HELP_MP4_MAX)
                                                       : fw >= 2029 ? pages::LoadText(IDS_HELP_MP4_NO_LOOP)
                                                                    : CString());
    case IDC_LOOP_CAPTION:
      // The loop help switches at 2035; from 2029 the no-loop note is appended as well.
      return pages::LoadText(IsOldFirmware(fw) ? IDS_HELP_LOOP : IDS_HELP_LOOP_2035) +
             (fw >= 2029 ? pages::LoadText(IDS_HELP_MP4_NO_LOOP) : CString());
    case IDC_CLIP_CAPTION: {
      // The 2035 help is made of two strings; every firmware then gets the time-lapse clip note.
      CString s = IsOldFirmware(fw) ? pages::LoadText(IDS_HELP_CLIP)
                                    : pages::LoadText(IDS_HELP_CLIP_2035) + pages::LoadText(IDS_HELP_CLIP_2035_2);
      s += pages::LoadText(IDS_HELP_TL_MAX_CLIP);
      if (bMp4Max) s += pages::LoadText(IDS_HELP_MP4_MAX);
      return s;
    }
    case IDC_VIDTL_CAPTION: {
      CString s = pages::LoadText(IsOldFirmware(fw) ? IDS_HELP_VIDEO_TL : IDS_HELP_VIDEO_TL_2035);
      s += pages::LoadText(IDS_HELP_TL_MAX_CLIP) + pages::LoadText(IDS_HELP_MOTION_IGNORED);
      // The 30 fps note is added only on firmware 1 to 2034.
      if (IsOldFirmware(fw)) s += pages::LoadText(IDS_HELP_VIDEO_TL_30FPS);
      return s;
    }
    case IDC_VIDTL_CUSTOM:
      // The custom interval always gets the clip note and the motion note, whatever the firmware.
      return pages::LoadText(IDS_HELP_VIDEO_CUSTOM) + pages::LoadText(IDS_HELP_TL_MAX_CLIP) +
             pages::LoadText(IDS_HELP_MOTION_IGNORED);
  }
  return CIntervalPage::GetHoverText(entry);
}
