/*
 * Asks whether to install a program or language update and, on yes, drives the download and
 * install through messages to the parent window. OnInitDialog shows the question with the progress
 * controls hidden. OK reveals them, hands them to the job, and asks the parent to download, then
 * to check the program folder and install. The dialog ends with IDOK when a restart should follow.
 * When the folder is not writable it ends with IDCANCEL, with the elevated restart flagged and the
 * package name kept.
 */
#include "updates/CDlgAutoProgUpdate.h"

#include "app/ScaledDialog.h"
#include "app_ids.h"
#include "platform/CWaitCursor.h"
#include "controls/CLayoutHelper.h"
#include "controls/KavrinMessages.h"
#include "updates/UpdateMessages.h"
#include "updates_ids.h"

const MessageMap* CDlgAutoProgUpdate::GetMessageMap() const {
  // Built once and chained to the base map, so messages not listed here reach CDialogEx.
  static const MessageMap map(CDialogEx::GetMessageMap(), {
                                                              msg::Command(IDOK, &CDlgAutoProgUpdate::OnBnClickedOk),
                                                              msg::Size(&CDlgAutoProgUpdate::OnSize),
                                                          });
  return &map;
}

CDlgAutoProgUpdate::CDlgAutoProgUpdate(CWnd* pParent) : CDialogEx(IDD_AUTO_PROG_UPDATE, pParent) {}

CDlgAutoProgUpdate::~CDlgAutoProgUpdate() = default;

void CDlgAutoProgUpdate::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROG_UPDATE_QUESTION, m_staticQuestion);
  DDX_Control(pDX, IDC_PROG_UPDATE_PERCENT, m_staticPercent);
  DDX_Control(pDX, IDC_PROG_UPDATE_PROGRESS, m_progress);
  DDX_Control(pDX, IDC_PROG_UPDATE_PROGRESS_CAPTION, m_staticProgressCaption);
  DDX_Control(pDX, IDCANCEL, m_btnNo);
}

BOOL CDlgAutoProgUpdate::OnInitDialog() {
  CDialogEx::OnInitDialog();
  MakeScalingLayout(this);
  ResizeByFactors(this, m_fScaleX, m_fScaleY);
  m_staticQuestion.SetWindowText(QuestionText());
  // The progress controls stay hidden until a download starts in ShowProgress.
  for (CWnd* pWnd : {static_cast<CWnd*>(&m_progress), static_cast<CWnd*>(&m_staticProgressCaption),
                     static_cast<CWnd*>(&m_staticPercent)})
    pWnd->ShowWindow(SW_HIDE);
  return TRUE;
}

CString CDlgAutoProgUpdate::QuestionText() const {
  // For other kinds, the static's resource text is the template, and its first dollar takes the
  // new version. With no job, it takes an empty string.
  if (m_nUpdateKind != 2) {
    CString strTemplate;
    m_staticQuestion.GetWindowText(strTemplate);
    return FillFirstDollar(strTemplate, m_pJob ? m_pJob->m_strNewVersion : CString());
  }
  // An empty or one-character language text falls back to the resource string. Otherwise "a\v\fb"
  // becomes "a\r\nb".
  if (m_strLanguageText.GetLength() <= 1) return LoadUpdateText(IDS_NEW_LANGUAGE_FILE);
  // The settings file keeps line ends as form feeds and vertical tabs.
  CString strText(m_strLanguageText);
  strText.Replace(L'\f', L'\n');
  strText.Replace(L'\v', L'\r');
  return strText;
}

void CDlgAutoProgUpdate::OnSize(UINT nType, int cx, int cy) {
  CDialogEx::OnSize(nType, cx, cy);
  LayoutAndSetFont(m_pLayout.get(), this, m_pFont, nType, cx, cy);
}

void CDlgAutoProgUpdate::ShowProgress() {
  m_staticPercent.SetWindowText(L"0%");
  m_progress.SetPos(0);
  for (CWnd* pWnd : {static_cast<CWnd*>(&m_progress), static_cast<CWnd*>(&m_staticProgressCaption),
                     static_cast<CWnd*>(&m_staticPercent)}) {
    pWnd->ShowWindow(SW_SHOW);
    pWnd->UpdateWindow();
  }
}

LRESULT CDlgAutoProgUpdate::Hub(WPARAM nCode) const {
  HWND hMain = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  // SendMessage is synchronous, so the parent's handler result for nCode is this call's result.
  return ::SendMessageW(hMain, WM_LOCALFUNCS, nCode, reinterpret_cast<LPARAM>(m_pJob));
}

void CDlgAutoProgUpdate::Message(const CString& strText) {
  ShowUpdateMessage(GetSafeHwnd(), strText, &m_msgBoxParams, m_pFont);
}

void CDlgAutoProgUpdate::OnBnClickedOk() {
  if (!m_pJob) return;
  CWaitCursor wait;
  ShowProgress();
  // The download reports progress through these controls, so they are shown and reset first.
  m_pJob->m_pProgressBar = &m_progress;
  m_pJob->m_pProgressText = &m_staticPercent;
  m_pJob->m_nMode = 1;
  const int nResult = static_cast<int>(Hub(WM_PROG_UPDATE_DOWNLOAD));
  // 0 means already the latest version, 1 means downloaded, and any other code is an error.
  if (nResult == 0) {
    Message(LoadUpdateText(IDS_UPDATE_LATEST));
  } else if (nResult == 1) {
    AfterDownload();
  } else {
    ShowUpdateError(nResult);
  }
}

void CDlgAutoProgUpdate::AfterDownload() {
  const int nWritable = static_cast<int>(Hub(WM_CHECK_PROG_FOLDER));
  // 0 means the program folder needs elevation, a negative value means it cannot be written, and a
  // positive value goes on to install.
  if (nWritable == 0) {
    // The elevated instance installs what lies in the data folder.
    m_bRestart = 0;
    m_bRestartElevated = 1;
    m_strPackageName = m_pJob->m_strPackageName;
    EndDialog(IDCANCEL);
    return;
  }
  if (nWritable < 0) {
    Message(LoadFilled(IDS_UPDATE_FOLDER_NOT_WRITABLE, m_pstrProgramFolder ? *m_pstrProgramFolder : CString()));
    // The dialog stays open, so the user can retry or decline.
    return;
  }
  if (static_cast<int>(Hub(WM_PROG_UPDATE_INSTALL)) < 0) {
    Message(LoadFilled(IDS_UPDATE_DECOMPRESS_ERROR, m_pJob->m_strListFile));
    EndDialog(IDCANCEL);
    return;
  }
  Message(LoadUpdateText(IDS_UPDATE_RESTART));
  m_bRestart = 1;
  EndDialog(IDOK);
}

void CDlgAutoProgUpdate::ShowUpdateError(int nCode) { Message(UpdateErrorText(nCode)); }
