/*
 * Edits the rarely changed program settings: the start-up camera, three two-button choices and
 * nine time-outs. Three tables drive the work. Each row pairs a control with a member through a
 * pointer-to-member, so ShowValues, the Default button and OK all walk the same rows. Controls
 * change freely while the dialog runs, and only OK writes the members back. Hover help over the
 * group captions uses a tip window. Mouse moves show or hide it, and a polling timer hides it once
 * the cursor has left the caption.
 */
#include "app/CDlgAdvSettings.h"

#include <cwchar>

#include "app/OptionDialogFonts.h"
#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "platform/CDC.h"
#include "controls/CLayoutHelper.h"
#include "controls/CaptionHitTest.h"

namespace {

// Period of the tip timer in milliseconds. OnTimer checks the cursor against the shown caption
// this often.
constexpr UINT kTipDelay = 100;
constexpr int kTipLift = 2;  // the tip's point stands this far above the caption

// The time-out edits: what each shows, how much may be typed, the range OK accepts and
// what replaces a value outside it (also the "Default Values" text).
struct TimeoutEdit {
  UINT nId;
  // Lets one row read and write its member, e.g. row 5 reaches m_nVelk4KTimeout.
  int CDlgAdvSettings::*pnValue;
  int nMaxChars;
  int nMax;
  int nReplacement;
};

// Rows are in the order of m_editTimeout, because DoDataExchange binds edit i to row i.
const TimeoutEdit kTimeouts[CDlgAdvSettings::kTimeoutCount] = {
    {IDC_ADV_RA32_TIMEOUT1, &CDlgAdvSettings::m_nRa32Timeout1, 5, 10000, 1000},
    {IDC_ADV_RA32_TIMEOUT2, &CDlgAdvSettings::m_nRa32Timeout2, 5, 10000, 2000},
    {IDC_ADV_VELK5M_TIMEOUT1, &CDlgAdvSettings::m_nVelk5MTimeout1, 5, 10000, 1000},
    {IDC_ADV_VELK5M_TIMEOUT2, &CDlgAdvSettings::m_nVelk5MTimeout2, 5, 10000, 2000},
    {IDC_ADV_VELK4K_TIMEOUT, &CDlgAdvSettings::m_nVelk4KTimeout, 4, 1000, 10},
    {IDC_ADV_O2_TIMEOUT1, &CDlgAdvSettings::m_nO2Timeout1, 5, 10000, 1000},
    {IDC_ADV_O2_TIMEOUT2, &CDlgAdvSettings::m_nO2Timeout2, 5, 10000, 2000},
    {IDC_ADV_PIRL_TIMEOUT, &CDlgAdvSettings::m_nPirlTimeout, 3, 500, 10},
    {IDC_ADV_VELK_TIMEOUT, &CDlgAdvSettings::m_nVelkTimeout, 3, 500, 10},
};

// The start-up camera's button for each value; 11 shares the button of 10, so it reads
// back as 10. Any other value shows "Automatic".
const UINT kStartupButtons[] = {
    IDC_ADV_CAM_AUTOMATIC, IDC_ADV_CAM_RI16,  IDC_ADV_CAM_ORVIAN, IDC_ADV_CAM_ORVIAN2, IDC_ADV_CAM_PIRL,
    IDC_ADV_CAM_VELK,      IDC_ADV_CAM_VELKL, IDC_ADV_CAM_RA32,   IDC_ADV_CAM_VELK5M,  IDC_ADV_CAM_VELK4K,
    IDC_ADV_CAM_RA32S,     IDC_ADV_CAM_RA32S, IDC_ADV_CAM_PIRL2,  IDC_ADV_CAM_1S,      IDC_ADV_CAM_ZXQ1,
};
// Fifteen buttons, so the values run from 0 to 14.
constexpr int kStartupValues = static_cast<int>(sizeof(kStartupButtons) / sizeof(kStartupButtons[0]));

// Two-button choices: the button of a non-zero value, the button of 0, and which of the
// two decides when the dialog reads them back (neither checked then gives the other's value).
struct ChoicePair {
  UINT nIdNonZero;
  UINT nIdZero;
  int CDlgAdvSettings::*pnValue;
  // True: the value is 1 unless the zero button is checked. False: the value is 1 only if the
  // non-zero button is checked.
  bool bZeroButtonDecides;
};

const ChoicePair kChoices[] = {
    {IDC_ADV_SAFE_REMOVE_YES, IDC_ADV_SAFE_REMOVE_NO, &CDlgAdvSettings::m_nSafelyRemoveDevice, true},
    {IDC_ADV_WININET, IDC_ADV_WINHTTP, &CDlgAdvSettings::m_nUseWinInet, false},
    {IDC_ADV_SERVER_STANDARD, IDC_ADV_SERVER_QELVO, &CDlgAdvSettings::m_nFWServer, true},
};

// The group captions, in the caption colour and font.
const UINT kCaptions[] = {
    IDC_ADV_NOTE,           IDC_ADV_STARTUP_CAPTION, IDC_ADV_SAFE_REMOVE_CAPTION, IDC_ADV_RA32_CAPTION,
    IDC_ADV_VELK5M_CAPTION, IDC_ADV_VELK4K_CAPTION,  IDC_ADV_O2_CAPTION,          IDC_ADV_PIRL_CAPTION,
    IDC_ADV_VELK_CAPTION,   IDC_ADV_SERVICE_CAPTION, IDC_ADV_SERVER_CAPTION};

// Hover help, tried in this order; a caption's strings are joined as they stand.
struct HoverHelp {
  UINT nCaptionId;
  UINT nTextIds[3];
};

// Entries after the first in nTextIds are zero-filled when left out, and JoinedStrings skips
// zeros.
const HoverHelp kHoverHelp[] = {
    {IDC_ADV_STARTUP_CAPTION, {IDS_TIP_STARTUP_CAMERA}},
    {IDC_ADV_SAFE_REMOVE_CAPTION, {IDS_TIP_SAFE_REMOVE, IDS_TIP_SAFE_REMOVE_O2, IDS_TIP_SAFE_REMOVE_PIRL}},
    {IDC_ADV_RA32_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_VELK5M_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_VELK4K_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_O2_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_PIRL_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_VELK_CAPTION, {IDS_TIP_TIMEOUT}},
    {IDC_ADV_SERVICE_CAPTION, {IDS_TIP_SERVICE}},
    {IDC_ADV_SERVER_CAPTION, {IDS_TIP_SERVER, IDS_TIP_SERVER_QELVO}},
};

// Concatenates with no separator. A zero id or a string that fails to load adds nothing, so all
// failures give an empty text.
CString JoinedStrings(const UINT (&ids)[3]) {
  CString strText;
  for (UINT nId : ids) {
    CString strPart;
    if (nId && strPart.LoadString(nId)) strText += strPart;
  }
  return strText;
}

// Linear search of kCaptions by control ID. OnCtlColor uses it to pick which statics get the
// caption colour.
bool IsCaption(HWND hWnd) {
  const int nId = ::GetDlgCtrlID(hWnd);
  for (UINT nCaption : kCaptions)
    if (static_cast<int>(nCaption) == nId) return true;
  return false;
}

}  // namespace

// Built once on first call and chained to the base map, so messages without an entry fall through
// to CDialogEx.
const MessageMap* CDlgAdvSettings::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Size(&CDlgAdvSettings::OnSize),
                                  msg::Destroy(&CDlgAdvSettings::OnDestroy),
                                  msg::CtlColor(&CDlgAdvSettings::OnCtlColor),
                                  msg::Command(IDC_OPT_DEFAULT, &CDlgAdvSettings::OnBnClickedDefault),
                                  msg::Command(IDOK, &CDlgAdvSettings::OnBnClickedOk),
                                  msg::MouseMove(&CDlgAdvSettings::OnMouseMove),
                                  msg::NcMouseMove(&CDlgAdvSettings::OnNcMouseMove),
                                  msg::Timer(&CDlgAdvSettings::OnTimer),
                              });
  return &map;
}

CDlgAdvSettings::CDlgAdvSettings(CWnd* pParent) : CDialogEx(IDD_ADV_SETTINGS, pParent) {}

CDlgAdvSettings::~CDlgAdvSettings() = default;

void CDlgAdvSettings::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  // Binds each CMyEdit to its control so that OnInitDialog can set its limits by table row.
  for (int i = 0; i < kTimeoutCount; ++i) DDX_Control(pDX, static_cast<int>(kTimeouts[i].nId), m_editTimeout[i]);
}

BOOL CDlgAdvSettings::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The layout must exist before resizing, because OnSize skips relayout while m_pLayout is null.
  SetUpLayoutHelper();
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  for (int i = 0; i < kTimeoutCount; ++i) {
    CMyEdit& edit = m_editTimeout[i];
    edit.m_bDecimal = 1;
    edit.m_bLeadingZero = 0;
    // Typing limits come from the row, e.g. the Pirl edit takes at most 3 characters and values 0
    // to 500.
    edit.m_nMaxLength = kTimeouts[i].nMaxChars;
    edit.m_nMaxValue = kTimeouts[i].nMax;
    edit.m_nMinValue = 0;
  }
  // Created before any mouse move can call ShowTip, which does nothing without the tip's window.
  m_wndTip.Create(this);
  SetFonts();
  ShowValues();
  return TRUE;
}

void CDlgAdvSettings::ShowValues() {
  // Out-of-range values show as "Automatic", e.g. 20 or -1 checks button 0.
  const int nStartup = m_nStartupCameraMan >= 0 && m_nStartupCameraMan < kStartupValues ? m_nStartupCameraMan : 0;
  // Clears every button first so that only one ends up checked.
  for (UINT nId : kStartupButtons) CheckDlgButton(static_cast<int>(nId), BST_UNCHECKED);
  CheckDlgButton(static_cast<int>(kStartupButtons[nStartup]), BST_CHECKED);
  for (const ChoicePair& c : kChoices) {
    // Any non-zero value checks the non-zero button, e.g. 2 shows as "Yes".
    const bool bNonZero = this->*c.pnValue != 0;
    CheckDlgButton(static_cast<int>(c.nIdNonZero), bNonZero ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(c.nIdZero), bNonZero ? BST_UNCHECKED : BST_CHECKED);
  }
  for (int i = 0; i < kTimeoutCount; ++i)
    SetDlgItemInt(static_cast<int>(kTimeouts[i].nId), this->*kTimeouts[i].pnValue);
}

void CDlgAdvSettings::SetUpLayoutHelper() { MakeScalingLayout(this); }

void CDlgAdvSettings::SetFonts() {
  SetOptionDialogFonts(this, m_pFont, m_pFontTitle, kCaptions, sizeof(kCaptions) / sizeof(kCaptions[0]));
}

void CDlgAdvSettings::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  // The layout is null before SetUpLayoutHelper and after OnDestroy, so size messages outside that
  // span only reach the base class.
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  // Fonts are applied again after every relayout.
  SetFonts();
}

void CDlgAdvSettings::OnDestroy() {
  CDialogEx::OnDestroy();
  // Stops the tip timer so that no WM_TIMER arrives for a destroyed dialog.
  if (m_nTipTimer) KillTimer(m_nTipTimer);
  m_nTipTimer = 0;
  m_pLayout.reset();
}

HBRUSH CDlgAdvSettings::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hbr = CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  // Only the text colour of the captions changes. The base class's brush is returned as it is.
  if (pDC && pWnd && IsCaption(pWnd->m_hWnd)) pDC->SetTextColor(m_crCaption);
  return hbr;
}

void CDlgAdvSettings::OnBnClickedDefault() {
  // Sets controls only. The members stay as they were, so Cancel after Default keeps the old
  // values.
  for (UINT nId : kStartupButtons) CheckDlgButton(static_cast<int>(nId), BST_UNCHECKED);
  CheckDlgButton(IDC_ADV_CAM_AUTOMATIC, BST_CHECKED);
  // Every two-button choice defaults to its non-zero button: Yes, WinINet, Standard.
  for (const ChoicePair& c : kChoices) {
    CheckDlgButton(static_cast<int>(c.nIdNonZero), BST_CHECKED);
    CheckDlgButton(static_cast<int>(c.nIdZero), BST_UNCHECKED);
  }
  // The replacement value doubles as the default, e.g. 1000 for the first RA32 time-out.
  for (const TimeoutEdit& t : kTimeouts) SetDlgItemInt(static_cast<int>(t.nId), static_cast<UINT>(t.nReplacement));
}

void CDlgAdvSettings::OnBnClickedOk() {
  // Stays 0 when no button is checked. The loop stops at the first checked button, so value 11 is
  // never read back.
  m_nStartupCameraMan = 0;
  for (int nValue = 0; nValue < kStartupValues; ++nValue) {
    if (IsDlgButtonChecked(static_cast<int>(kStartupButtons[nValue]))) {
      m_nStartupCameraMan = nValue;
      break;
    }
  }
  for (const ChoicePair& c : kChoices) {
    // Neither button checked gives 1 for safe removal and the firmware server, and 0 for WinINet.
    this->*c.pnValue = c.bZeroButtonDecides ? !IsDlgButtonChecked(static_cast<int>(c.nIdZero))
                                            : IsDlgButtonChecked(static_cast<int>(c.nIdNonZero)) != 0;
  }
  for (const TimeoutEdit& t : kTimeouts) {
    CString strText;
    GetDlgItemText(static_cast<int>(t.nId), strText);
    // Parsing stops at the first non-digit, so "12a" reads as 12.
    const long nValue = std::wcstol(strText, nullptr, 10);  // an empty text reads as 0
    // Values below 0 or above nMax take the replacement, e.g. "600" for Pirl gives 10. An
    // overflowing text parses as LONG_MAX and is also replaced.
    this->*t.pnValue = nValue < 0 || nValue > t.nMax ? t.nReplacement : static_cast<int>(nValue);
  }
  // Ends the modal run with IDOK once every member is written.
  CDialogEx::OnOK();
}

BOOL CDlgAdvSettings::IsCursorOverText(CWnd* pCtrl, POINT pt, RECT* pRect) {
  // Passes the caption flags and the caller's rectangle through to IsCaptionOverCaption's shared
  // hit test.
  return IsCursorOverCaption(pCtrl, pt, pRect, kCaptionLowered | kCaptionNarrowButton);
}

CString CDlgAdvSettings::FindHoverText(POINT pt, RECT& rcHot) {
  // Table order decides: the first caption whose text is under the cursor supplies the help.
  // Captions missing from the template are skipped.
  for (const HoverHelp& h : kHoverHelp) {
    HWND hCaption = ::GetDlgItem(m_hWnd, static_cast<int>(h.nCaptionId));
    if (hCaption && IsCursorOverText(CWnd::FromHandle(hCaption), pt, &rcHot)) return JoinedStrings(h.nTextIds);
  }
  return CString();
}

void CDlgAdvSettings::OnMouseMove(UINT nFlags, CPoint point) {
  // Uses the screen cursor rather than the client point, because the caption test and m_rcTip both
  // work in screen coordinates.
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcWindow;
  GetWindowRect(&rcWindow);
  RECT rcHot = {0, 0, 0, 0};
  // A cursor outside the dialog's window rectangle finds no help, which hides the tip.
  const CString strText = ::PtInRect(&rcWindow, pt) ? FindHoverText(pt, rcHot) : CString();
  if (strText.IsEmpty()) {
    HideTip();
  } else if (!::EqualRect(&rcHot, &m_rcTip) || strText != m_wndTip.m_strTip || !m_wndTip.IsWindowVisible()) {
    ShowTip(rcHot, strText);
  }
  CDialogEx::OnMouseMove(nFlags, point);
}

void CDlgAdvSettings::OnNcMouseMove(UINT nHitTest, CPoint point) {
  // Moves over the title bar or border bring no WM_MOUSEMOVE, so the tip is hidden here.
  HideTip();
  CDialogEx::OnNcMouseMove(nHitTest, point);
}

void CDlgAdvSettings::OnTimer(UINT_PTR nIdEvent) {
  // Once the cursor leaves the dialog, WM_MOUSEMOVE stops arriving. This timer is then the only
  // path that hides the tip.
  if (nIdEvent == kTipTimerId && m_nTipTimer) {
    POINT pt;
    ::GetCursorPos(&pt);
    if (!::PtInRect(&m_rcTip, pt)) HideTip();
  }
  CDialogEx::OnTimer(nIdEvent);
}

void CDlgAdvSettings::ShowTip(const RECT& rcHot, const CString& strText) {
  // No tip window exists if Create failed, and then no tip is shown.
  if (!m_wndTip.m_hWnd) return;
  // The tip's point sits kTipLift pixels above the caption's top-left corner, converted from
  // screen to dialog client coordinates.
  POINT pt = {rcHot.left, rcHot.top - kTipLift};
  ScreenToClient(&pt);
  m_wndTip.ShowTip(strText, 0, FALSE, pt.x, pt.y);
  m_rcTip = rcHot;
  // Starts the timer only once. If SetTimer fails it returns 0, so the next show tries again.
  if (!m_nTipTimer) m_nTipTimer = SetTimer(kTipTimerId, kTipDelay);
}

void CDlgAdvSettings::HideTip() {
  m_wndTip.HideTip();
  ::SetRectEmpty(&m_rcTip);
  if (m_nTipTimer) KillTimer(m_nTipTimer);
  m_nTipTimer = 0;
}
