// The later-firmware Orvian pages on a stand-in main window: firmware-dependent rows, the
// edits of the misc page, the custom intervals, the fixed-value copies, and a picture each.
#include <gtest/gtest.h>

#include "pages_ids.h"
#include "tests/pages/PageHost.h"
#include "tests/support/Gallery.h"
#include "tests/support/TestSupport.h"
#include "controls/CMyEdit.h"
#include "controls/KavrinMessages.h"
#include "pages/orvian/CDlg1Frame1.h"
#include "pages/orvian/CDlg1Frame2.h"
#include "pages/orvian/CDlg1FramePhoto.h"
#include "pages/orvian/CDlg1FrameVid1.h"

namespace {

// Both read the control's own window state. IsWindowVisible also needs every parent shown, so on a
// hidden page every control reports hidden.
bool Visible(CWnd& page, int nId) { return ::IsWindowVisible(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
bool Enabled(CWnd& page, int nId) { return ::IsWindowEnabled(::GetDlgItem(page.m_hWnd, nId)) != FALSE; }
// The buffer starts zeroed, so a failed read gives an empty string; texts are cut at 255
// characters.
std::wstring Text(CWnd& page, int nId) {
  wchar_t sz[256] = {};
  ::GetDlgItemTextW(page.m_hWnd, nId, sz, 256);
  return sz;
}
// Setting an edit's text makes it send EN_CHANGE to the page. Pumping lets whatever the handler
// posts run before the test checks.
void Type(CWnd& page, int nId, const wchar_t* psz) {
  ::SetDlgItemTextW(page.m_hWnd, nId, psz);
  testsupport::PumpPending();
}
// A notification as the control sends it.
void Notify(CWnd& page, int nId, UINT nCode) {
  // The control's HWND goes in lParam, as in a real notification, for handlers that look at the
  // sender.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, nId)));
  testsupport::PumpPending();
}
// A tracking label shows the kept value while the value differs from it.
std::wstring Shown(CWnd& page, int nId) {
  ::UpdateWindow(::GetDlgItem(page.m_hWnd, nId));
  return Text(page, nId);
}
// What the main dialog does after values were shown: every control keeps its value.
void RememberAll(CWnd& page) {
  // Walks only the page's direct children. Each one is asked to remember its current value, so
  // later typing counts as a change against this point, as the Shown checks need.
  for (HWND h = ::GetWindow(page.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
}
// over lists extra windows handed to SaveWindowPng; the motion-note picture passes the note window
// this way.
void Picture(CWnd& page, const wchar_t* pszName, std::initializer_list<HWND> over = {}) {
  ::RedrawWindow(page.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testsupport::PumpPending();
  testsupport::SaveWindowPng(page.m_hWnd, pszName, over);
}
void FocusPage(CWnd& page) {
  // Sends the message a page gets when its tab is chosen, then lets its effects settle.
  page.SendMessage(WM_PAGE_FOCUS, 0, 0);
  testsupport::PumpPending();
}

TEST(OrvianBasicPage, DisconnectChoicesFollowTheFirmwareEachTimeTheTabIsChosen) {
  CPageHost host;
  CDlg1Frame1 page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_BASIC));
  Picture(page, L"orvian_fw2_basic");
  struct Case {
    LONGLONG nFirmware;
    bool bShort;
  };
  // Cases run in order on one page, so each must undo the one before it. 2035 after 2034 must show
  // the three hidden choices again, and 1 after 0 must hide them.
  for (const Case& c : {Case{2034, true}, Case{2035, false}, Case{0, false}, Case{1, true}}) {
    host.m_nFirmware = c.nFirmware;
    FocusPage(page);
    // On 2034 and 1 the 30-second choice is expected to read "Disabled" and the other three to be
    // hidden; on 2035 and 0 all four show as created.
    EXPECT_EQ(Text(page, IDC_DISCONNECT_30_SECS), c.bShort ? L"Disabled" : L"30 Secs.") << c.nFirmware;
    for (int nId : {IDC_DISCONNECT_60_SECS, IDC_DISCONNECT_DISABLED, IDC_DISCONNECT_MOTION_DETECT})
      EXPECT_EQ(Visible(page, nId), !c.bShort) << c.nFirmware;
  }
}

TEST(OrvianMiscPage, EditsReportEveryChangeAndTheIdKeepsFourCharactersOn2042) {
  CPageHost host;
  CDlg1Frame2 page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_MISC));
  Picture(page, L"orvian_fw2_misc");
  // Only 2042 limits the custom id to 4 characters; 2041 and 2043 give 16. The limit is checked
  // after refocusing for each firmware.
  for (LONGLONG fw : {2041LL, 2042LL, 2043LL}) {
    host.m_nFirmware = fw;
    FocusPage(page);
    EXPECT_EQ(page.Edit(IDC_CUSTOMID_EDIT)->m_nMaxLength, fw == 2042 ? 4 : 16) << fw;
  }
  // The file-name edit keeps 4 characters and m_bIdentifier 1 whatever the firmware was.
  EXPECT_EQ(page.Edit(IDC_FILENAME_EDIT)->m_nMaxLength, 4);
  EXPECT_EQ(page.Edit(IDC_FILENAME_EDIT)->m_bIdentifier, 1);
  // m_checks gathers the lParam of each WM_CHECK_MODIFIED. It is cleared so only the two typings
  // below count, each expected to report 1.
  host.m_checks.clear();
  Type(page, IDC_FILENAME_EDIT, L"AB");
  Type(page, IDC_CUSTOMID_EDIT, L"x y");
  EXPECT_EQ(host.m_checks, (std::vector<LPARAM>{1, 1}));
  // A click into the edits reports nothing through the page's filter.
  host.m_checks.clear();
  // The click goes through the page's filter; the test expects it to report nothing, unlike
  // typing.
  ClickControl(::GetDlgItem(page.m_hWnd, IDC_CUSTOMID_EDIT));
  EXPECT_TRUE(host.m_checks.empty());
}

TEST(OrvianMiscPage, MotionNoteStandsWhileDetectionIsOffAndItsOptionsAreEnabled) {
  CPageHost host;
  CDlg1Frame2 page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_MISC));
  // Detection off, with its options enabled, is the state in which the note is expected to show;
  // -1 and 1 are passed to ShowMotionDetectNote as given.
  page.CheckOne({IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_OFF);
  page.ShowMotionDetectNote(-1);
  ASSERT_TRUE(page.m_wndNote.IsWindowVisible());
  // The note window is listed as an extra window for the picture.
  Picture(page, L"orvian_fw2_misc_note", {page.m_wndNote.m_hWnd});
  page.CheckOne({IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_ON);
  page.ShowMotionDetectNote(1);
  EXPECT_FALSE(page.m_wndNote.IsWindowVisible());
  page.CheckOne({IDC_MOTION_OFF, IDC_MOTION_ON}, IDC_MOTION_OFF);
  // With detection off but one option disabled, the note stays hidden. The option is enabled
  // again, so the last step differs only in the page being hidden.
  page.EnableIds({IDC_MOTIONSENS_HIGH}, FALSE);
  page.ShowMotionDetectNote(1);
  EXPECT_FALSE(page.m_wndNote.IsWindowVisible());
  page.EnableIds({IDC_MOTIONSENS_HIGH}, TRUE);
  page.ShowWindow(SW_HIDE);
  page.ShowMotionDetectNote(-1);
  EXPECT_FALSE(page.m_wndNote.IsWindowVisible());
}

TEST(OrvianPhotoPage, MinutesRangeAndTheThirtyDayLimit) {
  CPageHost host;
  CDlg1FramePhoto page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_PHOTO));
  Type(page, IDC_DAYS_EDIT, L"0");
  Type(page, IDC_HOURS_EDIT, L"0");
  Type(page, IDC_MINUTES_EDIT, L"0");
  // With days, hours and minutes all 0, the range update is expected to raise minutes to 1 and
  // turn the leading zero off. A nonzero day turns it back on.
  page.UpdateIntervalRange(FALSE);
  EXPECT_EQ(Text(page, IDC_MINUTES_EDIT), L"1");
  EXPECT_EQ(page.Edit(IDC_MINUTES_EDIT)->m_bLeadingZero, 0);
  Type(page, IDC_DAYS_EDIT, L"1");
  EXPECT_EQ(page.Edit(IDC_MINUTES_EDIT)->m_bLeadingZero, 1);

  Type(page, IDC_HOURS_EDIT, L"5");
  // With hours at 5, reaching 30 days is expected to set hours and minutes to 0 and disable both,
  // with their spins and labels. Going back to 29 days enables minutes again.
  Type(page, IDC_DAYS_EDIT, L"30");
  EXPECT_EQ(Text(page, IDC_HOURS_EDIT), L"0");
  EXPECT_EQ(Text(page, IDC_MINUTES_EDIT), L"0");
  for (int nId :
       {IDC_HOURS_EDIT, IDC_HOURS_SPIN, IDC_HOURS_LABEL, IDC_MINUTES_EDIT, IDC_MINUTES_SPIN, IDC_MINUTES_LABEL})
    EXPECT_FALSE(Enabled(page, nId)) << nId;
  Type(page, IDC_DAYS_EDIT, L"29");
  EXPECT_TRUE(Enabled(page, IDC_MINUTES_EDIT));

  // A label gives its value back to the edit; an empty one does nothing.
  Type(page, IDC_HOURS_EDIT, L"7");
  // Syncing and remembering make 7 the kept hour. After 3 is typed the label shows 7, and clicking
  // it puts 7 back into the edit and the focus on it.
  page.SyncIntervalLabels();
  RememberAll(page);
  Type(page, IDC_HOURS_EDIT, L"3");
  EXPECT_EQ(Shown(page, IDC_HOURS_LABEL), L"7");
  Notify(page, IDC_HOURS_LABEL, STN_CLICKED);
  EXPECT_EQ(Text(page, IDC_HOURS_EDIT), L"7");
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(page.m_hWnd, IDC_HOURS_EDIT));
  EXPECT_TRUE(page.m_bIntervalBusy);
  Picture(page, L"orvian_fw2_photo");
}

TEST(OrvianPhotoPage, EmptyEditsAreFilledWhenLeft) {
  CPageHost host;
  CDlg1FramePhoto page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_PHOTO));
  Type(page, IDC_DAYS_EDIT, L"0");
  // An edit emptied and then left is filled with the lowest value allowed: hours get 0.
  Type(page, IDC_HOURS_EDIT, L"");
  Notify(page, IDC_HOURS_EDIT, EN_KILLFOCUS);
  EXPECT_EQ(Text(page, IDC_HOURS_EDIT), L"0");
  // With days at 0, the range update makes 1 the least minute, so the emptied minutes edit gets 1
  // when left.
  page.UpdateIntervalRange(FALSE);
  Type(page, IDC_MINUTES_EDIT, L"");
  Notify(page, IDC_MINUTES_EDIT, EN_KILLFOCUS);
  EXPECT_EQ(Text(page, IDC_MINUTES_EDIT), L"1");
  EXPECT_FALSE(page.m_bIntervalBusy);
}

TEST(OrvianVideoPage, CopiesSpeedupTemplateAndTheCustomRow) {
  CPageHost host;
  CDlg1FrameVid1 page;
  ASSERT_TRUE(host.Host(page, IDD_ORVIAN_FW2_VIDEO));
  // The speedup template is kept in m_strSpeedupTemplate, and the caption itself is expected empty
  // after creation.
  EXPECT_EQ(page.m_strSpeedupTemplate, CString(L"Video speedup: $X"));
  EXPECT_EQ(Text(page, IDC_SPEEDUP_CAPTION), L"");
  for (CMyButton& b : page.m_aCopyRate) {
    EXPECT_FALSE(b.IsWindowVisible());
    EXPECT_FALSE(b.IsWindowEnabled());
  }
  // Copies 5, 4 and 0 are the ones expected checked at creation, although every rate copy is
  // hidden and disabled.
  EXPECT_EQ(page.m_aCopyRate[5].SendMessage(BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(page.m_aCopyClip[4].SendMessage(BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(page.m_aCopyAudio[0].SendMessage(BM_GETCHECK), BST_CHECKED);

  // On 2001 the custom row and the hours edit are hidden, the long intervals show, and
  // m_bIntervalBusy is expected set.
  host.m_nFirmware = 2001;
  page.ShowIntervalControls();
  EXPECT_FALSE(Visible(page, IDC_VIDTL_CUSTOM));
  EXPECT_FALSE(Visible(page, IDC_HOURS_EDIT));
  EXPECT_TRUE(Visible(page, IDC_VIDTL_60_MIN));
  EXPECT_TRUE(page.m_bIntervalBusy);
  // The long intervals stand in the custom row, each under a frame-rate column.
  RECT rcLong, rcCustom, rcRate;
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, IDC_VIDTL_60S), &rcLong);
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, IDC_VIDTL_CUSTOM), &rcCustom);
  ::GetWindowRect(::GetDlgItem(page.m_hWnd, IDC_VIDFPS_5_FPS), &rcRate);
  // Each long interval is expected to take the custom row's top and a frame-rate choice's left
  // edge, and to be 6 pixels wider than that choice.
  EXPECT_EQ(rcLong.top, rcCustom.top);
  EXPECT_EQ(rcLong.left, rcRate.left);
  EXPECT_EQ(rcLong.right - rcLong.left, rcRate.right - rcRate.left + 6);
  Picture(page, L"orvian_fw2_video_2001");

  // 2002 and 0 both bring back the custom row. Typing 2 before the update and remembering makes 2
  // the kept hour, so after 5 is typed the label shows 2.
  for (LONGLONG fw : {2002LL, 0LL}) {
    host.m_nFirmware = fw;
    Type(page, IDC_HOURS_EDIT, L"2");
    page.ShowIntervalControls();
    RememberAll(page);
    EXPECT_TRUE(Visible(page, IDC_VIDTL_CUSTOM)) << fw;
    EXPECT_TRUE(Visible(page, IDC_MINUTES_EDIT)) << fw;
    EXPECT_FALSE(Visible(page, IDC_VIDTL_60S)) << fw;
    EXPECT_FALSE(page.m_bIntervalBusy);
    Type(page, IDC_HOURS_EDIT, L"5");
    EXPECT_EQ(Shown(page, IDC_HOURS_LABEL), L"2") << fw;
  }
  // 24 hours is expected to set minutes to 0 and disable them; 23 enables them again.
  Type(page, IDC_HOURS_EDIT, L"24");
  EXPECT_EQ(Text(page, IDC_MINUTES_EDIT), L"0");
  EXPECT_FALSE(Enabled(page, IDC_MINUTES_EDIT));
  Type(page, IDC_HOURS_EDIT, L"23");
  EXPECT_TRUE(Enabled(page, IDC_MINUTES_EDIT));
  // Showing the clip copies is expected to hide the real IDC_CLIP_MAX and show copy 4, the one
  // checked at creation.
  page.ShowCopies(page.m_aCopyClip, CDlg1FrameVid1::kClipRow, true);
  EXPECT_FALSE(Visible(page, IDC_CLIP_MAX));
  EXPECT_TRUE(page.m_aCopyClip[4].IsWindowVisible());
  Picture(page, L"orvian_fw2_video");
}

}  // namespace
