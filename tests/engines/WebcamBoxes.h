#pragma once
// Closes every message box a webcam engine shows while a test runs and keeps the texts.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core/BoxDriver.h"

class WebcamBoxes {
 public:
  explicit WebcamBoxes(int nBoxes = 3) {
    std::vector<BoxDriver::Step> steps;
    for (int i = 0; i < nBoxes; ++i)
      steps.push_back([this](HWND) {
        // Other dialogs of the test may be shown: the engine's box is the one with a message.
        HWND hBox = FindMessageBox();
        if (!hBox) return false;
        m_texts.push_back(BoxDriver::Text(::GetDlgItem(hBox, kMessageId)));
        ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        return true;
      });
    m_driver = std::make_unique<BoxDriver>(std::move(steps));
  }
  const std::vector<std::wstring>& Texts() const { return m_texts; }
  std::wstring Last() const { return m_texts.empty() ? L"" : m_texts.back(); }

  static std::wstring String(UINT nId) {
    wchar_t sz[1024] = {};
    ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 1024);
    return sz;
  }

 private:
  static constexpr int kMessageId = 1001;
  static HWND FindMessageBox() {
    HWND hFound = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND h, LPARAM l) -> BOOL {
          if (!::IsWindowVisible(h) || !::GetDlgItem(h, kMessageId)) return TRUE;
          *reinterpret_cast<HWND*>(l) = h;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&hFound));
    return hFound;
  }

  std::vector<std::wstring> m_texts;
  std::unique_ptr<BoxDriver> m_driver;
};
