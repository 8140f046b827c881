// "Advanced Settings" as a user meets it: values in and out, typing limits, the OK
// replacements, Default Values, the caption colour and the hover help under the real mouse.
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "ScriptedDialog.h"
#include "app/CDlgAdvSettings.h"
#include "app_ids.h"
#include "controls/ControlsTestSupport.h"
#include "platform/CFont.h"
#include "support/Gallery.h"

namespace {

using apptest::Scripted;
using Dlg = Scripted<CDlgAdvSettings>;

// Every startup-camera radio button, in the order CheckedStartupButtons reports them. A button's
// place in this array is not its value: IDC_ADV_CAM_1S is twelfth but reads back as 13, and ZXQ1
// is thirteenth but stands for 14.
const UINT kStartupButtons[] = {IDC_ADV_CAM_AUTOMATIC, IDC_ADV_CAM_RI16,   IDC_ADV_CAM_ORVIAN, IDC_ADV_CAM_ORVIAN2,
                                IDC_ADV_CAM_PIRL,      IDC_ADV_CAM_VELK,   IDC_ADV_CAM_VELKL,  IDC_ADV_CAM_RA32,
                                IDC_ADV_CAM_VELK5M,    IDC_ADV_CAM_VELK4K, IDC_ADV_CAM_RA32S,  IDC_ADV_CAM_PIRL2,
                                IDC_ADV_CAM_1S,        IDC_ADV_CAM_ZXQ1};

// BM_CLICK runs the button's own click handling, just as a user's click would.
void Click(CWnd& dlg, UINT nId) { dlg.GetDlgItem(static_cast<int>(nId))->SendMessage(BM_CLICK); }
bool Checked(CWnd& dlg, UINT nId) { return dlg.IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED; }
CString Text(CWnd& dlg, UINT nId) { return dlg.GetDlgItem(static_cast<int>(nId))->GetWindowText(); }

// Collects the checked buttons so a test can assert that exactly one is checked and find out which
// one.
std::vector<UINT> CheckedStartupButtons(CWnd& dlg) {
  std::vector<UINT> ids;
  for (UINT nId : kStartupButtons)
    if (Checked(dlg, nId)) ids.push_back(nId);
  return ids;
}

// Every value member, for comparing before and after.
std::vector<int> Values(const CDlgAdvSettings& d) {
  // Same member order as SetValues, kDefaults and kOdd, so an entire dialog state compares as one
  // vector.
  return {d.m_nStartupCameraMan, d.m_nSafelyRemoveDevice, d.m_nRa32Timeout1, d.m_nRa32Timeout2, d.m_nVelk5MTimeout1,
          d.m_nVelk5MTimeout2,   d.m_nVelk4KTimeout,      d.m_nO2Timeout1,   d.m_nO2Timeout2,   d.m_nPirlTimeout,
          d.m_nVelkTimeout,      d.m_nUseWinInet,         d.m_nFWServer};
}

void SetValues(CDlgAdvSettings& d, const std::vector<int>& v) {
  int* members[] = {&d.m_nStartupCameraMan, &d.m_nSafelyRemoveDevice, &d.m_nRa32Timeout1,  &d.m_nRa32Timeout2,
                    &d.m_nVelk5MTimeout1,   &d.m_nVelk5MTimeout2,     &d.m_nVelk4KTimeout, &d.m_nO2Timeout1,
                    &d.m_nO2Timeout2,       &d.m_nPirlTimeout,        &d.m_nVelkTimeout,   &d.m_nUseWinInet,
                    &d.m_nFWServer};
  // Fills only as many members as v has entries. Each vector passed here has all 13.
  for (size_t i = 0; i < v.size(); ++i) *members[i] = v[i];
}

// The values Default Values puts in the controls, in the same member order as Values.
const std::vector<int> kDefaults = {0, 1, 1000, 2000, 1000, 2000, 10, 1000, 2000, 10, 10, 1, 1};
// Differs from kDefaults in every position, so any member that Default Values or OK touches shows
// up as changed.
const std::vector<int> kOdd = {5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0};

class Fonts {
 public:
  // Two fonts that differ only in weight and slant, so a test can tell from a control's font
  // handle which font it was given.
  Fonts() {
    LOGFONTW lf = {};
    lf.lfHeight = -15;
    wcscpy(lf.lfFaceName, L"Liberation Sans");
    m_normal.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = TRUE;
    m_title.CreateFontIndirect(&lf);
  }
  void Give(CDlgAdvSettings& d) {
    d.m_pFont = &m_normal;
    d.m_pFontTitle = &m_title;
  }
  CFont m_normal, m_title;
};

// Each case gives a member value, the single button that must be checked, and the value OK reads
// back. Value 11 has no button of its own: it shows the Ra32S button and reads back as 10. Values
// 15 and -1 fall back to Automatic and read back as 0.
TEST(AdvSettings, StartupCameraShowsItsButtonAndReadsBack) {
  struct Case {
    int nValue;
    const wchar_t* pszShown;  // the checked button's text
    int nReadBack;
  };
  const Case cases[] = {{0, L"Automatic", 0},      {1, L"Ri16", 1},           {6, L"Orvian Velk Plus", 6},
                        {7, L"Orvian Ra32", 7},    {9, L"Orvian Velk 4K", 9}, {10, L"Orvian Ra32S", 10},
                        {11, L"Orvian Ra32S", 10}, {12, L"Orvian Pirl2", 12}, {14, L"Orvian ZXQ1", 14},
                        {15, L"Automatic", 0},     {-1, L"Automatic", 0}};
  for (const Case& c : cases) {
    Dlg dlg;
    dlg.m_nStartupCameraMan = c.nValue;
    dlg.m_script = [&c](CDlgAdvSettings& d) {
      const std::vector<UINT> checked = CheckedStartupButtons(d);
      ASSERT_EQ(checked.size(), 1u) << c.nValue;
      EXPECT_STREQ(Text(d, checked[0]), c.pszShown) << c.nValue;
      Click(d, IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nStartupCameraMan, c.nReadBack) << c.nValue;
  }
  // A click must override the opening value: clicking the 1S button gives 13 rather than the
  // default 0.
  Dlg dlg;
  dlg.m_script = [](CDlgAdvSettings& d) {
    Click(d, IDC_ADV_CAM_1S);
    Click(d, IDOK);
  };
  dlg.DoModal();
  EXPECT_EQ(dlg.m_nStartupCameraMan, 13) << "a click chooses";
}

// Each pair of radio buttons shows zero on one button and any non-zero value on the other. OK
// reads back 0 or 1, and clicks replace whatever the dialog opened with.
TEST(AdvSettings, TwoButtonChoicesShowAndReadBack) {
  struct Case {
    int nSafe, nWinInet, nServer;
    UINT nClicks[3];  // 0: none
    int nSafeOut, nWinInetOut, nServerOut;
  };
  const Case cases[] = {
      {0, 0, 0, {}, 0, 0, 0},
      {1, 1, 1, {}, 1, 1, 1},
      {7, -2, 3, {}, 1, 1, 1},  // any non-zero shows the non-zero button and reads back as 1
      {1, 1, 1, {IDC_ADV_SAFE_REMOVE_NO, IDC_ADV_WINHTTP, IDC_ADV_SERVER_QELVO}, 0, 0, 0},
      {0, 0, 0, {IDC_ADV_SAFE_REMOVE_YES, IDC_ADV_WININET, IDC_ADV_SERVER_STANDARD}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Dlg dlg;
    dlg.m_nSafelyRemoveDevice = c.nSafe;
    dlg.m_nUseWinInet = c.nWinInet;
    dlg.m_nFWServer = c.nServer;
    dlg.m_script = [&c](CDlgAdvSettings& d) {
      EXPECT_EQ(Checked(d, IDC_ADV_SAFE_REMOVE_YES), c.nSafe != 0);
      EXPECT_EQ(Checked(d, IDC_ADV_SAFE_REMOVE_NO), c.nSafe == 0);
      EXPECT_EQ(Checked(d, IDC_ADV_WININET), c.nWinInet != 0);
      EXPECT_EQ(Checked(d, IDC_ADV_WINHTTP), c.nWinInet == 0);
      EXPECT_EQ(Checked(d, IDC_ADV_SERVER_STANDARD), c.nServer != 0);
      EXPECT_EQ(Checked(d, IDC_ADV_SERVER_QELVO), c.nServer == 0);
      for (UINT nId : c.nClicks)
        if (nId) Click(d, nId);
      Click(d, IDOK);
    };
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSafelyRemoveDevice, c.nSafeOut);
    EXPECT_EQ(dlg.m_nUseWinInet, c.nWinInetOut);
    EXPECT_EQ(dlg.m_nFWServer, c.nServerOut);
  }
}

// Typing goes through real keystrokes, so each edit's own limits apply character by character.
// "1001" stops at "100" because the fourth digit would go past 1000, while "1000" is taken whole.
// A leading zero is refused outright, and in "-5x" only the digit gets through.
TEST(AdvSettings, TimeoutEditsRefuseWhatTheirLimitsForbid) {
  struct Case {
    UINT nEdit;
    const wchar_t* pszTyped;
    const wchar_t* pszShown;
  };
  const Case cases[] = {
      {IDC_ADV_VELK4K_TIMEOUT, L"1001", L"100"},  {IDC_ADV_VELK4K_TIMEOUT, L"1000", L"1000"},
      {IDC_ADV_PIRL_TIMEOUT, L"501", L"50"},      {IDC_ADV_VELK_TIMEOUT, L"500", L"500"},
      {IDC_ADV_RA32_TIMEOUT1, L"10001", L"1000"}, {IDC_ADV_O2_TIMEOUT2, L"99999", L"9999"},
      {IDC_ADV_VELK5M_TIMEOUT1, L"0", L""},       {IDC_ADV_O2_TIMEOUT1, L"-5x", L"5"},
  };
  Dlg dlg;
  dlg.m_script = [&cases](CDlgAdvSettings& d) {
    for (const Case& c : cases) {
      CWnd* pEdit = d.GetDlgItem(static_cast<int>(c.nEdit));
      // The edit is emptied first so each case types into a clean field.
      pEdit->SetWindowText(L"");
      pEdit->SetFocus();
      ctest::Type(pEdit->m_hWnd, c.pszTyped);
      EXPECT_STREQ(pEdit->GetWindowText(), c.pszShown) << c.nEdit << " typed " << c.pszTyped;
    }
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

// SetWindowText bypasses the typing limits, so OK itself has to deal with out-of-range text. An
// out-of-range number becomes that member's default (10001 becomes 1000, 1001 becomes 10), an
// in-range 10000 stays, and empty or non-numeric text gives 0.
TEST(AdvSettings, OkReplacesValuesOutsideTheirRange) {
  struct Case {
    UINT nEdit;
    const wchar_t* pszText;
    int CDlgAdvSettings::*pnValue;
    int nExpected;
  };
  const Case cases[] = {
      {IDC_ADV_RA32_TIMEOUT1, L"10001", &CDlgAdvSettings::m_nRa32Timeout1, 1000},
      {IDC_ADV_RA32_TIMEOUT2, L"99999", &CDlgAdvSettings::m_nRa32Timeout2, 2000},
      {IDC_ADV_VELK5M_TIMEOUT1, L"10000", &CDlgAdvSettings::m_nVelk5MTimeout1, 10000},
      {IDC_ADV_VELK5M_TIMEOUT2, L"10001", &CDlgAdvSettings::m_nVelk5MTimeout2, 2000},
      {IDC_ADV_VELK4K_TIMEOUT, L"1001", &CDlgAdvSettings::m_nVelk4KTimeout, 10},
      {IDC_ADV_O2_TIMEOUT1, L"", &CDlgAdvSettings::m_nO2Timeout1, 0},  // empty gives 0
      {IDC_ADV_O2_TIMEOUT2, L"abc", &CDlgAdvSettings::m_nO2Timeout2, 0},
      {IDC_ADV_PIRL_TIMEOUT, L"501", &CDlgAdvSettings::m_nPirlTimeout, 10},
      {IDC_ADV_VELK_TIMEOUT, L"99999999999", &CDlgAdvSettings::m_nVelkTimeout, 10},
  };
  Dlg dlg;
  // kOdd puts 1 in the Ra32 first timeout and 9 in the Velk timeout, which the two checks below
  // expect to see as text.
  SetValues(dlg, kOdd);
  dlg.m_script = [&cases](CDlgAdvSettings& d) {
    EXPECT_STREQ(Text(d, IDC_ADV_RA32_TIMEOUT1), L"1") << "members show in decimal";
    EXPECT_STREQ(Text(d, IDC_ADV_VELK_TIMEOUT), L"9");
    for (const Case& c : cases) d.GetDlgItem(static_cast<int>(c.nEdit))->SetWindowText(c.pszText);
    Click(d, IDOK);
  };
  ASSERT_EQ(dlg.DoModal(), IDOK);
  for (const Case& c : cases) EXPECT_EQ(dlg.*c.pnValue, c.nExpected) << c.nEdit;
}

// Runs twice, once closing with Cancel and once with OK. In both runs Default Values changes only
// what the controls show, and only OK copies the defaults into the members.
TEST(AdvSettings, DefaultValuesChangeOnlyTheControlsUntilOk) {
  for (const bool bOk : {false, true}) {
    Dlg dlg;
    SetValues(dlg, kOdd);
    dlg.m_script = [bOk](CDlgAdvSettings& d) {
      Click(d, IDC_OPT_DEFAULT);
      EXPECT_EQ(CheckedStartupButtons(d), std::vector<UINT>{IDC_ADV_CAM_AUTOMATIC});
      EXPECT_TRUE(Checked(d, IDC_ADV_SAFE_REMOVE_YES) && !Checked(d, IDC_ADV_SAFE_REMOVE_NO));
      EXPECT_TRUE(Checked(d, IDC_ADV_WININET) && !Checked(d, IDC_ADV_WINHTTP));
      EXPECT_TRUE(Checked(d, IDC_ADV_SERVER_STANDARD) && !Checked(d, IDC_ADV_SERVER_QELVO));
      EXPECT_STREQ(Text(d, IDC_ADV_VELK4K_TIMEOUT), L"10");
      EXPECT_STREQ(Text(d, IDC_ADV_O2_TIMEOUT2), L"2000");
      EXPECT_EQ(Values(d), kOdd) << "the members wait for OK";
      Click(d, bOk ? IDOK : IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), bOk ? IDOK : IDCANCEL);
    // Cancel leaves kOdd in place. OK leaves exactly kDefaults.
    EXPECT_EQ(Values(dlg), bOk ? kDefaults : kOdd);
  }
}

// Captions take m_crCaption and the title font, while ordinary labels keep the normal font and do
// not take the caption colour.
TEST(AdvSettings, CaptionsInTheCamerasColourAndFont) {
  const COLORREF crCamera = RGB(200, 0, 100);
  Fonts fonts;
  Dlg dlg;
  dlg.m_crCaption = crCamera;
  fonts.Give(dlg);
  dlg.m_script = [&](CDlgAdvSettings& d) {
    for (UINT nId : {IDC_ADV_NOTE, IDC_ADV_STARTUP_CAPTION, IDC_ADV_VELK_CAPTION, IDC_ADV_SERVER_CAPTION}) {
      HWND hCaption = d.GetDlgItem(static_cast<int>(nId))->m_hWnd;
      EXPECT_TRUE(ctest::WindowHasColor(hCaption, crCamera)) << nId;
      EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(hCaption, WM_GETFONT, 0, 0)), static_cast<HFONT>(fonts.m_title));
    }
    HWND hLabel = d.GetDlgItem(IDC_ADV_VELK_LABEL)->m_hWnd;
    EXPECT_FALSE(ctest::WindowHasColor(hLabel, crCamera)) << "range labels keep the normal colour";
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(hLabel, WM_GETFONT, 0, 0)), static_cast<HFONT>(fonts.m_normal));
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

// The mouse moved for real: the dialog sees it through its own message loop.
class RealMouse {
 public:
  // Puts the cursor back in the corner so a later test does not start with it hovering over a
  // window.
  ~RealMouse() { ::SetCursorPos(0, 0); }
  void MoveTo(POINT pt) {
    ::SetCursorPos(pt.x, pt.y);
    // Gives the dialog's own message loop time to see the move and run its hover handling.
    ctest::PumpFor(60);
  }
  // A point on the caption's drawn text, as the eye finds it.
  void Onto(CWnd& dlg, UINT nCaption) {
    RECT rc;
    dlg.GetDlgItem(static_cast<int>(nCaption))->GetWindowRect(&rc);
    // Six pixels in from the top-left corner lands on the start of left-aligned caption text
    // rather than on empty window area.
    MoveTo({rc.left + 6, rc.top + 6});
  }
};

// Concatenates the string resources with nothing between them. Any separator has to come from the
// resource text itself, which the two Find checks below depend on.
CString Joined(std::initializer_list<UINT> ids) {
  CString strText;
  for (UINT nId : ids) {
    CString strPart;
    strPart.LoadString(nId);
    strText += strPart;
  }
  return strText;
}

// Each caption's tip must open on hover, carry the joined resource text and start the hover timer.
// The tip also has to close in three situations: off the text, over the heading, and outside the
// dialog.
TEST(AdvSettings, HoverHelpFollowsTheRealMouseOverEveryCaption) {
  struct Case {
    UINT nCaption;
    CString strTip;
  };
  const Case cases[] = {
      {IDC_ADV_STARTUP_CAPTION, Joined({IDS_TIP_STARTUP_CAMERA})},
      {IDC_ADV_SAFE_REMOVE_CAPTION, Joined({IDS_TIP_SAFE_REMOVE, IDS_TIP_SAFE_REMOVE_O2, IDS_TIP_SAFE_REMOVE_PIRL})},
      {IDC_ADV_SERVER_CAPTION, Joined({IDS_TIP_SERVER, IDS_TIP_SERVER_QELVO})},
      {IDC_ADV_SERVICE_CAPTION, Joined({IDS_TIP_SERVICE})},
      {IDC_ADV_O2_CAPTION, Joined({IDS_TIP_TIMEOUT})},
      {IDC_ADV_RA32_CAPTION, Joined({IDS_TIP_TIMEOUT})},
      {IDC_ADV_VELK5M_CAPTION, Joined({IDS_TIP_TIMEOUT})},
      {IDC_ADV_VELK4K_CAPTION, Joined({IDS_TIP_TIMEOUT})},
      {IDC_ADV_PIRL_CAPTION, Joined({IDS_TIP_TIMEOUT})},
      {IDC_ADV_VELK_CAPTION, Joined({IDS_TIP_TIMEOUT})},
  };
  EXPECT_TRUE(cases[1].strTip.Find(L"card.\n● Parameter will be ignored for Orvian 2\n●") > 0);
  EXPECT_TRUE(cases[2].strTip.Find(L"downloaded.\n● Qelvo") > 0) << "joined without a separator of its own";
  Fonts fonts;
  Dlg dlg;
  fonts.Give(dlg);
  dlg.m_script = [&](CDlgAdvSettings& d) {
    RealMouse mouse;
    for (const Case& c : cases) {
      mouse.Onto(d, c.nCaption);
      ASSERT_TRUE(d.m_wndTip.IsWindowVisible()) << c.nCaption;
      EXPECT_STREQ(d.m_wndTip.m_strTip, c.strTip) << c.nCaption;
      // The hover timer runs while a tip is shown. Its handler is what hides the tip once the
      // mouse leaves.
      EXPECT_EQ(d.m_nTipTimer, CDlgAdvSettings::kTipTimerId);
    }
    // Past the end of a caption's text, on its window: no tip.
    RECT rcWide;
    d.GetDlgItem(IDC_ADV_SAFE_REMOVE_CAPTION)->GetWindowRect(&rcWide);
    mouse.Onto(d, IDC_ADV_SAFE_REMOVE_CAPTION);
    // Three pixels from the right edge is still inside the caption window but past its drawn text,
    // so showing a tip depends on hitting the text, not just the window.
    mouse.MoveTo({rcWide.right - 3, rcWide.top + 6});
    EXPECT_FALSE(d.m_wndTip.IsWindowVisible());

    // The heading has no help; a caption without text never shows one.
    mouse.Onto(d, IDC_ADV_NOTE);
    EXPECT_FALSE(d.m_wndTip.IsWindowVisible());
    // With its text removed, the caption has nothing to hover over, even though its window is
    // unchanged.
    d.GetDlgItem(IDC_ADV_STARTUP_CAPTION)->SetWindowText(L"");
    mouse.Onto(d, IDC_ADV_STARTUP_CAPTION);
    EXPECT_FALSE(d.m_wndTip.IsWindowVisible());

    // Out of the dialog: the hover timer takes the tip away.
    mouse.Onto(d, IDC_ADV_VELK_CAPTION);
    ASSERT_TRUE(d.m_wndTip.IsWindowVisible());
    RECT rcDlg;
    d.GetWindowRect(&rcDlg);
    ::SetCursorPos(rcDlg.right + 40, rcDlg.bottom + 40);
    // 300 ms lets the hover timer fire at least once, hide the tip, kill itself (m_nTipTimer back
    // to 0) and empty the tip rectangle.
    ctest::PumpFor(300);
    EXPECT_FALSE(d.m_wndTip.IsWindowVisible());
    EXPECT_EQ(d.m_nTipTimer, 0u);
    EXPECT_TRUE(::IsRectEmpty(&d.m_rcTip));
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

// Saves a gallery image of the dialog with the server tip open. The tip window is passed as an
// extra window so it appears in the capture. Value 11 opens on the Ra32S button.
TEST(AdvSettings, Picture) {
  Fonts fonts;
  Dlg dlg;
  fonts.Give(dlg);
  dlg.m_crCaption = RGB(128, 0, 192);
  dlg.m_nStartupCameraMan = 11;
  dlg.m_script = [](CDlgAdvSettings& d) {
    RealMouse mouse;
    mouse.Onto(d, IDC_ADV_SERVER_CAPTION);
    ctest::PumpFor(100);
    const std::wstring path = testsupport::GalleryFolder() + L"\\adv_settings.png";
    EXPECT_TRUE(testsupport::SaveWindowPng(d.m_hWnd, path, {d.m_wndTip.m_hWnd}));
    std::wcout << L"gallery: " << path << std::endl;
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

}  // namespace

namespace {

// The dialog size is the design size times the scale, truncated. For example, a 400-pixel design
// width at 1.25 gives exactly 500. Child controls are allowed 2 pixels of rounding.
TEST(AdvSettings, OpensAtTheMainWindowsScale) {
  RECT rcDesign, rcDesignEdit;
  apptest::DesignRects<CDlgAdvSettings>(IDC_ADV_VELK_TIMEOUT, rcDesign, rcDesignEdit);
  Fonts fonts;
  Dlg dlg;
  fonts.Give(dlg);
  dlg.m_fScaleX = 1.25f;
  dlg.m_fScaleY = 1.1f;
  dlg.m_script = [&](CDlgAdvSettings& d) {
    RECT rc, rcEdit;
    d.GetWindowRect(&rc);
    d.GetDlgItem(IDC_ADV_VELK_TIMEOUT)->GetWindowRect(&rcEdit);
    EXPECT_EQ(rc.right - rc.left, static_cast<int>((rcDesign.right - rcDesign.left) * 1.25));
    EXPECT_EQ(rc.bottom - rc.top, static_cast<int>((rcDesign.bottom - rcDesign.top) * 1.1));
    EXPECT_NEAR(rcEdit.right - rcEdit.left, (rcDesignEdit.right - rcDesignEdit.left) * 1.25, 2.0) << "controls scale";
    // Controls must carry the font the opener handed in, not the template's font.
    EXPECT_EQ(reinterpret_cast<HFONT>(d.GetDlgItem(IDC_ADV_VELK_TIMEOUT)->SendMessage(WM_GETFONT)),
              static_cast<HFONT>(fonts.m_normal));
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

}  // namespace
