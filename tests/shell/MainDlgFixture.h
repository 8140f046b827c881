#pragma once
// A real main dialog in a temporary program and data folder.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "support/TestSupport.h"
#include "shell/CKavrinDlg.h"
#include "shell/StartupSteps.h"

// Rectangles in failure messages.
inline void PrintTo(const CRect& rc, std::ostream* os) {
  *os << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
}

namespace maindlgtest {

// The folder of the test executable, where the test language libraries are built.
std::wstring ExeFolder();

// The text of a UTF-16LE file (byte-order mark removed); empty when missing.
std::wstring ReadUtf16File(const std::wstring& path);
void WriteUtf16File(const std::wstring& path, const std::wstring& text);

CRect ClientRect(CWnd& dlg, CWnd& ctrl);

class MainDlgTest : public ::testing::Test {
 protected:
  testsupport::TempFolder m_folder;
  std::unique_ptr<CKavrinDlg> m_dlg;

  std::wstring CfgPath() const { return m_folder.File(L"Kavrin.cfg"); }
  // Copies a test language library into the program folder.
  void AddLanguage(const wchar_t* pszName);
  // Makes the dialog (modeless) after prepare ran on the constructed object.
  void Start(const std::function<void(CKavrinDlg&)>& prepare = {});
  void Show();
  void TearDown() override;
};

}  // namespace maindlgtest
