#pragma once
// The five Pirl pages, made as the main dialog makes them, in the window that stands in for
// the main dialog; a change on a page runs m_onCheckModified as the main dialog runs the rules.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/VelkPageHost.h"
#include <functional>

#include "ui/pages/second/CDlgPirl1Adv.h"
#include "ui/pages/second/CDlgPirl1Frame1.h"
#include "ui/pages/second/CDlgPirl1Frame2.h"
#include "ui/pages/second/CDlgPirl1Photo.h"
#include "ui/pages/second/CDlgPirl1Vid1.h"

class PirlPageSet {
 public:
  enum { kFrame1, kFrame2, kVid1, kPhoto, kAdv };

  explicit PirlPageSet(long long nFirmware) {
    m_info.nCameraType = CAMERA_TYPE_ORVIANPIRL;
    m_info.crModelColor = GetCameraModel(CAMERA_TYPE_ORVIANPIRL).crColor;
    m_info.nFirmwareVersion = nFirmware;
    LOGFONTW lf = {};
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    m_lfPage = lf;
    auto make = [&](CFont& font, LONG nHeight, LONG nWeight, BYTE bItalic) {
      LOGFONTW f = m_lfPage;
      f.lfHeight = nHeight;
      f.lfWeight = nWeight;
      f.lfItalic = bItalic;
      font.CreateFontIndirect(&f);
    };
    make(m_fontNormal, -15, FW_NORMAL, FALSE);
    make(m_fontBold, -15, FW_BOLD, FALSE);
    make(m_fontTitle, -15, FW_BOLD, TRUE);
    make(m_fontSmall, -12, FW_NORMAL, FALSE);
    m_fonts = {&m_fontTitle, &m_fontNormal, &m_fontSmall, &m_fontBold};

    m_host.m_localFuncs.clear();
    m_host.m_onCheckModified = [this] {
      if (m_onCheckModified) m_onCheckModified();
    };
    const UINT anTemplates[] = {IDD_PIRL1_FRAME1, IDD_PIRL1_FRAME2, IDD_PIRL1_VID1, IDD_PIRL1_PHOTO, IDD_PIRL1_ADV};
    for (size_t i = 0; i < Pages().size(); ++i) Add(*Pages()[i], anTemplates[i]);
    RECT rc;
    m_frame1.GetWindowRect(&rc);
    m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, rc.right - rc.left + 16, rc.bottom - rc.top + 16,
                        SWP_NOMOVE | SWP_NOZORDER);
    Show(kFrame1);
  }
  ~PirlPageSet() {
    m_host.m_onCheckModified = nullptr;
    for (CVelkPage* p : Pages()) p->DestroyWindow();
  }

  std::vector<CVelkPage*> Pages() { return {&m_frame1, &m_frame2, &m_vid1, &m_photo, &m_adv}; }
  // Shows one page as the tab control does: the page, then WM_PAGE_FOCUS.
  void Show(int n) {
    std::vector<CVelkPage*> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i)
      if (int(i) != n) pages[i]->ShowWindow(SW_HIDE);
    pages[n]->ShowWindow(SW_SHOW);
    pages[n]->SendMessage(WM_PAGE_FOCUS, 0, 0);
    testsupport::PumpPending();
  }
  // A new firmware as the main dialog brings it: every page is focused once again.
  void SetFirmware(long long nFirmware) {
    m_info.nFirmwareVersion = nFirmware;
    for (int n : {kAdv, kPhoto, kVid1, kFrame2, kFrame1}) Show(n);
  }
  void Picture(int n, const std::wstring& name) {
    Show(n);
    Pages()[n]->UpdateWindow();
    testsupport::SaveWindowPng(Pages()[n]->m_hWnd, name);
  }
  HWND Item(CWnd& page, int nId) { return ::GetDlgItem(page.m_hWnd, nId); }
  bool Checked(CWnd& page, int nId) { return ::SendMessageW(Item(page, nId), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Shown by its own style, whether its page is the one on top or not.
  bool Visible(CWnd& page, int nId) { return (::GetWindowLongW(Item(page, nId), GWL_STYLE) & WS_VISIBLE) != 0; }
  bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(Item(page, nId)) != FALSE; }
  int SliderPos(int nId) { return int(::SendMessageW(Item(m_adv, nId), TBM_GETPOS, 0, 0)); }
  std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[256] = {};
    ::GetWindowTextW(Item(page, nId), sz, 256);
    return sz;
  }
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
  CVelkPageHost& m_host = Host();
  CDlgPirl1Frame1 m_frame1;
  CDlgPirl1Frame2 m_frame2;
  CDlgPirl1Vid1 m_vid1;
  CDlgPirl1Photo m_photo;
  CDlgPirl1Adv m_adv;
  std::function<void()> m_onCheckModified;

 private:
  // One shown host for the whole run: hiding a shown top-level window costs seconds under
  // Wine without a window manager.
  static CVelkPageHost& Host() {
    static CVelkPageHost* pHost = nullptr;
    if (!pHost) {
      pHost = new CVelkPageHost();
      pHost->Create(IDD_VPH_HOST);
      pHost->SetWindowPos(HWND_TOP, 400, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    ::SetForegroundWindow(pHost->m_hWnd);
    return *pHost;
  }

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
