#pragma once
// A window that stands in for the main dialog: it records what the pages send and runs a
// callback for WM_CHECK_MODIFIED as the main dialog runs the engine's rules. Beside it the
// base every page set of the tests builds on, and the five Velk pages of the first set.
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
#include "controls/KavrinMessages.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"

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

// What every Velk page set shares: the camera record, the main dialog's fonts, the shown
// host and the user's steps on the controls; a set adds its pages in tab order.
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

  const std::vector<CSettingsPage*>& Pages() const { return m_pages; }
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
  std::wstring Text(CWnd& page, int nId) {
    wchar_t sz[512] = {};
    ::GetWindowTextW(Item(page, nId), sz, 512);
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
  template <class Page>
  void Add(Page& page, UINT nTemplate) {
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
  // The set's destructor calls this while its pages still live; the rules callback goes
  // first, as it may reach an engine that is already gone.
  void DestroyPages() {
    m_host.m_onCheckModified = nullptr;
    for (CSettingsPage* p : m_pages) p->DestroyWindow();
  }

 private:
  std::vector<CSettingsPage*> m_pages;
  LOGFONTW m_lfPage = {};
  CFont m_fontNormal, m_fontBold, m_fontTitle, m_fontSmall;
  PageFonts m_fonts;
};

// The first set's pages of a page set, as its engine takes them.
template <class Pages, class Set>
Pages FirstSetPages(Set& set) {
  Pages pages;
  pages.pFrame1 = &set.m_frame1;
  pages.pFrame2 = &set.m_frame2;
  pages.pVideo = &set.m_vid1;
  pages.pPhoto = &set.m_photo;
  pages.pAdvanced = &set.m_adv;
  return pages;
}

// The second set's basic, misc and video pages of a page set, as its engine takes them.
template <class Pages, class Set>
Pages ModeVideoPages(Set& set) {
  Pages pages;
  pages.pModeFrame1 = &set.m_frame1;
  pages.pModeFrame2 = &set.m_frame2;
  for (int nMode = 0; nMode < 2; ++nMode) {
    pages.apModeVideo1[nMode] = &set.m_vid1[nMode];
    pages.apModeVideo2[nMode] = &set.m_vid2[nMode];
  }
  return pages;
}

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
