#pragma once
// The six Orvian2 pages in a stand-in for the main dialog that records what they send it,
// with the fonts, model colour, firmware and tip setting the main dialog gives its pages.
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/CDialogEx.h"
#include "support/TestSupport.h"
#include "controls/KavrinMessages.h"
#include "pages/orvian2/CDlg2Frame1.h"
#include "pages/orvian2/CDlg2Frame2.h"
#include "pages/orvian2/CDlg2FrameAdv.h"
#include "pages/orvian2/CDlg2FramePhoto.h"
#include "pages/orvian2/CDlg2FrameVid1.h"

namespace o2test {

class CHost : public CDialogEx {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> m_localFuncs;
  std::vector<CString> m_log;  // the texts of WM_WRITE_LOG
  const MessageMap* GetMessageMap() const override {
    static const MessageMap kMap(CDialogEx::GetMessageMap(), {msg::Message<WM_LOCALFUNCS>(&CHost::OnLocalFuncs)});
    return &kMap;
  }
  BOOL CreateHost() {
    // An empty popup dialog, larger than a page.
    struct {
      DLGTEMPLATE t;
      WORD menu, cls, title;
    } tpl = {};
    tpl.t.style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
    tpl.t.cx = 520;
    tpl.t.cy = 260;
    return CreateIndirect(&tpl.t);
  }

 private:
  LRESULT OnLocalFuncs(WPARAM w, LPARAM l) {
    m_localFuncs.emplace_back(w, l);
    if (w == WM_WRITE_LOG && l) m_log.push_back(*reinterpret_cast<const CString*>(l));
    return 0;
  }
};

inline CHost& Host() {
  static CHost* pHost = nullptr;
  if (!pHost) {
    pHost = new CHost();
    pHost->CreateHost();
    pHost->SetWindowPos(HWND_TOP, 30, 30, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  }
  pHost->m_localFuncs.clear();
  pHost->m_log.clear();
  testsupport::PumpPending();
  return *pHost;
}

struct Fonts {
  Fonts() {
    LOGFONTW lf = {};
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    normal.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    bold.CreateFontIndirect(&lf);
    lf.lfItalic = TRUE;
    title.CreateFontIndirect(&lf);
    lf = {};
    lf.lfHeight = -12;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    small.CreateFontIndirect(&lf);
    range.CreateFontIndirect(&lf);
    set.pTitle = &title;
    set.pNormal = &normal;
    set.pSmall = &small;
    set.pBold = &bold;
    set.pRange = &range;
  }
  CFont normal, bold, title, small, range;
  PageFonts set;
};

// The pages of the later tab set, each created and shown in the host.
struct Pages {
  explicit Pages(LONGLONG nFirmware, bool bAll = true) : m_nFirmware(nFirmware) {
    Make(frame1);
    Make(vid1);
    Make(vid2);
    Make(photo);
    if (bAll) {
      Make(frame2);
      Make(adv);
    }
  }
  ~Pages() {
    for (CSettingsPage* p : std::initializer_list<CSettingsPage*>{&frame1, &frame2, &vid1, &vid2, &photo, &adv})
      if (p->m_hWnd) p->DestroyWindow();
  }
  void Make(CSettingsPage& page) {
    page.m_pMainDlg = &m_host;
    page.m_pModelColor = &m_clrModel;
    page.m_pFirmwareVersion = &m_nFirmware;
    page.m_lfPage.lfHeight = -15;
    page.SetPageFonts(m_fonts.set);
    page.m_pbShowToolTips = &m_bShowToolTips;
    page.Create(page.m_nIdTemplate, &m_host);
  }
  // Shows one page alone, as its tab does.
  void Show(CSettingsPage& page) {
    for (CSettingsPage* p : std::initializer_list<CSettingsPage*>{&frame1, &frame2, &vid1, &vid2, &photo, &adv})
      if (p->m_hWnd) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    testsupport::PumpPending();
  }

  CHost& m_host = Host();
  Fonts m_fonts;
  COLORREF m_clrModel = RGB(160, 0, 0);
  LONGLONG m_nFirmware;
  BOOL m_bShowToolTips = TRUE;
  CDlg2Frame1 frame1;
  CDlg2Frame2 frame2;
  CDlg2FrameVid1 vid1, vid2;
  CDlg2FramePhoto photo;
  CDlg2FrameAdv adv;
};

}  // namespace o2test
