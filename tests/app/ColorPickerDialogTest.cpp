// "Color settings" as a user meets it: the model it opens on, typing and picking a colour,
// Reset, Default, Cancel and OK, the badge and the sample texts.
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "ScriptedDialog.h"
#include "app/CDlgColorPicker.h"
#include "app_ids.h"
#include "controls/ControlsTestSupport.h"
#include "platform/CFont.h"
#include "support/Gallery.h"

namespace {

using apptest::Scripted;
using Dlg = Scripted<CDlgColorPicker>;
using Colors = std::vector<COLORREF>;

// The program's default colours in the dialog's model order.
const Colors kDefaults = {RGB(102, 0, 0),   RGB(190, 0, 0),  RGB(119, 0, 0),  RGB(128, 59, 0), RGB(192, 75, 0),
                          RGB(128, 0, 192), RGB(160, 0, 0),  RGB(80, 0, 129), RGB(128, 37, 0), RGB(153, 0, 230),
                          RGB(100, 0, 255), RGB(80, 0, 212), RGB(0, 128, 0)};
// What an opener hands in: thirteen colours apart from the defaults and from each other.
const Colors kOpener = {RGB(1, 2, 3),    RGB(10, 20, 30), RGB(11, 21, 31), RGB(12, 22, 32), RGB(13, 23, 33),
                        RGB(14, 24, 34), RGB(15, 25, 35), RGB(16, 26, 36), RGB(17, 27, 37), RGB(18, 28, 38),
                        RGB(19, 29, 39), RGB(20, 30, 40), RGB(21, 31, 41)};

// Copies the dialog's fixed array into a vector so one EXPECT_EQ compares all kModelCount colours
// and prints them on failure.
Colors Of(const COLORREF (&cr)[CDlgColorPicker::kModelCount]) { return Colors(cr, cr + CDlgColorPicker::kModelCount); }

void Click(CWnd& dlg, UINT nId) { dlg.GetDlgItem(static_cast<int>(nId))->SendMessage(BM_CLICK); }
CString Text(CWnd& dlg, UINT nId) { return dlg.GetDlgItem(static_cast<int>(nId))->GetWindowText(); }
bool Visible(CWnd& dlg, UINT nId) { return dlg.GetDlgItem(static_cast<int>(nId))->IsWindowVisible() != FALSE; }

// The three edits as the user reads them.
CString Rgb(CWnd& dlg) {
  return Text(dlg, IDC_CLR_RED) + L"," + Text(dlg, IDC_CLR_GREEN) + L"," + Text(dlg, IDC_CLR_BLUE);
}
// Same "r,g,b" decimal format as Rgb(dlg), so the edits' text and a colour compare as strings.
CString Rgb(COLORREF cr) {
  CString s;
  s.Format(L"%d,%d,%d", GetRValue(cr), GetGValue(cr), GetBValue(cr));
  return s;
}

// Button down and up at the same client point, sent straight to the control window without moving
// the real mouse.
void ClickAt(CWnd& picker, POINT pt) {
  ctest::Deliver(picker.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ctest::Deliver(picker.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// Types into an edit that has the focus, replacing its text.
void TypeInto(CWnd& dlg, UINT nEdit, const wchar_t* psz) {
  CWnd* pEdit = dlg.GetDlgItem(static_cast<int>(nEdit));
  pEdit->SetFocus();
  // Selecting all the text first makes the typed text replace the old value rather than add to it.
  pEdit->SendMessage(EM_SETSEL, 0, -1);
  ctest::Type(pEdit->m_hWnd, psz);
}

CameraInfo Camera(int nType) {
  // Only the type is set, and every other field stays zero.
  CameraInfo info = {};
  info.nCameraType = nType;
  return info;
}

void Open(Dlg& dlg, const CameraInfo* pCamera, const Colors& colors) {
  dlg.m_pCameraInfo = pCamera;
  // The colours go in before DoModal, as an opener would hand them over. The vector needs at least
  // kModelCount entries.
  for (int i = 0; i < CDlgColorPicker::kModelCount; ++i) dlg.m_crModel[i] = colors[static_cast<size_t>(i)];
}

TEST(ColorSettings, OpensOnTheCurrentCamerasModel) {
  struct Case {
    int nType;
    UINT nRadio;
    int nModel;
  };
  // Types 10 and 11 both open on Ra32S, and 0 and 2 both open on Orvian. A type no model claims,
  // such as -4, also opens on Orvian, and so does a null camera record.
  const Case cases[] = {
      {11, IDC_CLR_RA32S, CDlgColorPicker::MODEL_RA32S},  {10, IDC_CLR_RA32S, CDlgColorPicker::MODEL_RA32S},
      {0, IDC_CLR_ORVIAN, CDlgColorPicker::MODEL_ORVIAN}, {2, IDC_CLR_ORVIAN, CDlgColorPicker::MODEL_ORVIAN},
      {1, IDC_CLR_RI16, CDlgColorPicker::MODEL_RI16},     {5, IDC_CLR_VELK, CDlgColorPicker::MODEL_VELK},
      {6, IDC_CLR_VELKL, CDlgColorPicker::MODEL_VELKL},   {9, IDC_CLR_VELK4K, CDlgColorPicker::MODEL_VELK4K},
      {14, IDC_CLR_ZXQ1, CDlgColorPicker::MODEL_ZXQ1},    {-4, IDC_CLR_ORVIAN, CDlgColorPicker::MODEL_ORVIAN}};
  for (const Case& c : cases) {
    const CameraInfo camera = Camera(c.nType);
    Dlg dlg;
    Open(dlg, &camera, kOpener);
    dlg.m_script = [&c](CDlgColorPicker& d) {
      EXPECT_EQ(d.IsDlgButtonChecked(static_cast<int>(c.nRadio)), BST_CHECKED) << c.nType;
      EXPECT_EQ(d.GetSelectedModel(), c.nModel);
      // The edits and the colour bar both show the opener's colour for that model, not a default.
      EXPECT_STREQ(Rgb(d), Rgb(kOpener[c.nModel])) << c.nType;
      EXPECT_EQ(d.m_pickBar.GetColor(), kOpener[c.nModel]);
      Click(d, IDCANCEL);
    };
    dlg.DoModal();
  }
  Dlg dlg;
  Open(dlg, nullptr, kOpener);
  dlg.m_script = [](CDlgColorPicker& d) {
    EXPECT_EQ(d.GetSelectedModel(), CDlgColorPicker::MODEL_ORVIAN) << "no camera record";
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

// Typing 255 into red changes only the red part of Velk's working colour. Green and blue keep the
// model's values, and the other twelve models and m_crModel stay as opened.
TEST(ColorSettings, TypedRedChangesOnlyTheSelectedModel) {
  const CameraInfo camera = Camera(0);
  Dlg dlg;
  Open(dlg, &camera, kOpener);
  dlg.m_script = [](CDlgColorPicker& d) {
    Click(d, IDC_CLR_VELK);
    TypeInto(d, IDC_CLR_RED, L"255");
    const COLORREF crNew = RGB(255, 30, 40);
    Colors expected = kOpener;
    expected[CDlgColorPicker::MODEL_VELK] = crNew;
    EXPECT_EQ(Of(d.m_crWork), expected);
    EXPECT_EQ(d.m_pickHex.GetColor(), crNew);
    EXPECT_EQ(d.m_pickBar.GetColor(), crNew);
    EXPECT_TRUE(ctest::WindowHasColor(d.GetDlgItem(IDC_CLR_SAMPLE)->m_hWnd, crNew)) << "the sample follows";
    EXPECT_EQ(Of(d.m_crModel), kOpener) << "the opener's colours wait for OK";

    // A change the program makes while the edit has no focus does nothing.
    d.GetDlgItem(IDOK)->SetFocus();
    // SetWindowText while the focus is on OK must not count as a user edit, so m_crWork stays
    // unchanged.
    d.GetDlgItem(IDC_CLR_GREEN)->SetWindowText(L"7");
    EXPECT_EQ(Of(d.m_crWork), expected);
    Click(d, IDOK);
  };
  ASSERT_EQ(dlg.DoModal(), IDOK);
  Colors expected = kOpener;
  expected[CDlgColorPicker::MODEL_VELK] = RGB(255, 30, 40);
  EXPECT_EQ(Of(dlg.m_crModel), expected) << "OK hands back the working colours";
}

// A click in the hexagon sets the edits, spins, bar, working colour and samples of the selected
// model, which is Pirl2 for type 12. A second click on the bar then replaces that choice with the
// bar's colour at the clicked row.
TEST(ColorSettings, APickerClickMovesSpinsEditsAndSamples) {
  const CameraInfo camera = Camera(12);
  Dlg dlg;
  Open(dlg, &camera, kOpener);
  dlg.m_script = [](CDlgColorPicker& d) {
    const auto& cells = CColorPickerCtrl::Cells();
    const int nCell = 20;
    const COLORREF crCell = cells[nCell].cr;
    ClickAt(d.m_pickHex, d.m_pickHex.CellCenter(nCell));
    EXPECT_STREQ(Rgb(d), Rgb(crCell));
    EXPECT_EQ(d.m_spinRed.GetPos32(), GetRValue(crCell));
    EXPECT_EQ(d.m_spinBlue.GetPos32(), GetBValue(crCell));
    EXPECT_EQ(d.m_pickBar.GetColor(), crCell) << "the bar shows the hexagon's choice";
    EXPECT_EQ(d.m_crWork[CDlgColorPicker::MODEL_PIRL2], crCell);
    EXPECT_TRUE(ctest::WindowHasColor(d.GetDlgItem(IDC_CLR_SAMPLE_TITLE)->m_hWnd, crCell));

    int nTop = 0, nBottom = 0;
    d.m_pickBar.GetBarRows(nTop, nBottom);
    // Three quarters of the way down the bar's rows. For rows 10 to 90 that gives 10 + 80*3/4 =
    // 70.
    const int y = nTop + (nBottom - nTop) * 3 / 4;
    const COLORREF crDark = d.m_pickBar.BarColorAt(y);
    ClickAt(d.m_pickBar, {4, y});
    EXPECT_STREQ(Rgb(d), Rgb(crDark));
    EXPECT_EQ(d.m_crWork[CDlgColorPicker::MODEL_PIRL2], crDark);
    EXPECT_TRUE(ctest::WindowHasColor(d.GetDlgItem(IDC_CLR_SAMPLE)->m_hWnd, crDark));
    // Putting Pirl2's opening colour back leaves a vector that must equal kOpener, which proves
    // that no other model changed.
    Colors others = Of(d.m_crWork);
    others[CDlgColorPicker::MODEL_PIRL2] = kOpener[CDlgColorPicker::MODEL_PIRL2];
    EXPECT_EQ(others, kOpener);
    Click(d, IDCANCEL);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Of(dlg.m_crModel), kOpener);
}

// Edits spread across three models, then Reset brings every opener colour back and Default brings
// kDefaults. Only OK copies the working colours into m_crModel, as the loop's two runs check.
TEST(ColorSettings, ResetDefaultCancelAndOk) {
  const CameraInfo camera = Camera(7);
  for (const bool bOk : {false, true}) {
    Dlg dlg;
    Open(dlg, &camera, kOpener);
    dlg.m_script = [bOk](CDlgColorPicker& d) {
      TypeInto(d, IDC_CLR_GREEN, L"99");
      Click(d, IDC_CLR_1S);
      ClickAt(d.m_pickHex, d.m_pickHex.CellCenter(3));
      Click(d, IDC_CLR_RI16);
      TypeInto(d, IDC_CLR_BLUE, L"0");
      EXPECT_NE(Of(d.m_crWork), kOpener);
      Click(d, IDC_CLR_RESET);
      EXPECT_EQ(Of(d.m_crWork), kOpener) << "all thirteen back";
      EXPECT_STREQ(Rgb(d), Rgb(kOpener[CDlgColorPicker::MODEL_RI16])) << "the selected model shows again";
      Click(d, IDC_OPT_DEFAULT);
      EXPECT_EQ(Of(d.m_crWork), kDefaults);
      // The selected model at this point is Ri16, whose default reads 102,0,0 in the edits.
      EXPECT_STREQ(Rgb(d), L"102,0,0");
      Click(d, bOk ? IDOK : IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), bOk ? IDOK : IDCANCEL);
    EXPECT_EQ(Of(dlg.m_crModel), bOk ? kDefaults : kOpener);
  }
}

// The sample texts carry the selected model's display name. Ri16 hides the logo and shows a badge
// at the logo's left edge, and any other model puts the logo back.
TEST(ColorSettings, BadgeForRi16AndSampleTextsWithTheDisplayName) {
  const CameraInfo camera = Camera(11);
  Dlg dlg;
  Open(dlg, &camera, kDefaults);
  dlg.m_script = [](CDlgColorPicker& d) {
    EXPECT_STREQ(Text(d, IDC_CLR_SAMPLE), L"Sample Color Orvian #32S");
    EXPECT_STREQ(Text(d, IDC_CLR_SAMPLE_TITLE), L"Sample Color Orvian #32S Title");
    EXPECT_TRUE(Visible(d, IDC_CLR_LOGO));
    EXPECT_FALSE(Visible(d, IDC_CLR_BADGE));
    Click(d, IDC_CLR_RI16);
    EXPECT_STREQ(Text(d, IDC_CLR_SAMPLE), L"Sample Color #16");
    EXPECT_FALSE(Visible(d, IDC_CLR_LOGO));
    EXPECT_TRUE(Visible(d, IDC_CLR_BADGE));
    const RECT rcLogo = ctest::ScreenRect(d.GetDlgItem(IDC_CLR_LOGO)->m_hWnd);
    const RECT rcBadge = ctest::ScreenRect(d.GetDlgItem(IDC_CLR_BADGE)->m_hWnd);
    EXPECT_EQ(rcBadge.left, rcLogo.left) << "the badge stands where the logo does";
    Click(d, IDC_CLR_VELKL);
    EXPECT_STREQ(Text(d, IDC_CLR_SAMPLE_TITLE), L"Sample Color Orvian Velk Plus Title");
    EXPECT_TRUE(Visible(d, IDC_CLR_LOGO));
    EXPECT_FALSE(Visible(d, IDC_CLR_BADGE));
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

TEST(ColorSettings, Pictures) {
  LOGFONTW lf = {};
  lf.lfHeight = -15;
  wcscpy(lf.lfFaceName, L"Liberation Sans");
  CFont font, fontTitle;
  font.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = TRUE;
  fontTitle.CreateFontIndirect(&lf);
  struct Case {
    int nType;
    const wchar_t* pszName;
  };
  // Two gallery images: one opened on type 11 and one on type 1.
  for (const Case& c : {Case{11, L"color_settings"}, Case{1, L"color_settings_ri16"}}) {
    const CameraInfo camera = Camera(c.nType);
    Dlg dlg;
    Open(dlg, &camera, kDefaults);
    dlg.m_pFont = &font;
    dlg.m_pFontTitle = &fontTitle;
    dlg.m_script = [&c](CDlgColorPicker& d) {
      ctest::PumpFor(100);
      const std::wstring path = testsupport::GalleryFolder() + L"\\" + c.pszName + L".png";
      EXPECT_TRUE(testsupport::SaveWindowPng(d.m_hWnd, path));
      std::wcout << L"gallery: " << path << std::endl;
      Click(d, IDCANCEL);
    };
    dlg.DoModal();
  }
}

}  // namespace

namespace {

// At 1.5 by 1.25 the dialog and hexagon grow with the scale. The first and last cells must still
// be painted at their centres in their own colours, so the grown picker draws whole.
TEST(ColorSettings, OpensAtTheMainWindowsScaleAndThePickersDrawWhole) {
  RECT rcDesign, rcDesignPick;
  apptest::DesignRects<CDlgColorPicker>(IDC_CLR_PICK, rcDesign, rcDesignPick);
  const CameraInfo camera = Camera(3);
  Dlg dlg;
  Open(dlg, &camera, kDefaults);
  dlg.m_fScaleX = 1.5f;
  dlg.m_fScaleY = 1.25f;
  dlg.m_script = [&](CDlgColorPicker& d) {
    RECT rc;
    d.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, static_cast<int>((rcDesign.right - rcDesign.left) * 1.5));
    EXPECT_EQ(rc.bottom - rc.top, static_cast<int>((rcDesign.bottom - rcDesign.top) * 1.25));
    const RECT rcPick = ctest::ScreenRect(d.m_pickHex.m_hWnd);
    EXPECT_NEAR(rcPick.right - rcPick.left, (rcDesignPick.right - rcDesignPick.left) * 1.5, 2.0);
    // The outermost cells are drawn inside the grown picker, in their colours.
    const auto& cells = CColorPickerCtrl::Cells();
    for (int nCell : {0, static_cast<int>(cells.size()) - 1}) {
      const POINT pt = d.m_pickHex.CellCenter(nCell);
      // Gives the picker time to paint before its pixels are read.
      ctest::PumpFor(20);
      EXPECT_EQ(::GetPixel(ctest::WindowPixels(d.m_pickHex.m_hWnd).GetDC(), pt.x, pt.y), cells[nCell].cr) << nCell;
    }
    Click(d, IDCANCEL);
  };
  dlg.DoModal();
}

}  // namespace
