// The #32 pages on their own: the bit-rate row of the video page (1 to 20 on slider
// positions 0 to 19), the "Max." clip length, the captions on a small font, and the hover
// help of the basic page.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "pages_ids.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"
#include "tests/pages/HoverTips.h"
#include "tests/pages/PageHost.h"
#include "pages/ra32/CDlgRa32Frame1.h"
#include "pages/ra32/CDlgRa32FramePhoto.h"
#include "pages/ra32/CDlgRa32FrameVid1.h"

namespace {

// The zeroed buffer makes a failed read come back as an empty string; longer texts are cut at 255
// characters.
std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}

// testsupport::PumpPending runs before returning, so the checks come after it.
void SetText(CWnd& page, int nId, const wchar_t* psz) {
  ::SetDlgItemTextW(page.m_hWnd, nId, psz);
  testsupport::PumpPending();
}

int Pos(CWnd& page, int nSlider) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, nSlider, TBM_GETPOS, 0, 0));
}

// The local CString is passed by address; it outlives the synchronous send.
void SetSaved(CWnd& page, int nId, const wchar_t* psz) {
  CString s = psz;
  ::SendDlgItemMessageW(page.m_hWnd, nId, WM_TRACK_CHANGES, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s));
}

// The slider runs from 0 to 19 for values 1 to 20, so value = position + 1.
TEST(Ra32VideoPage, BitRateRow) {
  CPageHost host;
  CDlgRa32FrameVid1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32_VID1));
  HWND hSlider = ::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_SLIDER);
  EXPECT_EQ(::SendMessageW(hSlider, TBM_GETRANGEMIN, 0, 0), 0);
  EXPECT_EQ(::SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0), 19);
  EXPECT_EQ(Text(page, IDC_R32_CLIP_MAX), L"Max.");
  EXPECT_EQ(Pos(page, IDC_R32_QUALITY_SLIDER), 1) << "the row starts at 2";

  // The right end shows 20; typing 7 moves the slider to 6.
  ::SendMessageW(hSlider, TBM_SETPOS, TRUE, 19);
  // Setting the position alone does not update the edit, so the thumb-track scroll is sent as the
  // slider would send it.
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 19), reinterpret_cast<LPARAM>(hSlider));
  EXPECT_EQ(Text(page, IDC_R32_QUALITY_EDIT), L"20");
  // The typed 7 gives position 7 - 1 = 6.
  SetText(page, IDC_R32_QUALITY_EDIT, L"7");
  EXPECT_EQ(Pos(page, IDC_R32_QUALITY_SLIDER), 6);

  // Leaving an emptied edit: the value last loaded, else the slider position plus 1.
  struct Case {
    const wchar_t *saved, *replaced;
    int slider, sliderAfter;
  };
  // Saved "15" is restored and moves the slider to 14. With nothing saved, slider 4 gives "5".
  // Saved "30" is beyond 20, so it also gives "5", and the slider stays at 4.
  const Case kCases[] = {{L"15", L"15", 4, 14}, {L"", L"5", 4, 4}, {L"30", L"5", 4, 4}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.saved);
    ::SendMessageW(hSlider, TBM_SETPOS, TRUE, c.slider);
    SetSaved(page, IDC_R32_QUALITY_EDIT, c.saved);
    // The flag is 1 only while the edit is emptied; the kill-focus message is then sent by hand.
    page.m_quality.m_bIgnoreVidQuality = 1;
    SetText(page, IDC_R32_QUALITY_EDIT, L"");
    page.m_quality.m_bIgnoreVidQuality = 0;
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_R32_QUALITY_EDIT, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_EDIT)));
    EXPECT_EQ(Text(page, IDC_R32_QUALITY_EDIT), c.replaced);
    EXPECT_EQ(Pos(page, IDC_R32_QUALITY_SLIDER), c.sliderAfter);
  }

  // " Default" disables slider and edit and makes the edit read-only; clearing it undoes that.
  HWND hEdit = ::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_EDIT);
  ClickControl(::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_DEFAULT));
  EXPECT_FALSE(::IsWindowEnabled(hSlider));
  EXPECT_FALSE(::IsWindowEnabled(hEdit));
  EXPECT_TRUE(::GetWindowLongW(hEdit, GWL_STYLE) & ES_READONLY);
  // The log must not be empty before back() is read.
  ASSERT_FALSE(host.m_log.empty());
  EXPECT_EQ(host.m_log.back(), CString(L"CDlgRa32FrameVid1::EnableDisable() #1"));
  ClickControl(::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_DEFAULT));
  EXPECT_TRUE(::IsWindowEnabled(hSlider));
  EXPECT_FALSE(::GetWindowLongW(hEdit, GWL_STYLE) & ES_READONLY);
  EXPECT_EQ(host.m_log.back(), CString(L"CDlgRa32FrameVid1::EnableDisable() #2"));
  testsupport::SaveWindowPng(page.m_hWnd, L"ra32_video_page");
}

// The control's top edge in the page's client coordinates.
int Top(CWnd& page, int nId) {
  RECT rc;
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
  page.ScreenToClient(&rc);
  return rc.top;
}

HFONT FontOf(CWnd& page, int nId) {
  return reinterpret_cast<HFONT>(::SendDlgItemMessageW(page.m_hWnd, nId, WM_GETFONT, 0, 0));
}

// A base font smaller than the one the page was made with lifts the captions by 2 pixels,
// but the TV-out caption and its note keep their place; both are drawn in the model colour.
TEST(Ra32BasicPage, SmallFontLiftsTheCaptionsButTheTvRow) {
  CPageHost host;
  CDlgRa32Frame1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32_FRAME1));
  const int kLifted[] = {IDC_R32_SYNC_CAPTION, IDC_R32_LED_CAPTION, IDC_R32_MOTION_CAPTION, IDC_R32_AUTOREC_CAPTION};
  const int kKept[] = {IDC_R32_TVOUT_CAPTION, IDC_R32_TVOUT_NOTE};
  std::vector<int> before;
  for (int nId : kLifted) before.push_back(Top(page, nId));
  for (int nId : kKept) before.push_back(Top(page, nId));
  // -40 is the smaller base font; the check below expects the four captions 2 pixels higher.
  page.m_lfPage.lfHeight = -40;
  page.SetFonts();
  size_t i = 0;
  for (int nId : kLifted) EXPECT_EQ(Top(page, nId), before[i++] - 2) << nId;
  for (int nId : kKept) EXPECT_EQ(Top(page, nId), before[i++]) << nId;
  EXPECT_EQ(FontOf(page, IDC_R32_TVOUT_CAPTION), static_cast<HFONT>(host.m_fonts.pTitle->GetSafeHandle()));
  EXPECT_EQ(FontOf(page, IDC_R32_TVOUT_NOTE), static_cast<HFONT>(host.m_fonts.pSmall->GetSafeHandle()));

  HDC hDC = ::GetDC(page.m_hWnd);
  // Each control starts from RGB(1, 1, 1) so a match shows that the page set the model colour.
  for (int nId : {IDC_R32_SYNC_CAPTION, IDC_R32_TVOUT_CAPTION, IDC_R32_TVOUT_NOTE}) {
    ::SetTextColor(hDC, RGB(1, 1, 1));
    page.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, nId)));
    EXPECT_EQ(::GetTextColor(hDC), host.m_crModel) << nId;
  }
  ::ReleaseDC(page.m_hWnd, hDC);
}

// On the small font the bit-rate edit shows the slider's value again; on the page's own
// font it is left as it is.
TEST(Ra32VideoPage, SmallFontShowsTheSliderValue) {
  CPageHost host;
  CDlgRa32FrameVid1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32_VID1));
  ::SendDlgItemMessageW(page.m_hWnd, IDC_R32_QUALITY_SLIDER, TBM_SETPOS, TRUE, 9);
  page.m_quality.m_bIgnoreVidQuality = 1;
  SetText(page, IDC_R32_QUALITY_EDIT, L"");
  page.m_quality.m_bIgnoreVidQuality = 0;
  page.SetFonts();
  EXPECT_EQ(Text(page, IDC_R32_QUALITY_EDIT), L"");
  page.m_lfPage.lfHeight = -40;
  page.SetFonts();
  EXPECT_EQ(Text(page, IDC_R32_QUALITY_EDIT), L"10");
  const int nLifted = Top(page, IDC_R32_QUALITY_CAPTION);
  // The host's normal font is copied back into m_lfPage, which puts the captions back 2 pixels
  // lower.
  host.m_fonts.pNormal->GetLogFont(&page.m_lfPage);
  page.SetFonts();
  EXPECT_EQ(Top(page, IDC_R32_QUALITY_CAPTION), nLifted + 2) << "the captions go back on the page's own font";
}

using Ra32Tips = HoverTips;

TEST_F(Ra32Tips, BasicPageCaptionsAndAutoRecordChoicesOnTheirText) {
  CPageHost host;
  CDlgRa32Frame1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32_FRAME1));
  // Per the test's own messages, offset 4 lands on the radio circle and 24 on the choice's text.
  HoverAt(page, IDC_R32_AUTOREC_DISABLE, 4);
  EXPECT_EQ(Tip(page), CString()) << "the circle has no tip";
  HoverAt(page, IDC_R32_AUTOREC_DISABLE, 24);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_AUTOREC_DISABLE));
  HoverAt(page, IDC_R32_AUTOREC_ENABLE, 24);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_AUTOREC_ENABLE));
  HoverAt(page, IDC_R32_LENS_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_R32_HELP_LENS) + Load(IDS_HELP_LENS_MORE));
  HoverAt(page, IDC_R32_AUTOREC_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_R32_HELP_AUTOREC));
  testsupport::SaveWindowPng(page.m_hWnd, L"ra32_basic_tip", {page.m_wndTip.m_hWnd});
  // With tips switched off, even a caption that has help shows none.
  host.m_bShowToolTips = FALSE;
  HoverAt(page, IDC_R32_SYNC_CAPTION, 4);
  EXPECT_EQ(Tip(page), CString());
}

TEST_F(Ra32Tips, PhotoAndVideoHelp) {
  CPageHost host;
  CDlgRa32FramePhoto photo;
  ASSERT_TRUE(host.Host(photo, IDD_RA32_PHOTO));
  HoverAt(photo, IDC_R32_PSTAMP_CAPTION, 4);
  EXPECT_EQ(Tip(photo), Load(IDS_HELP_PHOTO_STAMP));
  HoverAt(photo, IDC_R32_PSIZE_CAPTION, 4);
  EXPECT_EQ(Tip(photo), Load(IDS_O2_HELP_PHOTO_SIZE));
  testsupport::SaveWindowPng(photo.m_hWnd, L"ra32_photo_page");
  // The same host then carries a second page, the video page.
  CDlgRa32FrameVid1 video;
  ASSERT_TRUE(host.Host(video, IDD_RA32_VID1));
  HoverAt(video, IDC_R32_QUALITY_CAPTION, 4);
  EXPECT_EQ(Tip(video), Load(IDS_O2_HELP_DATA_RATE) + Load(IDS_R32_HELP_QUALITY));
}

}  // namespace
