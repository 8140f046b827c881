// The ZXQ1 pages on real windows: the rotation help, the video page's own resolutions and
// frame rates on ids that mean other rates on the Orvian 1S, its firmware note for wide
// dynamic range and its audio and file-type help, and the two-group photo page.
#include <gtest/gtest.h>
#include <windows.h>

#include "res/pages_ids.h"
#include "tests/pages/HoverPageTest.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "pages/frames/PageTools.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"

namespace {

using pages::LoadText;

// The fixture adds nothing; each test hosts its page through m_host and uses the inherited hover
// and text helpers.
class ZXQ1Pages : public HoverPageTest {};

TEST_F(ZXQ1Pages, RotationHelpIsTheShortTextOnThisCamerasFirmware) {
  CDlgZXQ1Frame1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ZXQ1_FRAME1));
  // The rotation help must be the same short text at firmware 7 and at 20; streaming f names the
  // value that failed.
  for (INT64 f : {7, 20}) {
    m_host.m_nFirmware = f;
    Hover(page, IDC_P2_ROTATE_CAPTION);
    EXPECT_EQ(Tip(page), LoadText(IDS_O1S_HELP_ROTATE)) << f;
  }
  // The date caption has its own help, whatever firmware value was set last.
  Hover(page, IDC_P2_DATE_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_DATE_FORMAT));
  testsupport::SaveWindowPng(page.m_hWnd, L"zxq1_page_basic");

  // A second page hosted by the same m_host within the same test.
  CDlgZXQ1Frame2 misc;
  ASSERT_TRUE(m_host.Host(misc, IDD_ZXQ1_FRAME2));
  Hover(misc, IDC_P2_MOTION_CAPTION);
  EXPECT_EQ(Tip(misc), LoadText(IDS_HELP_MOTION_DETECT));
  testsupport::SaveWindowPng(misc.m_hWnd, L"zxq1_page_misc");
}

TEST_F(ZXQ1Pages, VideoPageHasTwoResolutionsAndFiveRatesAscending) {
  CDlgZXQ1Vid1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ZXQ1_VIDEO));
  // Each label is checked on the ZXQ1-specific id rather than on the shared P2 id, because these
  // pages carry their own resolution and rate controls.
  const std::pair<int, const wchar_t*> labels[] = {
      {IDC_ZXQ1_FPS_25, L"25 fps"},          {IDC_ZXQ1_FPS_30, L"30 fps"},   {IDC_ZXQ1_FPS_50, L"50 fps"},
      {IDC_ZXQ1_FPS_60, L"60 fps"},          {IDC_ZXQ1_FPS_100, L"100 fps"}, {IDC_ZXQ1_RES_1080, L"1920x1080 (1080p)"},
      {IDC_ZXQ1_RES_720, L"1280x720 (720p)"}};
  for (const auto& l : labels) EXPECT_EQ(Text(page, l.first), l.second) << l.first;
  // GetDlgItem returns null for an id the dialog lacks, so these shared ids must not exist on this
  // page.
  EXPECT_EQ(::GetDlgItem(page.m_hWnd, IDC_P2_RES_720), nullptr) << "no third resolution";
  EXPECT_EQ(::GetDlgItem(page.m_hWnd, IDC_P2_FPS_25), nullptr) << "no sixth rate";
  // Ascending order is checked through screen positions: the 25 fps control must sit left of the
  // 60 fps one.
  RECT rc25, rc60;
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, IDC_ZXQ1_FPS_25), &rc25);
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, IDC_ZXQ1_FPS_60), &rc60);
  EXPECT_LT(rc25.left, rc60.left);
}

TEST_F(ZXQ1Pages, VideoHelpNamesFirmware0_20AndTheUnderWaterAdvice) {
  CDlgZXQ1Vid1 page;
  ASSERT_TRUE(m_host.Host(page, IDD_ZXQ1_VIDEO));
  // At 19 the WDR caption shows the firmware note naming v0.20; at 20 it shows the plain WDR help.
  m_host.m_nFirmware = 19;
  Hover(page, IDC_O1S_WDR_CAPTION);
  EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v0.20"));
  m_host.m_nFirmware = 20;
  Hover(page, IDC_O1S_WDR_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_WDR));
  Hover(page, IDC_P2_AUDIO_CAPTION);
  // The audio help is the shared text followed by the under-water text; the Find check guards
  // against that appended string losing its subject.
  EXPECT_EQ(Tip(page), LoadText(IDS_O2_HELP_AUDIO) + LoadText(IDS_ZXQ1_HELP_UNDER_WATER));
  EXPECT_NE(Tip(page).Find(L"under water"), -1);
  Hover(page, IDC_P2_FILETYPE_CAPTION);
  // Compared to literal text, not a resource, so any change to the file-type wording shows up
  // here.
  EXPECT_EQ(Tip(page), L"Sets the video file format, where MOV is the default.");
  // A disabled clip-length control still gets a tip, here the firmware note naming v1.06.
  page.EnableIds({IDC_O1S_CLIP_15M}, FALSE);
  Hover(page, IDC_O1S_CLIP_15M, 20);
  EXPECT_EQ(Tip(page), Note(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.06"));
  testsupport::SaveWindowPng(page.m_hWnd, L"zxq1_page_video");
}

TEST_F(ZXQ1Pages, PhotoPageHasTwoGroupsAndHelpOnlyOnTheirCaptions) {
  CDlgZXQ1Photo page;
  ASSERT_TRUE(m_host.Host(page, IDD_ZXQ1_PHOTO));
  EXPECT_EQ(::GetDlgItem(page.m_hWnd, IDC_O1S_PHOTO_TL_CAPTION), nullptr) << "no time-lapse group";
  EXPECT_EQ(Text(page, IDC_ZXQ1_PHOTOSIZE_1080), L"1920x1080 (1080p)");
  Hover(page, IDC_P2_PHOTOSTAMP_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_HELP_PHOTO_STAMP));
  Hover(page, IDC_P2_PHOTOSIZE_CAPTION);
  EXPECT_EQ(Tip(page), LoadText(IDS_O2_HELP_PHOTO_SIZE));
  // An option inside a group, unlike the group's caption, gets no help; the tip reads back as the
  // text (none).
  Hover(page, IDC_ZXQ1_PHOTOSIZE_720, 20);
  EXPECT_EQ(Tip(page), L"(none)");
  testsupport::SaveWindowPng(page.m_hWnd, L"zxq1_page_photo");
}

}  // namespace
