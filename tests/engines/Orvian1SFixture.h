/*
 * Hosts the six Orvian 1S pages in the fixture's window and hands each to the engine by slot, in
 * the order Pages() returns them. It then gives the engine the camera info, and stops the test if
 * any page fails to host.
 */
#pragma once
// The Orvian 1S engine wired to its six real pages in a stand-in main window.
#include "engines/vendorcmd/CMySettingsOrvian1S.h"
#include "pages_ids.h"
#include "tests/engines/EnginePageFixture.h"
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"
#include "pages/pirl2/CDlgOrvian1SFrame1.h"
#include "pages/pirl2/CDlgOrvian1SFrame2.h"
#include "pages/pirl2/CDlgOrvian1SPhoto.h"
#include "pages/pirl2/CDlgOrvian1SVid1.h"

class Orvian1SEngine : public EnginePageFixture<CMySettingsOrvian1S> {
 protected:
  void SetUp() override {
    m_info.nCameraType = CAMERA_TYPE_ORVIAN1S;
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ORVIAN1S_FRAME1));
    ASSERT_TRUE(m_host.Host(m_misc, IDD_ORVIAN1S_FRAME2));
    ASSERT_TRUE(m_host.Host(m_video1, IDD_ORVIAN1S_VIDEO));
    // Both video pages come from the same dialog template, so they differ only in the engine slot
    // they fill.
    ASSERT_TRUE(m_host.Host(m_video2, IDD_ORVIAN1S_VIDEO));
    ASSERT_TRUE(m_host.Host(m_photo, IDD_ORVIAN1S_PHOTO));
    ASSERT_TRUE(m_host.Host(m_advanced, IDD_ORVIAN1S_ADVANCED));
    const std::vector<CWnd*> pages = Pages();
    // Runs to SLOT_COUNT and indexes the list, so Pages() must list at least that many pages, in
    // slot order.
    for (int i = 0; i < CMySettingsOrvian1S::SLOT_COUNT; ++i) m_engine.SetPage(i, pages[i]);
    m_engine.SetCameraInfo(&m_info);
  }
  std::vector<CWnd*> Pages() override { return {&m_basic, &m_misc, &m_video1, &m_video2, &m_photo, &m_advanced}; }

  CDlgOrvian1SFrame1 m_basic;
  CDlgOrvian1SFrame2 m_misc;
  CDlgOrvian1SVid1 m_video1, m_video2;
  CDlgOrvian1SPhoto m_photo;
  CDlgOrvian1SAdvanced m_advanced;
};
