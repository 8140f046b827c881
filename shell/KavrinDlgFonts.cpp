// Fonts and layout of the main window: the fourteen fonts fitted to the scaled window, the
// registration of the children with the layout helper, and the drive-list columns.
#include "maindlg_ids.h"
#include "platform/CDC.h"
#include "controls/CenterVertically.h"
#include "shell/CKavrinDlg.h"

namespace {

// The template's size in dialog units, or {0, 0}.
SIZE TemplateSizeInUnits(HINSTANCE hModule, UINT nId) {
  if (!hModule) hModule = AfxGetInstanceHandle();
  HRSRC hRes = ::FindResourceW(hModule, MAKEINTRESOURCEW(nId), MAKEINTRESOURCEW(5));  // RT_DIALOG
  HGLOBAL hData = hRes ? ::LoadResource(hModule, hRes) : nullptr;
  const WORD* p = hData ? static_cast<const WORD*>(::LockResource(hData)) : nullptr;
  if (!p) return {0, 0};
  // DLGTEMPLATEEX: version, signature 0xFFFF, help id, ex style, style, count, x, y, cx, cy.
  if (p[1] == 0xFFFF) return {static_cast<short>(p[11]), static_cast<short>(p[12])};
  const auto* pPlain = reinterpret_cast<const DLGTEMPLATE*>(p);
  return {pPlain->cx, pPlain->cy};
}

// Text and "x" extents of a window's own text in the font it reports.
struct SampleExtent {
  CSize text;
  int nX;
};

SampleExtent MeasureSample(CWnd* pWnd) {
  CClientDC dc(pWnd);
  HGDIOBJ hOld = dc.SelectObject(reinterpret_cast<HGDIOBJ>(pWnd->SendMessage(WM_GETFONT)));
  SampleExtent e = {dc.GetTextExtent(pWnd->GetWindowText()), dc.GetTextExtent(CString(L"x")).cx};
  dc.SelectObject(hOld);
  return e;
}

void RemakeFont(CFont* pFont, const LOGFONTW& lf) {
  pFont->DeleteObject();
  pFont->CreateFontIndirect(&lf);
}

}  // namespace

SIZE CKavrinDlg::TemplateSizeInPixels(HINSTANCE hModule) const {
  const SIZE units = TemplateSizeInUnits(hModule, IDD_KAVRIN_DIALOG);
  RECT rc = {0, 0, units.cx, units.cy};
  ::MapDialogRect(m_hWnd, &rc);
  return {rc.right, rc.bottom};
}

void CKavrinDlg::CreateFonts() {
  if (m_bInCreateFonts || !m_staticMeasure.m_hWnd) return;
  m_bInCreateFonts = TRUE;
  CRect rcMeasure;
  m_staticMeasure.GetWindowRect(&rcMeasure);
  const int nScreen = m_nScreenHeight ? m_nScreenHeight : ::GetSystemMetrics(SM_CYSCREEN);
  const LOGFONTW lfFirst = FirstFontForScreen(m_lfDialog, nScreen);
  LOGFONTW lf = lfFirst;
  RemakeFont(&m_fontNormal, lf);
  RemakeFont(&m_fontStop, DeriveFont(FONT_STOP, lf, lfFirst, 0));
  RemakeFont(&m_fontStopBold, DeriveFont(FONT_STOP_BOLD, lf, lfFirst, 0));

  // The first height, from the first-made one down, at which the sample and one "x" fit the
  // scaled measuring control; fonts so grow back when the window grows.
  m_staticMeasure.SetFont(&m_fontNormal, FALSE);
  for (SampleExtent e = MeasureSample(&m_staticMeasure);
       (e.text.cx + e.nX > rcMeasure.Width() || e.text.cy > rcMeasure.Height()) && lf.lfHeight < -1;
       e = MeasureSample(&m_staticMeasure)) {
    ++lf.lfHeight;
    RemakeFont(&m_fontNormal, lf);
    m_staticMeasure.SetFont(&m_fontNormal, FALSE);
  }
  m_lfCurrent = lf;

  struct Derived {
    CFont* pFont;
    FontRole nRole;
  };
  const Derived derived[] = {
      {&m_fontUnderline, FONT_UNDERLINE},
      {&m_fontSmall, FONT_SMALL},
      {&m_fontRange, FONT_RANGE},
      {&m_fontBoldSmall2, FONT_BOLD_SMALL2},
      {&m_fontBoldSmall1, FONT_BOLD_SMALL1},
      {&m_fontBold, FONT_BOLD},
      {&m_fontTitle, FONT_TITLE},
      {&m_fontBoldSmall3, FONT_BOLD_SMALL3},
      {&m_fontLarge, FONT_LARGE},
      {&m_fontHeavy, FONT_HEAVY},
      {&m_fontStatus, FONT_STATUS},
  };
  CRect rcArea;
  m_staticPageArea.GetWindowRect(&rcArea);
  const int nEscapement = DiagonalEscapement(rcArea.Width(), rcArea.Height());
  for (const Derived& d : derived) RemakeFont(d.pFont, DeriveFont(d.nRole, lf, lfFirst, nEscapement));
  m_bFontsMade = TRUE;
  m_bInCreateFonts = FALSE;
}

void CKavrinDlg::SetUpLayoutHelper() {
  m_pLayout = std::make_unique<CLayoutHelper>();
  m_pLayout->m_pOwner = this;
  const SIZE size = TemplateSizeInPixels(AfxGetResourceHandle());
  m_pLayout->m_nOrigCx = size.cx;
  m_pLayout->m_nOrigCy = size.cy;
  CRect rcClient;
  GetClientRect(&rcClient);
  m_bWindowBelowTemplate = rcClient.Width() < size.cx || rcClient.Height() < size.cy;
  m_pLayout->m_nMode = LAYOUT_MODE_SCALE;
  m_pLayout->AddAllChildren();
}

void CKavrinDlg::LayoutAllPages() {
  if (!m_staticMeasure.m_hWnd) return;
  CreateFonts();
  // The dialog itself keeps its template font: the system frees a dialog's font with it.
  // A hidden window is drawn whole when it shows, so its children need not redraw now.
  const BOOL bRedraw = IsWindowVisible();
  for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h && ::IsWindow(h); h = ::GetWindow(h, GW_HWNDNEXT))
    ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_fontNormal)), bRedraw);

  m_btnLanguage.SetFont(&m_fontRange);
  const CString strInfo = m_staticInfo.GetWindowText();
  const bool bIdle = strInfo == m_strSelectDrivePrompt || strInfo == m_strConnectPrompt;
  m_staticInfo.SetFont(bIdle ? &m_fontBold : &m_fontNormal);
  m_staticTitle.SetFont(&m_fontBold);
  m_staticCover.SetFont(&m_fontSmall);
  m_staticDiag.SetFont(&m_fontSmall);
  m_staticLegend.SetFont(&m_fontBoldSmall2);

  // Tab captions that do not fit take the smaller bold font.
  m_tabCtrl.CreateTabFonts();
  int nTabsWidth = 0;
  const int nTabs = static_cast<int>(m_tabCtrl.SendMessage(TCM_GETITEMCOUNT));
  for (int i = 0; i < nTabs; ++i) {
    RECT rc = {};
    m_tabCtrl.SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rc));
    nTabsWidth += rc.right - rc.left;
  }
  CRect rcTabs;
  m_tabCtrl.GetClientRect(&rcTabs);
  if (rcTabs.Width() < nTabsWidth + 2) {
    m_tabCtrl.SetFont(&m_fontBoldSmall1);
    m_tabCtrl.CreateTabFonts();
  }

  MeasureListText();
  CenterVertically(this, &m_comboProfiles, &m_btnHelp);
  CenterVertically(this, &m_comboProfiles, &m_btnTools);
  m_staticStatus.SetFont(&m_fontStatus, FALSE);
  FitStatusText(nullptr);
  ShowUpdateHint(FALSE);
  for (CTipWnd* pTip : {&m_wndTip, &m_wndHintBalloon, &m_wndTip2}) {
    if (!pTip->m_hWnd) continue;
    MakeTipFont(&pTip->m_fontTip);
    pTip->SetFont(&pTip->m_fontTip, FALSE);
  }
  // The pages of a tab set take their fonts here once they exist.
  Invalidate(TRUE);
}

void CKavrinDlg::MeasureListText() {
  if (!m_listDrives.m_hWnd) return;
  CRect rcList;
  m_listDrives.GetClientRect(&rcList);
  int nSample = 0;
  {
    CClientDC dc(this);
    HGDIOBJ hOld = dc.SelectObject(reinterpret_cast<HGDIOBJ>(m_listDrives.SendMessage(WM_GETFONT)));
    nSample = dc.GetTextExtent(CString(L"1.00.1.1.1.021zz")).cx;
    dc.SelectObject(hOld);
  }
  int anWidths[3];
  DriveListColumnWidths(rcList.Width(), nSample, anWidths);
  for (int i = 0; i < 3; ++i)
    m_listDrives.SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(i), static_cast<short>(anWidths[i]));
  m_listDrives.SetExtendedStyle(LVS_EX_FULLROWSELECT);
}
