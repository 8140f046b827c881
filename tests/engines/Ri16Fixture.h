#pragma once
// The #16 engine wired to its three real pages in a stand-in main window.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsRi16.h"
#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/ri16/CDlgFrameA1.h"
#include "pages/ri16/CDlgFrameA2.h"
#include "pages/ri16/CDlgFrameA3.h"

class Ri16Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_RI16;
    m_info.nFirmwareDate = 20131205;
    SetFirmware(70, 0);
    m_basic.m_pCameraInfo = &m_info;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_R16_BASIC));
    ASSERT_TRUE(m_host.Host(m_recording, IDD_R16_RECORDING));
    ASSERT_TRUE(m_host.Host(m_image, IDD_R16_IMAGE));
    m_engine.SetPage(CMySettingsRi16::SLOT_BASIC, &m_basic);
    m_engine.SetPage(CMySettingsRi16::SLOT_RECORDING, &m_recording);
    m_engine.SetPage(CMySettingsRi16::SLOT_ADVANCED, &m_image);
    m_engine.SetCameraInfo(&m_info);
    m_engine.Init(nullptr, nullptr, nullptr);
  }

  void SetFirmware(INT64 nFirmware, INT64 nHardware) {
    m_info.nFirmwareVersion = nFirmware;
    m_info.nHardwareVersion = nHardware;
    m_host.m_nFirmware = nFirmware;
  }
  // Shows the profile as the main dialog does and lets the rules run once, the focus on a
  // control no rule looks at.
  void Show(const ProfileRecord& p) {
    m_engine.SetScreenDataFromProfile(&p);
    ::SetFocus(::GetDlgItem(m_image.m_hWnd, IDC_R16_EXPO_SLIDER));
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
    m_engine.GetScreenDataFromProfile(&p);
    return p;
  }
  void Picture(CWnd& page, const wchar_t* pszName) {
    CWnd* pages[] = {&m_basic, &m_recording, &m_image};
    for (CWnd* p : pages) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testsupport::PumpPending();
    testsupport::SaveWindowPng(page.m_hWnd, pszName);
    for (CWnd* p : pages) p->ShowWindow(SW_SHOW);
  }
  // The page that holds the control.
  CWnd& PageOf(int nId) {
    if (::GetDlgItem(m_basic.m_hWnd, nId)) return m_basic;
    if (::GetDlgItem(m_recording.m_hWnd, nId)) return m_recording;
    return m_image;
  }
  static bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
  static bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }

  CameraInfo m_info = {};
  CPageHost m_host;
  CDlgFrameA1 m_basic;
  CDlgFrameA2 m_recording;
  CDlgFrameA3 m_image;
  CMySettingsRi16 m_engine;
};
