/*
 * Implements modeless and modal dialogs on top of CWnd's window procedure. Templates are looked up
 * in the resource module and then the program, and created with a dialog procedure that handles
 * nothing. Creation is bracketed by HookWindowCreate and UnhookWindowCreate. DoModal disables the
 * owner and runs its own loop until EndDialog sets m_bEndModal. It then re-enables and reactivates
 * the owner before destroying the window. UpdateData runs DoDataExchange, whose controls are bound
 * through DDX_Control.
 */
#include "platform/CDialog.h"

#include "platform/CWinApp.h"

namespace {
// Returns FALSE for every message, which leaves the default dialog handling to the system.
INT_PTR CALLBACK PassiveDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
}  // namespace

void DDX_Control(CDataExchange* pDX, int nIdc, CWnd& rControl) {
  // A control that already has a window keeps its binding, and an id missing from the dialog
  // leaves it unbound without error.
  if (rControl.m_hWnd) return;
  HWND hCtrl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIdc);
  if (hCtrl) rControl.SubclassWindow(hCtrl);
}

CDialog::CDialog(UINT nIdTemplate, CWnd* pParentWnd) : m_nIDHelp(nIdTemplate), m_nIdTemplate(nIdTemplate), m_pParentWnd(pParentWnd) {}

// Destroys a window that is still open, so it does not outlive its object.
CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

const MessageMap* CDialog::GetMessageMap() const {
  static const MessageMap kMap(CWnd::GetMessageMap(), {
                                                          msg::Command(IDOK, &CDialog::OnCommandOK),
                                                          msg::Command(IDCANCEL, &CDialog::OnCommandCancel),
                                                      });
  return &kMap;
}

const DLGTEMPLATE* CDialog::LoadTemplate(UINT nId, HINSTANCE* phModule) {
  // The current resource module first (a language library), then the program itself.
  HINSTANCE modules[2] = {AfxGetResourceHandle(), AfxGetInstanceHandle()};
  for (HINSTANCE h : modules) {
    HRSRC hRes = ::FindResourceW(h, MAKEINTRESOURCEW(nId), MAKEINTRESOURCEW(5));  // RT_DIALOG
    // A module without the template, or one that fails to load it, is skipped.
    if (!hRes) continue;
    HGLOBAL hData = ::LoadResource(h, hRes);
    if (!hData) continue;
    *phModule = h;
    // phModule has received the module that holds the template, which creation uses for the
    // template's resources. A locked resource needs no unlock.
    return static_cast<const DLGTEMPLATE*>(::LockResource(hData));
  }
  return nullptr;
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE* pTemplate, HINSTANCE hModule, HWND hWndParent) {
  // Refuses a null template and an object that already has a window.
  if (!pTemplate || m_hWnd) return FALSE;
  HookWindowCreate();
  HWND hWnd = ::CreateDialogIndirectParamW(hModule, pTemplate, hWndParent, PassiveDlgProc, 0);
  UnhookWindowCreate();
  if (!hWnd) {
    // Detach clears the object's handle, so a failed creation leaves it without a window.
    Detach();
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::Create(UINT nIdTemplate, CWnd* pParentWnd) {
  // A null parent keeps the parent given earlier.
  if (pParentWnd) m_pParentWnd = pParentWnd;
  m_nIdTemplate = nIdTemplate;
  HINSTANCE hModule = nullptr;
  const DLGTEMPLATE* p = LoadTemplate(nIdTemplate, &hModule);
  return CreateFromTemplate(p, hModule, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd) {
  if (pParentWnd) m_pParentWnd = pParentWnd;
  return CreateFromTemplate(pTemplate, AfxGetInstanceHandle(), m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd) {
  m_pTemplate = pTemplate;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  return pTemplate != nullptr;
}

INT_PTR CDialog::DoModal() {
  HWND hOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!hOwner) {
    // While another program is in front this thread has no active window: the main
    // window still has to wait for the dialog.
    HWND hStart = ::GetActiveWindow();
    if (!hStart && AfxGetMainWnd()) hStart = AfxGetMainWnd()->m_hWnd;
    // The last active popup of the chosen window becomes the owner, so a dialog opened over
    // another dialog is owned by that one.
    hOwner = hStart ? ::GetLastActivePopup(hStart) : nullptr;
  }
  // The owner is the top-level window of whatever was given.
  while (hOwner && (::GetWindowLongPtrW(hOwner, GWL_STYLE) & WS_CHILD)) hOwner = ::GetParent(hOwner);

  HINSTANCE hModule = AfxGetInstanceHandle();
  // A template given to InitModalIndirect takes precedence over the id. It is created against the
  // instance module, and an id-based template against the module that held it.
  const DLGTEMPLATE* pTemplate = m_pTemplate ? m_pTemplate : LoadTemplate(m_nIdTemplate, &hModule);
  // -1 reports a missing template or a failed creation.
  if (!pTemplate) return -1;

  // Only an owner that was enabled is re-enabled later, so an owner that was disabled stays
  // disabled.
  const bool bOwnerWasEnabled = hOwner && ::IsWindowEnabled(hOwner);
  if (bOwnerWasEnabled) ::EnableWindow(hOwner, FALSE);
  // Reset before creation, because handlers that run during creation, such as WM_INITDIALOG, may
  // already call EndDialog.
  m_bEndModal = false;
  m_nModalResult = -1;
  m_bInModalLoop = true;
  if (!CreateFromTemplate(pTemplate, hModule, hOwner)) {
    m_bInModalLoop = false;
    if (bOwnerWasEnabled) ::EnableWindow(hOwner, TRUE);
    return -1;
  }
  // A dialog that was ended during creation skips the loop and is never shown.
  if (!m_bEndModal) {
    if (!(GetStyle() & WS_VISIBLE)) ShowWindow(SW_SHOWNORMAL);
    MSG msg;
    // The loop also stops if the window is destroyed while it runs.
    while (!m_bEndModal && m_hWnd) {
      BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
      // On WM_QUIT (0) or an error (-1), the quit is posted again so the outer loop ends as well.
      if (got <= 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      // A message taken by a pre-translate handler, such as keyboard navigation, is not
      // dispatched.
      if (!WalkPreTranslateTree(&msg, m_hWnd)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
    }
  }
  m_bInModalLoop = false;
  // Give the owner back before the dialog goes, so activation returns to it.
  if (bOwnerWasEnabled) ::EnableWindow(hOwner, TRUE);
  // Moves activation back only when the dialog still holds it.
  if (hOwner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hOwner);
  // Hiding first with SWP_NOACTIVATE keeps activation with the owner while the dialog is
  // destroyed.
  if (m_hWnd) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    DestroyWindow();
  }
  // Stays -1 when the loop ended without EndDialog.
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
  // The result is stored first. Inside DoModal's loop only the flag ends the dialog, while
  // otherwise the system EndDialog is used.
  m_nModalResult = nResult;
  if (m_bInModalLoop) {
    m_bEndModal = true;
    // Wake the loop in case no other message is waiting.
    if (m_hWnd) ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
  } else if (m_hWnd) {
    ::EndDialog(m_hWnd, nResult);
  }
}

BOOL CDialog::OnInitDialog() {
  // Copies member state into the controls; returning TRUE lets the system set the default focus.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // The dialog stays open when the exchange reports failure.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  // Returns TRUE whatever DoDataExchange does.
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // Without a window there is nothing to navigate.
  if (!m_hWnd) return FALSE;
  // Keyboard input drives the dialog's navigation (Tab, arrows, Enter, Escape, mnemonics).
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) return ::IsDialogMessageW(m_hWnd, pMsg);
  return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    LRESULT result = 0;
    // A table entry may take WM_INITDIALOG; otherwise the virtual OnInitDialog runs.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    // OnInitDialog's result is returned to the system, where it decides the default focus.
    return OnInitDialog();
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
