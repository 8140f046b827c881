/*
 * Hosts the five Pirl2 dialog pages and attaches each to a CMySettingsPirl2 engine before every
 * test, with the camera info set to the Pirl2 camera type. Pages returns them in slot order:
 * basic, two video pages, photo, advanced.
 */
#pragma once
// The Pirl2 engine wired to its five real pages in a stand-in main window.
#include "engines/vendorcmd/CMySettingsPirl2.h"
#include "pages_ids.h"
#include "tests/engines/EnginePageFixture.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

class Pirl2Engine : public EnginePageFixture<CMySettingsPirl2> {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ORVIANPIRL2;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_PIRL2_FRAME1));
    ASSERT_TRUE(m_host.Host(m_video1, IDD_PIRL2_VIDEO));
    // Both video pages are built from the same dialog template.
    ASSERT_TRUE(m_host.Host(m_video2, IDD_PIRL2_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_PIRL2_PHOTO));
    ASSERT_TRUE(m_host.Host(m_advanced, IDD_PIRL2_ADVANCED));
    const std::vector<CWnd*> pages = Pages();
    // pages[i] goes to slot i, so the order of Pages must match the engine's slot numbering.
    for (int i = 0; i < CMySettingsPirl2::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
  }
  std::vector<CWnd*> Pages() override { return {&m_basic, &m_video1, &m_video2, &m_photo, &m_advanced}; }

  CDlgPirl2Frame1 m_basic;
  CDlgPirl2FrameVid1 m_video1, m_video2;
  CDlgPirl2FramePhoto m_photo;
  CDlgPirl2FrameAdv m_advanced;
};
