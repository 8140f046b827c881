/*
 * Hosts one of each ZXQ1 dialog in the host window, the video dialog twice for the two video
 * modes, and hands them to the engine as its page slots along with the fixture's camera info,
 * typed as ZXQ1. Pages() lists them in the same order: basic, misc, video 1, video 2, photo,
 * advanced.
 */
#pragma once
// The ZXQ1 engine wired to its six real pages in a stand-in main window.
#include "engines/vendorcmd/CMySettingsZXQ1.h"
#include "pages_ids.h"
#include "tests/engines/EnginePageFixture.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"

class ZXQ1Engine : public EnginePageFixture<CMySettingsZXQ1> {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ZXQ1;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ZXQ1_FRAME1));
    ASSERT_TRUE(m_host.Host(m_misc, IDD_ZXQ1_FRAME2));
    ASSERT_TRUE(m_host.Host(m_video1, IDD_ZXQ1_VIDEO));
    ASSERT_TRUE(m_host.Host(m_video2, IDD_ZXQ1_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_ZXQ1_PHOTO));
    ASSERT_TRUE(m_host.Host(m_advanced, IDD_ZXQ1_ADVANCED));
    const std::vector<CWnd*> pages = Pages();
    // Slot i takes pages[i], so Pages() must keep this order and hold at least SLOT_COUNT pages.
    for (int i = 0; i < CMySettingsZXQ1::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
  }
  std::vector<CWnd*> Pages() override { return {&m_basic, &m_misc, &m_video1, &m_video2, &m_photo, &m_advanced}; }

  CDlgZXQ1Frame1 m_basic;
  CDlgZXQ1Frame2 m_misc;
  CDlgZXQ1Vid1 m_video1, m_video2;
  CDlgZXQ1Photo m_photo;
  CDlgZXQ1Advanced m_advanced;
};
