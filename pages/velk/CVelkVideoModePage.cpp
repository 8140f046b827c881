/*
 * Shared behaviour of the video mode pages, driven by the control ids and hover rows each subclass
 * passes in. It keeps the startup marker on the rotation choice last clicked or keyed. It keeps
 * the recording-light row consistent, with one off button against top and rear, which can be
 * checked together. It restores the audio captions on page focus. FindHoverTip walks the hover
 * rows in order and builds the first hit's tip from string ids, the rotate state or the firmware
 * version.
 */
#include "pages/velk/CVelkVideoModePage.h"

#include "pages_ids.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// Firmware up to this one gets the long resolution help.
constexpr LONGLONG kLongResolutionHelpFirmware = 2004;

// Rewrites only the WS_TABSTOP style bit, leaving the rest of the style as it was.
void SetTabStop(HWND h, bool bTabStop) {
  LONG_PTR style = ::GetWindowLongPtrW(h, GWL_STYLE);
  style = bTabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  ::SetWindowLongPtrW(h, GWL_STYLE, style);
}

// Joins the strings of the non-zero ids in order, skipping any that fail to load; all zero gives
// empty text.
CString JoinStrings(const UINT (&ids)[4]) {
  CString strText, strPart;
  for (UINT nId : ids)
    if (nId && strPart.LoadString(nId)) strText += strPart;
  return strText;
}

}  // namespace

CVelkVideoModePage::CVelkVideoModePage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config,
                                       std::vector<int> arrButtons, const VideoModeControls& controls,
                                       std::vector<VideoModeHover> arrHover)
    : CVelkPage(ctx, nIdTemplate, std::move(config), std::move(arrButtons)),
      m_ctrls(controls),
      m_arrHover(std::move(arrHover)) {}

const MessageMap* CVelkVideoModePage::GetMessageMap() const {
  static const MessageMap map(
      CVelkPage::GetMessageMap(),
      {
          msg::Message<WM_PAGE_FOCUS>(&CVelkVideoModePage::OnPageFocus),
          msg::Control(BN_CLICKED, IDC_V2_LED_OFF, &CVelkVideoModePage::OnBnClickedRecordOff),
          msg::Control(BN_CLICKED, IDC_V2_LED_TOP, &CVelkVideoModePage::OnBnClickedRecordTopRear),
          msg::Control(BN_CLICKED, IDC_V2_LED_REAR, &CVelkVideoModePage::OnBnClickedRecordTopRear),
      });
  return &map;
}

void CVelkVideoModePage::OnInitPage() {
  // The low audio caption is saved so OnPageFocus can put it back.
  GetDlgItem(m_ctrls.nAudioLow)->GetWindowText(m_strAudioLowCaption);
  m_nStabilizerWarnings = 0;
  // Both warning marks start hidden.
  ShowControl(m_ctrls.nStabilizerMark, false);
  ShowControl(m_ctrls.nStampMark, false);
}

void CVelkVideoModePage::OnFontsSet() {
  // Places each warning mark against its caption once the fonts are set.
  PlaceWarningMark(this, GetDlgItem(m_ctrls.nStabilizerCaption), GetDlgItem(m_ctrls.nStabilizerMark));
  PlaceWarningMark(this, GetDlgItem(m_ctrls.nStampCaption), GetDlgItem(m_ctrls.nStampMark));
}

void CVelkVideoModePage::SetStartupMarker() { MarkStartupChoice(this, m_ctrls.anRotate, m_nStartupMarker); }

int CVelkVideoModePage::GetStartupMarkerIndex() const { return MarkedStartupChoice(this, m_ctrls.anRotate); }

// After a mouse or key release with a rotation choice focused, that choice becomes the startup
// marker; the base still gets the message.
BOOL CVelkVideoModePage::PreTranslateMessage(MSG* pMsg) {
  const HWND hFocus = ::GetFocus();
  if (hFocus && (pMsg->message == WM_LBUTTONUP || pMsg->message == WM_KEYUP)) {
    if (const int i = RotateChoiceOf(this, m_ctrls.anRotate, hFocus); i >= 0) {
      m_nStartupMarker = i;
      SetStartupMarker();
    }
  }
  return CVelkPage::PreTranslateMessage(pMsg);
}

// Off clears top and rear.
void CVelkVideoModePage::OnBnClickedRecordOff() {
  CheckDlgButton(m_ctrls.anRecord[1], BST_UNCHECKED);
  CheckDlgButton(m_ctrls.anRecord[2], BST_UNCHECKED);
  UpdateRecordTabStops();
}

void CVelkVideoModePage::OnBnClickedRecordTopRear() {
  // Off is checked only while neither top nor rear is; checking either clears it.
  const bool bNone = !IsChecked(m_ctrls.anRecord[1]) && !IsChecked(m_ctrls.anRecord[2]);
  CheckDlgButton(m_ctrls.anRecord[0], bNone ? BST_CHECKED : BST_UNCHECKED);
  UpdateRecordTabStops();
}

// One tab stop in the recording row: the focused control, else the first checked one.
void CVelkVideoModePage::UpdateRecordTabStops() {
  HWND row[3];
  for (int i = 0; i < 3; ++i) row[i] = ::GetDlgItem(m_hWnd, m_ctrls.anRecord[i]);
  auto keepOnly = [&](int n) {
    for (int i = 0; i < 3; ++i) SetTabStop(row[i], i == n);
  };
  const HWND hFocus = ::GetFocus();
  // Example: focus on an unchecked rear while top is checked. keepOnly gives rear the tab stop,
  // then the second loop moves it to top. With nothing checked, the focused control keeps it.
  for (int i = 0; i < 3; ++i) {
    if (row[i] != hFocus) continue;
    keepOnly(i);
    if (IsChecked(m_ctrls.anRecord[i])) return;
  }
  for (int i = 0; i < 3; ++i)
    if (IsChecked(m_ctrls.anRecord[i])) return keepOnly(i);
}

// Restores the saved low caption and shows medium and high before the base handling.
LRESULT CVelkVideoModePage::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  CWnd* pLow = GetDlgItem(m_ctrls.nAudioLow);
  pLow->SetWindowText(m_strAudioLowCaption);
  pLow->Invalidate();
  ShowControl(m_ctrls.nAudioMedium, true);
  ShowControl(m_ctrls.nAudioHigh, true);
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

// Picks one of four help strings: auto rotate on or off, and whether this choice carries the
// startup marker.
CString CVelkVideoModePage::RotateChoiceText(int nCtrlId) const {
  CString strCaption;
  GetDlgItem(nCtrlId)->GetWindowText(strCaption);
  const bool bMarked = HasStartupMarker(strCaption) != FALSE;
  CString strText;
  if (IsChecked(m_ctrls.nRotateAuto) == BST_CHECKED) {
    strText.LoadString(bMarked ? IDS_V2_HELP_ROTATE_AUTO_MARKED : IDS_V2_HELP_ROTATE_AUTO_SELECT);
  } else {
    strText.LoadString(bMarked ? IDS_V2_HELP_ROTATE_MARKED : IDS_V2_HELP_ROTATE_SELECT);
  }
  return strText;
}

BOOL CVelkVideoModePage::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  // Visible-only is always added. Whole-window and rotate rows test the whole rectangle; narrow
  // and trimmed rows offset for the check box.
  const UINT nBase = GetConfig().nHitTest | kCaptionVisibleOnly;
  for (const VideoModeHover& row : m_arrHover) {
    CWnd* pCtrl = GetDlgItem(row.nCtrlId);
    const bool bWhole = row.kind == VideoModeHover::kWholeWindow || row.kind == VideoModeHover::kRotateChoice;
    const UINT nFlags = bWhole ? nBase | kCaptionWholeRect
                        : row.kind == VideoModeHover::kNarrow || row.kind == VideoModeHover::kChoiceTrimmed
                            ? nBase | kCaptionCheckBoxOffset
                            : nBase;
    if (!pCtrl || !IsCursorOverCaption(pCtrl, ptScreen, &rcHit, nFlags)) continue;
    switch (row.kind) {
      case VideoModeHover::kNarrow:
        return FALSE;  // the tip hides; no row further down counts
      case VideoModeHover::kRotateChoice:
        strText = RotateChoiceText(row.nCtrlId);
        break;
      case VideoModeHover::kResolution: {
        const LONGLONG nFirmware = GetFirmwareVersion();
        // Firmware 1 to 2004 gets anTextIds[0]; anything else, for example 2005 or 0, gets
        // anTextIds[1].
        strText.LoadString(nFirmware >= 1 && nFirmware <= kLongResolutionHelpFirmware ? row.anTextIds[0]
                                                                                      : row.anTextIds[1]);
        break;
      }
      case VideoModeHover::kChoiceTrimmed:
        strText = JoinStrings(row.anTextIds);
        // Drops leading newlines so a tip made of one help string does not start blank.
        strText.TrimLeft(L"\n");
        break;
      default:
        strText = JoinStrings(row.anTextIds);
    }
    return TRUE;
  }
  return FALSE;
}
