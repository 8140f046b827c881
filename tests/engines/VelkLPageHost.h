#pragma once
// The Velk Plus page sets made as the main dialog makes them, in the window that stands in
// for the main dialog (VelkPageHost.h), with the engine wired to them as the main dialog
// wires it: the first set (firmware up to 2011), the later set of 2012 and 2013 (six later
// pages and the first set's photo page) and the full later set.
#include <vector>

#include "VelkPageHost.h"
#include "engines/webcam/CMySettingsVelkL.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"
#include "pages/velk/CDlgVelkL2CustomWB.h"
#include "pages/velk/CDlgVelkL2Frame1.h"
#include "pages/velk/CDlgVelkL2Frame2.h"
#include "pages/velk/CDlgVelkL2Photo1.h"
#include "pages/velk/CDlgVelkL2Photo2.h"
#include "pages/velk/CDlgVelkL2Vid1.h"
#include "pages/velk/CDlgVelkL2Vid2.h"

// The main dialog's answers to the pages: the rules on lParam 0, the gain copies on lParam 2.
inline void AnswerLikeTheMainDialog(CVelkPageHost& host, CMySettingsVelkL& engine) {
  host.m_onCheckModified = [&host, &engine] {
    const LPARAM l = host.m_localFuncs.back().second;
    if (l == 0) engine.EnableDisableFields();
    if (l == 2) engine.UpdateCustomWBValues();
  };
}

class VelkL1PageSet : public VelkPageHostSet {
 public:
  explicit VelkL1PageSet(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_ORVIANVELKL, nFirmware) {
    Add(m_frame1, IDD_VELKL1_FRAME1);
    Add(m_frame2, IDD_VELKL1_FRAME2);
    Add(m_vid1, IDD_VELKL1_VID1);
    Add(m_photo, IDD_VELKL1_PHOTO);
    Add(m_adv, IDD_VELKL1_ADV);
    Finish();
    m_engine.m_pCameraInfo = &m_info;
    m_engine.SetPages(FirstSetPages<CMySettingsVelkL::Pages>(*this));
    AnswerLikeTheMainDialog(m_host, m_engine);
  }
  ~VelkL1PageSet() { DestroyPages(); }

  CDlgVelkL1Frame1 m_frame1;
  CDlgVelkL1Frame2 m_frame2;
  CDlgVelkL1Vid1 m_vid1;
  CDlgVelkL1Photo m_photo;
  CDlgVelkL1Adv m_adv;
  CMySettingsVelkL m_engine;
};

class VelkL2PageSet : public VelkPageHostSet {
 public:
  // Firmware 2012 and 2013 get the six later pages and the first set's photo page.
  explicit VelkL2PageSet(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_ORVIANVELKL, nFirmware) {
    m_bSet12 = nFirmware >= 2012 && nFirmware <= 2013;
    Add(m_frame1, IDD_VELKL2_FRAME1);
    Add(m_frame2, IDD_VELKL2_FRAME2);
    Add(m_vid1[0], IDD_VELKL2_VID1);
    Add(m_vid2[0], IDD_VELKL2_VID2);
    Add(m_vid1[1], IDD_VELKL2_VID1);
    Add(m_vid2[1], IDD_VELKL2_VID2);
    if (m_bSet12) {
      Add(m_l1Photo, IDD_VELKL1_PHOTO);
    } else {
      Add(m_photo1, IDD_VELKL2_PHOTO1);
      Add(m_photo2, IDD_VELKL2_PHOTO2);
      Add(m_custom, IDD_VELKL2_CUSTOMWB);
    }
    Finish();
    m_engine.m_pCameraInfo = &m_info;
    auto pages = ModeVideoPages<CMySettingsVelkL::Pages>(*this);
    if (m_bSet12) {
      pages.pPhoto = &m_l1Photo;
    } else {
      pages.pModePhoto1 = &m_photo1;
      pages.pModePhoto2 = &m_photo2;
      pages.pModeCustom = &m_custom;
    }
    m_engine.SetPages(pages);
    AnswerLikeTheMainDialog(m_host, m_engine);
  }
  ~VelkL2PageSet() { DestroyPages(); }

  // The camera's values as the main dialog remembers them after a read.
  void Remember() {
    for (CSettingsPage* p : Pages())
      for (HWND h = ::GetWindow(p->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  }
  void SetSlider(CWnd& page, int nId, int nPos) { ::SendMessageW(Item(page, nId), TBM_SETPOS, TRUE, nPos); }

  bool m_bSet12 = false;
  CDlgVelkL2Frame1 m_frame1;
  CDlgVelkL2Frame2 m_frame2;
  CDlgVelkL2Vid1 m_vid1[2];
  CDlgVelkL2Vid2 m_vid2[2];
  CDlgVelkL1Photo m_l1Photo;
  CDlgVelkL2Photo1 m_photo1;
  CDlgVelkL2Photo2 m_photo2;
  CDlgVelkL2CustomWB m_custom;
  CMySettingsVelkL m_engine;
};
