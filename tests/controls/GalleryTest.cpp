// One of every control on a page, enabled and disabled, themed and classic, saved as a
// picture in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "ControlsTestSupport.h"
#include "support/Gallery.h"
#include "platform/CProgressCtrl.h"
#include "platform/CSliderCtrl.h"
#include "controls/CMyButton.h"
#include "controls/CMyComboBox.h"
#include "controls/CMyEdit.h"
#include "controls/CMyEdit2.h"
#include "controls/CMyListCtrl.h"
#include "controls/CMyStatic.h"
#include "controls/CMyStaticTransparent.h"
#include "controls/CMyTabCtrl.h"
#include "controls/CSettingsPage.h"
#include "controls/CXGroupBox.h"
#include "controls/TrackChanges.h"
#include "controls/cdxCRotBevelLine.h"

#include <uxtheme.h>

namespace {

// The page is split into two columns and two rows of 490 x 350 pixels, one quadrant for each
// combination of enabled and themed.
constexpr int kQuadrantW = 490, kQuadrantH = 350;
// The caption labels take ids kCaptionIdBase + 0..3 and the bold "Normal" labels take
// kCaptionIdBase + 10..13, one of each per quadrant.
constexpr int kCaptionIdBase = 9800;
constexpr COLORREF kModelColour = RGB(0, 90, 200);

class CGalleryPage : public CSettingsPage {
 public:
  CGalleryPage() : CSettingsPage(IDD_CT_GALLERY, Config()) {}
  // The four caption ids and the four bold label ids listed here must match the ids that Build
  // hands out from the quadrant index.
  static SettingsPageConfig Config() {
    SettingsPageConfig c;
    c.nFonts = kPageFontsVideoPlus;
    c.nHoverTimerId = 2;
    c.nHitTest = kCaptionLowered;
    c.arrCaptions = {kCaptionIdBase, kCaptionIdBase + 1, kCaptionIdBase + 2, kCaptionIdBase + 3};
    for (int i = 0; i < 4; ++i) c.arrFonts.push_back({kCaptionIdBase + 10 + i, kPageFontBold});
    return c;
  }
};

// Creates the controls of one quadrant and keeps them.
class Quadrant {
 public:
  // Column is nIndex % 2 and row is nIndex / 2, so index 3 starts at (10 + 490, 10 + 350) = (500,
  // 360).
  Quadrant(CGalleryPage& page, int nIndex, bool bEnabled, bool bThemed)
      : m_page(page),
        m_ox(10 + (nIndex % 2) * kQuadrantW),
        m_oy(10 + (nIndex / 2) * kQuadrantH),
        m_bThemed(bThemed),
        m_nIndex(nIndex) {
    // Controls are always built enabled and disabled afterwards, so the disabled quadrants show
    // the same loaded and changed values as the enabled ones.
    Build(bEnabled ? L"Enabled" : L"Disabled");
    if (!bEnabled)
      for (CWnd* p : m_all) p->EnableWindow(FALSE);
  }

 private:
  template <class T>
  T* Keep(std::unique_ptr<T> p) {
    T* raw = p.get();
    m_all.push_back(raw);
    m_owned.push_back(std::move(p));
    if (!m_bThemed) ::SetWindowTheme(raw->m_hWnd, L" ", L" ");
    return raw;
  }
  // Converts a position inside the quadrant to page coordinates; w and h are sizes, not a second
  // corner.
  CRect At(int x, int y, int w, int h) const { return CRect(m_ox + x, m_oy + y, m_ox + x + w, m_oy + y + h); }

  CMyButton* Button(const wchar_t* psz, DWORD dwStyle, CRect rc) {
    auto p = std::make_unique<CMyButton>();
    p->Create(psz, WS_CHILD | WS_VISIBLE | dwStyle, rc, &m_page, 0);
    return Keep(std::move(p));
  }
  CMyStatic* Label(const wchar_t* psz, CRect rc, UINT nId = 0xFFFF, DWORD dwStyle = 0) {
    auto p = std::make_unique<CMyStatic>();
    p->Create(psz, WS_CHILD | WS_VISIBLE | dwStyle, rc, &m_page, nId);
    return Keep(std::move(p));
  }

  void Build(const wchar_t* pszState) {
    // This id lets the page handle the label as quadrant m_nIndex's caption, and the test later
    // looks up quadrant 0's caption to place the tooltip.
    Label(L"Video Resolution", At(15, 28, 200, 18), kCaptionIdBase + m_nIndex);
    CMyButton* pStab = Button(L"Image Stabilizer", BS_AUTOCHECKBOX | WS_TABSTOP, At(15, 50, 160, 20));
    Button(L" Default", BS_AUTOCHECKBOX, At(180, 50, 120, 20));
    CMyButton* pR1 = Button(L"1080p", BS_AUTORADIOBUTTON | WS_GROUP, At(15, 72, 75, 20));
    CMyButton* pR2 = Button(L"720p", BS_AUTORADIOBUTTON, At(95, 72, 75, 20));
    CMyButton* pR3 = Button(L"WVGA", BS_AUTORADIOBUTTON, At(175, 72, 75, 20));
    // The label starts empty; its number is set through WM_TRACK_CHANGES below, so that the change
    // can be tracked.
    CMyStatic* pValue = Label(L"", At(255, 74, 40, 18), 0xFFFF, SS_NOTIFY);
    Label(L"Soft", At(300, 74, 50, 18));
    // Its id falls in the range that Config gives the bold font.
    Label(L"Normal", At(350, 74, 60, 18), kCaptionIdBase + 10 + m_nIndex);
    Label(L"Hard", At(415, 74, 50, 18));

    auto pEdit = std::make_unique<CMyEdit>();
    pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, At(15, 100, 80, 22), &m_page, 0);
    pEdit->m_bDecimal = 1;
    pEdit->SetWindowText(L"123");
    // The pointer is kept so the text can be changed after the values have been remembered.
    CMyEdit* pEd = Keep(std::move(pEdit));
    auto pEdit2 = std::make_unique<CMyEdit2>();
    pEdit2->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, At(100, 100, 80, 22), &m_page, 0);
    pEdit2->SetWindowText(L"read-only");
    Keep(std::move(pEdit2));
    auto pCombo = std::make_unique<CMyComboBox>();
    pCombo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, At(190, 100, 150, 200), &m_page, 0);
    pCombo->AddString(L"Camera values");
    pCombo->SetCurSel(0);
    Keep(std::move(pCombo));

    BuildTabs();
    BuildList();
    BuildLines();

    auto pSlider = std::make_unique<CSliderCtrl>();
    pSlider->Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, At(345, 100, 130, 26), &m_page, 0);
    pSlider->SetRange(0, 8, TRUE);
    pSlider->SetPos(5);
    Keep(std::move(pSlider));
    auto pProgress = std::make_unique<CProgressCtrl>();
    pProgress->Create(WS_CHILD | WS_VISIBLE, At(345, 300, 130, 16), &m_page, 0);
    pProgress->SetRange32(0, 100);
    pProgress->SetPos(60);
    Keep(std::move(pProgress));

    auto pStatus = std::make_unique<CMyStaticTransparent>();
    pStatus->Create(L"Reading...", WS_CHILD | WS_VISIBLE, At(345, 225, 130, 60), &m_page, 0);
    Keep(std::move(pStatus));

    // The group box lies beneath everything else.
    auto pGroup = std::make_unique<CXGroupBox>();
    // The group box covers the whole quadrant; WS_CLIPSIBLINGS keeps its painting off the controls
    // inside it.
    pGroup->Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, At(5, 5, kQuadrantW - 15, kQuadrantH - 15), &m_page,
                   0);
    pGroup->m_clrCaption = kModelColour;
    // The group box also has its own theme switch, cleared for classic quadrants on top of the
    // blank theme set in Keep.
    if (!m_bThemed) pGroup->m_bUseTheme = 0;
    CString strCaption;
    strCaption.Format(L"%s, %s", pszState, m_bThemed ? L"themed" : L"classic");
    // The setters return the box, so they chain; the caption reads, for example, "Disabled,
    // classic".
    pGroup->SetBold(TRUE)->SetItalic()->SetCaption(strCaption);
    Keep(std::move(pGroup));

    // Values loaded, remembered, then changed by the user.
    pR2->SetCheck(BST_CHECKED);
    // Order matters here. First come the loaded values (720p, 12, 123), then TRACK_REMEMBER
    // records them, then the new values (stabilizer on, WVGA, 15, 124) differ from what was
    // remembered. The strings are locals passed by address, so they only need to live through each
    // SendMessage.
    CString s12(L"12"), s15(L"15");
    pValue->SendMessage(WM_TRACK_CHANGES, TRACK_SET_TEXT, reinterpret_cast<LPARAM>(&s12));
    // Each control receives three messages in turn: its normal colour, its disabled colour, and
    // finally TRACK_REMEMBER carrying the colour for changed values.
    for (WPARAM nCode : {TRACK_SET_COLOR, TRACK_SET_DISABLED_COLOR, TRACK_REMEMBER}) {
      const LPARAM clr = nCode == TRACK_SET_COLOR  ? TRACK_COLOR_NORMAL
                         : nCode == TRACK_REMEMBER ? TRACK_COLOR_CHANGED
                                                   : TRACK_COLOR_DISABLED;
      for (CWnd* p : m_all) SendTrackChanges(p->m_hWnd, nCode, clr);
    }
    pStab->SetCheck(BST_CHECKED);
    pR2->SetCheck(BST_UNCHECKED);
    pR3->SetCheck(BST_CHECKED);
    pValue->SendMessage(WM_TRACK_CHANGES, TRACK_SET_TEXT, reinterpret_cast<LPARAM>(&s15));
    pEd->SetWindowText(L"124");
    (void)pR1;
  }

  void BuildTabs() {
    auto pTab = std::make_unique<CMyTabCtrl>();
    // The theme flag is cleared before Create, so the tab control starts in classic drawing.
    if (!m_bThemed) pTab->m_bThemed = 0;
    pTab->Create(WS_CHILD | WS_VISIBLE, At(15, 130, 460, 60), &m_page, 0);
    const wchar_t* captions[] = {L"Basic", L"Misc.", L"Video 1", L"Video 2", L"Photo Mode"};
    for (int i = 0; i < 5; ++i) pTab->InsertItem(i, captions[i]);
    pTab->m_clrSelText = kModelColour;
    pTab->m_clrText = kModelColour;
    pTab->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
    pTab->CreateTabFonts();
    // Tab 1 ("Misc.") is the only one not passed to EnableTab.
    for (int i : {0, 2, 3, 4}) pTab->EnableTab(i, TRUE);
    // Tab 2 gets one colour pair plus four of none, tab 3 gets two pairs, and tab 4 gets three.
    const COLORREF none = static_cast<COLORREF>(-1);
    pTab->SetTabMarkerColors(2, 0x00D7FF, 0x00D7FF, none, none, none, none);
    pTab->SetTabMarkerColors(3, 0xFF8000, 0xFF8000, 0x0000FF, 0x0000FF, none, none);
    pTab->SetTabMarkerColors(4, 0x0000FF, 0x0000FF, 0x00C000, 0x00C000, 0xFF8000, 0xFF8000);
    pTab->SetCurSel(2);
    Keep(std::move(pTab));
  }

  void BuildList() {
    auto pList = std::make_unique<CMyListCtrl>();
    pList->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, At(15, 195, 250, 95), &m_page, 0);
    pList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const wchar_t* headings[] = {L"Drive", L"Kind", L"Camera"};
    for (int i = 0; i < 3; ++i) pList->InsertColumn(i, headings[i], LVCFMT_LEFT, 80);
    const wchar_t* rows[3][3] = {
        {L"E:", L"Removable", L"Velk 4K"}, {L"F:", L"Removable", L""}, {L"G:", L"Webcam", L"Pirl"}};
    for (int r = 0; r < 3; ++r) {
      pList->InsertItem(r, rows[r][0]);
      for (int c = 1; c < 3; ++c) pList->SetItemText(r, c, rows[r][c]);
    }
    // Column 2 holds the camera, and row F leaves it empty; ListCtrlTest shows such a row is drawn
    // in grey text.
    pList->m_nGrayColumn = 2;
    pList->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Keep(std::move(pList));
  }

  // Makes one wide captioned line plus two narrow 22 x 110 ones beside the status text.
  void BuildLines() {
    auto pLine = std::make_unique<cdxCRotBevelLine>();
    pLine->Create(L"Mode I", WS_CHILD | WS_VISIBLE | SS_CENTER, At(275, 198, 200, 18), &m_page, 0);
    pLine->m_clrText = kModelColour;
    Keep(std::move(pLine));
    auto pUp = std::make_unique<cdxCRotBevelLine>();
    pUp->Create(L"Mode I", WS_CHILD | WS_VISIBLE | SS_CENTER, At(280, 222, 22, 110), &m_page, 0);
    Keep(std::move(pUp));
    auto pDown = std::make_unique<cdxCRotBevelLine>();
    pDown->Create(L"~Mode II", WS_CHILD | WS_VISIBLE, At(312, 222, 22, 110), &m_page, 0);
    pDown->m_clrText = kModelColour;
    Keep(std::move(pDown));
  }

  CGalleryPage& m_page;
  int m_ox, m_oy;
  bool m_bThemed;
  int m_nIndex;
  std::vector<CWnd*> m_all;
  std::vector<std::unique_ptr<CWnd>> m_owned;
};

TEST(Gallery, EveryControlEnabledAndDisabledThemedAndClassic) {
  ctest::CHostDlg& host = ctest::Host();
  // Gives 2 x 490 + 20 = 1000 by 2 x 350 + 20 = 720, enough for four quadrants and their margins.
  const int cx = 2 * kQuadrantW + 20, cy = 2 * kQuadrantH + 20;
  // A window of its own, large enough for four sets; never activated.
  CWnd frame;
  // The two extra pixels each way are for the one-pixel WS_BORDER on each side.
  ASSERT_TRUE(frame.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_BORDER, 0, 0, cx + 2, cy + 2, host.m_hWnd, nullptr));
  COLORREF clrModel = kModelColour;
  BOOL bTips = TRUE;
  // Builds four fonts from one LOGFONT. Normal is 15 pixels; bold adds FW_BOLD; the title keeps
  // that weight and adds italic. After a reset, small is 12 pixels regular.
  LOGFONTW lf = {};
  lf.lfHeight = -15;
  wcscpy(lf.lfFaceName, L"Liberation Sans");
  CFont fontNormal, fontTitle, fontBold, fontSmall;
  fontNormal.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  fontBold.CreateFontIndirect(&lf);
  lf.lfItalic = TRUE;
  fontTitle.CreateFontIndirect(&lf);
  lf = {};
  lf.lfHeight = -12;
  wcscpy(lf.lfFaceName, L"Liberation Sans");
  fontSmall.CreateFontIndirect(&lf);

  // The page only holds pointers to clrModel, bTips and the fonts, which are locals; they outlive
  // the page because it is destroyed before this function returns.
  CGalleryPage page;
  page.m_pMainDlg = &frame;
  page.m_pModelColor = &clrModel;
  page.m_pbShowToolTips = &bTips;
  page.m_lfPage.lfHeight = -15;
  PageFonts fonts;
  fonts.pTitle = &fontTitle;
  fonts.pNormal = &fontNormal;
  fonts.pBold = &fontBold;
  fonts.pSmall = &fontSmall;
  page.SetPageFonts(fonts);
  ASSERT_TRUE(page.Create(IDD_CT_GALLERY, &frame));
  page.SetWindowPos(static_cast<HWND>(nullptr), 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);

  // Quadrants are built after page.Create because their controls are the page's children. They go
  // top-left enabled themed, top-right disabled themed, bottom-left enabled classic, bottom-right
  // disabled classic.
  std::vector<std::unique_ptr<Quadrant>> quadrants;
  quadrants.push_back(std::make_unique<Quadrant>(page, 0, true, true));
  quadrants.push_back(std::make_unique<Quadrant>(page, 1, false, true));
  quadrants.push_back(std::make_unique<Quadrant>(page, 2, true, false));
  quadrants.push_back(std::make_unique<Quadrant>(page, 3, false, false));
  // SetFonts runs once every quadrant exists, so the captions and bold labels named in Config are
  // there to receive fonts.
  page.SetFonts();
  page.ShowWindow(SW_SHOW);
  // The frame is shown on top with SWP_NOACTIVATE, so it never takes activation.
  frame.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // Pumps messages so every control has painted before the tooltip and the picture.
  ctest::PumpFor(300);
  RECT rcCaption = ctest::ScreenRect(page.GetDlgItem(kCaptionIdBase)->m_hWnd);
  ::SetCursorPos(rcCaption.left + 20, (rcCaption.top + rcCaption.bottom) / 2);  // keeps the tip up
  // The cursor was just placed over quadrant 0's caption, where the tip is anchored.
  page.ShowTip(&rcCaption, L"Sets the video resolution.\n● A second line of help.");
  ctest::PumpFor(200);

  const std::wstring path = testsupport::GalleryFolder() + L"\\controls_gallery.png";
  // The tip window is passed as an extra window so it appears in the picture together with the
  // frame.
  EXPECT_TRUE(testsupport::SaveWindowPng(frame.m_hWnd, path, {page.m_wndTip.m_hWnd}));
  EXPECT_TRUE(page.m_wndTip.IsWindowVisible());
  // This fails unless some control draws in the changed colour after its value moved away from the
  // remembered one.
  EXPECT_TRUE(ctest::WindowHasColor(page.m_hWnd, TRACK_COLOR_CHANGED)) << "modified values show";
  std::wcout << L"gallery: " << path << std::endl;
  ::SetCursorPos(0, 0);
  // The tip is hidden first, then the page, then the frame that owns it are destroyed.
  page.HideTip();
  page.DestroyWindow();
  frame.DestroyWindow();
}

}  // namespace
