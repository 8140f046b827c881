/*
 * Sets up the hour and minute spin edits of a time interval, copies typed values into their value
 * labels, and keeps the minutes range in step with the longer fields. The subclass's
 * HasLongerFields decides whether the minutes may be zero. The focus handlers raise
 * m_bIntervalBusy while an interval edit has focus and clear it when focus leaves. When an edit is
 * left empty they fill it with 0 or with the spin's low bound.
 */
#include "pages/orvian/CIntervalPage.h"

#include "pages_ids.h"
#include "controls/CMyEdit.h"
#include "pages/frames/PageTools.h"

// Hours get their maximum from the caller; minutes are always capped at 59.
CIntervalPage::CIntervalPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, int nMaxHours)
    : CTrackedPage(ctx, nIdTemplate, std::move(config)),
      m_hours{IDC_HOURS_EDIT, IDC_HOURS_SPIN, IDC_HOURS_LABEL, nMaxHours},
      m_minutes{IDC_MINUTES_EDIT, IDC_MINUTES_SPIN, IDC_MINUTES_LABEL, 59} {}

const MessageMap* CIntervalPage::GetMessageMap() const {
  // The map is built once, on top of the base map. Days and hours share one kill-focus handler,
  // while the minutes have their own because their empty fallback comes from the spin range.
  static const MessageMap map(
      CTrackedPage::GetMessageMap(),
      {
          msg::Control(EN_SETFOCUS, IDC_DAYS_EDIT, &CIntervalPage::OnIntervalSetFocus),
          msg::Control(EN_SETFOCUS, IDC_HOURS_EDIT, &CIntervalPage::OnIntervalSetFocus),
          msg::Control(EN_SETFOCUS, IDC_MINUTES_EDIT, &CIntervalPage::OnIntervalSetFocus),
          msg::ControlRange(EN_KILLFOCUS, IDC_DAYS_EDIT, IDC_DAYS_EDIT, &CIntervalPage::OnFieldKillFocus),
          msg::ControlRange(EN_KILLFOCUS, IDC_HOURS_EDIT, IDC_HOURS_EDIT, &CIntervalPage::OnFieldKillFocus),
          msg::Control(EN_KILLFOCUS, IDC_MINUTES_EDIT, &CIntervalPage::OnMinutesKillFocus),
          msg::Control(EN_CHANGE, IDC_MINUTES_EDIT, &CIntervalPage::OnMinutesChange),
      });
  return &map;
}

void CIntervalPage::SetUpIntervalField(const IntervalField& f) {
  if (CMyEdit* p = Edit(f.nEdit)) {
    p->m_bDecimal = 1;
    p->m_bAllowSign = 1;
    p->m_bLeadingZero = 1;
    p->m_nMaxLength = 2;
    p->m_nMinValue = 0;
    p->m_nMaxValue = f.nMax;
  }
  // The spin takes the edit as its buddy and counts in base 10 over 0..nMax, starting at 0.
  HWND hSpin = ::GetDlgItem(m_hWnd, f.nSpin);
  ::SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, f.nEdit)), 0);
  ::SendMessageW(hSpin, UDM_SETBASE, 10, 0);
  ::SendMessageW(hSpin, UDM_SETRANGE32, 0, f.nMax);
  ::SendMessageW(hSpin, UDM_SETPOS32, 0, 0);
}

int CIntervalPage::FieldValue(int nEdit) const { return pages::IntOfText(ItemText(nEdit)); }

void CIntervalPage::ShowInLabel(int nLabel, int nEdit) { pages::SetTrackText(GetDlgItem(nLabel), ItemText(nEdit)); }

void CIntervalPage::KeepLabelValues(std::initializer_list<IntervalField> fields) {
  for (const IntervalField& f : fields) {
    const CString strText = ItemText(f.nEdit);
    pages::SetTrackText(GetDlgItem(f.nLabel), strText);
    pages::SetTrackSavedText(GetDlgItem(f.nLabel), strText);
  }
}

void CIntervalPage::UpdateIntervalRange(BOOL bNotify) {
  if (!m_hWnd) return;
  const bool bLonger = HasLongerFields();
  // For example, with no longer field set the minutes run 1..59; with hours at 2 they run 0..59.
  const int nLow = bLonger ? 0 : 1;
  if (CMyEdit* p = Edit(m_minutes.nEdit)) {
    p->m_bLeadingZero = bLonger ? 1 : 0;
    p->m_nMinValue = nLow;
  }
  ::SendMessageW(::GetDlgItem(m_hWnd, m_minutes.nSpin), UDM_SETRANGE32, nLow, m_minutes.nMax);
  const int nMinutes = FieldValue(m_minutes.nEdit);
  // Minutes at 0 after the hours drop to 0 fall outside 1..59, so the edit becomes "1" and its
  // label follows.
  if (nMinutes < nLow || nMinutes > m_minutes.nMax) {
    CString s;
    s.Format(L"%d", nLow);
    SetDlgItemText(m_minutes.nEdit, s);
    ShowInLabel(m_minutes.nLabel, m_minutes.nEdit);
  }
  if (bNotify) pages::NotifyModified(m_pMainDlg, 0);
}

void CIntervalPage::LimitBy(bool bAtLimit, std::initializer_list<IntervalField> fields) {
  for (const IntervalField& f : fields) {
    // A field at the limit gets "0" before it is disabled.
    if (bAtLimit) SetDlgItemText(f.nEdit, L"0");
    EnableIds({f.nEdit, f.nSpin, f.nLabel}, !bAtLimit);
  }
}

void CIntervalPage::RestoreFromLabel(int nLabel, int nEdit) {
  const CString strText = ItemText(nLabel);
  // An empty label leaves the edit and the focus untouched.
  if (strText.IsEmpty()) return;
  SetDlgItemText(nEdit, strText);
  // Without notifying, this moves a restored minutes value back into the current range.
  UpdateIntervalRange(FALSE);
  CWnd* pEdit = GetDlgItem(nEdit);
  pEdit->SetFocus();
  m_pFocusCtrl = pEdit;
  pEdit->SendMessage(EM_SETSEL, 0, -1);
  pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
}

void CIntervalPage::OnIntervalSetFocus() { m_bIntervalBusy = TRUE; }

void CIntervalPage::OnFieldKillFocus(UINT nId) {
  if (ItemText(nId).IsEmpty()) SetDlgItemText(nId, L"0");
  m_bIntervalBusy = FALSE;
}

void CIntervalPage::OnMinutesKillFocus() {
  if (ItemText(m_minutes.nEdit).IsEmpty()) {
    int nLow = 0, nHigh = 0;
    ::SendMessageW(::GetDlgItem(m_hWnd, m_minutes.nSpin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLow),
                   reinterpret_cast<LPARAM>(&nHigh));
    CString s;
    s.Format(L"%d", nLow);
    SetDlgItemText(m_minutes.nEdit, s);
  }
  m_bIntervalBusy = FALSE;
}

void CIntervalPage::OnMinutesChange() {
  if (Edit(m_minutes.nEdit)) ShowInLabel(m_minutes.nLabel, m_minutes.nEdit);
}
