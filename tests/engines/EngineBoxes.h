#pragma once
// Answers the message boxes an engine shows while a test runs, and keeps their texts.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core/BoxDriver.h"

class EngineBoxes {
 public:
  explicit EngineBoxes(int nBoxes = 4) {
    std::vector<BoxDriver::Step> steps;
    for (int i = 0; i < nBoxes; ++i)
      steps.push_back([this](HWND hBox) {
        if (!hBox) return false;
        m_texts.push_back(AllText(hBox));
        const std::vector<int> ids = BoxDriver::ButtonIds(hBox);
        if (!ids.empty()) ::SendMessageW(::GetDlgItem(hBox, ids.front()), BM_CLICK, 0, 0);
        return true;
      });
    m_driver = std::make_unique<BoxDriver>(std::move(steps));
  }

  const std::vector<std::wstring>& Texts() const { return m_texts; }
  // The text of the only box shown; a count in brackets when none or more came up.
  std::wstring Only() const {
    return m_texts.size() == 1 ? m_texts[0] : L"[" + std::to_wstring(m_texts.size()) + L" boxes]";
  }

  static std::wstring Message(UINT nId) {
    wchar_t sz[512] = {};
    ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 512);
    return sz;
  }

 private:
  static std::wstring AllText(HWND hBox) {
    std::wstring s;
    for (HWND h = ::GetWindow(hBox, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
      const std::wstring t = BoxDriver::Text(h);
      if (t.size() > s.size()) s = t;  // the message is the longest text of the box
    }
    return s;
  }

  std::vector<std::wstring> m_texts;
  std::unique_ptr<BoxDriver> m_driver;
};
