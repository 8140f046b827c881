#pragma once
// Runs a test script inside a dialog's own modal loop, as a user at the dialog would: the
// script runs once the dialog is initialised and shown, and ends it when it is done.
#include <windows.h>

#include <functional>

#include "platform/CRect.h"

namespace testsupport {

constexpr UINT WM_RUN_SCRIPT = WM_APP + 17;

template <class Dlg>
class Scripted : public Dlg {
 public:
  using Dlg::Dlg;
  std::function<void(Dlg&)> m_script;

  BOOL OnInitDialog() override {
    const BOOL bResult = Dlg::OnInitDialog();
    this->PostMessage(WM_RUN_SCRIPT);
    return bResult;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_RUN_SCRIPT) return Dlg::WindowProc(message, wParam, lParam);
    m_script(*this);
    return 0;
  }
};

// The window rectangle of a dialog opened as its template makes it (no scaling set).
template <class Dlg>
CRect DesignWindowRect() {
  CRect rc;
  Scripted<Dlg> dlg;
  dlg.m_script = [&rc](Dlg& d) {
    d.GetWindowRect(&rc);
    d.EndDialog(IDCANCEL);
  };
  dlg.DoModal();
  return rc;
}

}  // namespace testsupport
