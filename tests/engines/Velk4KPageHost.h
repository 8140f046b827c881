#pragma once
// The seven Velk 4K pages, made as the main dialog makes them, in the window that stands in
// for the main dialog; a WM_CHECK_MODIFIED runs the engine's rules as the main dialog does.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "VelkPageHost.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "ui/pages/velk_a/CDlgVelk4K_Adv.h"
#include "ui/pages/velk_a/CDlgVelk4K_Frame1.h"
#include "ui/pages/velk_a/CDlgVelk4K_Photo1.h"
#include "ui/pages/velk_a/CDlgVelk4K_Vid1.h"
#include "ui/pages/velk_a/CDlgVelk4K_Vid2.h"

class Velk4KPageSet {
 public:
  enum { kFrame1, kVid1Mode1, kVid2Mode1, kVid1Mode2, kVid2Mode2, kPhoto, kAdv };

  explicit Velk4KPageSet(long long nFirmware) {
    m_info.nCameraType = CAMERA_TYPE_VELK4K;
    m_info.crModelColor = GetCameraModel(CAMERA_TYPE_VELK4K).crColor;
    m_info.nFirmwareVersion = nFirmware;
    LOGFONTW lf = {};
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    m_lfPage = lf;
    m_fontNormal.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);
    lf.lfItalic = TRUE;
    m_fontTitle.CreateFontIndirect(&lf);
    lf = m_lfPage;
    lf.lfHeight = -12;
    m_fontSmall.CreateFontIndirect(&lf);
    m_fonts = {&m_fontTitle, &m_fontNormal, &m_fontSmall, &m_fontBold};

    m_host.m_localFuncs.clear();
    m_host.m_onCheckModified = nullptr;
    Add(m_frame1, IDD_VELK4K_FRAME1);
    Add(m_vid1[0], IDD_VELK4K_VID1);
    Add(m_vid2[0], IDD_VELK4K_VID2);
    Add(m_vid1[1], IDD_VELK4K_VID1);
    Add(m_vid2[1], IDD_VELK4K_VID2);
    Add(m_photo, IDD_VELK4K_PHOTO1);
    Add(m_adv, IDD_VELK4K_ADV);
    RECT rc;
    m_frame1.GetWindowRect(&rc);
    m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, rc.right - rc.left + 16, rc.bottom - rc.top + 16,
                        SWP_NOMOVE | SWP_NOZORDER);
    Show(kFrame1);
  }
  ~Velk4KPageSet() {
    for (CVelkPage* p : Pages()) p->DestroyWindow();
    m_host.m_onCheckModified = nullptr;
  }

  // The engine works on these pages and runs its rules after every change.
  void Wire(CMySettingsVelk4K& engine) {
    engine.m_pCameraInfo = &m_info;
    engine.m_pFrame1 = &m_frame1;
    engine.m_pVid1Mode1 = &m_vid1[0];
    engine.m_pVid2Mode1 = &m_vid2[0];
    engine.m_pVid1Mode2 = &m_vid1[1];
    engine.m_pVid2Mode2 = &m_vid2[1];
    engine.m_pPhoto1 = &m_photo;
    engine.m_pAdv = &m_adv;
    m_host.m_onCheckModified = [this, &engine] { engine.EnableDisableFields(&m_info); };
  }

  std::vector<CVelkPage*> Pages() {
    return {&m_frame1, &m_vid1[0], &m_vid2[0], &m_vid1[1], &m_vid2[1], &m_photo, &m_adv};
  }
  // Shows one page as the tab control does: the page, then WM_PAGE_FOCUS.
  void Show(int n) {
    std::vector<CVelkPage*> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i)
      if (int(i) != n) pages[i]->ShowWindow(SW_HIDE);
    pages[n]->ShowWindow(SW_SHOW);
    pages[n]->SendMessage(WM_PAGE_FOCUS, 0, 0);
    testsupport::PumpPending();
  }
  void Picture(int n, const std::wstring& name) {
    Show(n);
    Pages()[n]->UpdateWindow();
    testsupport::PumpPending();
    testsupport::SaveWindowPng(Pages()[n]->m_hWnd, name);
  }
  HWND Item(CWnd& page, int nId) { return ::GetDlgItem(page.m_hWnd, nId); }
  bool Checked(CWnd& page, int nId) { return ::SendMessageW(Item(page, nId), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Shown by its own style, whether its page is the one on top or not.
  bool Shown(CWnd& page, int nId) { return (::GetWindowLongW(Item(page, nId), GWL_STYLE) & WS_VISIBLE) != 0; }
  bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(Item(page, nId)) != FALSE; }
  int SliderPos(CWnd& page, int nId) { return static_cast<int>(::SendMessageW(Item(page, nId), TBM_GETPOS, 0, 0)); }
  // A click on a choice as the user makes it: the button takes it, the page reports it.
  void Click(CWnd& page, int nId) {
    HWND h = Item(page, nId);
    ::SetFocus(h);
    ::SendMessageW(h, BM_CLICK, 0, 0);
    MSG msg = {h, WM_LBUTTONUP, 0, 0, ::GetTickCount(), {0, 0}};
    CWnd::WalkPreTranslateTree(&msg);
    testsupport::PumpPending();
  }

  CameraInfo m_info = {};
  BOOL m_bShowToolTips = TRUE;
  CVelkPageHost& m_host = VelkPageSet::SharedHost();
  CDlgVelk4K_Frame1 m_frame1;
  CDlgVelk4K_Vid1 m_vid1[2];
  CDlgVelk4K_Vid2 m_vid2[2];
  CDlgVelk4K_Photo1 m_photo;
  CDlgVelk4K_Adv m_adv;

 private:
  void Add(CVelkPage& page, UINT nTemplate) {
    page.m_pMainDlg = &m_host;
    page.SetCameraInfo(&m_info);
    page.m_lfPage = m_lfPage;
    page.SetPageFonts(m_fonts);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(nTemplate, &m_host);
    page.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }

  LOGFONTW m_lfPage = {};
  CFont m_fontNormal, m_fontBold, m_fontTitle, m_fontSmall;
  PageFonts m_fonts;
};
