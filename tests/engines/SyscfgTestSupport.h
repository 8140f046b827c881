#pragma once
// What the tests of the syscfg engines share: answering the engines' message boxes, a
// window that stands for the main dialog's command hub, the bytes of a card folder and a
// fixture with a simulated card camera.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "sim/SimSyscfgCamera.h"
#include "sim/SimSystem.h"
#include "support/TestSupport.h"

namespace syscfgtest {

// Presses the button of every message box this thread shows and keeps the box's text.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    s_pCurrent = this;
    m_nTimer = ::SetTimer(nullptr, 0, 20, &BoxAnswerer::Tick);
  }
  ~BoxAnswerer() {
    ::KillTimer(nullptr, m_nTimer);
    s_pCurrent = nullptr;
  }
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  std::vector<std::wstring> m_texts;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM) -> BOOL {
          HWND hText = ::GetDlgItem(hWnd, kXmbIdMessage);
          if (!s_pCurrent || !::IsWindowVisible(hWnd) || !hText || !::GetDlgItem(hWnd, kXmbIdIcon)) return TRUE;
          wchar_t sz[2048] = {};
          ::GetWindowTextW(hText, sz, 2048);
          s_pCurrent->m_texts.push_back(sz);
          for (HWND h = ::GetWindow(hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
            wchar_t szClass[16] = {};
            ::GetClassNameW(h, szClass, 16);
            if (_wcsicmp(szClass, L"Button") == 0) {
              ::PostMessageW(h, BM_CLICK, 0, 0);
              break;
            }
          }
          return FALSE;
        },
        0);
  }
  static inline BoxAnswerer* s_pCurrent = nullptr;
  UINT_PTR m_nTimer = 0;
};

// A hidden window that records the WM_LOCALFUNCS commands it receives.
class HubWindow {
 public:
  HubWindow() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &HubWindow::Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinSyscfgHub";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowW(L"KavrinSyscfgHub", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~HubWindow() { ::DestroyWindow(m_hWnd); }
  HubWindow(const HubWindow&) = delete;
  HubWindow& operator=(const HubWindow&) = delete;
  HWND m_hWnd = nullptr;
  std::vector<std::pair<WPARAM, LPARAM>> m_commands;

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_USER + 0x68) {
      auto* p = reinterpret_cast<HubWindow*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
      if (p) p->m_commands.emplace_back(wParam, lParam);
      return 1;
    }
    return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  }
};

// Every file of a folder with its bytes.
inline std::map<std::wstring, std::string> FolderBytes(const std::wstring& strFolder) {
  std::map<std::wstring, std::string> files;
  WIN32_FIND_DATAW data;
  HANDLE h = ::FindFirstFileW((strFolder + L"\\*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return files;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string bytes;
    HANDLE f =
        ::CreateFileW((strFolder + L"\\" + data.cFileName).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE) {
      char buf[4096];
      DWORD n = 0;
      while (::ReadFile(f, buf, sizeof(buf), &n, nullptr) && n) bytes.append(buf, n);
      ::CloseHandle(f);
    }
    files[data.cFileName] = bytes;
  } while (::FindNextFileW(h, &data));
  ::FindClose(h);
  return files;
}

inline std::wstring StringText(UINT nId) {
  wchar_t sz[1024] = {};
  ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 1024);
  return sz;
}

// The strings one after the other, as a message joins them.
inline std::wstring Strings(std::initializer_list<UINT> ids) {
  std::wstring s;
  for (UINT n : ids) s += StringText(n);
  return s;
}

// A simulated card camera on a temporary folder, stepped by the clock the engine waits on;
// a fixture makes its camera, and its engine after this so the engine goes first.
template <class Camera>
class CardCameraFixture : public ::testing::Test {
 protected:
  std::wstring SyscfgFile(const std::wstring& name) const { return m_folder.Path() + L"\\syscfg\\" + name; }
  std::map<std::wstring, std::string> Card() const { return FolderBytes(m_folder.Path() + L"\\syscfg"); }

  sim::SimSystem m_system;
  sim::StepClock m_clock;
  testsupport::TempFolder m_folder;
  std::unique_ptr<Camera> m_pCamera;
  CameraInfo m_info = {};
};

}  // namespace syscfgtest
