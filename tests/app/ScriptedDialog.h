#pragma once
// Runs a test script inside a dialog's own modal loop, as a user at the dialog would.
#include <functional>

#include "platform/CWnd.h"

namespace apptest {

constexpr UINT WM_RUN_SCRIPT = WM_APP + 17;

template <class Dlg>
class Scripted : public Dlg {
 public:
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

}  // namespace apptest

namespace apptest {

// Where a dialog's window and one of its controls stand (screen) when it opens at scale 1
// without fonts: the design the scale factors multiply.
template <class Dlg>
void DesignRects(UINT nControlId, RECT& rcWindow, RECT& rcControl) {
  Scripted<Dlg> dlg;
  dlg.m_script = [&](Dlg& d) {
    d.GetWindowRect(&rcWindow);
    d.GetDlgItem(static_cast<int>(nControlId))->GetWindowRect(&rcControl);
    d.EndDialog(IDCANCEL);
  };
  dlg.DoModal();
}

}  // namespace apptest
