#include "support/ModalDriver.h"

#include "support/Gallery.h"

#include <cwchar>
#include <functional>

ModalDriver* ModalDriver::s_pActive = nullptr;

ModalDriver::ModalDriver(std::vector<Step> steps, std::vector<HWND> ignore)
    : m_steps(std::move(steps)), m_ignore(std::move(ignore)) {
  s_pActive = this;
  m_dwStart = ::GetTickCount();
  m_nTimer = ::SetTimer(nullptr, 0, 50, OnTimer);
}

ModalDriver::~ModalDriver() {
  ::KillTimer(nullptr, m_nTimer);
  s_pActive = nullptr;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void CALLBACK ModalDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (s_pActive) s_pActive->Tick();
}

void ModalDriver::Tick() {
  // Only a step that makes no progress for long is given up: a loaded machine is slow, and
  // the limit is there for a window that never comes.
  if (::GetTickCount() - m_dwStart > kStepLimit) {
    if (!m_bTimedOut) ::PostQuitMessage(99);
    m_bTimedOut = true;
    return;
  }
  // A step that pumps messages must not be run again from inside itself.
  if (m_bInStep || m_nNext >= m_steps.size()) return;
  m_bInStep = true;
  if (m_steps[m_nNext](FindBox())) {
    ++m_nNext;
    m_dwStart = ::GetTickCount();
  }
  m_bInStep = false;
}

HWND ModalDriver::FindBox() {
  // Windows are enumerated from the top of the z-order: the first one that takes input.
  HWND hFound = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        wchar_t szClass[16] = {};
        ::GetClassNameW(hWnd, szClass, 16);
        if (s_pActive)
          for (HWND hIgnored : s_pActive->m_ignore)
            if (hIgnored == hWnd) return TRUE;
        if (wcscmp(szClass, L"#32770") == 0 && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd)) {
          *reinterpret_cast<HWND*>(lParam) = hWnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&hFound));
  return hFound;
}

std::wstring ModalDriver::Text(HWND hWnd) {
  wchar_t sz[1024] = {};
  ::GetWindowTextW(hWnd, sz, 1024);
  return sz;
}

std::vector<int> ModalDriver::ButtonIds(HWND hBox) {
  std::vector<int> ids;
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t szClass[16] = {};
    ::GetClassNameW(h, szClass, 16);
    LONG style = ::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
    if (_wcsicmp(szClass, L"Button") == 0 && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON))
      ids.push_back(::GetDlgCtrlID(h));
  }
  return ids;
}

ModalDriver::Step ModalDriver::Click(int nId) {
  return [nId](HWND hBox) {
    if (!hBox) return false;
    HWND hButton = ::GetDlgItem(hBox, nId);
    const LONG style = hButton ? ::GetWindowLongW(hButton, GWL_STYLE) & BS_TYPEMASK : -1;
    if ((style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON) && ::IsWindowEnabled(hButton)) {
      // A push button's click is its command. A simulated press and release can be lost when
      // the button loses the capture in between (seen under load), which left the box open.
      ::SendMessageW(hBox, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
    } else {
      ::SendMessageW(hButton, BM_CLICK, 0, 0);
    }
    return true;
  };
}

ModalDriver::Step ModalDriver::Key(WPARAM nKey) {
  return [nKey](HWND hBox) {
    if (!hBox) return false;
    HWND hFocus = ::GetFocus();
    ::PostMessageW(hFocus ? hFocus : hBox, WM_KEYDOWN, nKey, 1);
    ::PostMessageW(hFocus ? hFocus : hBox, WM_KEYUP, nKey, 0xC0000001);
    return true;
  };
}

bool ModalDriver::WaitFinished() {
  // The timer goes on ticking while the messages are pumped here, and gives up a step that
  // waits too long.
  while (!Finished() && !m_bTimedOut) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(10);
  }
  return Finished();
}

std::wstring ModalDriver::AllText(HWND hBox) {
  std::wstring text;
  for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) text += Text(h) + L"\n";
  return text;
}

ModalDriver::Step ModalDriver::Do(std::function<void(HWND hBox)> action) {
  return [action](HWND hBox) {
    if (!hBox) return false;
    action(hBox);
    return true;
  };
}

ModalDriver::Step ModalDriver::Read(std::wstring* pText) {
  return Do([pText](HWND hBox) { *pText = Text(hBox) + L"\n" + AllText(hBox); });
}

ModalDriver::Step ModalDriver::Picture(const std::wstring& name) {
  return Do([name](HWND hBox) {
    ::RedrawWindow(hBox, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testsupport::SaveWindowPng(hBox, name);
  });
}

ModalDriver::Step ModalDriver::Closed() {
  return [](HWND hBox) { return hBox == nullptr; };
}
