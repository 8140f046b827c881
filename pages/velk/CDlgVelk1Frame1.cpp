/*
 * Runs the basic settings page of the older Velk and, through the protected constructor, its Plus
 * twin. At each page focus it shows or hides the LED and mirror choices by firmware, with the Plus
 * always getting both, and the LED handlers tie Off to the other LED choices while keeping one tab
 * stop in that row. A guarded edit with a spin normalises the power-off seconds,
 * PreTranslateMessage moves the startup "*" over the rotate choices and toggles the seconds layout
 * on Ctrl+Shift, and hover help comes from a table with firmware-limited rows.
 */
#include "pages/velk/CDlgVelk1Frame1.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "pages/velk/VelkHelpTable.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// From this firmware the camera has the top and rear LEDs in place of a single On.
constexpr LONGLONG kTwoLedFirmware = 1087;
constexpr LONGLONG kMirrorFirmware = 2016;
// Firmware that ignores "WiFi Auto-On" while recording on external power.
constexpr LONGLONG kWiFiAutoFirmware = 2016;
constexpr LONGLONG kWiFiAutoLastFirmware = 2022;
// Upper bound of the power-off seconds for both the spin and the edit; its five digits match
// m_nMaxLength.
constexpr int kMaxSeconds = 64800;
// The rotate choices that can carry the startup "*", in the order of m_nStartupMarker; Auto is not
// one of them.
const int kRotateChoices[] = {IDC_V1_ROTATE_NO, IDC_V1_ROTATE_INVERTED, IDC_V1_ROTATE_MIRROR_H, IDC_V1_ROTATE_MIRROR_V};
// The three controls that share one tab stop in UpdateRecordTabStops; On is not among them.
const int kRecordRow[] = {IDC_V1_LED_OFF, IDC_V1_LED_TOP, IDC_V1_LED_REAR};

SettingsPageConfig Frame1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_V1_SYNC_CAPTION,    IDC_V1_LED_CAPTION,     IDC_V1_STAMP_CAPTION,      IDC_V1_ROTATE_CAPTION,
                   IDC_V1_FREQ_CAPTION,    IDC_V1_TVOUT_CAPTION,   IDC_V1_TVFULL_CAPTION,     IDC_V1_DATEFMT_CAPTION,
                   IDC_V1_STANDBY_CAPTION, IDC_V1_AUTOREC_CAPTION, IDC_V1_DISCONNECT_CAPTION, IDC_V1_LANG_CAPTION};
  c.arrFonts = {{IDC_V1_TVOUT_NOTE, kPageFontSmall}};
  return c;
}

std::vector<int> Frame1Buttons() {
  return {IDC_V1_SYNC_NO,
          IDC_V1_SYNC_YES,
          IDC_V1_LED_OFF,
          IDC_V1_LED_ON,
          IDC_V1_LED_TOP,
          IDC_V1_LED_REAR,
          IDC_V1_STAMP_OFF,
          IDC_V1_STAMP_DATE,
          IDC_V1_STAMP_DATETIME,
          IDC_V1_ROTATE_NO,
          IDC_V1_ROTATE_INVERTED,
          IDC_V1_ROTATE_AUTO,
          IDC_V1_ROTATE_MIRROR_H,
          IDC_V1_ROTATE_MIRROR_V,
          IDC_V1_FREQ_50,
          IDC_V1_FREQ_60,
          IDC_V1_TVOUT_NTSC,
          IDC_V1_TVOUT_PAL,
          IDC_V1_TVFULL_NORMAL,
          IDC_V1_TVFULL_FULL,
          IDC_V1_DATEFMT_YMD,
          IDC_V1_DATEFMT_MDY,
          IDC_V1_DATEFMT_DMY,
          IDC_V1_STANDBY_OFF,
          IDC_V1_STANDBY_30S,
          IDC_V1_STANDBY_1M,
          IDC_V1_STANDBY_3M,
          IDC_V1_STANDBY_5M,
          IDC_V1_AUTOREC_OFF,
          IDC_V1_AUTOREC_ON,
          IDC_V1_DISCONNECT_IMMEDIATE,
          IDC_V1_DISCONNECT_BATTERY,
          IDC_V1_DISCONNECT_TIMEOUT,
          IDC_V1_DISCONNECT_2S,
          IDC_V1_DISCONNECT_5S,
          IDC_V1_DISCONNECT_10S,
          IDC_V1_DISCONNECT_30S,
          IDC_V1_DISCONNECT_60S,
          IDC_V1_DISCONNECT_2M,
          IDC_V1_DISCONNECT_5M,
          IDC_V1_DISCONNECT_10M,
          IDC_V1_LANG_EN,
          IDC_V1_LANG_DE,
          IDC_V1_LANG_FR,
          IDC_V1_LANG_ES,
          IDC_V1_LANG_IT,
          IDC_V1_LANG_RU};
}

// The Plus twin always has the two LEDs and the mirrors, so it takes the later texts.
const std::vector<VelkHelpRow>& Frame1Help() {
  static const std::vector<VelkHelpRow> rows = [] {
    // Rows limited by VelkOnly and a firmware range come before the general row for the same
    // caption: the old LED text up to 1086, the old rotate texts for 1 through 2015, and the
    // auto-record WiFi note for 2016 through 2022.
    std::vector<VelkHelpRow> r = {
        HelpRow(IDC_V1_DATEFMT_CAPTION, {IDS_HELP_DATE_FORMAT}),
        HelpRow(IDC_V1_SYNC_CAPTION, {IDS_HELP_SYNC}),
        HelpRow(IDC_V1_LED_CAPTION, {IDS_HELP_REC_LED}).VelkOnly().Firmware(LLONG_MIN, kTwoLedFirmware - 1),
        HelpRow(IDC_V1_LED_CAPTION, {IDS_V2_HELP_RECORD_LED}),
        HelpRow(IDC_V1_STAMP_CAPTION, {IDS_P1_HELP_TIME_STAMP, IDS_V2_HELP_STABILIZER_STAMP}),
        HelpRow(IDC_V1_ROTATE_CAPTION,
                {IDS_HELP_VIDEO_FLIP, IDS_4K_HELP_ROTATE_AUTO, IDS_V2_HELP_ROTATE_STARTUP, IDS_V2_HELP_ROTATE_MOUNTED})
            .VelkOnly()
            .Firmware(1, kMirrorFirmware - 1),
        HelpRow(IDC_V1_ROTATE_CAPTION,
                {IDS_V2_HELP_ROTATE, IDS_V2_HELP_ROTATE_AUTO, IDS_V2_HELP_ROTATE_STARTUP, IDS_V2_HELP_ROTATE_MOUNTED}),
        HelpRow(IDC_V1_STANDBY_CAPTION, {IDS_HELP_STANDBY}),
        HelpRow(IDC_V1_AUTOREC_CAPTION, {IDS_V2_HELP_AUTO_RECORD, IDS_V1_HELP_AUTOREC_WIFI})
            .VelkOnly()
            .Firmware(kWiFiAutoFirmware, kWiFiAutoLastFirmware),
        HelpRow(IDC_V1_AUTOREC_CAPTION, {IDS_V2_HELP_AUTO_RECORD}),
        HelpRow(IDC_V1_DISCONNECT_CAPTION, {IDS_V2_HELP_DISCONNECT}),
        HelpRow(IDC_V1_LANG_CAPTION, {IDS_V2_HELP_OSD_LANGUAGE}),
        HelpRow(IDC_V1_FREQ_CAPTION, {IDS_HELP_FREQUENCY}),
        HelpRow(IDC_V1_TVOUT_CAPTION, {IDS_HELP_TV_OUT}),
        HelpRow(IDC_V1_TVOUT_NOTE, {IDS_HELP_TV_STANDARD}),
        HelpRow(IDC_V1_TVFULL_CAPTION, {IDS_V2_HELP_TV_FULL, IDS_V2_HELP_TV_FULL_MONITOR, IDS_V2_HELP_TV_FULL_PREVIEW}),
    };
    // Each of the four rotate choices gets the startup-marker help, hit at VelkHelpRow::kBoxOffset
    // and tied to IDC_V1_ROTATE_AUTO through StartupChoice.
    for (int nId : kRotateChoices)
      r.push_back(HelpRow(nId, {IDS_V2_HELP_ROTATE_AUTO_MARKED, IDS_V2_HELP_ROTATE_AUTO_SELECT,
                                IDS_V2_HELP_ROTATE_MARKED, IDS_V2_HELP_ROTATE_SELECT})
                      .Hits(VelkHelpRow::kBoxOffset)
                      .StartupChoice(IDC_V1_ROTATE_AUTO));
    return r;
  }();
  return rows;
}

void SetTabStop(HWND h, bool bTabStop) {
  LONG_PTR style = ::GetWindowLongPtrW(h, GWL_STYLE);
  // Sets or clears only WS_TABSTOP and leaves the other style bits as they are.
  style = bTabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  ::SetWindowLongPtrW(h, GWL_STYLE, style);
}

}  // namespace

CDlgVelk1Frame1::CDlgVelk1Frame1(const PageContext& ctx) : CDlgVelk1Frame1(ctx, IDD_VELK1_FRAME1, false) {}

CDlgVelk1Frame1::CDlgVelk1Frame1(const PageContext& ctx, UINT nIdTemplate, bool bPlus)
    : CVelkPage(ctx, nIdTemplate, Frame1Config(), Frame1Buttons()), m_bPlus(bPlus) {
  m_nWarningMark = IDC_V1_FRAME1_WARNING;
  m_pnWarningFlags = &m_nWarningFlags;
}

const MessageMap* CDlgVelk1Frame1::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {
          msg::Message<WM_PAGE_FOCUS>(&CDlgVelk1Frame1::OnPageFocus),
          msg::Control(EN_CHANGE, IDC_V1_DISCONNECT_SECONDS, &CDlgVelk1Frame1::OnEnChangePowerOffTime),
          msg::Control(BN_CLICKED, IDC_V1_LED_OFF, &CDlgVelk1Frame1::OnBnClickedRecordOff),
          msg::Control(BN_CLICKED, IDC_V1_LED_TOP, &CDlgVelk1Frame1::OnBnClickedRecordTopRear),
          msg::Control(BN_CLICKED, IDC_V1_LED_REAR, &CDlgVelk1Frame1::OnBnClickedRecordTopRear),
          msg::Control(BN_CLICKED, IDC_V1_LED_ON, &CDlgVelk1Frame1::OnBnClickedRecordOn),
      });
  return &map;
}

void CDlgVelk1Frame1::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_V1_DISCONNECT_SECONDS, m_editSeconds);
  DDX_Control(pDX, IDC_V1_DISCONNECT_SPIN, m_spinSeconds);
}

void CDlgVelk1Frame1::OnInitPage() {
  // The guard starts TRUE, so EN_CHANGE messages before this point are ignored; from here on the
  // seconds edit is normalised.
  m_bEditGuard = FALSE;
  // "On" takes the place of "Top On"; the firmware decides at each tab selection which shows.
  if (!m_bPlus) {
    RECT rc;
    GetDlgItem(IDC_V1_LED_TOP)->GetWindowRect(&rc);
    ScreenToClient(&rc);
    GetDlgItem(IDC_V1_LED_ON)->MoveWindow(&rc, TRUE);
    ShowControl(IDC_V1_LED_ON, false);
  }

  m_spinSeconds.SetBuddy(&m_editSeconds);
  // The spin and the edit both stop at kMaxSeconds, and five characters fit its five digits.
  m_spinSeconds.SetRange32(0, kMaxSeconds);
  m_editSeconds.m_bDecimal = 1;
  m_editSeconds.m_bAllowSign = 0;
  m_editSeconds.m_bLeadingZero = 0;
  m_editSeconds.m_nMaxLength = 5;
  m_editSeconds.m_nMinValue = 0;
  m_editSeconds.m_nMaxValue = kMaxSeconds;
  // The seconds layout of the power-off row and the warning mark start hidden.
  for (int nId : {IDC_V1_DISCONNECT_MAX, IDC_V1_DISCONNECT_TIMEOUT, IDC_V1_DISCONNECT_SECONDS, IDC_V1_DISCONNECT_SPIN,
                  IDC_V1_FRAME1_WARNING})
    ShowControl(nId, false);
  m_nWarningFlags = 0;
}

void CDlgVelk1Frame1::OnFontsSet() {
  // The warning mark is placed from the stamp caption once fonts, and so caption sizes, are set.
  PlaceWarningMark(this, GetDlgItem(IDC_V1_STAMP_CAPTION), GetDlgItem(IDC_V1_FRAME1_WARNING));
}

void CDlgVelk1Frame1::SetStartupMarker() { MarkStartupChoice(this, kRotateChoices, m_nStartupMarker); }

int CDlgVelk1Frame1::GetStartupMarkerIndex() const { return MarkedStartupChoice(this, kRotateChoices); }

BOOL CDlgVelk1Frame1::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  if (CVelkPage::FindHoverTip(ptScreen, rcHit, strText)) return TRUE;  // the warning mark
  return FindVelkHelp(*this, Frame1Help(), m_bPlus, ptScreen, rcHit, strText);
}

BOOL CDlgVelk1Frame1::ReportsChangeFor(HWND hWnd) { return hWnd != m_editSeconds.m_hWnd; }

BOOL CDlgVelk1Frame1::PreTranslateMessage(MSG* pMsg) {
  const HWND hFocus = ::GetFocus();
  const bool bRelease = pMsg->message == WM_LBUTTONUP || pMsg->message == WM_KEYUP;
  // On a mouse or key release outside the seconds edit, a focused rotate choice takes the "*": its
  // index in kRotateChoices becomes m_nStartupMarker, and a negative result leaves the marker
  // alone.
  if (bRelease && hFocus && hFocus != m_editSeconds.m_hWnd) {
    if (const int i = RotateChoiceOf(this, kRotateChoices, hFocus); i >= 0) {
      m_nStartupMarker = i;
      SetStartupMarker();
    }
    // Ctrl+Shift with the release point inside the power-off caption toggles the seconds layout,
    // on the non-Plus page only; both the rectangle and pMsg->pt are in screen coordinates.
    RECT rc;
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_V1_DISCONNECT_CAPTION), &rc);
    const bool bKeys = (::GetKeyState(VK_CONTROL) & 0x8000) && (::GetKeyState(VK_SHIFT) & 0x8000);
    if (!m_bPlus && bKeys && ::PtInRect(&rc, pMsg->pt)) m_bLegacyPowerOff = !m_bLegacyPowerOff;
  }
  return CVelkPage::PreTranslateMessage(pMsg);
}

void CDlgVelk1Frame1::OnBnClickedRecordOff() {
  // From the two-LED firmware, choosing Off clears On, Top and Rear; below it only the tab stops
  // change.
  if (GetFirmwareVersion() >= kTwoLedFirmware)
    for (int nId : {IDC_V1_LED_ON, IDC_V1_LED_TOP, IDC_V1_LED_REAR}) CheckDlgButton(nId, BST_UNCHECKED);
  UpdateRecordTabStops();
}

void CDlgVelk1Frame1::OnBnClickedRecordOn() {
  CheckDlgButton(IDC_V1_LED_OFF, BST_UNCHECKED);
  UpdateRecordTabStops();
}

void CDlgVelk1Frame1::OnBnClickedRecordTopRear() {
  // Off is checked exactly when neither Top nor Rear is, e.g. unchecking Rear while Top is clear
  // checks Off.
  const bool bNone = !IsChecked(IDC_V1_LED_TOP) && !IsChecked(IDC_V1_LED_REAR);
  CheckDlgButton(IDC_V1_LED_OFF, bNone ? BST_CHECKED : BST_UNCHECKED);
  UpdateRecordTabStops();
}

// One tab stop in the recording row: the focused control, else the first checked one.
void CDlgVelk1Frame1::UpdateRecordTabStops() {
  HWND row[3];
  for (int i = 0; i < 3; ++i) row[i] = ::GetDlgItem(m_hWnd, kRecordRow[i]);
  // Below the two-LED firmware on the non-Plus page, Off is only given a tab stop and the other
  // two styles stay as they are.
  if (!m_bPlus && GetFirmwareVersion() < kTwoLedFirmware) {
    SetTabStop(row[0], true);
    return;
  }
  auto keepOnly = [&](int n) {
    for (int i = 0; i < 3; ++i) SetTabStop(row[i], i == n);
  };
  const HWND hFocus = ::GetFocus();
  // A focused and checked control keeps the only tab stop. A focused unchecked one keeps it only
  // if nothing is checked, e.g. focus on Top with Rear checked moves the stop to Rear. With
  // neither focus nor a check in the row the styles stay unchanged.
  for (int i = 0; i < 3; ++i) {
    if (row[i] != hFocus) continue;
    keepOnly(i);
    if (IsChecked(kRecordRow[i])) return;
  }
  for (int i = 0; i < 3; ++i)
    if (IsChecked(kRecordRow[i])) return keepOnly(i);
}

void CDlgVelk1Frame1::OnEnChangePowerOffTime() {
  // SetWindowText below raises EN_CHANGE again; the guard turns that nested call into a no-op.
  if (m_bEditGuard || !m_editSeconds.m_hWnd) return;
  m_bEditGuard = TRUE;
  CString strText;
  m_editSeconds.GetWindowText(strText);
  CString strNew = strText;
  bool bSelectAll = false;
  // Empty text or a single character other than 1 to 9 becomes "0" with all of it selected so the
  // next digit replaces it; "0" itself is rewritten just to get that selection.
  if (strText.IsEmpty() || (strText.GetLength() == 1 && (strText[0] < L'1' || strText[0] > L'9'))) {
    strNew = L"0";
    bSelectAll = true;
  } else if (strText.GetLength() > 1 && strText[0] == L'0') {
    strNew.TrimLeft(L'0');
    if (strNew.IsEmpty()) {
      strNew = L"0";
      bSelectAll = true;
    }
  }
  // Text that is unchanged and needs no selection is left alone, so the caret stays where the user
  // put it.
  if (strNew != strText || bSelectAll) {
    m_editSeconds.SetWindowText(strNew);
    if (bSelectAll) {
      m_editSeconds.SetSel(0, -1);
    } else {
      m_editSeconds.SetSel(strNew.GetLength(), strNew.GetLength());
    }
    m_editSeconds.SendMessage(EM_SCROLLCARET);
  }
  m_bEditGuard = FALSE;
}

LRESULT CDlgVelk1Frame1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  const LONGLONG nFirmware = GetFirmwareVersion();
  // Example: firmware 1500 on the non-Plus page shows Top and Rear and hides On, but hides both
  // mirrors until 2016.
  const bool bTwoLeds = m_bPlus || nFirmware >= kTwoLedFirmware;
  ShowControl(IDC_V1_LED_ON, !bTwoLeds);
  ShowControl(IDC_V1_LED_TOP, bTwoLeds);
  ShowControl(IDC_V1_LED_REAR, bTwoLeds);
  const bool bMirrors = m_bPlus || nFirmware >= kMirrorFirmware;
  ShowControl(IDC_V1_ROTATE_MIRROR_H, bMirrors);
  ShowControl(IDC_V1_ROTATE_MIRROR_V, bMirrors);
  // Visibility just changed, so the single tab stop of the LED row is chosen again.
  UpdateRecordTabStops();
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
