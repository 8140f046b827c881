/*
 * Runs the firmware-update dialog. OnInitDialog builds four pages in m_pages from the creator's
 * facts, starts a one-second countdown that keeps Exit disabled and Close ignored, and shows the
 * instructions. When the main window reports the camera's drive arriving, the countdown stops and
 * Finish shows an outcome page, enables Exit and stores m_nResult. For models not named in the
 * switch, the main window first writes the kept settings back and, when a new version is expected,
 * confirms it. A non-zero m_nTimer marks the countdown as running, and OnTimer, OnClose, OnDestroy
 * and OnDriveChanged all test it.
 */
#include "updates/CDlgFWUpdate.h"

#include "app/ScaledDialog.h"
#include "platform/CFont.h"
#include "platform/system/Clock.h"
#include "tools_fwupdate_ids.h"
#include "controls/CLayoutHelper.h"
#include "controls/LocalFuncs.h"
#include "updates/CFWUpdatePage.h"
#include "updates/CameraParamsLog.h"

namespace {

constexpr DWORD kArrivalWaitMs = 500;  // the drive settles before the camera is read
constexpr DWORD kResultWaitMs = 200;
constexpr UINT kCountdownMs = 1000;
// These values index both m_pages and m_nPageTemplates in the order AddPages adds the pages, so
// ShowPage(kPageSuccess) depends on that order.
enum { kPageInstructions, kPageSuccess, kPagePrevious, kPageFailed };

}  // namespace

const MessageMap* CDlgFWUpdate::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                              msg::Message<WM_DRIVE_CHANGED>(&CDlgFWUpdate::OnDriveChanged),
                                                              msg::Timer(&CDlgFWUpdate::OnTimer),
                                                              msg::Command(IDOK, &CDlgFWUpdate::OnBnClickedOk),
                                                              msg::Plain<WM_CLOSE>(&CDlgFWUpdate::OnClose),
                                                              msg::Destroy(&CDlgFWUpdate::OnDestroy),
                                                              msg::Size(&CDlgFWUpdate::OnSize),
                                                          });
  return &map;
}

CDlgFWUpdate::CDlgFWUpdate(CWnd* pParent) : CDialogEx(IDD_FWUPDATE, pParent) {}

CDlgFWUpdate::~CDlgFWUpdate() = default;

// Null borrowed pointers count as 0 in the facts that the fwupdate rules read.
fwupdate::UpdateFacts CDlgFWUpdate::Facts() const {
  fwupdate::UpdateFacts f;
  f.nCameraType = m_nCameraType;
  f.nBootloaderDate = m_nBootloaderDate;
  f.nCameraBootDate = m_pnBootDate ? *m_pnBootDate : 0;
  f.nNewVersion = m_nNewVersion;
  f.nFWNumber = m_pnFWNumber ? *m_pnFWNumber : 0;
  return f;
}

BOOL CDlgFWUpdate::OnInitDialog() {
  CDialogEx::OnInitDialog();
  if (!m_strTitleSuffix.IsEmpty()) SetWindowText(GetWindowText() + L"   " + m_strTitleSuffix);
  WriteParamsLog();
  CRect rcArea;
  // The placeholder control's screen rectangle becomes the area where every page is shown,
  // centred.
  GetDlgItem(IDC_FWUPDATE_PAGE_AREA)->GetWindowRect(&rcArea);
  m_pages.m_rcDisplay = rcArea;
  m_pages.m_bCenter = true;
  // The plain caption is kept before the countdown writes numbers into it, and EnableExit restores
  // it.
  m_strExitCaption = GetDlgItem(IDOK)->GetWindowText();
  AddPages();
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  if (m_pFont) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(*m_pFont)), TRUE);
  SetControlFonts();
  // For example, 5 seconds shows "<caption> 5"; the ticks show 4 down to 1, and the fifth tick
  // enables Exit. A count of 0 or less enables it on the first tick.
  m_nSecondsLeft = fwupdate::CountdownSeconds(Facts());
  m_nTimer = SetTimer(kCountdownTimerId, kCountdownMs);
  m_pages.ShowPage(kPageInstructions);
  CWnd* pExit = GetDlgItem(IDOK);
  pExit->EnableWindow(FALSE);
  CString strCaption;
  strCaption.Format(L"%s %d", m_strExitCaption.GetString(), m_nSecondsLeft);
  pExit->SetWindowText(strCaption);
  return TRUE;
}

void CDlgFWUpdate::AddPages() {
  const fwupdate::UpdateFacts facts = Facts();
  // When the success template is IDD_FWUPDATE2B, the success page shows the bootloader version
  // instead of the firmware version.
  const bool bBootSuccess = fwupdate::SuccessPage(facts) == IDD_FWUPDATE2B;
  m_nPageTemplates[kPageInstructions] = fwupdate::InstructionPage(facts);
  m_nPageTemplates[kPageSuccess] = fwupdate::SuccessPage(facts);
  m_nPageTemplates[kPagePrevious] = IDD_FWUPDATE2A;
  m_nPageTemplates[kPageFailed] = IDD_FWUPDATE_FAILED;
  using Kind = CFWUpdatePage::Kind;
  const CString* pSuccessVersion = bBootSuccess ? &m_strBootloaderVersion : &m_strFWVersion;
  CFWUpdatePage* pages[4] = {
      new CFWUpdatePage(Kind::Instruction, m_pFont, nullptr),
      new CFWUpdatePage(Kind::Success, m_pFont, pSuccessVersion),
      new CFWUpdatePage(Kind::Success, m_pFont, &m_strFWVersion),
      new CFWUpdatePage(Kind::Failed, m_pFont, nullptr),
  };
  // The templates are added in the same index order as the pages.
  for (int i = 0; i < 4; ++i) m_pages.AddPage(pages[i], m_nPageTemplates[i], this);
  // The wait step is edited only when the instruction page's window was created.
  if (fwupdate::ShortensWaitStep(facts) && pages[0]->m_hWnd) {
    CString strStep;
    pages[0]->GetDlgItemText(IDC_FWUPDATE_WAIT_STEP, strStep);
    // Every "10" in the step text becomes "2".
    strStep.Replace(L"10", L"2");
    pages[0]->SetDlgItemText(IDC_FWUPDATE_WAIT_STEP, strStep.GetString());
  }
}

void CDlgFWUpdate::WriteParamsLog() {
  // The log line is written only when both the main window and the camera information are set.
  if (!m_pMainDlg || !m_pCameraInfo) return;
  msg::WriteLog(m_pMainDlg->m_hWnd, CameraParamsLine(L"CDlgFWUpdate::OnInitDialog() ", *m_pCameraInfo));
}

void CDlgFWUpdate::EnableExit() {
  CWnd* pExit = GetDlgItem(IDOK);
  pExit->SetWindowText(m_strExitCaption);
  pExit->EnableWindow(TRUE);
}

void CDlgFWUpdate::OnTimer(UINT_PTR nIdEvent) {
  // Other timers, and a tick that arrives after the countdown was stopped, go to the base class.
  if (nIdEvent != kCountdownTimerId || !m_nTimer) {
    CDialogEx::OnTimer(nIdEvent);
    return;
  }
  // The decrement runs first, so the caption never shows 0.
  if (--m_nSecondsLeft < 1) {
    EnableExit();
    KillTimer(kCountdownTimerId);
    m_nTimer = 0;
    return;
  }
  CString strCaption;
  strCaption.Format(L"%s %d", m_strExitCaption.GetString(), m_nSecondsLeft);
  GetDlgItem(IDOK)->SetWindowText(strCaption);
}

// Exit is enabled, the page is shown and the result is stored. The call then blocks for
// kResultWaitMs before nResult goes back to the sender of the message.
LRESULT CDlgFWUpdate::Finish(int nPage, int nResult) {
  EnableExit();
  m_pages.ShowPage(nPage);
  m_nResult = nResult;
  sys::Clock().Wait(kResultWaitMs);
  return nResult;
}

LRESULT CDlgFWUpdate::OnDriveChanged(WPARAM wParam, LPARAM lParam) {
  // Only arrivals (wParam 1) react, and only when a drive to watch is set.
  if (!m_pstrDrive || wParam != 1) return 0;
  // The wait happens before the drive text is compared, so it also runs for other drives.
  sys::Clock().Wait(kArrivalWaitMs);
  const auto* pszDrive = reinterpret_cast<const wchar_t*>(lParam);
  if (!pszDrive || *m_pstrDrive != pszDrive) return 0;
  // Stopping the countdown keeps later ticks from writing a number over the caption that Finish
  // restores.
  if (m_nTimer) KillTimer(kCountdownTimerId);
  m_nTimer = 0;
  switch (m_nCameraType) {
    case CAMERA_TYPE_ORVIAN2:
      // The second arrival: the user turned the camera on after the success page.
      if (m_pages.m_nCurrent == kPageSuccess) {
        // A second arrival while the success page is shown closes the dialog; m_nResult is already
        // 1.
        OnBnClickedOk();
        return 1;
      }
      return Finish(kPageSuccess, 1);
    case CAMERA_TYPE_ORVIANPIRL:
    case CAMERA_TYPE_ORVIANVELK:
    case CAMERA_TYPE_RA32:
    case CAMERA_TYPE_VELK4K:
      return Finish(kPageSuccess, 1);
    default: break;
  }
  const CString strDrive = pszDrive;
  // The main window's answer only picks the page, with 2 choosing the previous-values page.
  // Without a main window it is 0.
  const LRESULT nRestored =
      m_pMainDlg ? msg::SendLocalText(m_pMainDlg->m_hWnd, WM_RESTORE_CAMERA_SETTINGS, strDrive) : 0;
  if (m_nNewVersion > 0 && m_pMainDlg) {
    const SavedCameraVersion* pSaved = msg::SaveCameraVersion(m_pMainDlg->m_hWnd);
    // A missing saved version, or one that differs from the expected version, shows the failed
    // page with result 0.
    if (!pSaved || pSaved->nFirmwareVersion != m_nNewVersion) {
      Finish(kPageFailed, 0);
      return 0;
    }
  }
  return Finish(nRestored == 2 ? kPagePrevious : kPageSuccess, 1);
}

void CDlgFWUpdate::OnBnClickedOk() { EndDialog(IDOK); }

void CDlgFWUpdate::OnClose() {
  // Close is ignored while the countdown runs.
  if (m_nTimer) return;
  Default();
}

void CDlgFWUpdate::OnDestroy() {
  if (m_nTimer) KillTimer(kCountdownTimerId);
  m_nTimer = 0;
  Default();
}

void CDlgFWUpdate::OnSize(UINT nType, int cx, int cy) {
  // m_pLayout is null until MakeScalingLayout runs, so early WM_SIZE messages are ignored.
  if (!m_pLayout) return;
  m_pLayout->OnSize(nType, cx, cy);
  SetControlFonts();
}

// The pages set their own fonts.
void CDlgFWUpdate::SetControlFonts() {
  if (!m_pFont) return;
  const WPARAM wFont = reinterpret_cast<WPARAM>(static_cast<HFONT>(*m_pFont));
  // Children whose permanent window object is a CFWUpdatePage are skipped; every other child gets
  // m_pFont.
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    if (!dynamic_cast<CFWUpdatePage*>(CWnd::FromHandlePermanent(hChild))) ::SendMessageW(hChild, WM_SETFONT, wFont, TRUE);
}
