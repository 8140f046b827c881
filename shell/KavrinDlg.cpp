// The main dialog object: construction, control bindings, message map and the end.
#include "platform/CWinApp.h"
#include "platform/ResourceLibrary.h"
#include "maindlg_ids.h"
#include "shell/CKavrinDlg.h"
#include "shell/models/Models.h"

// The map is a function-local static, so it is built once on the first call. The base class's map
// is passed in, so a message that is not listed here is looked up there.
const MessageMap* CKavrinDlg::GetMessageMap() const {
  static const MessageMap map(CDialogEx::GetMessageMap(),
                              {
                                  msg::Message<WM_LOCALFUNCS>(&CKavrinDlg::OnLocalFuncs),
                                  msg::Message<WM_SYSCOMMAND>(&CKavrinDlg::OnSysCommandMsg),
                                  msg::Paint(&CKavrinDlg::OnPaint),
                                  msg::Message<WM_QUERYDRAGICON>(&CKavrinDlg::OnQueryDragIcon),
                                  msg::Destroy(&CKavrinDlg::OnDestroy),
                                  msg::Size(&CKavrinDlg::OnSize),
                                  msg::Message<WM_NCHITTEST>(&CKavrinDlg::OnNcHitTest),
                                  msg::Message<WM_GETMINMAXINFO>(&CKavrinDlg::OnGetMinMaxInfo),
                                  msg::Move(&CKavrinDlg::OnMove),
                                  msg::CtlColor(&CKavrinDlg::OnCtlColor),
                                  msg::Command(IDC_MAIN_HIDE_TOOLTIPS, &CKavrinDlg::OnBnClickedHideToolTips),
                                  msg::Command(IDC_MAIN_SHOW_TOOLTIPS, &CKavrinDlg::OnBnClickedShowToolTips),
                                  msg::MouseMove(&CKavrinDlg::OnMouseMove),
                                  msg::Command(IDOK, &CKavrinDlg::WriteCameraSettingsUSB),
                                  msg::Plain<WM_CLOSE>(&CKavrinDlg::OnClose),
                                  msg::Command(IDCANCEL, &CKavrinDlg::OnBnClickedExit),
                                  msg::Command(IDC_MAIN_LANGUAGE, &CKavrinDlg::OnBnClickedLanguage),
                                  msg::Message<WM_EXITSIZEMOVE>(&CKavrinDlg::OnExitSizeMove),
                                  msg::Message<WM_SETCURSOR>(&CKavrinDlg::OnSetCursor),
                                  msg::Timer(&CKavrinDlg::OnTimer),
                                  // Selection, device changes, profiles, Set Default Values
                                  // and the tab change.
                                  msg::Message<WM_ITEMSELECTED>(&CKavrinDlg::OnItemSelected),
                                  msg::Message<WM_DEVICECHANGE>(&CKavrinDlg::OnMyDeviceChange),
                                  msg::Command(IDC_MAIN_SET_DEFAULTS, &CKavrinDlg::OnBnClickedSetDefaultValues),
                                  msg::Command(IDC_MAIN_CREATE_PROFILE, &CKavrinDlg::OnBnClickedCreateProfile),
                                  msg::Command(IDC_MAIN_SAVE_PROFILE, &CKavrinDlg::OnBnClickedSaveProfile),
                                  msg::Command(IDC_MAIN_DELETE_PROFILE, &CKavrinDlg::OnBnClickedDeleteProfile),
                                  msg::Notify(TCN_SELCHANGE, IDC_MAIN_TABS, &CKavrinDlg::OnTcnSelchangeTab),
                                  msg::Control(CBN_SELCHANGE, IDC_MAIN_PROFILES, &CKavrinDlg::OnCbnSelchangeProfile),
                                  msg::Command(IDC_MAIN_HELP, &CKavrinDlg::OnBnClickedHelp),
                                  msg::Command(IDC_MAIN_TOOLS, &CKavrinDlg::OnBnClickedTools),
                                  // Reset Firmware asks first, and only for a Velk 4K.
                                  msg::Command(IDC_MAIN_RESET_FIRMWARE, &CKavrinDlg::OnBnClickedResetFirmware),
                              });
  return &map;
}

// Without an application object, the icon comes straight from the instance handle's resources.
CKavrinDlg::CKavrinDlg(CWnd* pParent) : CDialogEx(IDD_KAVRIN_DIALOG, pParent) {
  m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME)
                        : ::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
  // No camera yet: identification of "no drive" leaves the record empty with the default colour.
  m_camLink.IdentifyCamera(0, m_CameraInfo);
  // These two fields are cleared after the identification call, so the record starts with no
  // earlier camera type or firmware, whatever that call left in them.
  m_CameraInfo.nLastCameraType = 0;
  m_CameraInfo.nLastFirmwareVersion = 0;
  // Each model adds its engine rows and pages here. Until this call, every engine lookup comes
  // back empty and every camera type reads nothing.
  AddAllModels(*this);
}

// If the window still exists, DestroyWindow makes WM_DESTROY run OnDestroy's cleanup before the
// pages are freed below.
CKavrinDlg::~CKavrinDlg() {
  if (m_hWnd) DestroyWindow();
  // The models own the pages the page collection still lists.
  DestroyPages();
  // Only the small icon is destroyed here. m_hIcon came from LoadIcon and is left as it is.
  if (m_hIconSmall) ::DestroyIcon(m_hIconSmall);
}

// Each DDX_Control ties a member to its control ID. A member's m_hWnd is valid only after this
// exchange, and several handlers check that before using a control.
void CKavrinDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MAIN_LEGEND, m_staticLegend);
  DDX_Control(pDX, IDC_MAIN_LANGUAGE, m_btnLanguage);
  DDX_Control(pDX, IDC_MAIN_DRIVES, m_listDrives);
  DDX_Control(pDX, IDC_MAIN_INFO, m_staticInfo);
  DDX_Control(pDX, IDOK, m_btnSetParameters);
  DDX_Control(pDX, IDCANCEL, m_btnExit);
  DDX_Control(pDX, IDC_MAIN_SET_DEFAULTS, m_btnSetDefaults);
  DDX_Control(pDX, IDC_MAIN_RESET_FIRMWARE, m_btnResetFirmware);
  DDX_Control(pDX, IDC_MAIN_HELP, m_btnHelp);
  DDX_Control(pDX, IDC_MAIN_HIDE_TOOLTIPS, m_btnHideToolTips);
  DDX_Control(pDX, IDC_MAIN_SHOW_TOOLTIPS, m_btnShowToolTips);
  DDX_Control(pDX, IDC_MAIN_CREATE_PROFILE, m_btnCreateProfile);
  DDX_Control(pDX, IDC_MAIN_DELETE_PROFILE, m_btnDeleteProfile);
  DDX_Control(pDX, IDC_MAIN_SAVE_PROFILE, m_btnSaveProfile);
  DDX_Control(pDX, IDC_MAIN_PROFILE_CAPTION, m_staticProfile);
  DDX_Control(pDX, IDC_MAIN_PROFILES, m_comboProfiles);
  DDX_Control(pDX, IDC_MAIN_TABS, m_tabCtrl);
  DDX_Control(pDX, IDC_MAIN_TOOLS, m_btnTools);
  DDX_Control(pDX, IDC_MAIN_TITLE, m_staticTitle);
  DDX_Control(pDX, IDC_MAIN_COVER, m_staticCover);
  DDX_Control(pDX, IDC_MAIN_PAGE_AREA, m_staticPageArea);
  DDX_Control(pDX, IDC_MAIN_MIN_FRAME, m_staticMinFrame);
  DDX_Control(pDX, IDC_MAIN_LOGO, m_staticBitmap1);
  DDX_Control(pDX, IDC_MAIN_BADGE, m_staticBitmap2);
  DDX_Control(pDX, IDC_MAIN_DIAG, m_staticDiag);
}

// The base handler runs first. The worker threads are then abandoned and the log writer removed
// before the poll timer and the lists are torn down.
void CKavrinDlg::OnDestroy() {
  CDialogEx::OnDestroy();
  AbandonWorkerThreads();
  RemoveDebugLogWriter();
  if (m_nPollTimer) {
    KillTimer(m_nPollTimer);
    m_nPollTimer = 0;
  }
  m_arrFirmware.clear();
  m_arrFirmwareCheck.clear();
  // The combo box may already have lost its window, so it is emptied only while the window exists.
  // The profile array itself is cleared either way.
  if (m_comboProfiles.m_hWnd) m_comboProfiles.ResetContent();
  m_arrProfiles.RemoveAll();
  // The language library is freed and its name emptied together, so no field keeps naming a
  // library that is no longer loaded.
  if (m_hLanguageDll) {
    AfxFreeResourceLibrary(m_hLanguageDll);
    m_hLanguageDll = nullptr;
    m_strLanguageDll.Empty();
  }
  m_arrLanguageDlls.clear();
  m_pLayout.reset();
  // A drag that was cut short by the end of the window must not leave the system without
  // full-window drag.
  if (m_bDragFullOff) {
    // The flag is cleared first, so full-window drag is turned back on only once for each time it
    // was turned off.
    m_bDragFullOff = FALSE;
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  }
}

// Returns the page at the current tab index only when the index lies in 0..count-1, the page has a
// window, and that window has the WS_VISIBLE style. For example, an index of -1 or an index equal
// to the page count gives null.
CDialog* CKavrinDlg::ShownPage() const {
  const int n = m_subDlgs.m_nCurrent;
  if (n < 0 || n >= m_subDlgs.GetPageCount()) return nullptr;
  CDialog* p = m_subDlgs.m_arrPages[static_cast<size_t>(n)];
  return p && p->m_hWnd && (p->GetStyle() & WS_VISIBLE) ? p : nullptr;
}

// IsWindowVisible also requires every parent window to be visible. A page that has the WS_VISIBLE
// style inside a hidden main window therefore gives null here, while ShownPage still returns it.
CDialog* CKavrinDlg::VisiblePage() const {
  CDialog* p = ShownPage();
  return p && p->IsWindowVisible() ? p : nullptr;
}

// Does nothing when no page is visible. Otherwise SendMessage waits until the page has handled the
// message.
void CKavrinDlg::SendToVisiblePage(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (CDialog* p = VisiblePage()) p->SendMessage(nMessage, wParam, lParam);
}
