/*
 * Helpers for the main-dialog tests. They find the test executable's folder, read and write UTF-16
 * files with a byte-order mark, and map a control's rectangle into dialog client coordinates. The
 * fixture points the dialog's module path into a temporary folder, so settings and libraries are
 * looked up there. It creates the dialog modeless, shows it, and tears it down in order: window,
 * then object, then pending messages.
 */
#include "MainDlgFixture.h"

#include <fstream>

#include "maindlg_ids.h"
#include "platform/ResourceLibrary.h"

namespace maindlgtest {

std::wstring ExeFolder() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s = path;
  // Keeps everything before the last backslash, so the folder has no trailing separator.
  return s.substr(0, s.find_last_of(L'\\'));
}

std::wstring ReadUtf16File(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::wstring();
  // The size is halved into characters, so an odd trailing byte is never read.
  std::wstring text(::GetFileSize(h, nullptr) / 2, L'\0');
  DWORD n = 0;
  ::ReadFile(h, text.data(), static_cast<DWORD>(text.size() * 2), &n, nullptr);
  ::CloseHandle(h);
  // A leading byte-order mark is removed; a file without one comes back whole.
  if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);
  return text;
}

void WriteUtf16File(const std::wstring& path, const std::wstring& text) {
  const std::wstring content = L"\xFEFF" + text;
  // CREATE_ALWAYS replaces any earlier settings file entirely.
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD n = 0;
  ::WriteFile(h, content.data(), static_cast<DWORD>(content.size() * 2), &n, nullptr);
  ::CloseHandle(h);
}

CRect ClientRect(CWnd& dlg, CWnd& ctrl) {
  CRect rc;
  ctrl.GetWindowRect(&rc);
  dlg.ScreenToClient(&rc);
  return rc;
}

void MainDlgTest::AddLanguage(const wchar_t* pszName) {
  const std::wstring from = ExeFolder() + L"\\" + pszName;
  ASSERT_TRUE(::CopyFileW(from.c_str(), m_folder.File(pszName).c_str(), FALSE)) << "missing " << pszName;
}

void MainDlgTest::Start(const std::function<void(CKavrinDlg&)>& prepare) {
  m_dlg = std::make_unique<CKavrinDlg>();
  m_dlg->m_strModulePath = m_folder.File(L"Kavrin.exe").c_str();
  if (prepare) prepare(*m_dlg);
  ASSERT_TRUE(m_dlg->Create(IDD_KAVRIN_DIALOG));
}

void MainDlgTest::Show() {
  m_dlg->ShowWindow(SW_SHOW);
  m_dlg->UpdateWindow();
  testsupport::PumpPending();
}

void MainDlgTest::TearDown() {
  if (m_dlg && m_dlg->m_hWnd) m_dlg->DestroyWindow();
  m_dlg.reset();
  testsupport::PumpPending();
  // Resets MFC's resource handle, so the next test does not start with one left by this test's
  // dialog.
  AfxSetResourceHandle(nullptr);
}

}  // namespace maindlgtest
