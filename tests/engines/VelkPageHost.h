#pragma once
// The five Velk pages of the first set, made as the main dialog makes them, in a window that
// stands in for the main dialog: it records what the pages send and runs a callback for
// WM_CHECK_MODIFIED as the main dialog runs the engine's rules.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VelkPageHostIds.h"
#include "camera/CameraInfo.h"
#include "pages_ids.h"
#include "platform/CDialogEx.h"
#include "platform/CFont.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"
#include "ui/controls/KavrinMessages.h"
#include "ui/pages/velk_a/CDlgVelk1Adv.h"
#include "ui/pages/velk_a/CDlgVelk1Frame1.h"
#include "ui/pages/velk_a/CDlgVelk1Frame2.h"
#include "ui/pages/velk_a/CDlgVelk1Photo.h"
#include "ui/pages/velk_a/CDlgVelk1Vid1.h"

class CVelkPageHost : public CDialogEx {
 public:
  CVelkPageHost() : CDialogEx(IDD_VPH_HOST) {}
  std::vector<std::pair<WPARAM, LPARAM>> m_localFuncs;
  std::function<void()> m_onCheckModified;

  const MessageMap* GetMessageMap() const override {
    static const MessageMap map(CDialogEx::GetMessageMap(),
                                {msg::Message<WM_LOCALFUNCS>(&CVelkPageHost::OnLocalFuncs)});
    return &map;
  }

 private:
  LRESULT OnLocalFuncs(WPARAM w, LPARAM l) {
    m_localFuncs.emplace_back(w, l);
    if (w == WM_CHECK_MODIFIED && m_onCheckModified) m_onCheckModified();
    return 0;
  }
};

// What every Velk page set shares: the camera record, the fonts and the shown host; a set
// adds its pages in tab order.
class VelkPageHostSet {
 public:
  VelkPageHostSet(int nCameraType, long long nFirmware) {
    m_info.nCameraType = nCameraType;
    m_info.crModelColor = GetCameraModel(nCameraType).crColor;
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
  }
  VelkPageHostSet(const VelkPageHostSet&) = delete;
  VelkPageHostSet& operator=(const VelkPageHostSet&) = delete;

  const std::vector<CVelkPage*>& Pages() const { return m_pages; }
  // Shows one page as the tab control does: the page, then WM_PAGE_FOCUS.
  void Show(int n) {
    for (size_t i = 0; i < m_pages.size(); ++i)
      if (int(i) != n) m_pages[i]->ShowWindow(SW_HIDE);
    m_pages[n]->ShowWindow(SW_SHOW);
    m_pages[n]->SendMessage(WM_PAGE_FOCUS, 0, 0);
    testsupport::PumpPending();
  }
  void Picture(int n, const std::wstring& name) {
    Show(n);
    m_pages[n]->UpdateWindow();
    testsupport::PumpPending();
    testsupport::SaveWindowPng(m_pages[n]->m_hWnd, name);
  }
  HWND Item(CWnd& page, int nId) { return ::GetDlgItem(page.m_hWnd, nId); }
  bool Checked(CWnd& page, int nId) { return ::SendMessageW(Item(page, nId), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool Visible(CWnd& page, int nId) { return ::IsWindowVisible(Item(page, nId)) != FALSE; }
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
  CVelkPageHost& m_host = SharedHost();

 protected:
  // One shown host for the whole run: hiding a shown top-level window costs seconds under
  // Wine without a window manager.
  static CVelkPageHost& SharedHost() {
    static CVelkPageHost* pHost = nullptr;
    if (!pHost) {
      pHost = new CVelkPageHost();
      pHost->Create(IDD_VPH_HOST);
      pHost->SetWindowPos(HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    ::SetForegroundWindow(pHost->m_hWnd);
    return *pHost;
  }
  // Makes the page as the main dialog does, as the next tab.
  void Add(CVelkPage& page, UINT nTemplate) {
    page.m_pMainDlg = &m_host;
    page.SetCameraInfo(&m_info);
    page.m_lfPage = m_lfPage;
    page.SetPageFonts(m_fonts);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(nTemplate, &m_host);
    page.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pages.push_back(&page);
  }
  // The host takes the pages' size; the first page shows.
  void Finish() {
    RECT rc;
    m_pages[0]->GetWindowRect(&rc);
    m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, rc.right - rc.left + 16, rc.bottom - rc.top + 16,
                        SWP_NOMOVE | SWP_NOZORDER);
    Show(0);
  }
  // The set's destructor calls this while its pages still live.
  void DestroyPages() {
    for (CVelkPage* p : m_pages) p->DestroyWindow();
    m_host.m_onCheckModified = nullptr;
  }

 private:
  std::vector<CVelkPage*> m_pages;
  LOGFONTW m_lfPage = {};
  CFont m_fontNormal, m_fontBold, m_fontTitle, m_fontSmall;
  PageFonts m_fonts;
};

class VelkPageSet : public VelkPageHostSet {
 public:
  explicit VelkPageSet(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_ORVIANVELK, nFirmware) {
    Add(m_frame1, IDD_VELK1_FRAME1);
    Add(m_frame2, IDD_VELK1_FRAME2);
    Add(m_vid1, IDD_VELK1_VID1);
    Add(m_photo, IDD_VELK1_PHOTO);
    Add(m_adv, IDD_VELK1_ADV);
    Finish();
  }
  ~VelkPageSet() { DestroyPages(); }

  CDlgVelk1Frame1 m_frame1;
  CDlgVelk1Frame2 m_frame2;
  CDlgVelk1Vid1 m_vid1;
  CDlgVelk1Photo m_photo;
  CDlgVelk1Adv m_adv;
};


// What both Velk page sets share: the main dialog's fonts, the host window, the camera
// record the pages read, and the user's steps on the controls.
class VelkPageSetBase {
 public:
  explicit VelkPageSetBase(long long nFirmware) {
    m_info.nCameraType = CAMERA_TYPE_ORVIANVELK;
    m_info.crModelColor = GetCameraModel(CAMERA_TYPE_ORVIANVELK).crColor;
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
  }
  ~VelkPageSetBase() { m_host.m_onCheckModified = nullptr; }

  HWND Item(CWnd& page, int nId) { return ::GetDlgItem(page.m_hWnd, nId); }
  bool Checked(CWnd& page, int nId) { return ::SendMessageW(Item(page, nId), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(Item(page, nId)) != FALSE; }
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

 protected:
  // Shows one page as the tab control does: the page, then WM_PAGE_FOCUS.
  template <class Page>
  void ShowAmong(const std::vector<Page*>& pages, int n) {
    for (size_t i = 0; i < pages.size(); ++i)
      if (int(i) != n) pages[i]->ShowWindow(SW_HIDE);
    pages[n]->ShowWindow(SW_SHOW);
    pages[n]->SendMessage(WM_PAGE_FOCUS, 0, 0);
    testsupport::PumpPending();
  }
  template <class Page>
  void PictureAmong(const std::vector<Page*>& pages, int n, const std::wstring& name) {
    ShowAmong(pages, n);
    pages[n]->UpdateWindow();
    testsupport::SaveWindowPng(pages[n]->m_hWnd, name);
  }
  // The page made as the main dialog makes it, at the host's top left.
  template <class Page>
  void Add(Page& page, UINT nTemplate) {
    page.m_pMainDlg = &m_host;
    page.SetCameraInfo(&m_info);
    page.m_lfPage = m_lfPage;
    page.SetPageFonts(m_fonts);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(nTemplate, &m_host);
    page.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  void FitHost(CWnd& page) {
    RECT rc;
    page.GetWindowRect(&rc);
    m_host.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, rc.right - rc.left + 16, rc.bottom - rc.top + 16,
                        SWP_NOMOVE | SWP_NOZORDER);
  }

 private:
  // One shown host for the whole run: hiding a shown top-level window costs seconds under
  // Wine without a window manager.
  static CVelkPageHost& Host() {
    static CVelkPageHost* pHost = nullptr;
    if (!pHost) {
      pHost = new CVelkPageHost();
      pHost->Create(IDD_VPH_HOST);
      pHost->SetWindowPos(HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    ::SetForegroundWindow(pHost->m_hWnd);
    return *pHost;
  }

  LOGFONTW m_lfPage = {};
  CFont m_fontNormal, m_fontBold, m_fontTitle, m_fontSmall;
  PageFonts m_fonts;
};
