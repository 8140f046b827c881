// The help window with real windows: which page it shows for which camera, the list, the
// buttons, the version line and the hand cursor. Pages reach a recorder in place of the
// browser's document (no HTML engine under Wine).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DocumentRecorder.h"
#include "camera/CameraInfo.h"
#include "controls/ControlsTestSupport.h"
#include "platform/CFont.h"
#include "platform/ResourceLibrary.h"
#include "support/Gallery.h"
#include "tools/CAboutDlg.h"
#include "tools_ids.h"

namespace {

using toolstest::DocumentRecorder;

// Message the dialog posts to itself to run the next step; values from WM_APP upward are for
// private use by an application, so no system message shares it.
constexpr UINT WM_NEXT_STEP = WM_APP + 33;

// Runs steps inside the dialog's own modal loop, one posted message each, so that what a
// step posts (clicks) goes through the loop before the next step looks at the result.
class HelpDlg : public CAboutDlg {
 public:
  // Run in order, each given the live dialog. With an empty list, the first posted message runs
  // nothing and ends the dialog with IDOK at once.
  std::vector<std::function<void(HelpDlg&)>> m_steps;

  // The base class initialises first so every control exists before a step can touch it. The first
  // step is posted rather than called, so it runs only once the modal loop is pumping messages.
  BOOL OnInitDialog() override {
    const BOOL bResult = CAboutDlg::OnInitDialog();
    PostMessage(WM_NEXT_STEP);
    return bResult;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_NEXT_STEP) return CAboutDlg::WindowProc(message, wParam, lParam);
    // The index moves past the step before the step runs. m_nStep is never reset, so a dialog
    // object runs its steps only once.
    if (m_nStep < m_steps.size()) m_steps[m_nStep++](*this);
    // The next step is posted only after the current one returns. Anything that step posted, such
    // as a click, is therefore queued ahead of it and handled first. After the last step,
    // EndDialog(IDOK) becomes DoModal's result.
    if (m_nStep < m_steps.size())
      PostMessage(WM_NEXT_STEP);
    else
      EndDialog(IDOK);
    return 0;
  }

  // The id must name an existing child of the dialog, because the result of GetDlgItem is used
  // without a check.
  CString Text(UINT nId) { return GetDlgItem(static_cast<int>(nId))->GetWindowText(); }

 private:
  size_t m_nStep = 0;
};

// Returns the folder of the running test program plus pszName. For example, "C:\t\test.exe" gives
// "C:\t\" + name. With no backslash, npos + 1 wraps to 0 and only the name is left.
std::wstring BesideTestProgram(const wchar_t* pszName) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path);
  return s.substr(0, s.rfind(L'\\') + 1) + pszName;
}

// Returns the text between the first "<title>" and the first "</title>", where 7 is the length of
// "<title>". For example, "<title>Ab</title>" gives a = 0 and b = 9, so substr(7, 2) = "Ab". If
// either tag is missing, the result is empty.
std::wstring Title(const std::wstring& page) {
  const size_t a = page.find(L"<title>"), b = page.find(L"</title>");
  return a == std::wstring::npos || b == std::wstring::npos ? std::wstring() : page.substr(a + 7, b - a - 7);
}

bool Has(const std::wstring& s, const std::wstring& part) { return s.find(part) != std::wstring::npos; }

// Starts from a zeroed CameraInfo and sets only the camera type and the provisional configuration
// kind, which is the pair the help window picks its manual from.
CameraInfo Camera(int nType, int nProvisional) {
  CameraInfo info = {};
  info.nCameraType = nType;
  info.nConfigKind = nProvisional;
  return info;
}

// Members are built in declaration order and destroyed in reverse. The recorder therefore
// registers itself as the HTML document before the dialog exists, and stays registered until after
// the dialog is gone.
class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    LOGFONTW lf = {};
    // A negative height asks for a character height of 15 pixels rather than a cell height.
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    m_font.CreateFontIndirect(&lf);
    m_dlg.m_pFont = &m_font;
    // The version string that VersionLine and the language-library test expect to see in the
    // version line.
    m_dlg.m_strVersion = L"Vers. 1.2.3.4";
  }

  // Runs the dialog with the steps; every step sees the pages written so far.
  void Run(std::vector<std::function<void(HelpDlg&)>> steps) {
    m_dlg.m_steps = std::move(steps);
    // IDOK is how the step runner ends after its last step. ASSERT stops the test if the dialog
    // ended any other way.
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
  }

  DocumentRecorder m_document;
  CFont m_font;
  HelpDlg m_dlg;
};

TEST_F(HelpWindow, EveryPageCodeShowsItsPageWithItsPicture) {
  struct Case {
    int nPage;
    const wchar_t* pszTitle;
    int nBitmap;  // 0: no picture
  };
  // Each case gives a page code, the expected title and the bitmap id shown in the page. Codes the
  // window does not know (13, 42, -1) fall back to the instructions, and 99 is the credits.
  const Case cases[] = {
      {0, L"Kavrin - Software Instructions", 0},     {99, L"Kavrin - Credits", 0},
      {1, L"#16 Keychain Camera - User Guide", 191}, {2, L"Orvian ActionCam - User Guide", 201},
      {3, L"Orvian2 ActionCam - User Guide", 211},   {4, L"Orvian Pirl ActionCam - User Guide", 218},
      {12, L"Orvian Pirl2 - User Guide", 218},       {5, L"Orvian Velk ActionCam - User Guide", 225},
      {7, L"Orvian #32 808 - User Guide", 232},      {9, L"Orvian Velk 4K - User Guide", 234},
      {13, L"Kavrin - Software Instructions", 0},  // the stored 1S manual is never shown
      {42, L"Kavrin - Software Instructions", 0},    {-1, L"Kavrin - Software Instructions", 0},
  };
  Run({[&](HelpDlg& d) {
    for (const Case& c : cases) {
      // Clearing before each page means the count below sees only this page's two calls.
      m_document.m_calls.clear();
      d.m_nPage = c.nPage;
      d.ShowPage();
      EXPECT_EQ(m_document.m_calls.size(), 2u) << c.nPage << ": cleared, then written";
      const std::wstring page = m_document.LastPage();
      // rfind with position 0 can match only at the very start, so any byte before the doctype
      // fails the check.
      EXPECT_EQ(page.rfind(L"<!DOCTYPE html>", 0), 0u) << c.nPage << ": no byte-order mark in the text";
      EXPECT_EQ(Title(page), c.pszTitle) << c.nPage;
      EXPECT_FALSE(Has(page, L"Buttons.bmp")) << c.nPage << ": every placeholder replaced";
      if (c.nBitmap) {
        const std::wstring address = L"src=\"res://test_tools_help.exe/#2/#" + std::to_wstring(c.nBitmap) + L"\"";
        EXPECT_TRUE(Has(page, address)) << c.nPage;
        // A null module searches the test program itself, so this proves the referenced bitmap
        // really exists as a resource.
        EXPECT_NE(::FindResourceW(nullptr, MAKEINTRESOURCEW(c.nBitmap), MAKEINTRESOURCEW(2)), nullptr);
      } else {
        EXPECT_FALSE(Has(page, L"res://")) << c.nPage;
      }
    }
  }});
}

TEST_F(HelpWindow, LanguageLibraryPagesNameTheLibrary) {
  const std::wstring path = BesideTestProgram(L"Kavrin_th.dll");
  // The Thai language library sits beside the test program. AfxSetResourceHandle makes MFC look up
  // resources in it, and the dialog is told its handle, name and version.
  HINSTANCE hLang = AfxLoadResourceLibrary(path.c_str());
  ASSERT_NE(hLang, nullptr);
  AfxSetResourceHandle(hLang);
  m_dlg.m_hLanguageDll = hLang;
  m_dlg.m_strLanguageDll = L"Kavrin_th.dll";
  m_dlg.m_strDllVersion = L"3.1";
  Run({[&](HelpDlg& d) {
    EXPECT_STREQ(d.Text(IDC_HELP_VERSION), L"Kavrin, Version Vers. 1.2.3.4 (DLL 3.1)") << "no \"$\": appended";
    d.m_nPage = 2;
    d.ShowPage();
    const std::wstring page = m_document.LastPage();
    EXPECT_EQ(Title(page), L"Orvian ActionCam - Anleitung");
    // The library's page 2 holds two placeholders, and both turn into the library's own address
    // with bitmap 201 instead of the test program's.
    EXPECT_EQ(page,
              L"<html><head><title>Orvian ActionCam - Anleitung</title></head><body>"
              L"<img src=\"res://Kavrin_th.dll/#2/#201\"><img src=\"res://Kavrin_th.dll/#2/#201\"></body></html>")
        << "every placeholder shows the picture of the page shown";

    // A page the library lacks: an empty page, straight into the document.
    m_document.m_calls.clear();
    // 99 is the credits, which this library has no page for.
    d.m_nPage = 99;
    d.ShowPage();
    EXPECT_EQ(m_document.m_calls, (std::vector<std::wstring>{L"reopen", L"reopen", L"write:"}));
  }});
  AfxFreeResourceLibrary(hLang);
}

TEST_F(HelpWindow, VersionLine) {
  struct Case {
    const wchar_t* pszDllVersion;
    const wchar_t* pszLine;
  };
  // With no DLL version the line is "Kavrin, " plus the version. With one, " (DLL x)" is appended.
  const Case cases[] = {{L"", L"Kavrin, Vers. 1.2.3.4"}, {L"2.0.1", L"Kavrin, Vers. 1.2.3.4 (DLL 2.0.1)"}};
  for (const Case& c : cases) {
    // Each case needs its own dialog because the step index is never reset.
    HelpDlg dlg;
    dlg.m_strVersion = L"Vers. 1.2.3.4";
    dlg.m_strDllVersion = c.pszDllVersion;
    dlg.m_steps = {[&](HelpDlg& d) { EXPECT_STREQ(d.Text(IDC_HELP_VERSION), c.pszLine); }};
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
}

TEST_F(HelpWindow, OpensOnTheCamerasManual) {
  struct Case {
    int nType, nProvisional;
    int nIndex;  // list item shown
    int nPage;
  };
  // The columns are camera type, provisional kind, the list index shown and the page opened. For
  // example, {0, 4, 4, 4} opens page 4 from the provisional kind alone, and {6, 9, 7, 9} lets
  // provisional 9 win over type 6. {0, 7, 2, 0} gives the instructions, while type 7 alone ({7, 0,
  // 1, 7}) opens page 7 at index 1.
  const Case cases[] = {
      {0, 0, 2, 0},   {6, 0, 2, 0}, {8, 3, 2, 0}, {10, 7, 2, 0}, {11, 0, 2, 0}, {13, 8, 2, 0}, {14, 0, 2, 0},
      {1, 0, 0, 1},   {7, 0, 1, 7}, {2, 0, 2, 2}, {3, 0, 3, 3},  {4, 0, 4, 4},  {0, 4, 4, 4},  {12, 0, 5, 12},
      {0, 12, 5, 12}, {5, 0, 6, 5}, {0, 5, 6, 5}, {9, 0, 7, 9},  {0, 9, 7, 9},  {0, 7, 2, 0},  {6, 9, 7, 9},
  };
  for (const Case& c : cases) {
    CameraInfo camera = Camera(c.nType, c.nProvisional);
    HelpDlg dlg;
    // The pointer refers to the loop's local camera, which outlives DoModal because DoModal
    // returns within the same iteration.
    dlg.m_pCameraInfo = &camera;
    dlg.m_steps = {[&](HelpDlg& d) {
      EXPECT_EQ(d.m_comboModel.GetCurSel(), c.nIndex) << c.nType << "/" << c.nProvisional;
      EXPECT_EQ(d.m_nPage, c.nPage) << c.nType << "/" << c.nProvisional;
    }};
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  // Without camera info, the list shows "Orvian ActionCam" but the page is the instructions.
  HelpDlg dlg;  // no camera at all
  dlg.m_steps = {[&](HelpDlg& d) {
    EXPECT_STREQ(d.m_comboModel.GetWindowText(), L"Orvian ActionCam");
    EXPECT_EQ(Title(m_document.LastPage()), L"Kavrin - Software Instructions");
  }};
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A click on the shown item text opens that manual and keeps the list closed.
TEST_F(HelpWindow, ClickOnTheShownItemOpensItsManual) {
  CameraInfo camera = Camera(CAMERA_TYPE_ZXQ1, 0);  // no manual: instructions, "Orvian ActionCam" shown
  m_dlg.m_pCameraInfo = &camera;
  POINT ptItem = {};
  Run({[&](HelpDlg& d) {
         ASSERT_EQ(d.m_nPage, 0);
         COMBOBOXINFO info = {};
         info.cbSize = sizeof(info);
         ASSERT_TRUE(::GetComboBoxInfo(d.m_comboModel.m_hWnd, &info));
         // rcItem is in the combo box's client coordinates, which is what the mouse messages
         // posted to the combo expect. The point is the middle of the shown item.
         ptItem = {(info.rcItem.left + info.rcItem.right) / 2, (info.rcItem.top + info.rcItem.bottom) / 2};
         // Down and up are posted as a pair, so the combo box sees a whole click.
         d.m_comboModel.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptItem.x, ptItem.y));
         d.m_comboModel.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptItem.x, ptItem.y));
       },
       [&](HelpDlg& d) {
         // The shown "Orvian ActionCam" item leads to page CAMERA_TYPE_ORVIAN.
         EXPECT_EQ(d.m_nPage, CAMERA_TYPE_ORVIAN);
         EXPECT_EQ(Title(m_document.LastPage()), L"Orvian ActionCam - User Guide");
         EXPECT_FALSE(d.m_comboModel.SendMessage(CB_GETDROPPEDSTATE)) << "the click was consumed";
         EXPECT_TRUE(d.m_btnShow.IsWindowEnabled());
         EXPECT_FALSE(d.m_btnShow.IsWindowVisible());
       }});
}

TEST_F(HelpWindow, ButtonsAndListChangeThePage) {
  Run({[&](HelpDlg& d) {
    d.GetDlgItem(IDC_HELP_CREDITS)->SendMessage(BM_CLICK);
    EXPECT_EQ(d.m_nPage, 99);
    EXPECT_EQ(Title(m_document.LastPage()), L"Kavrin - Credits");

    // SetCurSel does not send CBN_SELCHANGE itself, so the test sends the notification a user's
    // choice would cause. Index 7 opens page 9.
    d.m_comboModel.SetCurSel(7);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HELP_MODEL, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(d.m_comboModel.m_hWnd));
    EXPECT_EQ(d.m_nPage, 9);
    EXPECT_EQ(Title(m_document.LastPage()), L"Orvian Velk 4K - User Guide");

    d.GetDlgItem(IDC_HELP_INSTRUCTIONS)->SendMessage(BM_CLICK);
    EXPECT_EQ(d.m_nPage, 0);
    EXPECT_EQ(Title(m_document.LastPage()), L"Kavrin - Software Instructions");

    m_document.m_calls.clear();
    d.GetDlgItem(IDC_HELP_PRINT)->SendMessage(BM_CLICK);
    // The recorder joins the header and footer that Print received with "|".
    EXPECT_EQ(m_document.m_calls, (std::vector<std::wstring>{L"print:&w&b&b&p|&d &t"}));
  }});
}

// This test is not a fixture test, so it makes its own recorder before the dialog exists.
TEST(HelpWindowClosing, CloseButtonAndCloseRequestEndTheDialog) {
  DocumentRecorder document;
  struct Case {
    UINT nMessage;
    WPARAM wParam;
    INT_PTR nResult;
  };
  // An OK command ends the dialog with IDOK, and a close request ends it with IDCANCEL.
  const Case cases[] = {{WM_COMMAND, IDOK, IDOK}, {WM_CLOSE, 0, IDCANCEL}};
  for (const Case& c : cases) {
    HelpDlg dlg;
    // The dialog answers a close request with a posted Cancel: one idle step lets it through.
    dlg.m_steps = {[&c](HelpDlg& d) { d.PostMessage(c.nMessage, c.wParam); }, [](HelpDlg&) {},
                   [](HelpDlg& d) { d.EndDialog(-5); }};
    // A result of -5 would mean that neither message ended the dialog before the last step ran.
    EXPECT_EQ(dlg.DoModal(), c.nResult) << c.nMessage;
  }
}

TEST_F(HelpWindow, HandCursorOverTheCaptionOnInstructionsAndCredits) {
  HCURSOR hHand = ::LoadCursorW(nullptr, IDC_HAND), hArrow = ::LoadCursorW(nullptr, IDC_ARROW);
  // The cross is set before every move. If the dialog leaves the cursor alone, GetCursor still
  // returns the cross, which tells "untouched" apart from "set to arrow".
  HCURSOR hCross = ::LoadCursorW(nullptr, IDC_CROSS);
  Run({[&](HelpDlg& d) {
    CRect rc;
    d.m_staticGuides.GetWindowRect(&rc);
    // Right-aligned: the text ends at the right edge; the left end of the control is empty.
    POINT ptText = {rc.right - 3, rc.top + 6}, ptBeside = {rc.left + 2, rc.top + 6};
    auto moveTo = [&](POINT pt) {
      // The rectangle is in screen coordinates, but WM_MOUSEMOVE sent to the dialog takes dialog
      // client coordinates.
      d.ScreenToClient(&pt);
      ::SetCursor(hCross);
      d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
      return ::GetCursor();
    };
    // Page 0 is the instructions and page 99 the credits; page 5 below is a camera manual.
    for (int nPage : {0, 99}) {
      d.m_nPage = nPage;
      EXPECT_EQ(moveTo(ptText), hHand) << nPage;
      EXPECT_EQ(moveTo(ptBeside), hArrow) << nPage;
    }
    d.m_nPage = 5;
    EXPECT_EQ(moveTo(ptText), hCross) << "a manual leaves the cursor alone";
  }});
}

TEST_F(HelpWindow, BrowserStandsInThePlaceholdersPlace) {
  // Layout is checked at 125% scale in both directions.
  m_dlg.m_fScaleX = 1.25f;
  m_dlg.m_fScaleY = 1.25f;
  Run({[&](HelpDlg& d) {
    CWnd* pHost = d.GetDlgItem(IDC_HELP_BROWSER);
    // The browser window has taken over the placeholder's control id, so both handles must be the
    // same.
    ASSERT_EQ(pHost->m_hWnd, d.m_browser.m_hWnd);
    EXPECT_NE(d.m_browser.GetBrowser(), nullptr);
    CRect rcHost, rcList, rcCredits, rcInstructions;
    pHost->GetWindowRect(&rcHost);
    d.m_comboModel.GetWindowRect(&rcList);
    d.m_btnCredits.GetWindowRect(&rcCredits);
    d.m_btnInstructions.GetWindowRect(&rcInstructions);
    EXPECT_EQ(rcCredits.top, rcList.top);
    EXPECT_EQ(rcCredits.bottom, rcList.bottom);
    EXPECT_EQ(rcInstructions.top, rcList.top);
    // The browser host must sit wholly below the list row.
    EXPECT_GT(rcHost.top, rcList.bottom);
    EXPECT_STREQ(d.GetDlgItem(IDC_HELP_MODEL)->GetWindowText(), L"Orvian ActionCam");
  }});
}

// Two gallery pictures are saved: one from a separate dialog opened on the Velk 4K manual, then
// one from the fixture's dialog on the instructions.
TEST_F(HelpWindow, Pictures) {
  CameraInfo camera = Camera(CAMERA_TYPE_VELK4K, 0);
  HelpDlg manual;
  manual.m_pFont = &m_font;
  manual.m_strVersion = L"Vers. 1.0.0.0";
  manual.m_pCameraInfo = &camera;
  manual.m_steps = {[](HelpDlg& d) {
    // Lets queued messages run before the capture.
    ctest::PumpFor(100);
    EXPECT_TRUE(testsupport::SaveWindowPng(d.m_hWnd, L"help_manual_velk4k"));
  }};
  EXPECT_EQ(manual.DoModal(), IDOK);
  Run({[](HelpDlg& d) {
    ctest::PumpFor(100);
    EXPECT_TRUE(testsupport::SaveWindowPng(d.m_hWnd, L"help_instructions"));
  }});
}

}  // namespace
