// Change tracking of check boxes, radio buttons, labels and edit boxes with real windows.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "platform/CFont.h"
#include "controls/CMyButton.h"
#include "controls/CMyEdit.h"
#include "controls/CMyStatic.h"
#include "controls/TrackChanges.h"

namespace {

using ctest::CHostDlg;

// A dialog holding one control of each tracked sort, plus an up-down control reached by ID.
class CTrackPage : public CDialogEx {
 public:
  CTrackPage() : CDialogEx(IDD_CT_TRACK) {}
  CMyButton m_check, m_radioA, m_radioB, m_radioC;
  CMyStatic m_value, m_tick;
  CMyEdit m_edit;

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_CT_CHECK, m_check);
    DDX_Control(pDX, IDC_CT_RADIO_A, m_radioA);
    DDX_Control(pDX, IDC_CT_RADIO_B, m_radioB);
    DDX_Control(pDX, IDC_CT_RADIO_C, m_radioC);
    DDX_Control(pDX, IDC_CT_VALUE, m_value);
    DDX_Control(pDX, IDC_CT_TICK, m_tick);
    DDX_Control(pDX, IDC_CT_EDIT, m_edit);
  }
};

class Tracking : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_page.Create(IDD_CT_TRACK, &m_host));
    m_page.ShowWindow(SW_SHOW);
    testsupport::PumpPending();
  }
  void TearDown() override { m_page.DestroyWindow(); }

  // Every tracking query is a WM_TRACK_CHANGES with the code in wParam and an argument in lParam.
  static LRESULT Track(CWnd& w, WPARAM code, LPARAM l = 0) { return w.SendMessage(WM_TRACK_CHANGES, code, l); }
  // Passes the address of a local CString. SendMessage returns only after the control has handled
  // it, so the local lives long enough.
  static LRESULT SetText(CMyStatic& label, const wchar_t* psz) {
    CString s(psz);
    return Track(label, TRACK_SET_TEXT, reinterpret_cast<LPARAM>(&s));
  }

  CHostDlg& m_host = ctest::Host();
  CTrackPage m_page;
};

// A control that was never remembered never reports a change. After RememberAllChildren, the saved
// state is the unchecked one.
TEST_F(Tracking, CheckBoxReportsAChangeUntilItsStateComesBack) {
  EXPECT_EQ(Track(m_page.m_check, TRACK_IS_MODIFIED), 0) << "never remembered";
  RememberAllChildren(m_page.m_hWnd);
  EXPECT_EQ(Track(m_page.m_check, TRACK_IS_MODIFIED), 0);
  m_page.m_check.SetCheck(BST_CHECKED);
  EXPECT_EQ(Track(m_page.m_check, TRACK_IS_MODIFIED), 1);
  EXPECT_EQ(Track(m_page.m_check, TRACK_GET_SAVED), BST_UNCHECKED);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), m_page.m_check.m_hWnd);
  m_page.m_check.SetCheck(BST_UNCHECKED);
  EXPECT_EQ(Track(m_page.m_check, TRACK_IS_MODIFIED), 0);
  m_page.m_check.SetCheck(BST_CHECKED);
  // TRACK_RESET answers 1 and turns tracking off, so the still-checked box no longer counts as
  // changed.
  EXPECT_EQ(Track(m_page.m_check, TRACK_RESET), 1);
  EXPECT_EQ(Track(m_page.m_check, TRACK_IS_MODIFIED), 0) << "tracking off";
}

// In a radio group, the change is reported on B, the button remembered as checked, not on C, which
// became checked. B's saved value is 1, BST_CHECKED.
TEST_F(Tracking, RadioGroupShowsTheChangeOnTheButtonThatWasChecked) {
  m_page.m_radioB.SetCheck(BST_CHECKED);
  RememberAllChildren(m_page.m_hWnd);
  m_page.m_radioB.SetCheck(BST_UNCHECKED);
  m_page.m_radioC.SetCheck(BST_CHECKED);
  EXPECT_EQ(Track(m_page.m_radioB, TRACK_IS_MODIFIED), 1);
  EXPECT_EQ(Track(m_page.m_radioC, TRACK_IS_MODIFIED), 0);
  EXPECT_EQ(Track(m_page.m_radioA, TRACK_IS_MODIFIED), 0);
  EXPECT_EQ(Track(m_page.m_radioB, TRACK_GET_SAVED), 1);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), m_page.m_radioB.m_hWnd);
  // Of several changed controls, the first in the window order is named.
  m_page.m_check.SetCheck(BST_CHECKED);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), m_page.m_check.m_hWnd);
  m_page.m_check.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), m_page.m_radioB.m_hWnd);
}

TEST_F(Tracking, ThemedCaptionIsDrawnInTheChangedColourAndMeasured) {
  RememberAllChildren(m_page.m_hWnd);
  m_page.m_check.SetCheck(BST_CHECKED);
  m_page.m_check.RedrawWindow();
  RECT rc = ctest::ScreenRect(m_page.m_check.m_hWnd);
  // A width of 0 means the theme cannot be measured, so the test is skipped.
  if (Track(m_page.m_check, TRACK_GET_TEXT_WIDTH) == 0) GTEST_SKIP() << "no visual styles here";
  // The measured caption width is the window width less 17 px, which the check box part takes.
  EXPECT_EQ(Track(m_page.m_check, TRACK_GET_TEXT_WIDTH), (rc.right - rc.left) - 17);
  EXPECT_TRUE(ctest::WindowHasColor(m_page.m_check.m_hWnd, TRACK_COLOR_CHANGED));
  m_page.m_check.SetCheck(BST_UNCHECKED);
  m_page.m_check.RedrawWindow();
  EXPECT_FALSE(ctest::WindowHasColor(m_page.m_check.m_hWnd, TRACK_COLOR_CHANGED));
}

TEST_F(Tracking, ValueLabelShowsTheRememberedValueOnlyWhileItDiffers) {
  CMyStatic& label = m_page.m_value;
  // Tracking off: the value is kept, the window text stays.
  EXPECT_EQ(SetText(label, L"12"), 0);
  EXPECT_STREQ(label.GetWindowText(), L"");
  RememberAllChildren(m_page.m_hWnd);
  EXPECT_STREQ(label.m_strSaved, L"12");
  label.UpdateWindow();
  EXPECT_STREQ(label.GetWindowText(), L"") << "equal to the remembered value: nothing to show";
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 0);

  // The label shows the remembered value, in the changed colour, only while the current value
  // differs from it. An equal value blanks the window text again.
  SetText(label, L"15");
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 1);
  label.UpdateWindow();
  EXPECT_STREQ(label.GetWindowText(), L"12") << "the remembered value, in the changed colour";
  SetText(label, L"12");
  label.UpdateWindow();
  EXPECT_STREQ(label.GetWindowText(), L"") << "equal again: nothing to show";
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 0);

  CString out;
  EXPECT_EQ(Track(label, TRACK_GET_SAVED, reinterpret_cast<LPARAM>(&out)), 1);
  EXPECT_STREQ(out, L"12");
  // Remembering again without a value keeps the remembered text.
  SetText(label, L"");
  Track(label, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  EXPECT_STREQ(label.m_strSaved, L"12");
}

// A label refuses TRACK_SET_SAVED_TEXT with 0, while an edit accepts it with 1. The edit then
// hands back a pointer to its own stored CString.
TEST_F(Tracking, SavedTextAnswersDifferBetweenLabelAndEdit) {
  CString s(L"7");
  EXPECT_EQ(Track(m_page.m_value, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s)), 0);
  EXPECT_EQ(Track(m_page.m_edit, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s)), 1);
  auto* pSaved = reinterpret_cast<CString*>(Track(m_page.m_edit, TRACK_GET_SAVED_TEXT));
  ASSERT_NE(pSaved, nullptr);
  EXPECT_STREQ(*pSaved, L"7");
}

// Only a remembered weight of 700 dropping to 400 counts. A remembered 600 is not treated as bold,
// and gaining bold is not a change.
TEST_F(Tracking, TickLabelCountsOnlyALostBoldWeight) {
  struct Case {
    int nWeightRemembered;
    int nWeightNow;
    LRESULT nModified;
  };
  const Case cases[] = {{700, 400, 1}, {700, 700, 0}, {600, 400, 0}, {400, 700, 0}};
  for (const Case& c : cases) {
    LOGFONTW lf = {};
    lf.lfHeight = -12;
    lf.lfWeight = c.nWeightRemembered;
    CFont before, after;
    before.CreateFontIndirect(&lf);
    lf.lfWeight = c.nWeightNow;
    after.CreateFontIndirect(&lf);
    m_page.m_tick.SetFont(&before);
    Track(m_page.m_tick, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
    m_page.m_tick.SetFont(&after);
    EXPECT_EQ(Track(m_page.m_tick, TRACK_IS_MODIFIED), c.nModified) << c.nWeightRemembered << "->" << c.nWeightNow;
    // Clears the label's font before both fonts are destroyed at the end of the pass.
    m_page.m_tick.SetFont(nullptr);
  }
}

// TRACK_COMPARE_EQUAL reports whether the two compare strings match. They decide TRACK_IS_MODIFIED
// only once compare mode is set to 1.
TEST_F(Tracking, CompareStringsCountOnlyInCompareMode) {
  CMyStatic& label = m_page.m_tick;
  CString a(L"A"), b(L"B");
  Track(label, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  Track(label, TRACK_SET_COMPARE1, reinterpret_cast<LPARAM>(&a));
  Track(label, TRACK_SET_COMPARE2, reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(Track(label, TRACK_COMPARE_EQUAL), 0);
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 0);
  Track(label, TRACK_SET_COMPARE_MODE, 1);
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 1);
  EXPECT_STREQ(*reinterpret_cast<CString*>(Track(label, TRACK_GET_COMPARE2)), L"B");
  Track(label, TRACK_SET_COMPARE2, reinterpret_cast<LPARAM>(&a));
  EXPECT_EQ(Track(label, TRACK_COMPARE_EQUAL), 1);
  EXPECT_EQ(Track(label, TRACK_IS_MODIFIED), 0);
}

// A hidden edit never counts as changed, even with different text, and FindModifiedChild skips it.
TEST_F(Tracking, EditCountsOnlyWhileVisible) {
  m_page.m_edit.SetWindowText(L"100");
  RememberAllChildren(m_page.m_hWnd);
  m_page.m_edit.SetWindowText(L"101");
  EXPECT_EQ(Track(m_page.m_edit, TRACK_IS_MODIFIED), 1);
  m_page.m_edit.ShowWindow(SW_HIDE);
  EXPECT_EQ(Track(m_page.m_edit, TRACK_IS_MODIFIED), 0);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), nullptr);
}

// The page's colour handler must return a real brush and set the changed text colour for both
// messages. An edit can be coloured through WM_CTLCOLORSTATIC when read-only or disabled.
TEST_F(Tracking, EditColourHandlerGivesARealBrush) {
  m_page.m_edit.SetWindowText(L"5");
  RememberAllChildren(m_page.m_hWnd);
  m_page.m_edit.SetWindowText(L"6");
  HDC hDC = ::GetDC(m_page.m_edit.m_hWnd);
  for (UINT msg : {WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}) {
    auto hbr = reinterpret_cast<HBRUSH>(
        m_page.SendMessage(msg, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(m_page.m_edit.m_hWnd)));
    EXPECT_EQ(::GetObjectType(hbr), static_cast<DWORD>(OBJ_BRUSH)) << msg;
    EXPECT_EQ(::GetTextColor(hDC), TRACK_COLOR_CHANGED);
  }
  ::ReleaseDC(m_page.m_edit.m_hWnd, hDC);
}

TEST_F(Tracking, OnlyTrackingControlsAreAskedWhetherTheyChanged) {
  // An up-down control with the range 0..1 answers the message number with 1.
  HWND hSpin = ::GetDlgItem(m_page.m_hWnd, IDC_CT_SPIN);
  ::SendMessageW(hSpin, UDM_SETRANGE32, 0, 1);
  // The up-down control answers this raw message with 1, so a bare send cannot tell it from a
  // changed control.
  ASSERT_EQ(::SendMessageW(hSpin, WM_TRACK_CHANGES, TRACK_IS_MODIFIED, 0), 1);
  RememberAllChildren(m_page.m_hWnd);
  // IsTrackingControl is false for the up-down control, so SendTrackChanges answers 0 and
  // FindModifiedChild passes over it. Its range still being 0..1 shows RememberAllChildren left it
  // as it was.
  EXPECT_FALSE(IsTrackingControl(hSpin));
  EXPECT_EQ(SendTrackChanges(hSpin, TRACK_IS_MODIFIED), 0);
  EXPECT_EQ(FindModifiedChild(m_page.m_hWnd), nullptr);
  int nLow = -1, nHigh = -1;
  ::SendMessageW(hSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLow), reinterpret_cast<LPARAM>(&nHigh));
  EXPECT_EQ(nLow, 0);
  EXPECT_EQ(nHigh, 1);
}

// Records the client point of each WM_MOUSEMOVE reaching the page, using the vector passed as the
// subclass reference data.
LRESULT CALLBACK RecordMouse(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  if (m == WM_MOUSEMOVE) reinterpret_cast<std::vector<POINT>*>(ref)->push_back(CPoint(l));
  return ::DefSubclassProc(h, m, w, l);
}

TEST_F(Tracking, ButtonsAndLabelsPassTheMouseToTheirParent) {
  std::vector<POINT> seen;
  ::SetWindowSubclass(m_page.m_hWnd, RecordMouse, 77, reinterpret_cast<DWORD_PTR>(&seen));
  const RECT rcCheck = ctest::ClientRectIn(m_page.m_check.m_hWnd, m_page.m_hWnd);
  const RECT rcValue = ctest::ClientRectIn(m_page.m_value.m_hWnd, m_page.m_hWnd);
  // Each child forwards the move to the page shifted by its own position. For example, 3,4 on the
  // check box arrives as rcCheck.left + 3, rcCheck.top + 4.
  m_page.m_check.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
  m_page.m_value.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
  ::RemoveWindowSubclass(m_page.m_hWnd, RecordMouse, 77);
  // The subclass is removed before the checks, so the vector is not reached after the test's
  // locals go away.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].x, rcCheck.left + 3);
  EXPECT_EQ(seen[0].y, rcCheck.top + 4);
  EXPECT_EQ(seen[1].x, rcValue.left + 1);
  EXPECT_EQ(seen[1].y, rcValue.top + 2);
}

}  // namespace
