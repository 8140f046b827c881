// The #32S pages on their own: the bit-rate range that widens above firmware 1.10.16, the
// emptied edit's replacement with its fallbacks, and the hover help of the three pages,
// the bit-rate note following the range.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "pages_ids.h"
#include "support/Gallery.h"
#include "support/TestSupport.h"
#include "tests/pages/HoverTips.h"
#include "tests/pages/PageHost.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"

namespace {

std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}

int Pos(CWnd& page) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, IDC_R32_QUALITY_SLIDER, TBM_GETPOS, 0, 0));
}

int RangeMax(CWnd& page) {
  return static_cast<int>(::SendDlgItemMessageW(page.m_hWnd, IDC_R32_QUALITY_SLIDER, TBM_GETRANGEMAX, 0, 0));
}

// The edit emptied behind the page's back, then left.
void EmptyAndLeave(CDlgRa32SFrameVid1& page, const wchar_t* pszSaved) {
  CString s = pszSaved;
  HWND hEdit = ::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_EDIT);
  ::SendMessageW(hEdit, WM_TRACK_CHANGES, TRACK_SET_SAVED_TEXT, reinterpret_cast<LPARAM>(&s));
  page.m_quality.m_bIgnoreVidQuality = 1;
  ::SetWindowTextW(hEdit, L"");
  page.m_quality.m_bIgnoreVidQuality = 0;
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_R32_QUALITY_EDIT, EN_KILLFOCUS), reinterpret_cast<LPARAM>(hEdit));
}

TEST(Ra32SVideoPage, BitRateRangeByFirmware) {
  struct Case {
    LONGLONG nFirmware;
    int nSliderMax, nEditMax;
  };
  const Case kCases[] = {{1010017, 31, 32}, {1010016, 23, 24}, {0, 23, 24}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nFirmware);
    CPageHost host;
    host.m_nFirmware = c.nFirmware;
    CDlgRa32SFrameVid1 page;
    ASSERT_TRUE(host.Host(page, IDD_RA32S_VID1));
    EXPECT_EQ(RangeMax(page), c.nSliderMax);
    EXPECT_EQ(page.m_quality.m_edit.m_nMaxValue, c.nEditMax);
    EXPECT_EQ(Text(page, IDC_R32_CLIP_MAX), L"Max.");

    // A second fill with the same firmware leaves the slider where it stands.
    ::SendDlgItemMessageW(page.m_hWnd, IDC_R32_QUALITY_SLIDER, TBM_SETPOS, TRUE, 7);
    page.SetQualityRange();
    EXPECT_EQ(Pos(page), 7);
  }
}

TEST(Ra32SVideoPage, AnotherRangeResetsTheSliderToItsSecondStop) {
  CPageHost host;
  host.m_nFirmware = 1010015;
  CDlgRa32SFrameVid1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32S_VID1));
  ::SendDlgItemMessageW(page.m_hWnd, IDC_R32_QUALITY_SLIDER, TBM_SETPOS, TRUE, 20);
  host.m_nFirmware = 1010017;
  page.SetQualityRange();
  EXPECT_EQ(RangeMax(page), 31);
  EXPECT_EQ(Pos(page), 1);
}

TEST(Ra32SVideoPage, EmptiedEditGetsTheSavedTextTheSliderOrTheFallback) {
  struct Case {
    LONGLONG nFirmware;
    const wchar_t* saved;
    int slider;
    const wchar_t* replaced;
  };
  const Case kCases[] = {
      {1010017, L"30", 4, L"30"},  // saved and within 1 to 32
      {1010016, L"30", 4, L"5"},   // saved, but above 24: the slider
      {1010016, L"", 9, L"10"},    // nothing saved: the slider plus 1
      {1010017, L"", 40, L"16"},   // the slider beyond the range: the wide fallback
      {1010016, L"", 40, L"10"},   // the narrow fallback
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.nFirmware << " '" << c.saved << "' " << c.slider);
    CPageHost host;
    host.m_nFirmware = c.nFirmware;
    CDlgRa32SFrameVid1 page;
    ASSERT_TRUE(host.Host(page, IDD_RA32S_VID1));
    HWND hSlider = ::GetDlgItem(page.m_hWnd, IDC_R32_QUALITY_SLIDER);
    // The slider may stand beyond the edit's range only when its own range is wider.
    if (c.slider > RangeMax(page)) ::SendMessageW(hSlider, TBM_SETRANGEMAX, FALSE, 60);
    ::SendMessageW(hSlider, TBM_SETPOS, TRUE, c.slider);
    EmptyAndLeave(page, c.saved);
    EXPECT_EQ(Text(page, IDC_R32_QUALITY_EDIT), c.replaced);
    EXPECT_EQ(Pos(page), _wtoi(c.replaced) - 1);
  }
}

using Ra32STips = HoverTips;

TEST_F(Ra32STips, BasicPage) {
  CPageHost host;
  CDlgRa32SFrame1 page;
  ASSERT_TRUE(host.Host(page, IDD_RA32S_FRAME1));
  HoverAt(page, IDC_R32S_BUTTON_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_BUTTON_ON) + Load(IDS_HELP_BUTTON_DELAY));
  HoverAt(page, IDC_R32S_ROTATE_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_ROTATE_IMAGE));
  HoverAt(page, IDC_R32S_AUTOREC_ENABLE, 4);
  EXPECT_EQ(Tip(page), CString()) << "the circle has no tip";
  HoverAt(page, IDC_R32S_AUTOREC_ENABLE, 24);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_AUTOREC_ENABLE));
  testsupport::SaveWindowPng(page.m_hWnd, L"ra32s_basic_tip", {page.m_wndTip.m_hWnd});
  ::ShowWindow(::GetDlgItem(page.m_hWnd, IDC_R32S_POWERON_CAPTION), SW_HIDE);
  HoverAt(page, IDC_R32S_POWERON_CAPTION, 4);
  EXPECT_EQ(Tip(page), CString()) << "a hidden caption has no tip";
}

TEST_F(Ra32STips, PhotoPage) {
  CPageHost host;
  CDlgRa32SFramePhoto page;
  ASSERT_TRUE(host.Host(page, IDD_RA32S_PHOTO));
  HoverAt(page, IDC_R32S_PSTAMP_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_HELP_PHOTO_STAMP));
  HoverAt(page, IDC_R32S_PSIZE_CAPTION, 4);
  EXPECT_EQ(Tip(page), Load(IDS_O2_HELP_PHOTO_SIZE));
}

// The note names the range the edit takes: 1 to 32 only above 1.10.16.
TEST_F(Ra32STips, BitRateNoteFollowsTheRange) {
  struct Case {
    LONGLONG nFirmware;
    UINT nNote;
  };
  for (const Case& c : {Case{1010017, IDS_HELP_BITRATE_RANGE}, Case{1010016, IDS_R32S_HELP_BITRATE_24},
                        Case{0, IDS_R32S_HELP_BITRATE_24}}) {
    SCOPED_TRACE(c.nFirmware);
    CPageHost host;
    host.m_nFirmware = c.nFirmware;
    CDlgRa32SFrameVid1 page;
    ASSERT_TRUE(host.Host(page, IDD_RA32S_VID1));
    HoverAt(page, IDC_R32S_QUALITY_CAPTION, 4);
    EXPECT_EQ(Tip(page), Load(IDS_O2_HELP_DATA_RATE) + Load(c.nNote));
    HoverAt(page, IDC_R32S_FILETYPE_CAPTION, 4);
    EXPECT_EQ(Tip(page), Load(IDS_HELP_FILE_TYPE));
  }
}

}  // namespace
