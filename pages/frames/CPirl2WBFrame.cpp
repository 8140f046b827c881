/*
 * Runs the white-balance frame shared by the advanced image pages. OnInitPage sets slider, spin
 * and edit ranges from the WBFrameData, then lays nine edits, nine spins and nine labels over the
 * template's single row of gain placeholders. After that, slider moves, edit changes, label clicks
 * and page shows all funnel into ShowScrollValues. It rebolds stop labels, updates value labels
 * and spins, and switches which gain set is visible. m_bIgnoreEditChange links ShowValueRow and
 * OnChangeEditValue, so a spin moved by code does not feed back into its slider.
 * PreTranslateMessage handles custom gain labels and edits, whose run-time ids lie outside the
 * ranges the message map routes.
 */
#include "pages/frames/CPirl2WBFrame.h"

#include <commctrl.h>

#include <iterator>

#include "platform/CDC.h"
#include "platform/CScrollBar.h"
#include "res/pages_ids.h"
#include "pages/frames/DigitsToInt.h"
#include "pages/frames/PageTools.h"

namespace {

constexpr int kGainMin = 100;
constexpr int kGainMax = 999;
constexpr int kGainLength = 3;
constexpr int kLabelId = 0xFFFF;
// OnCtlColor applies kCustomLabelColor to the custom value labels and kPresetGainColor to the
// preset gain edits.
constexpr COLORREF kCustomLabelColor = RGB(0, 128, 0);
constexpr COLORREF kPresetGainColor = RGB(139, 136, 120);

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// Restricts an edit to unsigned decimal text of at most three digits within 100 to 999, the same
// limits given to the gain spins.
void SetGainFilter(CMyEdit* pEdit) {
  if (!pEdit) return;
  pEdit->m_bDecimal = 1;
  pEdit->m_bAllowSign = 0;
  pEdit->m_bLeadingZero = 1;
  pEdit->m_nMaxLength = kGainLength;
  pEdit->m_nMinValue = kGainMin;
  pEdit->m_nMaxValue = kGainMax;
}

// Sets decimal display and a 32-bit range, used for both gain spins and value-row spins.
void SetSpinRange(HWND hSpin, int nMin, int nMax) {
  ::SendMessageW(hSpin, UDM_SETBASE, 10, 0);
  ::SendMessageW(hSpin, UDM_SETRANGE32, nMin, nMax);
}

}  // namespace

// The custom gain edits

const MessageMap* CCustomGainEdit::GetMessageMap() const {
  // Adds the WM_TRACK_CHANGES handler on top of CMyEdit's map.
  static const MessageMap kMap(CMyEdit::GetMessageMap(), {msg::Message<WM_TRACK_CHANGES>(&CCustomGainEdit::OnTrack)});
  return &kMap;
}

LRESULT CCustomGainEdit::OnTrack(WPARAM wParam, LPARAM lParam) {
  // An edit is modified when tracking is on and its current text differs from m_strSaved; every
  // other code goes to the base handling.
  if (wParam == TRACK_IS_MODIFIED) return m_nTrackMode && GetWindowText() != m_strSaved;
  return OnTrackChanges(wParam, lParam);
}

// The frame

CPirl2WBFrame::CPirl2WBFrame(const PageContext& ctx, const WBFrameData& data, SettingsPageConfig config)
    : CTrackedPage(ctx, data.nTemplate, std::move(config)), m_data(data) {}

const MessageMap* CPirl2WBFrame::GetMessageMap() const {
  // HScroll shares OnVScroll, so horizontal sliders refresh too. EN_CHANGE and STN_CLICKED are
  // routed only for ids 1 to 0x7FFF, so the run-time controls, created with 0xFFFF or -1, never
  // reach these handlers.
  static const MessageMap kMap(CTrackedPage::GetMessageMap(),
                               {
                                   msg::VScroll(&CPirl2WBFrame::OnVScroll),
                                   msg::HScroll(&CPirl2WBFrame::OnVScroll),
                                   msg::ShowWindow(&CPirl2WBFrame::OnShowWindow),
                                   msg::CtlColor(&CPirl2WBFrame::OnCtlColor),
                                   msg::ControlRange(EN_CHANGE, 1, 0x7FFF, &CPirl2WBFrame::OnChangeEditValue),
                                   msg::ControlRange(STN_CLICKED, 1, 0x7FFF, &CPirl2WBFrame::OnClickedLabel),
                               });
  return &kMap;
}

int CPirl2WBFrame::SliderPos(int nId) const {
  return static_cast<int>(::SendDlgItemMessageW(m_hWnd, nId, TBM_GETPOS, 0, 0));
}

void CPirl2WBFrame::SetSliderPos(int nId, int nPos) { ::SendDlgItemMessageW(m_hWnd, nId, TBM_SETPOS, TRUE, nPos); }

BOOL CPirl2WBFrame::IsCustomGainEdit(HWND hWnd) const {
  // A null handle never matches, so an edit not yet created (m_hWnd null) is never taken for a
  // null focus.
  for (const CCustomGainEdit& e : m_editCustomGain)
    if (hWnd && e.m_hWnd == hWnd) return TRUE;
  return FALSE;
}

void CPirl2WBFrame::SendFont(int nId, CFont* pFont) {
  if (HWND h = ::GetDlgItem(m_hWnd, nId))
    ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), TRUE);
}

// Creation

void CPirl2WBFrame::OnInitPage() {
  for (int nId : m_data.gainValues) SetDlgItemText(nId, L"");
  for (const WBFrameValueRow& row : m_data.rows) InitValueRow(row);
  // Colour positions run from 0 to the stop count minus 1. The white-balance maximum
  // FirstCustomStop() + 2 equals wbStops.size() - 1; for example, 8 stops give the custom sets 5,
  // 6 and 7 and a maximum of 7.
  const int nColorMax = static_cast<int>(m_data.colorStops.size()) - 1;
  for (auto [nId, nMax] :
       {std::pair{m_data.nColorSlider, nColorMax}, std::pair{m_data.nWbSlider, FirstCustomStop() + 2}}) {
    ::SendDlgItemMessageW(m_hWnd, nId, TBM_SETRANGE, FALSE, MAKELPARAM(0, nMax));
    ::SendDlgItemMessageW(m_hWnd, nId, TBM_SETPOS, TRUE, 0);
    ::SendDlgItemMessageW(m_hWnd, nId, TBM_SETTICFREQ, 1, 0);
  }
  // The run-time controls must exist before the loop below sets the custom spin ranges through
  // their window handles.
  CreateCustomControls();
  for (int i = 0; i < 3; ++i) {
    SetSpinRange(::GetDlgItem(m_hWnd, m_data.gainSpins[i]), kGainMin, kGainMax);
    SetGainFilter(Edit(m_data.gainEdits[i]));
  }
  for (int i = 0; i < kCustomCount; ++i) {
    SetSpinRange(m_spinCustomGain[i].m_hWnd, kGainMin, kGainMax);
    SetGainFilter(&m_editCustomGain[i]);
  }
  // The range labels sit a little lower, under the value row.
  for (const WBFrameValueRow& row : m_data.rows) {
    HWND h = ::GetDlgItem(m_hWnd, row.nRangeLabel);
    RECT rc;
    ::GetWindowRect(h, &rc);
    ScreenToClient(&rc);
    ::MoveWindow(h, rc.left, rc.top + 4, rc.right - rc.left, rc.bottom - rc.top - 2, TRUE);
  }
  // Value labels start empty; OnClickedValueLabel and the hover help both treat an empty label as
  // nothing to restore.
  for (const WBFrameValueRow& row : m_data.rows) SetDlgItemText(row.nValueLabel, L"");
}

void CPirl2WBFrame::InitValueRow(const WBFrameValueRow& row) {
  // Buddying the spin to the edit lets the spin show and read the edit's number. Slider and spin
  // share the range 0 to nMax, and the edit accepts up to nEditLength digits within it.
  HWND hSpin = ::GetDlgItem(m_hWnd, row.nSpin);
  ::SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, row.nEdit)), 0);
  SetSpinRange(hSpin, 0, row.nMax);
  ::SendDlgItemMessageW(m_hWnd, row.nSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, row.nMax));
  ::SendDlgItemMessageW(m_hWnd, row.nSlider, TBM_SETTICFREQ, 1, 0);
  ::SendDlgItemMessageW(m_hWnd, row.nSlider, TBM_SETPOS, TRUE, row.nInitial);
  if (CMyEdit* pEdit = Edit(row.nEdit)) {
    pEdit->m_bDecimal = 1;
    pEdit->m_bAllowSign = 0;
    pEdit->m_bLeadingZero = 1;
    pEdit->m_nMaxLength = row.nEditLength;
    pEdit->m_nMaxValue = row.nMax;
    pEdit->m_nMinValue = 0;
  }
}

void CPirl2WBFrame::CreateCustomControls() {
  for (int c = 0; c < 3; ++c) {
    CWnd* pPreset = GetDlgItem(m_data.gainEdits[c]);
    if (pPreset) pPreset->ShowWindow(SW_SHOW);
    // Each channel gets three edits, one per set, cloned from that channel's preset edit at
    // CustomIndex(c, set).
    for (int nSet = 1; nSet <= 3; ++nSet)
      CreateControlAtPlaceholder(pPreset, &m_editCustomGain[CustomIndex(c, nSet)], nullptr);
  }
  // Spin i sits over the spin placeholder of channel i / 3 and is buddied to edit i; for example,
  // i = 5 is channel 1, set 3.
  for (int i = 0; i < kCustomCount; ++i)
    CreateControlAtPlaceholder(GetDlgItem(m_data.gainSpins[i / 3]), &m_spinCustomGain[i], &m_editCustomGain[i]);
  for (int i = 0; i < kCustomCount; ++i)
    CreateControlAtPlaceholder(GetDlgItem(m_data.gainValues[i / 3]), &m_lblCustomGain[i], nullptr);
}

BOOL CPirl2WBFrame::CreateControlAtPlaceholder(CWnd* pPlaceholder, CWnd* pControl, CWnd* pBuddy) {
  if (!pPlaceholder || !pPlaceholder->m_hWnd || !pControl) return FALSE;
  // A CCustomGainEdit counts as CMyEdit here; a control of any other kind than the three is not
  // created.
  const bool bEdit = dynamic_cast<CMyEdit*>(pControl) != nullptr;
  const bool bSpin = dynamic_cast<CSpinButtonCtrl*>(pControl) != nullptr;
  const bool bLabel = dynamic_cast<CMyStatic*>(pControl) != nullptr;
  if (!bEdit && !bSpin && !bLabel) return FALSE;
  HWND hPlace = pPlaceholder->m_hWnd;
  RECT rc;
  ::GetWindowRect(hPlace, &rc);
  // The rectangle is converted to page client coordinates, which the new child is positioned in.
  ScreenToClient(&rc);
  DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtrW(hPlace, GWL_STYLE));
  const DWORD dwExStyle = static_cast<DWORD>(::GetWindowLongPtrW(hPlace, GWL_EXSTYLE));
  const wchar_t* pszClass = bEdit ? L"EDIT" : bSpin ? UPDOWN_CLASSW : L"STATIC";
  // UDS_AUTOBUDDY would attach the spin to the window before it in z-order, so it is cleared and
  // the buddy is set explicitly below.
  if (bSpin) dwStyle &= ~static_cast<DWORD>(UDS_AUTOBUDDY);
  // Run-time edits and spins carry no id of their own; the labels the "no id" of statics.
  const UINT_PTR nId = bLabel ? kLabelId : static_cast<UINT_PTR>(-1);
  // The control copies the placeholder's rectangle and style; labels drop the placeholder's
  // extended style, while edits and spins keep it.
  if (!pControl->CreateEx(bLabel ? 0 : dwExStyle, pszClass, L"", dwStyle, rc.left, rc.top, rc.right - rc.left,
                          rc.bottom - rc.top, m_hWnd, reinterpret_cast<HMENU>(nId)))
    return FALSE;
  // A spin is linked only to a created buddy. Every control is then hidden until
  // ShowWhiteBalanceSet shows its set, and placed just after the placeholder in z-order, which
  // also fixes its tab position.
  if (bSpin && pBuddy && pBuddy->m_hWnd)
    ::SendMessageW(pControl->m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(pBuddy->m_hWnd), 0);
  ::ShowWindow(pControl->m_hWnd, SW_HIDE);
  ::SetWindowPos(pControl->m_hWnd, hPlace, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

// Keeping the controls in step

void CPirl2WBFrame::ShowScrollValues(CWnd* pSlider) {
  const HWND hSlider = pSlider ? pSlider->m_hWnd : nullptr;
  // A null slider covers every group, which is how page shows, font changes, edit changes and
  // label clicks refresh the whole page.
  auto covers = [&](int nId) { return !hSlider || hSlider == ::GetDlgItem(m_hWnd, nId); };
  for (const WBFrameValueRow& row : m_data.rows)
    if (covers(row.nSlider)) ShowValueRow(row);
  if (covers(m_data.nColorSlider)) {
    const int nPos = SliderPos(m_data.nColorSlider);
    // Colour stop k labels position k, so the position serves directly as the bold index.
    ShowStopFonts(m_data.colorStops, nPos, m_pFont, m_pFontBold);
  }
  if (covers(m_data.nWbSlider)) ShowWhiteBalanceStops();
}

void CPirl2WBFrame::ShowValueRow(const WBFrameValueRow& row) {
  const int nPos = SliderPos(row.nSlider);
  // The bold index is the last stop whose value matches the position, or -1 when none does. For
  // example, stop values {0, 25, 50, 75, 100} at position 30 leave all five normal.
  int nBold = -1;
  for (int k = 0; k < 5; ++k)
    if (row.nStopValues[k] == nPos) nBold = k;
  ShowStopFonts(std::vector<int>(std::begin(row.nStops), std::end(row.nStops)), nBold, m_pFont, m_pFontBold);
  pages::SetTrackText(GetDlgItem(row.nValueLabel), Number(nPos));
  // Moving the spin updates its buddy edit, which raises EN_CHANGE; the flag makes
  // OnChangeEditValue ignore that instead of pushing the value back into the slider.
  m_bIgnoreEditChange = TRUE;
  ::SendDlgItemMessageW(m_hWnd, row.nSpin, UDM_SETPOS32, 0, nPos);
  m_bIgnoreEditChange = FALSE;
}

void CPirl2WBFrame::ShowStopFonts(const std::vector<int>& stops, int nBold, CFont* pFont, CFont* pBold) {
  for (int nId : stops) SendFont(nId, pFont);
  // All stops are set to the normal font first, then at most one is made bold; an index outside
  // the list leaves none bold.
  if (nBold >= 0 && nBold < static_cast<int>(stops.size())) SendFont(stops[nBold], pBold);
}

void CPirl2WBFrame::ShowWhiteBalanceStops() {
  const int nPos = SliderPos(m_data.nWbSlider);
  // The preset gains are the camera's, never a change of the user.
  for (int nId : m_data.gainEdits) ::SendDlgItemMessageW(m_hWnd, nId, WM_TRACK_CHANGES, TRACK_RESET, 0);
  ShowStopFonts(m_data.wbStops, nPos, m_pFontStop, m_pFontStopBold);
  // Preset text is written only for positions before the custom sets that have a presets entry,
  // and null channels give empty text. At a custom position, the preset edits keep their previous
  // text.
  if (nPos >= 0 && nPos < FirstCustomStop() && nPos < static_cast<int>(m_data.presets.size()))
    for (int c = 0; c < 3; ++c)
      SetDlgItemText(m_data.gainEdits[c], m_data.presets[nPos][c] ? m_data.presets[nPos][c] : L"");
  ShowWhiteBalanceSet();
}

void CPirl2WBFrame::ShowWhiteBalanceSet() {
  const int nPos = SliderPos(m_data.nWbSlider);
  const bool bPreset = nPos < FirstCustomStop();
  // nSet is 0 at a preset position and 1 to 3 otherwise; for example, with FirstCustomStop() at 5,
  // position 6 gives set 2. Set 0 matches no s below, which hides every custom edit, spin and
  // label.
  const int nSet = bPreset ? 0 : nPos - FirstCustomStop() + 1;
  for (int c = 0; c < 3; ++c) {
    for (int nId : {m_data.gainEdits[c], m_data.gainSpins[c], m_data.gainValues[c]})
      ::ShowWindow(::GetDlgItem(m_hWnd, nId), bPreset ? SW_SHOW : SW_HIDE);
    // At a preset position, the template's gain controls are shown read-only with their spins
    // disabled. At a custom set they are hidden, and the channel captions and gain range are
    // enabled instead.
    if (bPreset) {
      ::SendDlgItemMessageW(m_hWnd, m_data.gainEdits[c], EM_SETREADONLY, TRUE, 0);
      ::EnableWindow(::GetDlgItem(m_hWnd, m_data.gainSpins[c]), FALSE);
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, m_data.gainCaptions[c]), !bPreset);
    for (int s = 1; s <= 3; ++s) {
      const int i = CustomIndex(c, s);
      const int nShow = s == nSet ? SW_SHOW : SW_HIDE;
      for (CWnd* p : {static_cast<CWnd*>(&m_editCustomGain[i]), static_cast<CWnd*>(&m_spinCustomGain[i]),
                      static_cast<CWnd*>(&m_lblCustomGain[i])})
        if (p->m_hWnd) ::ShowWindow(p->m_hWnd, nShow);
    }
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, m_data.nGainRange), !bPreset);
}

void CPirl2WBFrame::ShowOriginalWBValues() {
  for (int i = 0; i < kCustomCount; ++i) {
    if (!m_editCustomGain[i].m_hWnd || !m_lblCustomGain[i].m_hWnd) continue;
    CString strSaved;
    if (auto* p = reinterpret_cast<const CString*>(
            m_editCustomGain[i].SendMessage(WM_TRACK_CHANGES, TRACK_GET_SAVED_TEXT, 0)))
      strSaved = *p;
    const CString strNow = m_editCustomGain[i].GetWindowText();
    // The label shows the saved text only while the edit differs from it; RestoreFromLabel and the
    // hover help then treat that text as a value to restore.
    m_lblCustomGain[i].SetWindowText(strNow != strSaved ? strSaved : CString());
  }
}

void CPirl2WBFrame::RestoreFromLabel(CWnd* pLabel, CWnd* pEdit) {
  if (!pLabel || !pEdit || !pLabel->m_hWnd || !pEdit->m_hWnd) return;
  const CString strText = pLabel->GetWindowText();
  // Only a full three-character gain is written back, so an empty label, left by
  // ShowOriginalWBValues when nothing changed, does nothing.
  if (strText.GetLength() == kGainLength) pEdit->SetWindowText(strText);
}

// Handlers

void CPirl2WBFrame::OnVScroll(UINT, UINT, CScrollBar* pBar) {
  // Labels are updated before the default handling runs.
  ShowScrollValues(pBar);
  Default();
}

void CPirl2WBFrame::OnShowWindow(BOOL bShow, UINT) {
  // The page refreshes only when it is being shown, and only after the default handling.
  Default();
  if (bShow) ShowScrollValues(nullptr);
}

void CPirl2WBFrame::OnFontsSet() { ShowScrollValues(nullptr); }

HBRUSH CPirl2WBFrame::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CTrackedPage::OnCtlColor(pDC, pWnd, nCtlColor);
  // Without m_pModelColor, the base brush and colours apply unchanged.
  if (!m_pModelColor || !pWnd) return hbr;
  for (const CMyStatic& label : m_lblCustomGain)
    if (label.m_hWnd == pWnd->m_hWnd) pDC->SetTextColor(kCustomLabelColor);
  for (int nId : m_data.gainEdits)
    if (::GetDlgItem(m_hWnd, nId) == pWnd->m_hWnd) pDC->SetTextColor(kPresetGainColor);
  return hbr;
}

void CPirl2WBFrame::OnChangeEditValue(UINT nId) {
  for (const WBFrameValueRow& row : m_data.rows) {
    if (row.nEdit != static_cast<int>(nId)) continue;
    // The change is ignored while ShowValueRow moves the spin itself.
    if (m_bIgnoreEditChange || !::GetDlgItem(m_hWnd, row.nEdit)) return;
    // The position comes from the buddied spin rather than from parsing the edit's text.
    const int nPos = static_cast<int>(::SendDlgItemMessageW(m_hWnd, row.nSpin, UDM_GETPOS32, 0, 0));
    SetSliderPos(row.nSlider, nPos);
    ShowScrollValues(nullptr);
    return;
  }
}

void CPirl2WBFrame::OnClickedLabel(UINT nId) {
  const int n = static_cast<int>(nId);
  for (const WBFrameValueRow& row : m_data.rows) {
    // The first matching control decides. A value label restores its value, and a row's stop label
    // moves the slider to that stop's value. Colour and white-balance stop k move their slider to
    // position k.
    if (row.nValueLabel == n) return OnClickedValueLabel(row);
    for (int k = 0; k < 5; ++k)
      if (row.nStops[k] == n) return OnClickedTickLabel(row.nSlider, row.nStopValues[k]);
  }
  for (size_t k = 0; k < m_data.colorStops.size(); ++k)
    if (m_data.colorStops[k] == n) return OnClickedTickLabel(m_data.nColorSlider, static_cast<int>(k));
  for (size_t k = 0; k < m_data.wbStops.size(); ++k)
    if (m_data.wbStops[k] == n) return OnClickedTickLabel(m_data.nWbSlider, static_cast<int>(k));
}

void CPirl2WBFrame::OnClickedValueLabel(const WBFrameValueRow& row) {
  const CString strText = ItemText(row.nValueLabel);
  // An empty value label has nothing to restore; otherwise its signed number becomes the slider
  // position, and the slider takes focus.
  if (strText.IsEmpty()) return;
  CWnd* pSlider = GetDlgItem(row.nSlider);
  pSlider->SetFocus();
  m_pFocusCtrl = pSlider;
  SetSliderPos(row.nSlider, SignedDigitsToInt(strText));
  ShowScrollValues(nullptr);
}

void CPirl2WBFrame::OnClickedTickLabel(int nSlider, int nPosition) {
  CWnd* pSlider = GetDlgItem(nSlider);
  pSlider->SetFocus();
  // m_pFocusCtrl is kept in step with the real focus.
  m_pFocusCtrl = pSlider;
  SetSliderPos(nSlider, nPosition);
  ShowScrollValues(nullptr);
}

BOOL CPirl2WBFrame::PreTranslateMessage(MSG* pMsg) {
  // Clicks on custom gain labels are handled here because their 0xFFFF id lies outside the message
  // map's STN_CLICKED range. The gain goes back into the label's edit before base processing.
  if (pMsg->message == WM_LBUTTONUP)
    for (int i = 0; i < kCustomCount; ++i)
      if (pMsg->hwnd && pMsg->hwnd == m_lblCustomGain[i].m_hWnd)
        RestoreFromLabel(&m_lblCustomGain[i], &m_editCustomGain[i]);
  const HWND hMsgWnd = pMsg->hwnd;
  const UINT nMessage = pMsg->message;
  // The frame reports every other release with lParam 0.
  const BOOL bResult = CTrackedPage::PreTranslateMessage(pMsg);
  const HWND hFocus = ::GetFocus();
  // Base processing skips custom gain edits, since ReportsChangeFor returns FALSE for them. Their
  // modification is therefore reported here after each button or key release while one has focus,
  // and the restore labels are refreshed.
  if (hFocus && (nMessage == WM_LBUTTONUP || nMessage == WM_KEYUP) && IsCustomGainEdit(hFocus)) {
    // Focus is recorded only when the release was sent to that edit itself.
    if (hMsgWnd == hFocus) m_pFocusCtrl = CWnd::FromHandle(hFocus);
    pages::NotifyModified(m_pMainDlg, 1);
    ShowOriginalWBValues();
  }
  return bResult;
}

BOOL CPirl2WBFrame::FindTipInSteps(const std::vector<WBHoverStep>& steps, POINT pt, RECT& rcHit, CString& strText) {
  strText.Empty();
  auto hitText = [&](int nId) {
    CWnd* p = GetDlgItem(nId);
    return p && IsCursorOverText(p, &pt, &rcHit) != FALSE;
  };
  // Steps run in order, and the first hit returns TRUE even with empty text; FALSE means no step
  // matched.
  for (const WBHoverStep& step : steps) {
    switch (step.kind) {
      case WBHoverStep::kCaptions:
        for (int nId : step.ids)
          if (hitText(nId)) {
            if (step.nTextId) strText = pages::LoadText(step.nTextId);
            return TRUE;
          }
        break;
      case WBHoverStep::kMeteringCaption:
        // A kMeteringCaption step needs at least one id; only ids[0] is tested.
        if (hitText(step.ids.front())) {
          strText = pages::LoadText(step.nTextId) + MeteringCaptionNote();
          return TRUE;
        }
        break;
      case WBHoverStep::kMeteringChoices:
        for (int nId : step.ids) {
          CWnd* p = GetDlgItem(nId);
          // Unlike the other steps, metering buttons are matched only while tooltips are shown.
          if (p && IsShowToolTips() && IsCursorOverCaption(p, pt, &rcHit, kCaptionWholeRect | kCaptionVisibleOnly)) {
            strText = MeteringChoiceTip();
            return TRUE;
          }
        }
        break;
      case WBHoverStep::kCustomLabels:
        for (CMyStatic& label : m_lblCustomGain)
          if (label.m_hWnd && IsCursorOverText(&label, &pt, &rcHit, FALSE)) {
            // Only a three-character label gets the reset help; any other label hit ends the
            // search with empty text.
            if (label.GetWindowText().GetLength() == 3) strText = pages::LoadText(IDS_HELP_RESET_RGB);
            return TRUE;
          }
        break;
      case WBHoverStep::kValueLabels:
        for (const WBFrameValueRow& row : m_data.rows)
          if (hitText(row.nValueLabel)) {
            if (!ItemText(row.nValueLabel).IsEmpty()) strText = pages::LoadText(IDS_HELP_RESET_VALUE);
            return TRUE;
          }
        break;
    }
  }
  return FALSE;
}
