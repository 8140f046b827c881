// The advanced image pages of the #32, #32S and ZXQ1 on real windows: one design with each
// model's ranges, stops and preset gains, the custom white-balance sets over the gain row,
// and the hover help.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "res/pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "controls/TrackChanges.h"
#include "pages/frames/PageTools.h"
#include "pages/ra32/CDlgRa32FrameAdv.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"

namespace {

using pages::LoadText;

// One row per page under test: how to build it, its dialog template and the values the tests
// expect from it.
struct Model {
  const char* pszName;
  // Builds a new page on each call, so every Open starts from the template's own state.
  std::function<std::unique_ptr<CAdvImagePage>()> make;
  UINT nTemplate;
  int nControls;  // in the template
  int nImageMax;
  int nExposureMax;
  int nColorMax;
  // Slider position of the first of three custom white-balance sets; the slider's top is this plus
  // 2, the third set.
  int nFirstCustom;
  const wchar_t* pszSharpTop;  // the text of the top sharpness stop
};

// Lets kModels hold one factory per page class without writing a lambda for each.
template <class Page>
std::unique_ptr<CAdvImagePage> Make() {
  return std::make_unique<Page>();
}

// For ra32: 90 template controls, image sliders to 100, exposure to 100, colour to 6, custom sets
// from 7, so white balance goes to 9.
const Model kModels[] = {
    {"ra32", Make<CDlgRa32FrameAdv>, IDD_RA32_ADVANCED, 90, 100, 100, 6, 7, L"Super Hard"},
    {"ra32s", Make<CDlgRa32SFrameAdv>, IDD_RA32S_ADVANCED, 81, 200, 32, 8, 5, L"Super Soft"},
    {"zxq1", Make<CDlgZXQ1Advanced>, IDD_ZXQ1_ADVANCED, 86, 100, 32, 7, 5, L"Super Soft"},
};
// Named rows for the per-model case tables; they must follow the order of kModels.
const Model& kRa32 = kModels[0];
const Model& kRa32S = kModels[1];
const Model& kZXQ1 = kModels[2];

// Red, green, blue in this order, matching the gains columns of the preset cases.
const int kGainEdits[] = {IDC_P2_GAIN_RED_EDIT, IDC_P2_GAIN_GREEN_EDIT, IDC_P2_GAIN_BLUE_EDIT};

// Reads at most 511 characters; longer texts come back cut.
std::wstring Text(HWND h) {
  wchar_t sz[512] = {};
  ::GetWindowTextW(h, sz, 512);
  return sz;
}
RECT Screen(HWND h) {
  RECT rc;
  ::GetWindowRect(h, &rc);
  return rc;
}
bool Visible(HWND h) { return ::IsWindowVisible(h) != FALSE; }

class AdvImagePages : public ::testing::Test {
 protected:
  // Moves the cursor away from where a Hover left it, so it does not rest over the next test's
  // page.
  void TearDown() override { ::SetCursorPos(0, 0); }

  // The old page is destroyed before the new one is made; a failed host is reported with the model
  // name, but the page is still returned.
  CAdvImagePage& Open(const Model& model) {
    m_page.reset();
    m_page = model.make();
    EXPECT_TRUE(m_host.Host(*m_page, model.nTemplate)) << model.pszName;
    return *m_page;
  }
  HWND Item(int nId) { return ::GetDlgItem(m_page->m_hWnd, nId); }
  std::wstring Text(int nId) { return ::Text(Item(nId)); }
  bool Enabled(int nId) { return ::IsWindowEnabled(Item(nId)) != FALSE; }
  bool Bold(int nId) {
    // A control counts as bold only when it holds the page's bold font handle.
    return reinterpret_cast<HFONT>(::SendMessageW(Item(nId), WM_GETFONT, 0, 0)) == m_page->m_pFontBold->GetSafeHandle();
  }
  int Max(int nSlider) { return static_cast<int>(::SendMessageW(Item(nSlider), TBM_GETRANGEMAX, 0, 0)); }
  // Moves the trackbar first, then sends the WM_VSCROLL a drag would send, so the page's handler
  // sees the new position.
  void Scroll(int nSlider, int nPos) {
    ::SendMessageW(Item(nSlider), TBM_SETPOS, TRUE, nPos);
    m_page->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, nPos), reinterpret_cast<LPARAM>(Item(nSlider)));
  }
  void Click(int nId) {
    // Sends STN_CLICKED as a click on a notifying static would arrive at the page.
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(nId, STN_CLICKED), reinterpret_cast<LPARAM>(Item(nId)));
  }
  void SetWhiteBalance(int nPos) { Scroll(IDC_P2_WB_SLIDER, nPos); }
  // A release as the main window's pump hands it to the page first.
  void Release(HWND hTarget, UINT nMessage) {
    // No wParam, lParam, time or point are given, so the page must act on the target window and
    // message alone.
    MSG msg = {hTarget, nMessage, 0, 0, 0, {0, 0}};
    m_page->PreTranslateMessage(&msg);
  }
  // The cursor a little inside the top left of the control, and the page told so.
  void Hover(HWND h, int dx = 3, int dy = 4) {
    // The offsets count in screen pixels from the control's top left; the point is then turned
    // into page client coordinates for WM_MOUSEMOVE.
    RECT rc = Screen(h);
    POINT pt = {rc.left + dx, rc.top + dy};
    ::SetCursorPos(pt.x, pt.y);
    m_page->ScreenToClient(&pt);
    m_page->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  }
  // A hidden tip reads as empty even when it still holds the text of an earlier hover.
  std::wstring Tip() { return m_page->m_wndTip.IsWindowVisible() ? m_page->m_wndTip.m_strTip.GetString() : L""; }
  // Value labels take their text when they are drawn.
  void Paint() {
    for (int i = 0; i < 2; ++i) {
      ::RedrawWindow(m_page->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      testsupport::PumpPending();
    }
  }
  // Returns 0 when no custom control shows, 1 to 3 when only that set shows, and -1 once two sets
  // show: set 2 then set 3 visible gives 2, then -1, and -1 stays. It also expects each edit, spin
  // and label to show together.
  int CustomVisibleSet() {
    int nSet = 0;
    for (int c = 0; c < 3; ++c)
      for (int s = 1; s <= 3; ++s) {
        const int i = CPirl2WBFrame::CustomIndex(c, s);
        const bool bShown = Visible(m_page->m_editCustomGain[i].m_hWnd);
        EXPECT_EQ(bShown, Visible(m_page->m_spinCustomGain[i].m_hWnd)) << i;
        EXPECT_EQ(bShown, Visible(m_page->m_lblCustomGain[i].m_hWnd)) << i;
        if (bShown) nSet = (nSet == 0 || nSet == s) ? s : -1;
      }
    return nSet;
  }

  CPageHost m_host;
  std::unique_ptr<CAdvImagePage> m_page;
};

// Subtracts the 27 children the page makes beyond its template, as many as nine custom edits,
// spins and labels together.
TEST_F(AdvImagePages, EachModelHasItsTemplateRangesAndStops) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.pszName);
    Open(m);
    int nChildren = 0;
    for (HWND h = ::GetWindow(m_page->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) ++nChildren;
    EXPECT_EQ(nChildren - 27, m.nControls);
    EXPECT_EQ(Max(IDC_P2_SHARP_SLIDER), m.nImageMax);
    EXPECT_EQ(Max(IDC_P2_CONTRAST_SLIDER), m.nImageMax);
    EXPECT_EQ(Max(IDC_P2_SATUR_SLIDER), m.nImageMax);
    EXPECT_EQ(Max(IDC_P2_EXPO_SLIDER), m.nExposureMax);
    EXPECT_EQ(Max(IDC_P2_COLOR_SLIDER), m.nColorMax);
    EXPECT_EQ(Max(IDC_P2_WB_SLIDER), m.nFirstCustom + 2);
    EXPECT_EQ(Text(IDC_AI_SHARP_STOP1), m.pszSharpTop);
    // The start is the middle: 50 on ra32's 100, 100 on ra32s's 200.
    EXPECT_EQ(Text(IDC_P2_SHARP_EDIT), std::to_wstring(m.nImageMax / 2)) << "the start position";
    // "Normal" is the middle stop of every image slider.
    Scroll(IDC_P2_SHARP_SLIDER, 0);
    Scroll(IDC_P2_EXPO_SLIDER, 0);
    Click(IDC_AI_SHARP_STOP3);
    Click(IDC_P2_EXPO_NORMAL);
    EXPECT_EQ(m_page->SliderPos(IDC_P2_SHARP_SLIDER), m.nImageMax / 2);
    EXPECT_EQ(m_page->SliderPos(IDC_P2_EXPO_SLIDER), m.nExposureMax / 2);
    EXPECT_TRUE(Bold(IDC_AI_SHARP_STOP3));
    // Clicking the exposure stop leaves the focus on its slider.
    EXPECT_EQ(::GetFocus(), Item(IDC_P2_EXPO_SLIDER));
    // The gain edits take three digits between 100 and 999, and so do the custom ones.
    CMyEdit* pRed = m_page->Edit(IDC_P2_GAIN_RED_EDIT);
    EXPECT_EQ(pRed->m_nMaxLength, 3);
    EXPECT_EQ(m_page->m_editCustomGain[8].m_nMinValue, 100);
    EXPECT_EQ(m_page->m_editCustomGain[8].m_nMaxValue, 999);
  }
}

TEST_F(AdvImagePages, PresetStopsShowTheirGainsGreyAndReadOnly) {
  struct Case {
    const Model* pModel;
    int nPos;
    const wchar_t* gains[3];
  };
  // Position 0 leaves the three edits empty; every shown preset has a green gain of 256.
  const Case cases[] = {
      {&kRa32, 0, {L"", L"", L""}},           {&kRa32, 3, {L"332", L"256", L"627"}},
      {&kRa32, 5, {L"484", L"256", L"416"}},  // "Snow" and "Diving" take the sunny gains
      {&kRa32, 6, {L"484", L"256", L"416"}},  {&kRa32S, 2, {L"484", L"256", L"341"}},
      {&kRa32S, 3, {L"332", L"256", L"627"}}, {&kRa32S, 4, {L"370", L"256", L"577"}},
      {&kZXQ1, 0, {L"", L"", L""}},           {&kZXQ1, 3, {L"285", L"256", L"440"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pModel->pszName << " at " << c.nPos);
    Open(*c.pModel);
    SetWhiteBalance(4);
    SetWhiteBalance(c.nPos);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Text(kGainEdits[i]), c.gains[i]);
      EXPECT_TRUE(Visible(Item(kGainEdits[i])));
      EXPECT_TRUE(::GetWindowLongPtrW(Item(kGainEdits[i]), GWL_STYLE) & ES_READONLY);
    }
    // With a preset the spin, captions and range label are disabled, while the edits stay visible
    // but read-only.
    for (int nId : {IDC_P2_GAIN_RED_SPIN, IDC_P2_GAIN_RED_CAPTION, IDC_P2_GAIN_GREEN_CAPTION, IDC_P2_GAIN_BLUE_CAPTION,
                    IDC_P2_GAIN_RANGE})
      EXPECT_FALSE(Enabled(nId)) << nId;
    EXPECT_EQ(CustomVisibleSet(), 0);
    // The custom labels carry the static id 0xFFFF, so no control id finds them.
    EXPECT_EQ(::GetDlgCtrlID(m_page->m_lblCustomGain[4].m_hWnd), 0xFFFF);
    // Preset gains are never a change of the user's.
    EXPECT_EQ(SendTrackChanges(Item(IDC_P2_GAIN_RED_EDIT), TRACK_IS_MODIFIED), 0);
  }
  // The grey of the preset gains.
  Open(kZXQ1);
  // Position 3 on the ZXQ1 is the 285/256/440 preset; a read-only edit asks its parent through
  // WM_CTLCOLORSTATIC, and the grey is read back from the DC.
  SetWhiteBalance(3);
  HDC hdc = ::GetDC(Item(IDC_P2_GAIN_RED_EDIT));
  m_page->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc),
                      reinterpret_cast<LPARAM>(Item(IDC_P2_GAIN_RED_EDIT)));
  EXPECT_EQ(::GetTextColor(hdc), RGB(139, 136, 120));
  ::ReleaseDC(Item(IDC_P2_GAIN_RED_EDIT), hdc);
}

TEST_F(AdvImagePages, CustomStopsShowOnlyTheirOwnSet) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.pszName);
    Open(m);
    for (int nSet = 1; nSet <= 3; ++nSet) {
      // Sets 1 to 3 sit at nFirstCustom, plus 1 and plus 2: on ra32 positions 7, 8 and 9.
      SetWhiteBalance(m.nFirstCustom + nSet - 1);
      EXPECT_EQ(CustomVisibleSet(), nSet);
      for (int nId : kGainEdits) EXPECT_FALSE(Visible(Item(nId)));
      // Unlike with a preset, a custom set enables the caption and the range label.
      EXPECT_TRUE(Enabled(IDC_P2_GAIN_GREEN_CAPTION));
      EXPECT_TRUE(Enabled(IDC_P2_GAIN_RANGE));
    }
    SetWhiteBalance(m.nFirstCustom - 1);
    EXPECT_EQ(CustomVisibleSet(), 0);
    // A stop label click selects its position.
    Click(IDC_AI_WB_STOP1 + 0);
    Click(m.nFirstCustom == 7 ? IDC_AI_WB_STOP9 : IDC_AI_WB_STOP7);
    EXPECT_EQ(m_page->SliderPos(IDC_P2_WB_SLIDER), m.nFirstCustom + 1);
    EXPECT_EQ(CustomVisibleSet(), 2);
  }
}

TEST_F(AdvImagePages, ProfileGainsGoToTheirSetAndColour) {
  Open(kZXQ1);
  // Nine gains in set order: red, green, blue of set 1, then set 2, then set 3; CustomIndex places
  // each.
  const int gains[9] = {101, 102, 103, 201, 202, 203, 301, 302, 303};
  m_page->SetCustomGains(gains);
  const int nRed2 = CPirl2WBFrame::CustomIndex(0, 2);
  EXPECT_EQ(::Text(m_page->m_editCustomGain[nRed2].m_hWnd), L"201") << "the fourth gain is red of set 2";
  EXPECT_EQ(::Text(m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(1, 1)].m_hWnd), L"102");
  EXPECT_EQ(::Text(m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(2, 3)].m_hWnd), L"303");
  int back[9] = {};
  m_page->GetCustomGains(back);
  // Reading back gives the same order, so setting and getting agree on these values.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(back[k], gains[k]) << k;
}

TEST_F(AdvImagePages, ChangedCustomGainShowsAndRestoresTheLoadedOne) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.pszName);
    Open(m);
    SetWhiteBalance(m.nFirstCustom);
    const int gains[9] = {300, 256, 400, 310, 256, 410, 320, 256, 420};
    m_page->SetCustomGains(gains);
    // The loaded gains become the baseline, so no child counts as changed yet.
    RememberAllChildren(m_page->m_hWnd);
    EXPECT_EQ(FindModifiedChild(m_page->m_hWnd), nullptr);
    CMyEdit& red1 = m_page->m_editCustomGain[0];
    CMyStatic& label = m_page->m_lblCustomGain[0];
    red1.SetFocus();
    // Red of set 1 was loaded as 300; after typing 350 and the key release the label beside it
    // shows 300.
    red1.SetWindowText(L"350");
    m_host.m_checks.clear();
    Release(red1.m_hWnd, WM_KEYUP);
    EXPECT_EQ(::Text(label.m_hWnd), L"300");
    ASSERT_FALSE(m_host.m_checks.empty());
    // The release makes the page call the host, whose last recorded value must be 1.
    EXPECT_EQ(m_host.m_checks.back(), 1);
    HDC hdc = ::GetDC(label.m_hWnd);
    m_page->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(label.m_hWnd));
    // The label with the loaded value is drawn in green.
    EXPECT_EQ(::GetTextColor(hdc), RGB(0, 128, 0));
    ::ReleaseDC(label.m_hWnd, hdc);
    // Tips show only while the host's ShowToolTips is on.
    m_host.m_bShowToolTips = TRUE;
    Hover(label.m_hWnd, 2, 3);
    EXPECT_EQ(Tip(), LoadText(IDS_HELP_RESET_RGB).GetString());
    // A button release on the label puts 300 back in the edit and empties the label.
    Release(label.m_hWnd, WM_LBUTTONUP);
    EXPECT_EQ(::Text(red1.m_hWnd), L"300");
    EXPECT_EQ(::Text(label.m_hWnd), L"") << "the same click, the focus still in the edit";

    // A gain of a set that is not shown still counts as a change.
    CMyEdit& blue3 = m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(2, 3)];
    // Set 3 is hidden while set 1 is chosen, yet its edit is still found as the modified child.
    blue3.SetWindowText(L"999");
    EXPECT_FALSE(Visible(blue3.m_hWnd));
    EXPECT_EQ(FindModifiedChild(m_page->m_hWnd), blue3.m_hWnd);
  }
}

TEST_F(AdvImagePages, CustomControlsFollowTheirPlaceholderInTabOrder) {
  Open(kRa32S);
  // In z order each preset edit is followed by that colour's custom edits of set 3, then 2, then
  // 1.
  for (int c = 0; c < 3; ++c) {
    HWND h = Item(kGainEdits[c]);
    for (int nSet = 3; nSet >= 1; --nSet) {
      h = ::GetWindow(h, GW_HWNDNEXT);
      EXPECT_EQ(h, m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(c, nSet)].m_hWnd) << c << "/" << nSet;
    }
  }
  // Position 6 on the ra32s is its second custom set, 5 + 1.
  SetWhiteBalance(6);
  const HWND hRed2 = m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(0, 2)].m_hWnd;
  EXPECT_EQ(::GetNextDlgTabItem(m_page->m_hWnd, hRed2, FALSE),
            m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(1, 2)].m_hWnd)
      << "the hidden sets are skipped";
}

TEST_F(AdvImagePages, StopLabelsValueLabelsAndEditsStayInStep) {
  Open(kZXQ1);
  const int sharp[] = {IDC_AI_SHARP_STOP1, IDC_AI_SHARP_STOP2, IDC_AI_SHARP_STOP3, IDC_AI_SHARP_STOP4,
                       IDC_AI_SHARP_STOP5};
  // 75 on the ZXQ1's 0 to 100 slider bolds the fourth of five stops, Hard.
  Scroll(IDC_P2_SHARP_SLIDER, 75);
  for (int nId : sharp) EXPECT_EQ(Bold(nId), nId == IDC_AI_SHARP_STOP4) << nId;
  EXPECT_EQ(Text(IDC_AI_SHARP_STOP4), L"Hard");
  // 50 becomes the remembered value; at 60 no stop is bold, the edit shows 60 and the value label
  // the remembered 50.
  Scroll(IDC_P2_SHARP_SLIDER, 50);
  RememberAllChildren(m_page->m_hWnd);
  Scroll(IDC_P2_SHARP_SLIDER, 60);
  Paint();
  for (int nId : sharp) EXPECT_FALSE(Bold(nId)) << nId;
  EXPECT_EQ(Text(IDC_P2_SHARP_EDIT), L"60");
  EXPECT_EQ(Text(IDC_P2_SHARP_VALUE), L"50");
  Hover(Item(IDC_P2_SHARP_VALUE), 2, 3);
  EXPECT_EQ(Tip(), LoadText(IDS_HELP_RESET_VALUE).GetString());
  // Clicking the value label returns the slider to 50 and empties the label.
  Click(IDC_P2_SHARP_VALUE);
  Paint();
  EXPECT_EQ(m_page->SliderPos(IDC_P2_SHARP_SLIDER), 50);
  EXPECT_EQ(Text(IDC_P2_SHARP_VALUE), L"");
  Click(IDC_P2_SHARP_VALUE);  // empty: nothing
  EXPECT_EQ(m_page->SliderPos(IDC_P2_SHARP_SLIDER), 50);

  Open(kRa32S);
  // On the ra32s exposure, 0 to 32, position 24 bolds Light; typing 30 in the edit moves the
  // slider and leaves Light and Lighter unbolded.
  Scroll(IDC_P2_EXPO_SLIDER, 24);
  EXPECT_TRUE(Bold(IDC_P2_EXPO_LIGHT));
  ::SetWindowTextW(Item(IDC_P2_EXPO_EDIT), L"30");
  EXPECT_EQ(m_page->SliderPos(IDC_P2_EXPO_SLIDER), 30);
  EXPECT_FALSE(Bold(IDC_P2_EXPO_LIGHT));
  EXPECT_FALSE(Bold(IDC_P2_EXPO_LIGHTER));
  // The colour slider bolds its own stop.
  Scroll(IDC_P2_COLOR_SLIDER, 8);
  // Position 8 is the ninth stop, the top of the ra32s's colour slider.
  EXPECT_TRUE(Bold(IDC_AI_COLOR_STOP9));
  EXPECT_EQ(Text(IDC_AI_COLOR_STOP9), L"Color Pencil");
}

TEST_F(AdvImagePages, RangeLabelsStandLowerAlsoAfterAResize) {
  const int ranges[] = {IDC_P2_SHARP_RANGE, IDC_P2_EXPO_RANGE, IDC_P2_CONTRAST_RANGE, IDC_P2_SATUR_RANGE};
  // How far below the template's row (y 122) each range label stands.
  auto offsets = [&] {
    // The template row in dialog units, mapped to pixels with the page's own font so all offsets
    // compare in pixels.
    RECT rcTemplate = {0, 122, 41, 130};
    ::MapDialogRect(m_page->m_hWnd, &rcTemplate);
    std::vector<LONG> result;
    for (int nRange : ranges) {
      RECT rc = Screen(Item(nRange));
      m_page->ScreenToClient(&rc);
      result.push_back(rc.top - rcTemplate.top);
    }
    return result;
  };
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.pszName);
    Open(m);
    // Each range label stands 4 pixels below the row, both at first and after growing the page by
    // half and shrinking it back.
    EXPECT_EQ(offsets(), std::vector<LONG>(4, 4));
    RECT rcPage;
    m_page->GetClientRect(&rcPage);
    ::SetWindowPos(m_page->m_hWnd, nullptr, 0, 0, rcPage.right * 3 / 2, rcPage.bottom * 3 / 2,
                   SWP_NOMOVE | SWP_NOZORDER);
    ::SetWindowPos(m_page->m_hWnd, nullptr, 0, 0, rcPage.right, rcPage.bottom, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(offsets(), std::vector<LONG>(4, 4));
  }
}

TEST_F(AdvImagePages, HoverHelpPerModel) {
  struct Case {
    const Model* pModel;
    int nId;
    UINT nText;  // 0: no tip
  };
  // A zero nText means no tip is expected, as for the lock caption on the ra32.
  const Case cases[] = {
      {&kRa32, IDC_AI_WB_STOP3, IDS_AI_HELP_WB_CLOUDY},
      {&kRa32, IDC_AI_WB_STOP6, IDS_AI_HELP_WB_SNOW},
      {&kRa32, IDC_AI_WB_STOP7, IDS_AI_HELP_WB_DIVING},
      {&kRa32, IDC_AI_WB_STOP8, 0},
      {&kRa32, IDC_P2_METERING_CAPTION, IDS_HELP_METERING},
      {&kRa32, IDC_P2_LOCK_CAPTION, 0},
      {&kRa32S, IDC_AI_WB_STOP2, IDS_AI_HELP_WB_SUNNY},
      {&kRa32S, IDC_AI_WB_STOP6, 0},
      {&kRa32S, IDC_P2_LOCK_WB, IDS_AI_HELP_LOCK_WB},
      {&kZXQ1, IDC_AI_WB_STOP4, IDS_ZXQ1_HELP_WB_TUNGSTEN},
      {&kZXQ1, IDC_P2_LOCK_CAPTION, IDS_HELP_LOCK_MODE},
      {&kZXQ1, IDC_P2_LOCK_EXPOSURE, IDS_ZXQ1_HELP_LOCK_EXPOSURE},
      {&kZXQ1, IDC_P2_METERING_CAPTION, IDS_P2_HELP_METERING},
      {&kZXQ1, IDC_AI_WB_STOP1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pModel->pszName << " " << c.nId);
    Open(*c.pModel);
    // 22 pixels in from the left edge and 4 down.
    Hover(Item(c.nId), 22);
    EXPECT_EQ(Tip(), c.nText ? LoadText(c.nText).GetString() : L"");
    // Every expected string, and IDS_HELP_RESET_VALUE for the no-tip cases, must load non-empty,
    // so an expected empty tip can't come from a missing string.
    EXPECT_FALSE(LoadText(c.nText ? c.nText : IDS_HELP_RESET_VALUE).IsEmpty());
  }
  // A metering choice matches anywhere on it, with no tip; ShowToolTips off shows none.
  Open(kZXQ1);
  Hover(Item(IDC_P2_METERING_CAPTION));
  // The caption has a tip, but the far right of the bottom metering choice shows none.
  ASSERT_FALSE(Tip().empty());
  RECT rc = Screen(Item(IDC_P2_METERING_BOTTOM));
  Hover(Item(IDC_P2_METERING_BOTTOM), rc.right - rc.left - 2, 3);
  EXPECT_TRUE(Tip().empty());
  // With ShowToolTips off, a hover on a stop label shows nothing.
  m_host.m_bShowToolTips = FALSE;
  Hover(Item(IDC_AI_WB_STOP2));
  EXPECT_TRUE(Tip().empty());
}

TEST_F(AdvImagePages, LongExposureTipCarriesTheFirmwareNoteBelow8) {
  CString strNote = LoadText(IDS_HELP_NEEDS_FIRMWARE_VERSION);
  // The $ in the note stands for the version text.
  strNote.Replace(L"$", L"v0.08");
  // Firmware 7 and 0 get the note and 8 the long-exposure help, so the note shows below 8.
  const std::pair<LONGLONG, CString> cases[] = {{7, strNote}, {8, LoadText(IDS_ZXQ1_HELP_LONG_EXPOSURE)}, {0, strNote}};
  Open(kZXQ1);
  for (const auto& [nFirmware, strTip] : cases) {
    m_host.m_nFirmware = nFirmware;
    ::EnableWindow(Item(IDC_ZXQ1_LONG_EXPOSURE), nFirmware >= 8);  // as the engine leaves it
    // The tip is hidden between cases so each hover shows a fresh one.
    m_page->HideTip();
    Hover(Item(IDC_ZXQ1_LONG_EXPOSURE), 20, 4);
    EXPECT_EQ(Tip(), strTip.GetString()) << nFirmware;
  }
  // After the replace, the note must read v0.08 or higher.
  EXPECT_NE(strNote.Find(L"v0.08 or higher"), -1);
}

TEST_F(AdvImagePages, Pictures) {
  for (const Model& m : kModels) {
    // The narrow name is widened one char at a time, which fits ASCII model names.
    const std::wstring strName = L"advimg_" + std::wstring(m.pszName, m.pszName + strlen(m.pszName));
    Open(m);
    // Each model is saved twice: at position 2, and at its second custom set with one gain
    // changed.
    SetWhiteBalance(2);
    Paint();
    testsupport::SaveWindowPng(m_page->m_hWnd, strName + L"_cloudy");
    SetWhiteBalance(m.nFirstCustom + 1);
    const int gains[9] = {300, 256, 400, 310, 256, 410, 320, 256, 420};
    m_page->SetCustomGains(gains);
    RememberAllChildren(m_page->m_hWnd);
    m_page->m_editCustomGain[CPirl2WBFrame::CustomIndex(0, 2)].SetWindowText(L"350");
    // Shows the loaded gains beside the changed 350, so the picture holds both.
    m_page->ShowOriginalWBValues();
    // A quarter of the range plus 3: 28 on a 100 slider, 53 on the ra32s's 200.
    Scroll(IDC_P2_SHARP_SLIDER, m.nImageMax / 4 + 3);
    Paint();
    testsupport::SaveWindowPng(m_page->m_hWnd, strName + L"_custom2");
  }
}

}  // namespace
