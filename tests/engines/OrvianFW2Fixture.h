#pragma once
// The later-firmware Orvian engine wired to its six real pages in a stand-in main window.
#include <gtest/gtest.h>

#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsOrvianFW2.h"
#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "ui/pages/first/CDlg1Frame1.h"
#include "ui/pages/first/CDlg1Frame2.h"
#include "ui/pages/first/CDlg1FramePhoto.h"
#include "ui/pages/first/CDlg1FrameVid1.h"
#include "ui/pages/first/CDlgFrame4.h"

class OrvianFW2Engine : public ::testing::Test {
 public:
  // A profile the rules leave as it is.
  static ProfileRecord Plain() {
    ProfileRecord p;
    p.FramerateFormat = 1;
    p.PowerOnRecordExt = 1;
    p.VideoFrameRate1 = p.VideoFrameRate2 = 3;
    p.VideoLength1 = p.VideoLength2 = 4;
    p.AudioVolume1 = p.AudioVolume2 = 1;
    p.VideoCustomTimeLapse1 = p.VideoCustomTimeLapse2 = 30;
    p.TimeLapseCustom = 10;
    return p;
  }

 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ORVIAN;
    m_page4.m_pCameraWBGains = m_host.m_cameraGains;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ORVIAN_FW2_BASIC));
    ASSERT_TRUE(m_host.Host(m_misc, IDD_ORVIAN_FW2_MISC));
    ASSERT_TRUE(m_host.Host(m_mode1, IDD_ORVIAN_FW2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_mode2, IDD_ORVIAN_FW2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_ORVIAN_FW2_PHOTO));
    ASSERT_TRUE(m_host.Host(m_page4, IDD_ORVIAN_ADVANCED));
    CWnd* pages[] = {&m_basic, &m_misc, &m_mode1, &m_mode2, &m_photo, &m_page4};
    for (int i = 0; i < CMySettingsOrvianFW2::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
    m_engine.Init(nullptr, nullptr, nullptr);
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
    CWnd* pages[] = {&m_basic, &m_misc, &m_mode1, &m_mode2, &m_photo, &m_page4};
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
  CDlg1Frame1 m_basic;
  CDlg1Frame2 m_misc;
  CDlg1FrameVid1 m_mode1, m_mode2;
  CDlg1FramePhoto m_photo;
  CDlgFrame4 m_page4;
  CMySettingsOrvianFW2 m_engine;
};
