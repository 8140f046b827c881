#pragma once
// An engine of the vendor-command cameras wired to real pages in a stand-in main window:
// the steps a test takes as the main dialog and the user would, and what it looks at.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CameraInfo.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/frames/CTrackedPage.h"

template <class Engine>
class EnginePageFixture : public ::testing::Test {
 protected:
  // The engine's pages, in its slot order.
  virtual std::vector<CWnd*> Pages() = 0;

  void SetFirmware(INT64 nFirmware) {
    m_info.nFirmwareVersion = nFirmware;
    m_host.m_nFirmware = nFirmware;
  }
  // Shows the profile as the main dialog does and lets the rules run once.
  void Show(const ProfileRecord& p) {
    m_engine.SetScreenDataFromProfile(&p);
    m_engine.EnableAllFields(TRUE, TRUE);
    testsupport::PumpPending();
  }
  // What the user clicked (the focus moves there), then the rules as after every change.
  void Choose(CTrackedPage& page, std::initializer_list<int> group, int nCheck) {
    page.CheckOne(group, nCheck);
    ::SetFocus(::GetDlgItem(page.m_hWnd, nCheck));
    m_engine.EnableDisableFields();
    testsupport::PumpPending();
  }
  ProfileRecord Screen() {
    ProfileRecord p;
    p.FramerateFormat = 1;
    m_engine.GetScreenDataFromProfile(&p);
    return p;
  }
  // A picture of one page, the others hidden meanwhile (they share one place).
  void Picture(CWnd& page, const wchar_t* pszName) {
    const std::vector<CWnd*> pages = Pages();
    for (CWnd* p : pages) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testsupport::PumpPending();
    testsupport::SaveWindowPng(page.m_hWnd, pszName);
    for (CWnd* p : pages) p->ShowWindow(SW_SHOW);
  }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  static bool Visible(CWnd& page, int nId) { return ::IsWindowVisible(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  static bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  static std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
    return sz;
  }

  CameraInfo m_info = {};
  CPageHost m_host;
  Engine m_engine;
};
