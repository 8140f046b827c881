// The early-firmware Orvian pages in real windows: hover help with its firmware notes, the
// hit areas, the controls the templates hide, the mode lines' colour and a picture each.
#include <gtest/gtest.h>

#include <string>

#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "controls/KavrinMessages.h"
#include "pages/orvian/CDlgFrame1.h"
#include "pages/orvian/CDlgFrame2.h"
#include "pages/orvian/CDlgFrame3.h"

namespace {

// Reads a string resource from the test executable's own module into a zeroed 2048-character
// buffer. An id with no string therefore gives an empty wstring, and a longer text is cut to fit.
std::wstring Load(UINT nId) {
  wchar_t sz[2048] = {};
  ::LoadStringW(::GetModuleHandleW(nullptr), nId, sz, 2048);
  return sz;
}

// Expected suffixes appended to help texts. A hover must match them character for character,
// including the leading line break and the U+25CF bullet.
const std::wstring kNote048 = L"\n\u25CF Requires firmware v0.48 or greater";
const std::wstring kNote050 = L"\n\u25CF Requires firmware v0.50 or greater";

class OrvianFW1Pages : public ::testing::Test {
 protected:
  // All three pages share one host, so a firmware, colour or tip setting changed on m_host reaches
  // every page. ASSERT_TRUE ends SetUp at the first page that fails to create.
  void SetUp() override {
    ASSERT_TRUE(m_host.Host(m_basic, IDD_ORVIAN_FW1_BASIC));
    ASSERT_TRUE(m_host.Host(m_recording, IDD_ORVIAN_FW1_RECORDING));
    ASSERT_TRUE(m_host.Host(m_video, IDD_ORVIAN_FW1_VIDEO));
    for (CSettingsPage* p : Pages()) p->m_wndTip.m_pClampWnd = nullptr;
  }
  // Puts the real cursor back in the screen corner so the position left by a hover does not carry
  // into the next test.
  void TearDown() override { ::SetCursorPos(0, 0); }
  std::vector<CSettingsPage*> Pages() { return {&m_basic, &m_recording, &m_video}; }

  // The tip that shows with the cursor nX pixels right of the control's left edge (-1: its
  // centre), on the page shown alone; empty when none shows.
  std::wstring Hover(CSettingsPage& page, int nId, int nX = 6) {
    // Hides any tip left by the previous hover and shows only the target page, because all three
    // pages sit at the host's top left and overlap.
    for (CSettingsPage* p : Pages()) {
      p->HideTip();
      p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
    }
    RECT rc;
    ::GetWindowRect(::GetDlgItem(page.m_hWnd, nId), &rc);
    ::SetCursorPos(nX < 0 ? (rc.left + rc.right) / 2 : rc.left + nX, (rc.top + rc.bottom) / 2);
    // The message carries zero coordinates, so the test relies on the page finding the control
    // from the real cursor set above.
    page.SendMessage(WM_MOUSEMOVE, 0, 0);
    // Handles the messages the mouse move queued before visibility is checked.
    testsupport::PumpPending();
    // Visibility is checked first, so text left in m_strTip by an earlier hover is not taken for a
    // tip.
    return page.m_wndTip.IsWindowVisible() ? std::wstring(page.m_wndTip.m_strTip.GetString()) : std::wstring();
  }

  CPageHost m_host;
  CDlgFrame1 m_basic;
  CDlgFrame2 m_recording;
  CDlgFrame3 m_video;
};

// Each case sets the host firmware and expects the note appended only when bNote is set. For
// example, 1002, 0 and 47 get it; 1004 and 500 do not.
TEST_F(OrvianFW1Pages, FirmwareNotesOfTheSplitSettings) {
  struct Case {
    LONGLONG nFirmware;
    bool bNote;
  };
  // 1.00 to 1.03 lack what 0.48 brought; no firmware read counts as the oldest.
  for (const Case& c : {Case{1002, true}, Case{1004, false}, Case{500, false}, Case{0, true}, Case{47, true}}) {
    m_host.m_nFirmware = c.nFirmware;
    // Builds the expected tip: the loaded help text, plus strNote only in cases with bNote.
    auto note = [&c](UINT nText, const std::wstring& strNote) { return Load(nText) + (c.bNote ? strNote : L""); };
    EXPECT_EQ(Hover(m_basic, IDC_F1_DISCONNECT_CAPTION), note(IDS_HELP_DISCONNECT, kNote048)) << c.nFirmware;
    EXPECT_EQ(Hover(m_basic, IDC_F1_AUTOREC_BUTTON, 22), note(IDS_HELP_AUTO_RECORD_BUTTON, kNote048)) << c.nFirmware;
    EXPECT_EQ(Hover(m_basic, IDC_F1_AUTOREC_EXTERNAL, 22), note(IDS_HELP_AUTO_RECORD_EXTERNAL, kNote048))
        << c.nFirmware;
    EXPECT_EQ(Hover(m_basic, IDC_F1_LENS_CAPTION), note(IDS_HELP_LENS, kNote048)) << c.nFirmware;
    // The flip caption takes its note from its own resource instead of kNote048, but follows the
    // same cases.
    EXPECT_EQ(Hover(m_video, IDC_F1_FLIP2_CAPTION), note(IDS_HELP_VIDEO_FLIP, Load(IDS_HELP_F1_FLIP_NOTE)))
        << c.nFirmware;
    EXPECT_EQ(Hover(m_video, IDC_F1_FOV1_CAPTION), note(IDS_HELP_F1_FOV, kNote048)) << c.nFirmware;
    // The "both" choice is expected without a note in every case, unlike the other two auto-record
    // choices.
    EXPECT_EQ(Hover(m_basic, IDC_F1_AUTOREC_BOTH, 22), Load(IDS_HELP_AUTO_RECORD_BOTH)) << c.nFirmware;
  }
}

TEST_F(OrvianFW1Pages, NotesOfLaterSettings) {
  // Firmware 49 gives disconnect no note, unlike the 47 case above. It still gives the 0.50 notes
  // and a v1.00 note on motion.
  m_host.m_nFirmware = 49;
  EXPECT_EQ(Hover(m_basic, IDC_F1_FREQ_CAPTION), Load(IDS_HELP_FREQUENCY) + kNote050);
  EXPECT_EQ(Hover(m_recording, IDC_F1_PHOTOFLIP_CAPTION), Load(IDS_HELP_PHOTO_FLIP) + kNote050);
  EXPECT_EQ(Hover(m_basic, IDC_F1_DISCONNECT_CAPTION), Load(IDS_HELP_DISCONNECT));
  EXPECT_EQ(Hover(m_recording, IDC_F1_MOTION_CAPTION),
            Load(IDS_HELP_MOTION) + L"\n\u25CF Requires firmware v1.00 or greater");
  // At 1000 the motion note goes, while photo flip keeps its 0.50 note.
  m_host.m_nFirmware = 1000;
  EXPECT_EQ(Hover(m_recording, IDC_F1_MOTION_CAPTION), Load(IDS_HELP_MOTION));
  EXPECT_EQ(Hover(m_recording, IDC_F1_PHOTOFLIP_CAPTION), Load(IDS_HELP_PHOTO_FLIP) + kNote050);

  m_host.m_nFirmware = 31;
  EXPECT_EQ(Hover(m_recording, IDC_F1_TL_CAPTION), Load(IDS_HELP_PHOTO_TL));
  // At 1013 and 1014 the WDR help ends in two different resource texts, so the expected change
  // lies between those two values.
  m_host.m_nFirmware = 1013;
  EXPECT_EQ(Hover(m_recording, IDC_F1_WDR_CAPTION), Load(IDS_HELP_WDR) + Load(IDS_HELP_F1_WDR_OLD));
  m_host.m_nFirmware = 1014;
  EXPECT_EQ(Hover(m_recording, IDC_F1_WDR_CAPTION), Load(IDS_HELP_WDR) + Load(IDS_HELP_WDR2));
}

TEST_F(OrvianFW1Pages, NoHelpWithTipsOffOverTheRadioCircleOrOnHiddenCaptions) {
  m_host.m_nFirmware = 1005;
  // Four pixels in, the cursor is over the radio circle, where no help shows; the notes test
  // hovers the same control at 22 and gets help.
  EXPECT_TRUE(Hover(m_basic, IDC_F1_AUTOREC_BUTTON, 4).empty()) << "the radio circle";
  EXPECT_EQ(Hover(m_recording, IDC_F1_MOTIONSENS_CAPTION), Load(IDS_HELP_MOTION_SENS));
  ::ShowWindow(::GetDlgItem(m_recording.m_hWnd, IDC_F1_MOTIONSENS_CAPTION), SW_HIDE);
  // A hidden caption gives no help even with the cursor over its place. It is shown again so the
  // next checks see the page as created.
  EXPECT_TRUE(Hover(m_recording, IDC_F1_MOTIONSENS_CAPTION).empty());
  ::ShowWindow(::GetDlgItem(m_recording.m_hWnd, IDC_F1_MOTIONSENS_CAPTION), SW_SHOW);

  // Each page reads this flag through its m_pbShowToolTips pointer, which Host set, so one
  // assignment turns help off on all three pages.
  m_host.m_bShowToolTips = FALSE;
  EXPECT_TRUE(Hover(m_basic, IDC_F1_SYNC_CAPTION).empty());
  EXPECT_TRUE(Hover(m_recording, IDC_F1_LOOP_CAPTION).empty());
  EXPECT_TRUE(Hover(m_video, IDC_F1_MODE2_LINE, -1).empty());
}

TEST_F(OrvianFW1Pages, RotatedModeLinesHelpAndTakeTheModelColour) {
  EXPECT_EQ(Hover(m_video, IDC_F1_MODE2_LINE, -1), Load(IDS_HELP_F1_MODE2));
  EXPECT_EQ(Hover(m_video, IDC_F1_MODE1_LINE, -1), Load(IDS_HELP_F1_MODE1));
  // Setting the host colour alone is not checked. The test expects WM_PAGE_FOCUS to make the page
  // pass the colour, read through m_pModelColor, to both mode lines.
  m_host.m_crModel = RGB(10, 120, 30);
  m_video.SendMessage(WM_PAGE_FOCUS, 0, 0);
  EXPECT_EQ(m_video.m_lineMode1.m_clrText, RGB(10, 120, 30));
  EXPECT_EQ(m_video.m_lineMode2.m_clrText, RGB(10, 120, 30));
}

TEST_F(OrvianFW1Pages, TemplatesHideWhatThePagesNeverShow) {
  auto visible = [](CWnd& page, int nId) { return ::IsWindowVisible(::GetDlgItem(page.m_hWnd, nId)) != FALSE; };
  for (int nId : {IDC_F1_BEEPER_CAPTION, IDC_F1_BEEPER_OFF, IDC_F1_BEEPER_ON}) EXPECT_FALSE(visible(m_basic, nId));
  for (int nId : {IDC_F1_AUDIO_MEDIUM, IDC_F1_AUDIO_HIGH, IDC_F1_CLIP_70MIN}) EXPECT_FALSE(visible(m_recording, nId));
  for (int nId : {IDC_F1_FPS1_5, IDC_F1_FPS1_120, IDC_F1_FPS2_25, IDC_F1_RES1_848, IDC_F1_RES2_640})
    EXPECT_FALSE(visible(m_video, nId));
  // IDC_F1_FPS2_60 stays visible, so the templates hide single controls, not whole rows.
  EXPECT_TRUE(visible(m_video, IDC_F1_FPS2_60));
  // The video page is focused before its picture, so the image shows the state after focus.
  m_video.SendMessage(WM_PAGE_FOCUS, 0, 0);
  const std::pair<CSettingsPage*, const wchar_t*> pictures[] = {
      {&m_basic, L"orvian_fw1_page300"}, {&m_recording, L"orvian_fw1_page301"}, {&m_video, L"orvian_fw1_page302"}};
  for (const auto& [pPage, pszName] : pictures) {
    // Only the page being pictured is shown, since the pages overlap.
    for (CSettingsPage* p : Pages()) p->ShowWindow(p == pPage ? SW_SHOW : SW_HIDE);
    ::RedrawWindow(pPage->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testsupport::PumpPending();
    testsupport::SaveWindowPng(pPage->m_hWnd, pszName);
  }
}

}  // namespace
