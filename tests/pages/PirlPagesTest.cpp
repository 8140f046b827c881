// The Pirl pages on their own: the audio choices and the sharpness scale by firmware, the
// value texts, and the hover help with its firmware notes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engines/PirlPageHost.h"
#include "pages/frames/SliderValueTexts.h"

namespace {

// Returns the string resource nId as CString::LoadString finds it, so the expectations compare
// against the resource text itself rather than a copy typed into the test.
CString Load(UINT nId) {
  CString s;
  s.LoadString(nId);
  return s;
}

// CString::Find gives -1 when the text is absent, so any position from 0 up counts as a hit.
bool Has(const CString& s, const wchar_t* psz) { return s.Find(psz) >= 0; }

// The help of one entry of a page's table, for a firmware number.
template <class Page>
struct Probe : Page {
  // Holds the firmware number that the page reads through m_pFirmwareVersion; it lives in the
  // probe, so each Help call only has to overwrite it.
  LONGLONG m_nFirmware = 0;
  // Deriving from the page reaches its table and GetHoverText directly, with no window created.
  CString Help(int nCtrlId, LONGLONG nFirmware) {
    m_nFirmware = nFirmware;
    // The pointer is set on every call and always aims at this probe's own member, so the page
    // sees exactly the nFirmware passed in.
    this->m_pFirmwareVersion = &m_nFirmware;
    const auto& hover = this->GetConfig().arrHover;
    auto it = std::find_if(hover.begin(), hover.end(), [nCtrlId](const HoverEntry& e) { return e.nCtrlId == nCtrlId; });
    return it == hover.end() ? CString(L"<none>") : this->GetHoverText(*it);
  }
};

// The exact text expected for the entries that, below 52, give only the requirement note and none
// of their own help.
const CString kNotImplemented = L"Parameter is not implemented.\n\u25CF Requires firmware v0.52 or greater";

TEST(PirlPages, AudioChoicesFollowTheFirmware) {
  PirlPageSet set(81);
  // 81 comes again after 82, so the loop also checks that going back below 82 restores "On" and
  // hides Medium and High.
  for (long long v : {0LL, 81LL, 82LL, 81LL}) {
    set.SetFirmware(v);
    const bool bLevels = v >= 82;
    EXPECT_EQ(set.Text(set.m_vid1, IDC_P1_AUDIO_LOW), bLevels ? L"Low" : L"On") << v;
    EXPECT_EQ(set.Shown(set.m_vid1, IDC_P1_AUDIO_MEDIUM), bLevels) << v;
    EXPECT_EQ(set.Shown(set.m_vid1, IDC_P1_AUDIO_HIGH), bLevels) << v;
  }
}

TEST(PirlPages, SharpnessHasThreeStepsUpTo66) {
  for (long long v : {0LL, 66LL, 67LL}) {
    SCOPED_TRACE(v);
    PirlPageSet set(v);
    set.SetFirmware(v);
    CDlgPirl1Adv& adv = set.m_adv;
    // At 67 and up the scale has five stops and the outer labels read "Super Hard" and "Super
    // Soft"; up to 66 it has three, with stops 1 and 3 hidden.
    const bool bFive = v >= 67;
    EXPECT_EQ(set.Text(adv, IDC_P1_SHARP_STOP0), bFive ? L"Super Hard" : L"Hard");
    EXPECT_EQ(set.Text(adv, IDC_P1_SHARP_STOP4), bFive ? L"Super Soft" : L"Soft");
    set.Show(PirlPageSet::kAdv);
    EXPECT_EQ(set.Shown(adv, IDC_P1_SHARP_STOP1), bFive);
    EXPECT_EQ(set.Shown(adv, IDC_P1_SHARP_STOP3), bFive);
    // A click on the lower label moves the slider to its end and makes the label bold.
    adv.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_P1_SHARP_STOP4, STN_CLICKED),
                    reinterpret_cast<LPARAM>(set.Item(adv, IDC_P1_SHARP_STOP4)));
    // Clicking the last label puts the slider at its top position: 4 on the five-stop scale, 2 on
    // the three-stop one.
    EXPECT_EQ(set.SliderPos(set.m_adv, IDC_P1_SHARP_SLIDER), bFive ? 4 : 2);
    HFONT hBold = reinterpret_cast<HFONT>(adv.m_pFontBold->GetSafeHandle());
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(set.Item(adv, IDC_P1_SHARP_STOP4), WM_GETFONT, 0, 0)), hBold);
    EXPECT_NE(reinterpret_cast<HFONT>(::SendMessageW(set.Item(adv, IDC_P1_SHARP_STOP2), WM_GETFONT, 0, 0)), hBold);
    // A label the scale hides moves nothing.
    adv.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_P1_SHARP_STOP1, STN_CLICKED),
                    reinterpret_cast<LPARAM>(set.Item(adv, IDC_P1_SHARP_STOP1)));
    // On the five-stop scale the click moves the slider to 1; on the three-stop scale stop 1 is
    // hidden, so the slider stays at 2 from the previous click.
    EXPECT_EQ(set.SliderPos(set.m_adv, IDC_P1_SHARP_SLIDER), bFive ? 1 : 2);
  }
}

TEST(PirlPages, ValueTextsSwitchAt53) {
  // Each case pairs a firmware with whether it is at or above 53. There exposure reads "-2.0" and
  // saturation "-6"; below it the two texts are the other way round.
  for (auto c : {std::pair<long long, bool>{0, false}, {52, false}, {53, true}}) {
    PirlPageSet set(c.first);
    set.SetFirmware(c.first);
    ::SendMessageW(set.Item(set.m_adv, IDC_P1_EXPOSURE_SLIDER), TBM_SETPOS, TRUE, 0);
    ::SendMessageW(set.Item(set.m_adv, IDC_P1_SATURATION_SLIDER), TBM_SETPOS, TRUE, 0);
    // Both sliders were moved to 0 by direct messages, so the value labels are refreshed by hand
    // before they are read.
    set.m_adv.ShowScrollValues(nullptr);
    EXPECT_EQ(set.Text(set.m_adv, IDC_P1_EXPOSURE_VALUE), c.second ? L"-2.0" : L"-6EV") << c.first;
    EXPECT_EQ(set.Text(set.m_adv, IDC_P1_SATURATION_VALUE), c.second ? L"-6" : L"-2.0") << c.first;
  }
}

TEST(PirlPages, HelpNotesFollowTheFirmware) {
  Probe<CDlgPirl1Frame1> basic;
  // 89 is one below 90, so the TV-full help gets the "v0.90 or greater" note. At 90, and at 0, it
  // gets none.
  const CString strFull = basic.Help(IDC_P1_TVFULL_CAPTION, 89);
  // Position 0 means the help starts with the TV-full text and the note follows it.
  EXPECT_EQ(strFull.Find(Load(IDS_P1_HELP_TV_FULL)), 0);
  EXPECT_TRUE(Has(strFull, L"v0.90 or greater"));
  EXPECT_FALSE(Has(basic.Help(IDC_P1_TVFULL_CAPTION, 90), L"or greater"));
  EXPECT_FALSE(Has(basic.Help(IDC_P1_TVFULL_CAPTION, 0), L"or greater"));
  EXPECT_EQ(basic.Help(IDC_P1_STAMP_CAPTION, 0),
            Load(IDS_P1_HELP_TIME_STAMP) + Load(IDS_P1_HELP_STAMP_WITH_STABILIZER));

  Probe<CDlgPirl1Frame2> misc;
  // Both captions share the 75 boundary: a note at 74, none at 75 or at 0.
  for (int nId : {IDC_P1_SENSITIVITY_CAPTION, IDC_P1_TIMEOUT_CAPTION}) {
    EXPECT_TRUE(Has(misc.Help(nId, 74), L"v0.75 or greater")) << nId;
    EXPECT_FALSE(Has(misc.Help(nId, 75), L"or greater")) << nId;
    EXPECT_FALSE(Has(misc.Help(nId, 0), L"or greater")) << nId;
  }
  // At 80 the timeout help is its wait text followed by the needs-motion text.
  EXPECT_EQ(misc.Help(IDC_P1_TIMEOUT_CAPTION, 80),
            Load(IDS_P1_HELP_TIMEOUT_WAIT) + Load(IDS_P1_HELP_TIMEOUT_NEEDS_MOTION));
  EXPECT_FALSE(Has(misc.Help(IDC_P1_MOTION_CAPTION, 10), L"or greater"));

  Probe<CDlgPirl1Vid1> video;
  // 81 and 0 give the on/off text; only 82 switches to the audio-levels help.
  EXPECT_EQ(video.Help(IDC_P1_AUDIO_CAPTION, 81), Load(IDS_P1_HELP_AUDIO_ON_OFF));
  EXPECT_EQ(video.Help(IDC_P1_AUDIO_CAPTION, 0), Load(IDS_P1_HELP_AUDIO_ON_OFF));
  EXPECT_EQ(video.Help(IDC_P1_AUDIO_CAPTION, 82), Load(IDS_O2_HELP_AUDIO));
  EXPECT_EQ(video.Help(IDC_P1_VIDQ_CAPTION, 74), Load(IDS_P1_HELP_VIDEO_QUALITY));
  // The extreme warning is appended at 0 and 75 but not at 74.
  for (long long v : {0LL, 75LL})
    EXPECT_EQ(video.Help(IDC_P1_VIDQ_CAPTION, v), Load(IDS_P1_HELP_VIDEO_QUALITY) + Load(IDS_P1_HELP_EXTREME_WARNING));
  // The Extreme choice itself shows the warning without its first character.
  EXPECT_EQ(video.Help(IDC_P1_VIDQ_EXTREME, 10), Load(IDS_P1_HELP_EXTREME_WARNING).Mid(1));
  EXPECT_TRUE(Has(video.Help(IDC_P1_FOV_CAPTION, 52), L"v0.53 or greater"));
  EXPECT_EQ(video.Help(IDC_P1_FOV_CAPTION, 53), Load(IDS_P1_HELP_FOV) + Load(IDS_P1_HELP_FOV_NARROW));
  // At 52 the narrow choice has no help, yet at 0 it has the full text, so 0 is not handled like a
  // low firmware here.
  EXPECT_TRUE(video.Help(IDC_P1_FOV_NARROW, 52).IsEmpty());
  EXPECT_EQ(video.Help(IDC_P1_FOV_NARROW, 0), Load(IDS_P1_HELP_FOV_NARROW));
  for (long long v : {0LL, 51LL}) EXPECT_EQ(video.Help(IDC_P1_FPS2_24, v), kNotImplemented) << v;
  EXPECT_TRUE(video.Help(IDC_P1_FPS1_24, 52).IsEmpty());
  EXPECT_TRUE(Has(video.Help(IDC_P1_FILETYPE_CAPTION, 0), L"v0.52 or greater"));
  EXPECT_FALSE(Has(video.Help(IDC_P1_FILETYPE_CAPTION, 52), L"or greater"));

  Probe<CDlgPirl1Adv> adv;
  // For these adv entries, 0 and 51 give only the requirement note and 52 gives empty text.
  for (int nId : {IDC_P1_SHARP_CAPTION, IDC_P1_SHARP_SLIDER, IDC_P1_SATURATION_VALUE, IDC_P1_LOCK_CAPTION,
                  IDC_P1_METERING_UPPER}) {
    EXPECT_EQ(adv.Help(nId, 0), kNotImplemented) << nId;
    EXPECT_EQ(adv.Help(nId, 51), kNotImplemented) << nId;
    EXPECT_TRUE(adv.Help(nId, 52).IsEmpty()) << nId;
  }
  // Unlike the entries above, the exposure lock keeps its own help at 51 and has the note
  // appended.
  EXPECT_EQ(adv.Help(IDC_P1_LOCK_EXPOSURE, 51),
            Load(IDS_P1_HELP_AE_LOCK) + L"\n\u25CF Requires firmware v0.52 or greater");
  EXPECT_EQ(adv.Help(IDC_P1_LOCK_WB, 52), Load(IDS_P1_HELP_AWB_LOCK));
  EXPECT_EQ(adv.Help(IDC_P1_METERING_CAPTION, 51), Load(IDS_P1_HELP_METERING_THREE));
  EXPECT_EQ(adv.Help(IDC_P1_METERING_CAPTION, 52), Load(IDS_HELP_METERING));
  EXPECT_EQ(adv.Help(IDC_P1_EXPOSURE_SLIDER, 0), L"<none>");
}

// Each listed id must load non-empty text, since the help is built from these resources.
TEST(PirlPages, EveryHelpStringIsThere) {
  for (UINT nId :
       {IDS_P1_HELP_TIME_STAMP, IDS_P1_HELP_AUTOREC_POWER, IDS_P1_HELP_OSD_LANGUAGE, IDS_P1_HELP_TV_FULL,
        IDS_P1_HELP_TV_FULL_MONITOR, IDS_P1_HELP_TV_FULL_PREVIEW, IDS_P1_HELP_STABILIZER,
        IDS_P1_HELP_FRAME_RATES_DISABLED, IDS_P1_HELP_VIDEO_OSD, IDS_P1_HELP_OSD_TV_ONLY, IDS_P1_HELP_PHOTO_QUALITY,
        IDS_P1_HELP_TIME_LAPSE, IDS_P1_HELP_TIME_LAPSE_LENGTH, IDS_P1_HELP_PHOTO_BURST, IDS_P1_HELP_SHUTTER_DELAY,
        IDS_P1_HELP_MOTION, IDS_P1_HELP_MOTION_VIDEO_ONLY, IDS_P1_HELP_EXT_MIC, IDS_P1_HELP_FILE_TYPE})
    EXPECT_FALSE(Load(nId).IsEmpty()) << nId;
}

// The colour is set to RGB(1, 2, 3) first, so a match afterwards shows that the WM_CTLCOLORSTATIC
// handling set the model colour.
TEST(PirlPages, DisplayModeNoteTakesTheModelColourAndTheSmallFont) {
  PirlPageSet set(90);
  HWND hNote = set.Item(set.m_frame1, IDC_P1_TVOUT_NOTE);
  HDC hdc = ::GetDC(hNote);
  ::SetTextColor(hdc, RGB(1, 2, 3));
  set.m_frame1.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hNote));
  EXPECT_EQ(::GetTextColor(hdc), set.m_info.crModelColor);
  ::ReleaseDC(hNote, hdc);
  EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(hNote, WM_GETFONT, 0, 0)),
            reinterpret_cast<HFONT>(set.m_frame1.m_pFontSmall->GetSafeHandle()));
}

TEST(PirlPages, NarrowIsHitFromItsLeftEdge) {
  PirlPageSet set(53);
  set.SetFirmware(53);
  set.Show(PirlPageSet::kVid1);
  CDlgPirl1Vid1& page = set.m_vid1;
  RECT rcNarrow;
  ::GetWindowRect(set.Item(page, IDC_P1_FOV_NARROW), &rcNarrow);
  // Two pixels below the vertical middle of the narrow choice's window rectangle.
  const int nMiddle = (rcNarrow.top + rcNarrow.bottom) / 2 + 2;
  auto hover = [&](int x, int y) {
    ::SetCursorPos(x, y);
    page.SendMessage(WM_MOUSEMOVE, 0, 0);
    // The tip counts only while its window is visible; otherwise the result is empty.
    return page.m_wndTip.IsWindowVisible() ? page.m_wndTip.m_strTip : CString();
  };
  // The radio circle at the left edge counts; the rows above the text's band do not.
  EXPECT_EQ(hover(rcNarrow.left + 2, nMiddle), Load(IDS_P1_HELP_FOV_NARROW));
  // The tip area starts at the control's own left edge, so the radio circle is inside it.
  EXPECT_EQ(page.m_rcTip.left, rcNarrow.left);
  EXPECT_TRUE(hover(rcNarrow.left + 2, rcNarrow.top + 1).IsEmpty());
  // With tips switched off, the point that showed the narrow help now shows nothing.
  set.m_bShowToolTips = FALSE;
  EXPECT_TRUE(hover(rcNarrow.left + 2, nMiddle).IsEmpty());
}

}  // namespace
