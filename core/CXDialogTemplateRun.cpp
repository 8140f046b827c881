// The running message box: its modal loop and its dialog procedure.
#include <algorithm>

#include "core/CXDialogTemplate.h"
#include "core/XMessageBox.h"
#include "platform/system/GlobalMemory.h"

namespace {

// Timer ids for the countdown that presses the default button and for the countdown that keeps the
// buttons disabled; both timers tick once a second.
constexpr UINT_PTR kTimerAutoClose = 1;
constexpr UINT_PTR kTimerLock = 2;
// EnableButtons walks every control id from 1 up to this value.
constexpr UINT kLastButtonId = 26;

// Builds the help path from the program's path: "C:\app\prog.exe" gives "C:\app\prog.hlp". A dot
// that is only in a folder name, as in "C:\app.v\prog", is left alone and ".hlp" is appended.
CString ProgramHelpFile() {
  wchar_t szPath[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  CString str(szPath);
  int nDot = str.ReverseFind(L'.');
  if (nDot > str.ReverseFind(L'\\')) str.Truncate(nDot);
  return str + L".hlp";
}

CString WindowText(HWND hWnd) {
  CString str;
  // The buffer gets one extra character for the terminator that GetWindowTextW writes.
  // ReleaseBuffer then sets the length from that terminator.
  int n = ::GetWindowTextLengthW(hWnd);
  ::GetWindowTextW(hWnd, str.GetBufferSetLength(n + 1), n + 1);
  str.ReleaseBuffer();
  return str;
}

}  // namespace

// Creates a modeless dialog from the built template and runs its own loop, so it disables the
// owner by hand as a modal box would. Returns 2 when the template can't be built or locked, -1
// when the dialog can't be created, and otherwise the result EndBox stored.
int CXDialogTemplate::Display() {
  HGLOBAL hTemplate = BuildTemplate();
  if (!hTemplate) return 2;  // no memory for the template: nothing was shown
  auto* pTemplate = static_cast<const DLGTEMPLATE*>(sys::GlobalMemory().Lock(hTemplate));
  if (!pTemplate) {
    ::GlobalFree(hTemplate);
    return 2;
  }
  HWND hDlg = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), pTemplate, m_hWndOwner, MsgBoxDlgProc,
                                           reinterpret_cast<LPARAM>(this));
  // The template is unlocked as soon as the dialog exists; it is freed only after the dialog is
  // destroyed.
  sys::GlobalMemory().Unlock(hTemplate);
  if (!hDlg) {
    ::GlobalFree(hTemplate);
    return -1;
  }
  // Only an owner this box disabled is enabled again: an outer modal box keeps its owner.
  bool bDisabledOwner = m_hWndOwner && ::IsWindow(m_hWndOwner) && !::EnableWindow(m_hWndOwner, FALSE);
  int nResult = RunLoop(hDlg);
  // The owner is enabled again before the dialog is destroyed, so that activation can go back to
  // the owner.
  if (bDisabledOwner && ::IsWindow(m_hWndOwner)) ::EnableWindow(m_hWndOwner, TRUE);
  ::DestroyWindow(hDlg);
  ::GlobalFree(hTemplate);
  return nResult;
}

// Pumps messages until EndBox sets m_bEnded and sleeps in WaitMessage while the queue is empty.
// Any message dispatched may end the box, and the loop test sees that before the next wait.
int CXDialogTemplate::RunLoop(HWND hDlg) {
  while (!m_bEnded) {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::WaitMessage();
      continue;
    }
    // A WM_QUIT ends the box at once and returns m_nResult as it stands.
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the caller's loop
      break;
    }
    // Ctrl plus a key goes to CopyMessageToClipboard first; when it reports the key as handled,
    // the message is neither translated nor dispatched.
    if (msg.message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0 && CopyMessageToClipboard(hDlg, msg.wParam))
      continue;
    // IsDialogMessageW gives the box Tab navigation and the Enter and Esc buttons, which a plain
    // loop would not.
    if (!::IsDialogMessageW(hDlg, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  return m_nResult;
}

INT_PTR CALLBACK CXDialogTemplate::MsgBoxDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object pointer arrives as the creation parameter and is stored in DWLP_USER. Messages that
  // come before WM_INITDIALOG find no pointer and get default handling.
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
    return reinterpret_cast<CXDialogTemplate*>(lParam)->OnInitDialog(hDlg);
  }
  auto* self = reinterpret_cast<CXDialogTemplate*>(::GetWindowLongPtrW(hDlg, DWLP_USER));
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND:
      self->OnCommand(hDlg, wParam);
      return TRUE;
    case WM_TIMER:
      self->OnTimer(hDlg, wParam);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      // FALSE is returned so the default handling of the press still runs after the countdown is
      // stopped.
      self->StopAutoClose(hDlg);  // a user who touches the box takes over
      return FALSE;
    case WM_ERASEBKGND:
      return self->OnEraseBackground(hDlg, reinterpret_cast<HDC>(wParam));
    // The returned brush paints the static control's background; nullptr leaves the default
    // colors.
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(
          self->OnCtlColorStatic(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
    default:
      return FALSE;
  }
}

BOOL CXDialogTemplate::OnInitDialog(HWND hDlg) {
  for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    ::SendMessageW(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
  ::CheckDlgButton(hDlg, kXmbIdCheckBox, BST_UNCHECKED);
  // The replaced window procedure is not kept; IconWndProc alone handles the icon control.
  if (HWND hIcon = ::GetDlgItem(hDlg, kXmbIdIcon))
    ::SetWindowLongPtrW(hIcon, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(IconWndProc));

  // While the box is locked, the buttons and the system-menu Close stay disabled until the lock
  // timer reaches zero.
  if (m_nLockSeconds > 0) {
    EnableButtons(hDlg, FALSE);
    EnableClose(hDlg, FALSE);
  }
  // Without a Cancel or OK meaning for Close, Close stays grayed for the whole life of the box.
  if (!(m_nFlags & (kFlagHasCancel | kFlagSetOk))) EnableClose(hDlg, FALSE);
  if (m_nStyle & kXmbTopMost) ::SetWindowPos(hDlg, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  if (m_nStyle & kXmbSetForeground) ::SetForegroundWindow(hDlg);

  RECT rcBox;
  ::GetWindowRect(hDlg, &rcBox);
  int cx = rcBox.right - rcBox.left, cy = rcBox.bottom - rcBox.top;
  // An explicit position wins; otherwise the box is centered on its owner. Example: an owner at
  // (100,50) of 800 by 600 and a 300 by 200 box give (350,250). With neither, the box keeps the
  // position from its template.
  if (m_nPosX || m_nPosY) {
    ::SetWindowPos(hDlg, nullptr, m_nPosX, m_nPosY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (m_hWndOwner && ::IsWindow(m_hWndOwner)) {
    RECT rcOwner;
    ::GetWindowRect(m_hWndOwner, &rcOwner);
    int x = rcOwner.left + ((rcOwner.right - rcOwner.left) - cx) / 2;
    int y = rcOwner.top + ((rcOwner.bottom - rcOwner.top) - cy) / 2;
    ::SetWindowPos(hDlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (m_nAutoCloseSeconds > 0) ::SetTimer(hDlg, kTimerAutoClose, 1000, nullptr);
  if (m_nLockSeconds > 0) ::SetTimer(hDlg, kTimerLock, 1000, nullptr);
  ::SetForegroundWindow(hDlg);

  ::SendMessageW(hDlg, DM_SETDEFID, static_cast<WPARAM>(m_nDefaultId), 0);
  if (HWND hDefault = ::GetDlgItem(hDlg, m_nDefaultId)) ::SetFocus(hDefault);
  return FALSE;  // the focus is set
}

// Command ids arrive in the low word. The kXmbTimeout bit marks the command the countdown sent,
// and that command skips the special cases and always ends the box.
void CXDialogTemplate::OnCommand(HWND hDlg, WPARAM wParam) {
  StopAutoClose(hDlg);
  DWORD dwValue = static_cast<DWORD>(wParam);
  UINT nId = LOWORD(dwValue);
  bool bTimedOut = (dwValue & kXmbTimeout) != 0;
  if (!bTimedOut) {
    switch (nId) {
      // Esc or Close ends the box as Cancel when there is one, as OK when kFlagSetOk is set, and
      // otherwise does nothing.
      case IDCANCEL:
        if (m_nFlags & kFlagHasCancel)
          EndBox(IDCANCEL);
        else if (m_nFlags & kFlagSetOk)
          EndBox(IDOK);
        return;
      case 8:  // IDCLOSE
      case kXmbIdCheckBox:
        return;
      case kXmbIdHelp:
        if (m_nHelpContextId)
          ::WinHelpW(hDlg, ProgramHelpFile(), HELP_CONTEXT, static_cast<ULONG_PTR>(m_nHelpContextId));
        else
          ::WinHelpW(hDlg, ProgramHelpFile(), HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(L""));
        return;
      case kXmbIdReport:
        if (m_pfnReport) m_pfnReport(m_strMessage, m_nReportData);
        return;
      default:
        break;
    }
  }
  // The result keeps the timeout bit and the button id: a timed-out default button with id 6 gives
  // kXmbTimeout | 6.
  int nResult = static_cast<int>((dwValue & kXmbTimeout) | nId);
  // Only one check bit is used, tested in the order Ask, Tell, Show.
  UINT nCheckBit = (m_nFlags & kFlagCheckAsk)    ? kXmbDontAskAgain
                   : (m_nFlags & kFlagCheckTell) ? kXmbDontTellAgain
                   : (m_nFlags & kFlagCheckShow) ? kXmbDontShowAgain
                                                 : 0u;
  if (nCheckBit && ::IsDlgButtonChecked(hDlg, kXmbIdCheckBox) == BST_CHECKED) {
    nResult |= static_cast<int>(nCheckBit);
    // The answer is stored only when a source name is set, and the stored value includes the check
    // bit.
    if (!m_strAnswerSource.IsEmpty())
      WriteDontAskAnswer(static_cast<DWORD>(nResult), m_strAnswerVendor,
                         DontAskValueName(m_strAnswerSource, m_nAnswerLine));
  }
  EndBox(nResult);
}

void CXDialogTemplate::OnTimer(HWND hDlg, UINT_PTR nId) {
  // Each tick shows the remaining seconds on the default button and then counts down. Starting
  // from 3, the button reads "= 3", "= 2" and "= 1", and the fourth tick sends the default
  // button's command with the timeout bit.
  if (nId == kTimerAutoClose) {
    if (m_nAutoCloseSeconds > 0) {
      HWND hDefault = ::GetDlgItem(hDlg, m_nDefaultId);
      // The original caption is saved once, at most 99 characters, so StopAutoClose can put it
      // back.
      if (m_strDefaultCaption.IsEmpty()) m_strDefaultCaption = WindowText(hDefault).Left(99);
      CString str;
      str.Format(L"%s = %d", static_cast<const wchar_t*>(m_strDefaultCaption), m_nAutoCloseSeconds--);
      ::SetWindowTextW(hDefault, str);
    } else {
      ::KillTimer(hDlg, kTimerAutoClose);
      ::SendMessageW(hDlg, WM_COMMAND, static_cast<WPARAM>(static_cast<DWORD>(m_nDefaultId) | kXmbTimeout), 0);
    }
  } else if (nId == kTimerLock) {
    // The lock countdown shows the seconds in the title. At zero it enables the buttons again,
    // enables Close again only when Close has a meaning, restores the title and repaints.
    if (m_nLockSeconds > 0) {
      CString str;
      str.Format(L"%s %d", static_cast<const wchar_t*>(m_strCaption), m_nLockSeconds--);
      ::SetWindowTextW(hDlg, str);
    } else {
      ::KillTimer(hDlg, kTimerLock);
      EnableButtons(hDlg, TRUE);
      if (m_nFlags & (kFlagHasCancel | kFlagSetOk)) EnableClose(hDlg, TRUE);
      ::SetWindowTextW(hDlg, m_strCaption);
      ::RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
  }
}

void CXDialogTemplate::StopAutoClose(HWND hDlg) {
  // Nothing to do when no countdown runs and no caption is saved. The countdown's own command
  // arrives with the count already at zero, and the saved caption still gets it restored.
  if (m_nAutoCloseSeconds <= 0 && m_strDefaultCaption.IsEmpty()) return;
  ::KillTimer(hDlg, kTimerAutoClose);
  m_nAutoCloseSeconds = 0;
  if (!m_strDefaultCaption.IsEmpty()) ::SetDlgItemTextW(hDlg, m_nDefaultId, m_strDefaultCaption);
  m_strDefaultCaption.Empty();
}

void CXDialogTemplate::EnableButtons(HWND hDlg, BOOL bEnable) {
  for (UINT nId = 1; nId <= kLastButtonId; ++nId)
    if (HWND hButton = ::GetDlgItem(hDlg, static_cast<int>(nId))) ::EnableWindow(hButton, bEnable);
}

void CXDialogTemplate::EnableClose(HWND hDlg, BOOL bEnable) {
  // Graying SC_CLOSE also disables the title bar's close button.
  if (HMENU hMenu = ::GetSystemMenu(hDlg, FALSE))
    ::EnableMenuItem(hMenu, SC_CLOSE, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

BOOL CXDialogTemplate::OnEraseBackground(HWND hDlg, HDC hdc) {
  if (!m_hBrush) return FALSE;
  RECT rc;
  ::GetClientRect(hDlg, &rc);
  ::FillRect(hdc, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  if (HWND hText = ::GetDlgItem(hDlg, kXmbIdMessage)) {
    RECT rcText;
    ::GetWindowRect(hText, &rcText);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rcText), 2);
    rc.bottom = rcText.bottom;
  }
  ::FillRect(hdc, &rc, m_hBrush);
  ::SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

HBRUSH CXDialogTemplate::OnCtlColorStatic(HWND hCtl, HDC hdc) {
  if (::GetDlgCtrlID(hCtl) != kXmbIdMessage) return nullptr;
  // A COLORREF of -1 means no color was chosen. Only the message control is colored: with a text
  // color but no brush it gets the button face background, and with a brush it gets m_crBack or
  // the window color.
  bool bOwnText = m_crText != static_cast<COLORREF>(-1);
  if (!m_hBrush && !bOwnText) return nullptr;
  ::SetTextColor(hdc, bOwnText ? m_crText : ::GetSysColor(COLOR_WINDOWTEXT));
  if (!m_hBrush) {
    ::SetBkColor(hdc, ::GetSysColor(COLOR_BTNFACE));
    return ::GetSysColorBrush(COLOR_BTNFACE);
  }
  ::SetBkColor(hdc, m_crBack != static_cast<COLORREF>(-1) ? m_crBack : ::GetSysColor(COLOR_WINDOW));
  return m_hBrush;
}

void CXDialogTemplate::EndBox(int nResult) {
  // Only the result is stored here; RunLoop stops after the current message, and Display destroys
  // the window.
  m_nResult = nResult;
  m_bEnded = true;
}

// The icon control paints the box's icon and answers nothing else.
LRESULT CALLBACK CXDialogTemplate::IconWndProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  // Every message other than WM_PAINT returns 0 without default handling.
  if (message != WM_PAINT) return 0;
  PAINTSTRUCT ps;
  HDC hdc = ::BeginPaint(hWnd, &ps);
  // The object pointer is read from the parent dialog's DWLP_USER.
  auto* self = reinterpret_cast<CXDialogTemplate*>(::GetWindowLongPtrW(::GetParent(hWnd), DWLP_USER));
  if (self && self->m_hIcon) ::DrawIcon(hdc, 0, 0, self->m_hIcon);
  ::EndPaint(hWnd, &ps);
  return 0;
}
