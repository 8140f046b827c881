#pragma once
// The Pirl2 engine wired to its five real pages in a stand-in main window.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsPirl2.h"
#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "ui/pages/second/CDlgPirl2Frame1.h"
#include "ui/pages/second/CDlgPirl2FrameAdv.h"
#include "ui/pages/second/CDlgPirl2FramePhoto.h"
#include "ui/pages/second/CDlgPirl2FrameVid1.h"

class Pirl2Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ORVIANPIRL2;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_PIRL2_FRAME1));
    ASSERT_TRUE(m_host.Host(m_video1, IDD_PIRL2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_video2, IDD_PIRL2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_PIRL2_PHOTO));
    ASSERT_TRUE(m_host.Host(m_advanced, IDD_PIRL2_ADVANCED));
    CWnd* pages[] = {&m_basic, &m_video1, &m_video2, &m_photo, &m_advanced};
    for (int i = 0; i < CMySettingsPirl2::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
  }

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
  // What the user clicked, then the rules as after every change.
  void Choose(CTrackedPage& page, std::initializer_list<int> group, int nCheck) {
    page.CheckOne(group, nCheck);
    ::SetFocus(::GetDlgItem(page.m_hWnd, nCheck));
    m_engine.EnableDisableFields();
    testsupport::PumpPending();
  }
  ProfileRecord Screen() {
    ProfileRecord p;
    m_engine.GetScreenDataFromProfile(&p);
    return p;
  }
  void Picture(CWnd& page, const wchar_t* pszName) {
    CWnd* pages[] = {&m_basic, &m_video1, &m_video2, &m_photo, &m_advanced};
    for (CWnd* p : pages) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testsupport::PumpPending();
    testsupport::SaveWindowPng(page.m_hWnd, pszName);
    for (CWnd* p : pages) p->ShowWindow(SW_SHOW);
  }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  static bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  static std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
    return sz;
  }

  CameraInfo m_info = {};
  CPageHost m_host;
  CDlgPirl2Frame1 m_basic;
  CDlgPirl2FrameVid1 m_video1, m_video2;
  CDlgPirl2FramePhoto m_photo;
  CDlgPirl2FrameAdv m_advanced;
  CMySettingsPirl2 m_engine;
};
