#pragma once
// The app tests' use of the shared scripted dialog.
#include "support/ScriptedDialog.h"

namespace apptest {

using testsupport::Scripted;
using testsupport::WM_RUN_SCRIPT;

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
