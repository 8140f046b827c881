/*
 * Runs one video-quality row with a page that forwards its notifications. Init and SetRange fix
 * the ranges of the slider and the edit. ShowScrollValues copies the slider to the edit.
 * OnChangeEdit copies the edit to the slider. m_bIgnoreVidQuality is set around each copy, so the
 * change notification it causes returns at once instead of copying back. OnKillFocusEdit replaces
 * a number outside the range when the edit is left.
 */
#include "pages/frames/QualityRow.h"

#include <commctrl.h>

#include "controls/LocalFuncs.h"
#include "pages/frames/PageTools.h"

namespace {

constexpr int kShrink = 3;  // pixels off the top and the bottom of edit and slider

void Shrink(CWnd* pPage, CWnd* pCtrl) {
  RECT rc;
  pCtrl->GetWindowRect(&rc);
  pPage->ScreenToClient(&rc);
  // For example, a control 24 pixels tall at top 10 becomes 18 pixels tall at top 13.
  pCtrl->MoveWindow(rc.left, rc.top + kShrink, rc.right - rc.left, rc.bottom - rc.top - 2 * kShrink, TRUE);
}

}  // namespace

void CQualityRow::Init(CSettingsPage* pPage) {
  m_pPage = pPage;
  m_slider.SetRange(m_layout.nMin + m_layout.nSliderOffset, m_layout.nMax + m_layout.nSliderOffset, FALSE);
  m_slider.SetPos(m_layout.nStartPos);
  m_slider.SetTicFreq(1);
  m_edit.m_bDecimal = 1;
  m_edit.m_bAllowSign = 0;
  m_edit.m_bLeadingZero = 0;
  SetEditLimits();
  Shrink(pPage, &m_edit);
  Shrink(pPage, &m_slider);
}

void CQualityRow::SetEditLimits() {
  // The edit gets three characters when nMax is 100 or more, and two otherwise. For example, nMax
  // 99 gives 2.
  m_edit.m_nMaxLength = m_layout.nMax >= 100 ? 3 : 2;
  m_edit.m_nMinValue = m_layout.nMin;
  m_edit.m_nMaxValue = m_layout.nMax;
}

void CQualityRow::SetRange(int nMax, int nFallback) {
  m_layout.nMax = nMax;
  m_layout.nFallback = nFallback;
  const int nLow = m_layout.nMin + m_layout.nSliderOffset;
  const int nHigh = nMax + m_layout.nSliderOffset;
  // If the range is the same, the function returns early, so the user's slider position survives
  // repeated camera updates.
  if (m_slider.GetRangeMin() == nLow && m_slider.GetRangeMax() == nHigh) return;
  m_slider.SetRange(nLow, nHigh, FALSE);
  m_slider.SetPos(1);
  m_slider.SetTicFreq(1);
  SetEditLimits();
}

void CQualityRow::Log(const wchar_t* pszStep) const {
  // Without a main dialog window, the log line is dropped.
  if (!m_pPage || !m_pPage->m_pMainDlg || !m_pPage->m_pMainDlg->m_hWnd) return;
  CString str;
  str.Format(L"%s::%s", m_layout.pszLog, pszStep);
  msg::WriteLog(m_pPage->m_pMainDlg->m_hWnd, str);
}

void CQualityRow::SetEditText(const CString& strText) {
  if (m_pPage && m_pPage->m_pFont) m_edit.SetFont(m_pPage->m_pFont);
  m_edit.SetWindowText(strText);
}

void CQualityRow::ShowScrollValues(HWND hSlider) {
  CString str;
  str.Format(L"ShowScrollValues() -> m_bIgnoreVidQuality = %d", m_bIgnoreVidQuality);
  Log(str);
  if (hSlider && hSlider != m_slider.m_hWnd) {
    Log(L"ShowScrollValues() -> exit");
    return;
  }
  // This flag check skips the copy when it was triggered by the edit's own change.
  if (m_bIgnoreVidQuality) return;
  Log(L"ShowScrollValues() -> SetWindowTextW()");
  m_bIgnoreVidQuality = 1;
  str.Format(L"%d", m_slider.GetPos() - m_layout.nSliderOffset);
  SetEditText(str);
  m_bIgnoreVidQuality = 0;
  Log(L"ShowScrollValues() -> exit");
}

void CQualityRow::OnChangeEdit() {
  Log(L"OnChangeEditVidQuality() #1");
  if (m_bIgnoreVidQuality) return;
  Log(L"OnChangeEditVidQuality() #2");
  m_bIgnoreVidQuality = 1;
  EnableDisable();
  const int n = pages::IntOfText(pages::WindowText(m_edit.m_hWnd));
  // Text of 0 or less, including empty text, which parses to 0, leaves the slider where it is.
  if (n > 0) m_slider.SetPos(n + m_layout.nSliderOffset);
  m_bIgnoreVidQuality = 0;
  Log(L"OnChangeEditVidQuality() -> exit");
}

void CQualityRow::OnKillFocusEdit() {
  if (m_bIgnoreVidQuality) return;
  // An acceptable number stays.
  if (InRange(pages::IntOfText(pages::WindowText(m_edit.m_hWnd)))) return;
  m_bIgnoreVidQuality = 1;
  auto* pSaved = reinterpret_cast<CString*>(m_edit.SendMessage(WM_TRACK_CHANGES, TRACK_GET_SAVED_TEXT, 0));
  const CString strSaved = pSaved ? *pSaved : CString();
  const int nSlider = m_slider.GetPos() - m_layout.nSliderOffset;
  CString str;
  // The saved text wins if it is in range. For example, with range 1..100, text 250 and saved text
  // 80, the edit gets 80. With no saved text and the slider value outside the range, nFallback is
  // written.
  if (!strSaved.IsEmpty() && InRange(pages::IntOfText(strSaved))) {
    str = strSaved;
  } else {
    str.Format(L"%d", strSaved.IsEmpty() && !InRange(nSlider) ? m_layout.nFallback : nSlider);
  }
  SetEditText(str);
  const int n = pages::IntOfText(str);
  if (n > 0) m_slider.SetPos(n + m_layout.nSliderOffset);
  m_bIgnoreVidQuality = 0;
}

void CQualityRow::OnClickedDefault() {
  Log(L"OnClickedChkVidQuality()");
  EnableDisable();
}

void CQualityRow::EnableDisable() {
  const bool bDefault = m_pPage && ::IsDlgButtonChecked(m_pPage->m_hWnd, m_layout.nDefault) == BST_CHECKED;
  Log(bDefault || !m_layout.bLogEnabled ? L"EnableDisable() #1" : L"EnableDisable() #2");
  if (!m_pPage) return;
  m_slider.EnableWindow(!bDefault);
  m_edit.EnableWindow(!bDefault);
  // A checked Default box disables the slider and edit, and makes the edit read-only.
  m_edit.SetReadOnly(bDefault);
}
