/*
 * Hosts the six later-firmware Orvian pages in one page host, with both video modes built from the
 * same dialog. It then hands the pages to the engine in Pages() order, sets the camera info and
 * calls Init. Each test therefore starts with a wired engine and sets the firmware itself.
 */
#pragma once
// The later-firmware Orvian engine wired to its six real pages in a stand-in main window.
#include <gtest/gtest.h>

#include "camera/CameraInfo.h"
#include "engines/vendorcmd/CMySettingsOrvianFW2.h"
#include "pages_ids.h"
#include "tests/engines/EnginePageFixture.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "pages/orvian/CDlg1Frame2.h"
#include "pages/orvian/CDlg1FramePhoto.h"
#include "pages/orvian/CDlg1FrameVid1.h"
#include "pages/orvian/CDlgFrame4.h"

class OrvianFW2Engine : public EnginePageFixture<CMySettingsOrvianFW2> {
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
    // The advanced page reads camera gains from the host's array, which the camera-read test
    // fills.
    m_page4.m_pCameraWBGains = m_host.m_cameraGains;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ORVIAN_FW2_BASIC));
    ASSERT_TRUE(m_host.Host(m_misc, IDD_ORVIAN_FW2_MISC));
    ASSERT_TRUE(m_host.Host(m_mode1, IDD_ORVIAN_FW2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_mode2, IDD_ORVIAN_FW2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_ORVIAN_FW2_PHOTO));
    ASSERT_TRUE(m_host.Host(m_page4, IDD_ORVIAN_ADVANCED));
    const std::vector<CWnd*> pages = Pages();
    // Slot i gets Pages()[i], so Pages() must list at least SLOT_COUNT pages, in slot order.
    for (int i = 0; i < CMySettingsOrvianFW2::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
    m_engine.Init(nullptr, nullptr, nullptr);
  }
  std::vector<CWnd*> Pages() override { return {&m_basic, &m_misc, &m_mode1, &m_mode2, &m_photo, &m_page4}; }

  CDlg1Frame1 m_basic;
  CDlg1Frame2 m_misc;
  CDlg1FrameVid1 m_mode1, m_mode2;
  CDlg1FramePhoto m_photo;
  CDlgFrame4 m_page4;
};
