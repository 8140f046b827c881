#pragma once
// The six Velk 5M pages in the stand-in for the main dialog, with the fonts and camera the
// main dialog gives them, handed to an engine.
#include <windows.h>

#include <memory>
#include <vector>

#include "Orvian2PageHost.h"
#include "engines/syscfg/CMySettingsVelk5M.h"
#include "controls/LocalFuncs.h"
#include "pages/velk5m/CDlgVelk5M_Advanced.h"
#include "pages/velk5m/CDlgVelk5M_CustomWB.h"
#include "pages/velk5m/CDlgVelk5M_Frame1.h"
#include "pages/velk5m/CDlgVelk5M_Photo1.h"
#include "pages/velk5m/CDlgVelk5M_Vid1.h"

namespace v5mtest {

// The pages of a tab set, made in the host and handed to an engine; bImage adds the
// advanced and custom pages as firmware with image settings does.
struct Pages {
  explicit Pages(LONGLONG nFirmware, bool bImage = true) {
    m_info.nFirmwareVersion = nFirmware;
    m_info.nCameraType = CAMERA_TYPE_VELK5M;
    m_info.crModelColor = RGB(128, 59, 0);
    Make(frame1);
    Make(vid1);
    Make(vid2);
    Make(photo);
    if (bImage) {
      Make(adv);
      Make(custom);
    }
    engine.m_pDlgFrame1 = &frame1;
    engine.m_pDlgVid1 = &vid1;
    engine.m_pDlgVid2 = &vid2;
    engine.m_pDlgPhoto1 = &photo;
    engine.m_pDlgAdvanced = bImage ? &adv : nullptr;
    engine.m_pDlgCustomWB = bImage ? &custom : nullptr;
  }
  ~Pages() {
    for (CSettingsPage* p : All())
      if (p->m_hWnd) p->DestroyWindow();
  }
  std::vector<CSettingsPage*> All() { return {&frame1, &vid1, &vid2, &photo, &adv, &custom}; }
  template <typename Page>
  void Make(Page& page) {
    page.SetCameraInfo(&m_info);
    page.m_pMainDlg = &m_host;
    page.m_lfPage.lfHeight = -15;
    page.SetPageFonts(m_fonts.set);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(page.m_nIdTemplate, &m_host);
  }
  void Show(CSettingsPage& page) {
    for (CSettingsPage* p : All())
      if (p->m_hWnd) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    testsupport::PumpPending();
  }
  HWND Item(CWnd& page, int nId) { return ::GetDlgItem(page.m_hWnd, nId); }
  bool Checked(CWnd& page, int nId) { return ::IsDlgButtonChecked(page.m_hWnd, nId) == BST_CHECKED; }
  std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
    return sz;
  }

  o2test::CHost& m_host = o2test::Host();
  o2test::Fonts m_fonts;
  CameraInfo m_info = {};
  BOOL m_bShowToolTips = TRUE;
  CDlgVelk5M_Frame1 frame1;
  CDlgVelk5M_Vid1 vid1, vid2;
  CDlgVelk5M_Photo1 photo;
  CDlgVelk5M_Advanced adv;
  CDlgVelk5M_CustomWB custom;
  CMySettingsVelk5M engine;
};

}  // namespace v5mtest
