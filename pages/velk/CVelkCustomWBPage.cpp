/*
 * Runs the page of the three custom white-balance sets: nine gain edits, each with a spin buddy
 * and a value label. DoDataExchange binds the controls and OnInitPage gives them the range from
 * the rules. The engine writes the edits while m_bFilling is set, then SetOriginalValues makes
 * those texts the remembered gains. From then on typing puts the spin value on the label and
 * notifies the main dialog, leaving an edit strips leading zeros and brings back the remembered
 * gain when out of range, and OnCtlColor paints titles in the model colour and out-of-range Custom
 * 1 rows red.
 */
#include "pages/velk/CVelkCustomWBPage.h"

#include <cwchar>

#include "camera/CameraInfo.h"
#include "pages_ids.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "pages/frames/DigitsToInt.h"
#include "pages/frames/PageTools.h"

namespace {

// One gain: its edit, spin and value label, in the order red, green, blue of Custom 1 to 3.
struct Gain {
  int nEdit, nSpin, nValue;
};
// Index is set times three plus channel. The message map's ranges assume the edit ids run from
// IDC_V2_CWB1_RED_EDIT to IDC_V2_CWB3_BLUE_EDIT and the value ids likewise; an id inside a range
// but not in this table gives -1 and is ignored.
const Gain kGains[9] = {
    {IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB1_RED_SPIN, IDC_V2_CWB1_RED_VALUE},
    {IDC_V2_CWB1_GREEN_EDIT, IDC_V2_CWB1_GREEN_SPIN, IDC_V2_CWB1_GREEN_VALUE},
    {IDC_V2_CWB1_BLUE_EDIT, IDC_V2_CWB1_BLUE_SPIN, IDC_V2_CWB1_BLUE_VALUE},
    {IDC_V2_CWB2_RED_EDIT, IDC_V2_CWB2_RED_SPIN, IDC_V2_CWB2_RED_VALUE},
    {IDC_V2_CWB2_GREEN_EDIT, IDC_V2_CWB2_GREEN_SPIN, IDC_V2_CWB2_GREEN_VALUE},
    {IDC_V2_CWB2_BLUE_EDIT, IDC_V2_CWB2_BLUE_SPIN, IDC_V2_CWB2_BLUE_VALUE},
    {IDC_V2_CWB3_RED_EDIT, IDC_V2_CWB3_RED_SPIN, IDC_V2_CWB3_RED_VALUE},
    {IDC_V2_CWB3_GREEN_EDIT, IDC_V2_CWB3_GREEN_SPIN, IDC_V2_CWB3_GREEN_VALUE},
    {IDC_V2_CWB3_BLUE_EDIT, IDC_V2_CWB3_BLUE_SPIN, IDC_V2_CWB3_BLUE_VALUE},
};
// The row labels of Custom 1, which turn red with their edit.
const int kFirstSetLabels[3] = {IDC_V2_CWB1_RED_LABEL, IDC_V2_CWB1_GREEN_LABEL, IDC_V2_CWB1_BLUE_LABEL};
// The page title and the three set captions, all painted in the model colour.
const int kTitles[4] = {IDC_V2_CWB_TITLE, IDC_V2_CWB1_CAPTION, IDC_V2_CWB2_CAPTION, IDC_V2_CWB3_CAPTION};
constexpr COLORREF kOutOfRangeColor = RGB(255, 0, 0);

SettingsPageConfig CustomConfig() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic | kPageFontBold;
  c.bPageFocus = false;
  c.bCompareOnly = true;  // the gains change nothing the engine's rules look at
  c.arrCaptions = {IDC_V2_CWB1_CAPTION, IDC_V2_CWB2_CAPTION, IDC_V2_CWB3_CAPTION};
  c.arrFonts = {{IDC_V2_CWB_TITLE, kPageFontBold},
                {IDC_V2_CWB1_RANGE, kPageFontSmall},
                {IDC_V2_CWB2_RANGE, kPageFontSmall},
                {IDC_V2_CWB3_RANGE, kPageFontSmall}};
  return c;
}

// Pickers for GainIndex, matching an id against the edit or the value label of gain n.
int EditOf(int n) { return kGains[n].nEdit; }
int ValueOf(int n) { return kGains[n].nValue; }

}  // namespace

CVelkCustomWBPage::CVelkCustomWBPage(const PageContext& ctx, UINT nIdTemplate, const CustomWBRules& rules)
    : CSettingsPage(ctx, nIdTemplate, CustomConfig()), m_rules(rules) {}

// Keeps pointers into the CameraInfo rather than its values, so it must outlive painting. Null
// clears both, and OnCtlColor then recolours nothing.
void CVelkCustomWBPage::SetCameraInfo(const CameraInfo* pInfo) {
  m_pModelColor = pInfo ? &pInfo->crModelColor : nullptr;
  m_pFirmwareVersion = pInfo ? &pInfo->nFirmwareVersion : nullptr;
}

const MessageMap* CVelkCustomWBPage::GetMessageMap() const {
  // Built on the first call and chained to the base page's map.
  static const MessageMap map(CSettingsPage::GetMessageMap(),
                              {
                                  msg::CtlColor(&CVelkCustomWBPage::OnCtlColor),
                                  msg::ControlRange(EN_CHANGE, IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB3_BLUE_EDIT,
                                                    &CVelkCustomWBPage::OnChangeGainEdit),
                                  msg::ControlRange(EN_KILLFOCUS, IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB3_BLUE_EDIT,
                                                    &CVelkCustomWBPage::OnKillFocusGainEdit),
                                  msg::ControlRange(STN_CLICKED, IDC_V2_CWB1_RED_VALUE, IDC_V2_CWB3_BLUE_VALUE,
                                                    &CVelkCustomWBPage::OnClickValueLabel),
                              });
  return &map;
}

void CVelkCustomWBPage::DoDataExchange(CDataExchange* pDX) {
  CSettingsPage::DoDataExchange(pDX);
  for (int i = 0; i < 9; ++i) {
    DDX_Control(pDX, kGains[i].nEdit, m_edits[i]);
    DDX_Control(pDX, kGains[i].nSpin, m_spins[i]);
    DDX_Control(pDX, kGains[i].nValue, m_values[i]);
  }
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, kTitles[i], m_captions[i]);
}

// Each spin drives its edit as buddy over the rules' range. The edit takes up to three unsigned
// decimal digits with leading zeros, bounded the same way. Value labels start empty, so no
// remembered gain shows before SetOriginalValues.
void CVelkCustomWBPage::OnInitPage() {
  for (int i = 0; i < 9; ++i) {
    m_spins[i].SetBuddy(&m_edits[i]);
    m_spins[i].SetRange32(m_rules.nMinGain, m_rules.nMaxGain);
    m_edits[i].m_bDecimal = 1;
    m_edits[i].m_bAllowSign = 0;
    m_edits[i].m_bLeadingZero = 1;
    m_edits[i].m_nMaxLength = 3;
    m_edits[i].m_nMinValue = m_rules.nMinGain;
    m_edits[i].m_nMaxValue = m_rules.nMaxGain;
    m_values[i].SetWindowText(L"");
  }
}

// The gain whose control (picked by the function) has the id; -1 for none.
int CVelkCustomWBPage::GainIndex(UINT nId, int (*pick)(int)) const {
  // Linear scan over the nine gains.
  for (int i = 0; i < 9; ++i)
    if (pick(i) == static_cast<int>(nId)) return i;
  return -1;
}

void CVelkCustomWBPage::SetOriginalValues() {
  // Skipped while the engine is still filling or before the window exists, so a half-written set
  // is never remembered.
  if (m_bFilling || !m_hWnd) return;
  for (int i = 0; i < 9; ++i) pages::SetTrackSavedText(&m_values[i], pages::WindowText(m_edits[i].m_hWnd));
}

void CVelkCustomWBPage::OnChangeGainEdit(UINT nId) {
  // Ignores ids outside the table and changes that arrive before the spin has a window.
  const int n = GainIndex(nId, EditOf);
  if (n < 0 || !m_spins[n].m_hWnd) return;
  CString strValue;
  // The label shows the spin's position rather than the raw edit text.
  strValue.Format(L"%d", m_spins[n].GetPos32());
  pages::SetTrackText(&m_values[n], strValue);
  // The repaint lets OnCtlColor turn the edit red or back.
  m_edits[n].Invalidate();
  pages::NotifyModified(m_pMainDlg, 2);
}

void CVelkCustomWBPage::OnClickValueLabel(UINT nId) {
  const int n = GainIndex(nId, ValueOf);
  if (n < 0) return;
  // An empty label means nothing was remembered, so there is nothing to restore.
  const CString strText = pages::WindowText(m_values[n].m_hWnd);
  if (strText.IsEmpty()) return;
  // The label's digits become the spin position, then the edit gets focus with all text selected
  // for overtyping.
  m_spins[n].SetPos32(DigitsToInt(strText));
  m_edits[n].SetFocus();
  m_pFocusCtrl = &m_edits[n];
  m_edits[n].SendMessage(EM_SETSEL, 0, -1);
  m_edits[n].SendMessage(EM_SCROLLCARET);
}

void CVelkCustomWBPage::OnKillFocusGainEdit(UINT nId) {
  const int n = GainIndex(nId, EditOf);
  if (n < 0) return;
  CString strText = pages::WindowText(m_edits[n].m_hWnd);
  // Counts leading zeros but always keeps the last character: "007" becomes "7" and "000" becomes
  // "0".
  int nZeros = 0;
  while (strText.GetLength() - nZeros > 1 && strText[nZeros] == L'0') ++nZeros;
  if (nZeros) {
    strText.Delete(0, nZeros);
    m_edits[n].SetWindowText(strText);
  }
  if (!InRange(pages::IntOfText(strText))) {
    // Out of range: back to the remembered gain, or empty when none was remembered.
    CString strSaved;
    // Reads the saved text from the value label's change tracking and keeps only its digits.
    m_values[n].SendMessage(WM_TRACK_CHANGES, TRACK_GET_SAVED, reinterpret_cast<LPARAM>(&strSaved));
    CString strDigits;
    for (int i = 0; i < strSaved.GetLength(); ++i)
      if (strSaved[i] >= L'0' && strSaved[i] <= L'9') strDigits += strSaved[i];
    m_edits[n].SetWindowText(strDigits);
  }
  // With bNotifyOnLeave the leave reports too, on top of the report on every change, so trimmed or
  // restored text is seen.
  if (m_rules.bNotifyOnLeave) pages::NotifyModified(m_pMainDlg, 2);
}

HBRUSH CVelkCustomWBPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Only the text colour changes; the default brush is returned. Without camera info even the
  // out-of-range red is skipped.
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  if (!m_pModelColor || !pWnd) return hbr;
  const int nId = ::GetDlgCtrlID(pWnd->m_hWnd);
  for (int nTitle : kTitles)
    if (nId == nTitle) pDC->SetTextColor(*m_pModelColor);
  // Only Custom 1 has row labels. Each repaint of one of its edits also invalidates the label, so
  // the label follows the edit's range state. Sets 2 and 3 are never turned red here.
  for (int i = 0; i < 3; ++i) {
    const bool bOut = !InRange(pages::IntOfText(pages::WindowText(m_edits[i].m_hWnd)));
    if (nId == kGains[i].nEdit) {
      if (bOut) pDC->SetTextColor(kOutOfRangeColor);
      if (CWnd* pLabel = GetDlgItem(kFirstSetLabels[i])) pLabel->Invalidate();
    }
    if (nId == kFirstSetLabels[i] && bOut) pDC->SetTextColor(kOutOfRangeColor);
  }
  return hbr;
}
