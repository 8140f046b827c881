// The Velk 4K engine on its real pages: the profile on the controls and back by the
// profile's firmware, the video option rules at their firmware boundaries, and the road
// from a simulated camera to the pages and back into it.
#include <gtest/gtest.h>

#include "Velk4KPageHost.h"
#include "WebcamBoxes.h"
#include "camera/WebcamChannel.h"
#include "pages_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimVelk4K.h"

namespace {

using PS = Velk4KPageSet;

// Drives the Velk 4K settings engine against its seven real pages. The fixture builds the page set
// once, wires the engine to it, and from then on only changes the firmware in the shared camera
// info for each case. Values go onto the controls with SetScreenDataFromProfile and come back with
// GetScreenDataFromProfile, which reads them by the FirmwareRevision of the profile it fills.
// Rules puts EnableDisableFields between the two, as a change on a page does. The derived
// Velk4KRoad fixture adds a simulated camera, so ReadFromCamera, WriteToCamera and ResetToDefaults
// act on both the camera's file and these same pages.
class Velk4KBinding : public ::testing::Test {
 protected:
  // One page set serves every case: the pages read the firmware when they are used.
  void Make(long long nFirmware) {
    // The page set is made and wired on the first call only; later calls reuse its windows, so a
    // case sees whatever earlier cases left checked unless it shows a new profile first.
    if (!m_pSet) {
      m_pSet = std::make_unique<Velk4KPageSet>(nFirmware);
      m_pSet->Wire(m_engine);
    }
    // Changing the firmware after construction lets one set of windows stand for any firmware, and
    // EnableAllFields then turns back on the controls that an earlier case's rules disabled.
    m_pSet->m_info.nFirmwareVersion = nFirmware;
    m_engine.EnableAllFields(&m_pSet->m_info, TRUE);
  }
  // An empty profile of a camera with this firmware, on pages made for it.
  ProfileRecord Profile(long long nFirmware) {
    Make(nFirmware);
    ProfileRecord p;
    p.FirmwareRevision = nFirmware;
    return p;
  }
  // The output takes the input's firmware, so the read-back uses the same table the show used,
  // even when that differs from the pages' firmware.
  ProfileRecord RoundTrip(const ProfileRecord& in) {
    m_engine.SetScreenDataFromProfile(&in);
    ProfileRecord out;
    out.FirmwareRevision = in.FirmwareRevision;
    m_engine.GetScreenDataFromProfile(&out);
    return out;
  }
  // Shows the profile, then runs the rules as after a change on the pages.
  ProfileRecord Rules(const ProfileRecord& in) {
    m_engine.SetScreenDataFromProfile(&in);
    m_engine.EnableDisableFields(&m_pSet->m_info);
    ProfileRecord out;
    // Unlike RoundTrip, the read-back firmware comes from the pages' camera info, which is the one
    // the rules just used.
    out.FirmwareRevision = m_pSet->m_info.nFirmwareVersion;
    m_engine.GetScreenDataFromProfile(&out);
    return out;
  }
  // n is one of the Velk4KPageSet page indices, such as PS::kVid1Mode1.
  CWnd& Page(int n) { return *m_pSet->Pages()[n]; }
  bool Checked(int nPage, int nId) { return m_pSet->Checked(Page(nPage), nId); }
  bool Enabled(int nPage, int nId) { return m_pSet->Enabled(Page(nPage), nId); }

  std::unique_ptr<Velk4KPageSet> m_pSet;
  CMySettingsVelk4K m_engine;
};

TEST_F(Velk4KBinding, ValuesShowAndReadBackByTheProfileFirmware) {
  // The pages stay at one firmware while each case gives its own profile firmware, so the table
  // follows the profile: resolution 1 checks 1440p at 2000004007 but 2.7K at 2000004008.
  Make(2000005008);
  struct Case {
    const char* pszName;
    long long nRevision;
    int ProfileRecord::*pField;
    int nValue;
    int nPage;
    int nCheckedId;
    // nReadBack is the code the checked control gives back; it differs from nValue when nValue has
    // no control and the group's default is checked instead, e.g. a time sync of 5 checks Yes and
    // reads back 1.
    int nReadBack;
  } cases[] = {
      {"sync other value", 2000005008, &ProfileRecord::TimeSync, 5, PS::kFrame1, IDC_4K_SYNC_YES, 1},
      {"date format other value", 2000005008, &ProfileRecord::DateFormat, 5, PS::kFrame1, IDC_4K_DATEFMT_YMD, 0},
      {"standby 30 s", 2000005008, &ProfileRecord::PowerOff, 2, PS::kFrame1, IDC_4K_STANDBY_30S, 2},
      {"standby 1 min", 2000005008, &ProfileRecord::PowerOff, 1, PS::kFrame1, IDC_4K_STANDBY_1M, 1},
      {"resolution early", 2000004007, &ProfileRecord::VideoResolution1, 1, PS::kVid1Mode1, IDC_4K_RES_1440P, 1},
      {"resolution late", 2000004008, &ProfileRecord::VideoResolution1, 1, PS::kVid1Mode1, IDC_4K_RES_2K7, 1},
      {"resolution other value", 2000004008, &ProfileRecord::VideoResolution2, 7, PS::kVid1Mode2, IDC_4K_RES_4K, 0},
      {"frame rate early 30", 2000005007, &ProfileRecord::VideoFrameRate1, 5, PS::kVid1Mode1, IDC_4K_FPS_30, 3},
      {"frame rate early 240", 2000005007, &ProfileRecord::VideoFrameRate1, 0, PS::kVid1Mode1, IDC_4K_FPS_240, 0},
      {"frame rate late 5", 2000005008, &ProfileRecord::VideoFrameRate2, 0, PS::kVid1Mode2, IDC_4K_FPS_5, 0},
      {"file type other value", 2000005008, &ProfileRecord::VideoFormat1, 2, PS::kVid1Mode1, IDC_4K_FILETYPE_MP4, 1},
      {"clip max", 2000005008, &ProfileRecord::VideoLength2, 0, PS::kVid1Mode2, IDC_4K_CLIP_MAX, 0},
      {"timeout other value", 2000005008, &ProfileRecord::Video1_MotionTimeout, 7, PS::kVid2Mode1, IDC_4K_TIMEOUT_30S,
       2},
      {"photo size other value", 2000005008, &ProfileRecord::PhotoSize, 9, PS::kPhoto, IDC_4K_PSIZE_14MP, 0},
      {"long exposure", 2000005008, &ProfileRecord::PhotoLongExpose, 6, PS::kPhoto, IDC_4K_LONGEXP_1M, 6},
      {"metering", 2000005008, &ProfileRecord::Metering, 2, PS::kAdv, IDC_4K_METERING_SPOT, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    ProfileRecord p;
    p.FirmwareRevision = c.nRevision;
    // The pointer to member lets one loop write and check whichever field a case names.
    p.*c.pField = c.nValue;
    const ProfileRecord out = RoundTrip(p);
    EXPECT_TRUE(Checked(c.nPage, c.nCheckedId));
    EXPECT_EQ(out.*c.pField, c.nReadBack);
  }
}

TEST_F(Velk4KBinding, NothingCheckedReadsTheGroupsDefault) {
  ProfileRecord p = Profile(2000005008);
  m_engine.SetScreenDataFromProfile(&p);
  // A radio group with no button checked reads back as its default: the timeout group of the
  // second mode reads 2, and a file type with MOV cleared reads 1.
  for (int nId : {IDC_4K_TIMEOUT_5S, IDC_4K_TIMEOUT_15S, IDC_4K_TIMEOUT_30S, IDC_4K_TIMEOUT_60S})
    ::SendMessageW(m_pSet->Item(Page(PS::kVid2Mode2), nId), BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageW(m_pSet->Item(Page(PS::kVid1Mode1), IDC_4K_FILETYPE_MOV), BM_SETCHECK, BST_UNCHECKED, 0);
  ProfileRecord out;
  out.FirmwareRevision = 2000005008;
  // The read is expected to leave GSensor2 equal to GSensor1, whatever value GSensor1 ends with.
  out.GSensor1 = 3;
  m_engine.GetScreenDataFromProfile(&out);
  EXPECT_EQ(out.Video2_MotionTimeout, 2);
  EXPECT_EQ(out.VideoFormat1, 1);
  EXPECT_EQ(out.GSensor2, out.GSensor1);
}

TEST_F(Velk4KBinding, SlidersClampByTheirScale) {
  Make(2000005008);
  // The slider scale depends on the profile firmware: at 2000004004 an auto exposure of 9 reads
  // back 4 while 8 stays 8, and at 2000004003 an auto exposure of 5 reads back 2 while a sharpness
  // of 8 stays 8.
  struct Case {
    long long nRevision;
    int nAutoExpose, nShown;
    int nSharpness, nSharpShown;
    int nWhiteBalance, nWbShown;
  } cases[] = {{2000004004, 9, 4, 12, 4, 7, 0}, {2000004003, 5, 2, 8, 8, 5, 5}, {2000004004, 8, 8, -1, 4, 3, 3}};
  for (const Case& c : cases) {
    ProfileRecord p;
    p.FirmwareRevision = c.nRevision;
    // Video and photo auto exposure get the same value, so both sliders are checked against the
    // same scale.
    p.Video2_AutoExpose = p.PhotoAutoExpose = c.nAutoExpose;
    p.ImgSharpness = c.nSharpness;
    p.ImgWhiteBal = c.nWhiteBalance;
    const ProfileRecord out = RoundTrip(p);
    EXPECT_EQ(out.Video2_AutoExpose, c.nShown) << c.nRevision;
    EXPECT_EQ(out.PhotoAutoExpose, c.nShown);
    EXPECT_EQ(out.ImgSharpness, c.nSharpShown);
    EXPECT_EQ(out.ImgWhiteBal, c.nWbShown);
  }
}

TEST_F(Velk4KBinding, DateFormatChoiceFollowsTheSystemPage) {
  Make(2000005008);
  for (int nFormat : {0, 1, 2}) {
    ProfileRecord p;
    p.DateFormat = nFormat;
    m_engine.SetScreenDataFromProfile(&p);
    EXPECT_EQ(m_engine.GetDateFormatChoice(), nFormat);
  }
  // An engine never wired to pages has no system page to read, and its choice is then 0.
  CMySettingsVelk4K noPages;
  EXPECT_EQ(noPages.GetDateFormatChoice(), 0);
}

// --- video option rules ---

TEST_F(Velk4KBinding, FrameRateOutsideTheTableBecomesTheResolutionsDefault) {
  // Each frame rate is one the resolution lacks at that firmware, so the rules replace it with the
  // resolution's default; resolution 3 at rate 0 on 2000004008 becomes 3 and checks 30 fps.
  const struct {
    long long nFirmware;
    int nResolution, nFrameRate, nExpected, nCheckedId;
  } cases[] = {{2000004008, 3, 0, 3, IDC_4K_FPS_30},
               {2000005008, 0, 10, 5, IDC_4K_FPS_30},
               {2000004007, 3, 3, 1, IDC_4K_FPS_120}};
  for (const auto& c : cases) {
    // Profile moves the shared pages to this case's firmware before the rules run.
    ProfileRecord p = Profile(c.nFirmware);
    p.VideoResolution1 = c.nResolution;
    p.VideoFrameRate1 = c.nFrameRate;
    EXPECT_EQ(Rules(p).VideoFrameRate1, c.nExpected) << c.nFirmware;
    EXPECT_TRUE(Checked(PS::kVid1Mode1, c.nCheckedId));
  }
}

TEST_F(Velk4KBinding, EarlyFirmwareAt120fpsAllowsSlowMotionOnly) {
  ProfileRecord p = Profile(2000004003);
  p.VideoResolution1 = 2;
  p.VideoFrameRate1 = 1;
  p.Video1_Stabilizer = 1;
  p.VideoAOV1 = 2;
  p.Video1_SlowMotion = 1;
  // At this firmware the stabiliser and the two narrower fields of view are cleared and disabled,
  // while slow motion stays selectable.
  const ProfileRecord out = Rules(p);
  EXPECT_EQ(out.Video1_Stabilizer, 0);
  EXPECT_FALSE(Enabled(PS::kVid2Mode1, IDC_4K_EIS_ON));
  EXPECT_EQ(out.Video1_SlowMotion, 1);
  EXPECT_TRUE(Enabled(PS::kVid2Mode1, IDC_4K_SLOMO_ON));
  EXPECT_EQ(out.VideoAOV1, 0);
  EXPECT_FALSE(Enabled(PS::kVid1Mode1, IDC_4K_FOV_MEDIUM));
  EXPECT_FALSE(Enabled(PS::kVid1Mode1, IDC_4K_FOV_NARROW));
  // Gyro data, lens correction and the late frame rates do not exist yet; seamless does.
  EXPECT_FALSE(Enabled(PS::kVid2Mode1, IDC_4K_GYRO_CAPTION));
  EXPECT_FALSE(Enabled(PS::kVid2Mode2, IDC_4K_LDC_ENABLE));
  EXPECT_FALSE(Enabled(PS::kVid1Mode1, IDC_4K_FPS_100));
  EXPECT_FALSE(Enabled(PS::kVid1Mode1, IDC_4K_RES_2K7));
  EXPECT_TRUE(m_pSet->Shown(Page(PS::kVid1Mode2), IDC_4K_SEAMLESS_ON));
  // The WiFi reset choice is hidden, not just disabled, at this firmware.
  EXPECT_FALSE(m_pSet->Shown(Page(PS::kFrame1), IDC_4K_WIFIRESET_YES));
}

TEST_F(Velk4KBinding, StabiliserAt4KTurnsGyroAndLensCorrectionOff) {
  ProfileRecord p = Profile(2000005008);
  p.VideoResolution1 = 0;
  p.VideoFrameRate1 = 5;
  p.Video1_Stabilizer = 1;
  p.Video1_VideoSaveGyro = 1;
  p.VideoFrameRate2 = 5;
  // With the stabiliser on at 4K, both modes' lens correction and the gyro field are forced to 0
  // while the stabiliser itself survives.
  const ProfileRecord out = Rules(p);
  EXPECT_EQ(out.Video1_Stabilizer, 1);
  EXPECT_EQ(out.Video1_VideoSaveGyro, 0);
  EXPECT_FALSE(Enabled(PS::kVid2Mode1, IDC_4K_GYRO_ON));
  EXPECT_EQ(out.VideoLDC1, 0);
  EXPECT_EQ(out.VideoLDC2, 0);
  EXPECT_FALSE(Enabled(PS::kVid2Mode1, IDC_4K_LDC_ENABLE));
  EXPECT_FALSE(Enabled(PS::kVid2Mode2, IDC_4K_LDC_ENABLE));
  // The lens text on the first mode's second page follows the stabiliser choice, and the seamless
  // caption is hidden.
  EXPECT_EQ(m_pSet->m_vid2[0].m_strLensInfo, CString(L"Rectilinear (Zoomed)"));
  EXPECT_FALSE(m_pSet->Shown(Page(PS::kVid1Mode1), IDC_4K_SEAMLESS_CAPTION));
  EXPECT_TRUE(Enabled(PS::kVid1Mode1, IDC_4K_RES_WVGA));
  // 4K offers 5 to 30 fps.
  EXPECT_TRUE(Enabled(PS::kVid1Mode1, IDC_4K_FPS_25));
  EXPECT_FALSE(Enabled(PS::kVid1Mode1, IDC_4K_FPS_60));
}

TEST_F(Velk4KBinding, LensCorrectionChosenOnOneModeReachesTheOther) {
  ProfileRecord p = Profile(2000005008);
  // Frame rate 5 in both modes keeps lens correction allowed, which the ASSERT confirms before the
  // click.
  p.VideoFrameRate1 = p.VideoFrameRate2 = 5;
  m_engine.SetScreenDataFromProfile(&p);
  m_engine.EnableDisableFields(&m_pSet->m_info);
  ASSERT_TRUE(Enabled(PS::kVid2Mode2, IDC_4K_LDC_ENABLE));
  m_pSet->Show(PS::kVid2Mode2);
  // No explicit rules call follows the click, so mode 1's change has to come from the host's
  // WM_CHECK_MODIFIED handling set up by Wire; the page is shown first so that its control is
  // visible.
  m_pSet->Click(Page(PS::kVid2Mode2), IDC_4K_LDC_ENABLE);
  EXPECT_TRUE(Checked(PS::kVid2Mode1, IDC_4K_LDC_ENABLE));
  EXPECT_FALSE(Checked(PS::kVid2Mode1, IDC_4K_LDC_DISABLE));
  // Lens correction leaves no room for the stabiliser.
  EXPECT_FALSE(Enabled(PS::kVid2Mode1, IDC_4K_EIS_ON));
}

TEST_F(Velk4KBinding, PhotoModesExcludeEachOther) {
  ProfileRecord p = Profile(2000005008);
  p.PhotoBurst = 2;
  p.PhotoLongExpose = 3;
  // With burst on, the rules clear the long exposure and disable the time lapse, delay and long
  // exposure choices, leaving burst and the time-lapse Off button usable; turning burst off brings
  // them back.
  EXPECT_EQ(Rules(p).PhotoLongExpose, 0);
  for (int nId : {IDC_4K_PTL_3S, IDC_4K_DELAY_2S, IDC_4K_LONGEXP_1M}) EXPECT_FALSE(Enabled(PS::kPhoto, nId));
  EXPECT_TRUE(Enabled(PS::kPhoto, IDC_4K_BURST_30));
  EXPECT_TRUE(Enabled(PS::kPhoto, IDC_4K_PTL_OFF));
  m_pSet->Show(PS::kPhoto);
  m_pSet->Click(Page(PS::kPhoto), IDC_4K_BURST_OFF);
  for (int nId : {IDC_4K_PTL_3S, IDC_4K_DELAY_2S, IDC_4K_LONGEXP_1M}) EXPECT_TRUE(Enabled(PS::kPhoto, nId));
}

TEST_F(Velk4KBinding, ShortStandbyLimitsThePhotoTimeLapseBefore2500) {
  // These two firmwares sit either side of 2000005000: below it, a standby code of 2 caps the
  // photo time lapse at 4 and disables the one-minute choice, and from 2000005000 the 5 stands.
  for (long long nFirmware : {2000004999LL, 2000005000LL}) {
    ProfileRecord p = Profile(nFirmware);
    p.PowerOff = 2;
    p.TimeLapse = 5;
    const bool bLimited = nFirmware < 2000005000;
    EXPECT_EQ(Rules(p).TimeLapse, bLimited ? 4 : 5) << nFirmware;
    EXPECT_EQ(Enabled(PS::kPhoto, IDC_4K_PTL_1M), !bLimited);
  }
}

TEST_F(Velk4KBinding, RulesWaitForTheSystemPageWindow) {
  ProfileRecord p = Profile(2000004008);
  p.VideoResolution1 = 3;
  p.VideoFrameRate1 = 0;
  m_engine.SetScreenDataFromProfile(&p);
  // Without the system page the rules do nothing, so the out-of-table 240 fps pair is still
  // checked; had they run, it would have become the resolution's default, as in the frame rate
  // test.
  m_engine.m_pFrame1 = nullptr;
  m_engine.EnableDisableFields(&m_pSet->m_info);
  m_pSet->Wire(m_engine);
  EXPECT_TRUE(Checked(PS::kVid1Mode1, IDC_4K_FPS_240));
}

// --- from the camera to the pages and back ---

class Velk4KRoad : public Velk4KBinding {
 protected:
  Velk4KRoad() {
    // A fixed clock makes any stamp the engine writes the same on every run.
    SYSTEMTIME now = {2026, 6, 1, 1, 12, 0, 0, 0};
    m_system.m_clock.Set(now);
  }
  // The simulated camera of this firmware, listed as the main dialog lists it.
  std::shared_ptr<sim::SimVelk4K> Attach(const std::string& strVersion) {
    auto pSim = sim::SimVelk4K::Attach(m_webcams, strVersion);
    // The device list is refreshed after attaching so that the entry "1" given to the engine finds
    // this camera.
    ListWebcamDevices(&m_devices);
    return pSim;
  }
  // The camera's values read and shown on pages made for its firmware; false when the read fails.
  bool ReadAndShow(const sim::SimVelk4K& cam) {
    ProfileRecord camera = Profile(cam.m_nFirmware);
    // Any result other than 1 counts as a failed read; on success the camera's profile is shown
    // and EnableAllFields follows, as in Make.
    if (m_engine.ReadFromCamera(L"1", &camera, &m_pSet->m_info, m_devices, 0) != 1) return false;
    m_engine.SetScreenDataFromProfile(&camera);
    m_engine.EnableAllFields(&m_pSet->m_info, TRUE);
    return true;
  }
  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::vector<CString> m_devices;
};

TEST_F(Velk4KRoad, ValuesReadShownChangedWrittenAndReset) {
  auto pSim = Attach("2.0.5.8");
  ASSERT_TRUE(ReadAndShow(*pSim));
  EXPECT_TRUE(Checked(PS::kVid1Mode1, IDC_4K_FPS_30));
  EXPECT_EQ(m_pSet->SliderPos(Page(PS::kAdv), IDC_4K_CONTRAST_SLIDER), 4);

  m_pSet->Show(PS::kVid1Mode2);
  // Clicking 1080p and then 120 fps on the mode 2 page reads back as resolution 3 and frame rate 9
  // at this firmware, and the write puts those same codes into bytes 62 and 63 of the camera's
  // file.
  m_pSet->Click(Page(PS::kVid1Mode2), IDC_4K_RES_1080P);
  m_pSet->Click(Page(PS::kVid1Mode2), IDC_4K_FPS_120);
  ProfileRecord screen;
  screen.FirmwareRevision = pSim->m_nFirmware;
  m_engine.GetScreenDataFromProfile(&screen);
  EXPECT_EQ(screen.VideoResolution2, 3);
  EXPECT_EQ(screen.VideoFrameRate2, 9);
  // TimeSync 0 makes the write carry no clock request.
  screen.TimeSync = 0;
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &m_pSet->m_info, &screen, m_devices, 0, nullptr), 1);
  EXPECT_EQ(pSim->m_pCamera->m_file[62], 3);
  EXPECT_EQ(pSim->m_pCamera->m_file[63], 9);

  // boxes gathers the message texts shown while it exists; staying empty shows that the reset
  // finished without a message.
  WebcamBoxes boxes;
  ASSERT_EQ(m_engine.ResetToDefaults(L"1", &m_pSet->m_info, m_devices, 0), 1);
  EXPECT_TRUE(Checked(PS::kVid1Mode2, IDC_4K_RES_4K));
  EXPECT_TRUE(Checked(PS::kVid1Mode2, IDC_4K_FPS_30));
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(Velk4KRoad, ResetShowsTheFactoryFileByTheCamerasTable) {
  // The factory code 7 is 1080p at 120 fps in the table of 2.0.4.8 on; the earlier table
  // has no such code.
  auto pSim = Attach("2.0.5.7");
  // An empty profile of the camera's own firmware is shown first, so the factory file lands on
  // pages of that firmware.
  ProfileRecord p = Profile(pSim->m_nFirmware);
  m_engine.SetScreenDataFromProfile(&p);
  ASSERT_EQ(m_engine.ResetToDefaults(L"1", &m_pSet->m_info, m_devices, 0), 1);
  EXPECT_TRUE(Checked(PS::kVid1Mode2, IDC_4K_RES_1080P));
  EXPECT_TRUE(Checked(PS::kVid1Mode2, IDC_4K_FPS_120));
}

TEST_F(Velk4KRoad, WriteSendsTheProfileGivenNotTheScreen) {
  auto pSim = Attach("2.0.4.4");
  ProfileRecord shown = Profile(pSim->m_nFirmware);
  shown.PhotoSize = 4;
  m_engine.SetScreenDataFromProfile(&shown);
  // The camera receives asked's photo size 2, not the 4 on screen; asked is left as it was, and
  // afterwards the pages show what was written.
  ProfileRecord asked = shown;
  asked.PhotoSize = 2;
  asked.VideoFrameRate1 = asked.VideoFrameRate2 = 3;
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &m_pSet->m_info, &asked, m_devices, 0, nullptr), 1);
  EXPECT_EQ(pSim->m_pCamera->m_file[85], 2);  // "PhotoSize" of layout 3
  EXPECT_EQ(asked.PhotoSize, 2);
  EXPECT_TRUE(Checked(PS::kPhoto, IDC_4K_PSIZE_2MP));
}

TEST_F(Velk4KRoad, PicturesOfTheSevenPages) {
  auto pSim = Attach("2.0.5.8");
  ASSERT_TRUE(ReadAndShow(*pSim));
  const wchar_t* const names[] = {L"velk4k_basic",       L"velk4k_video1", L"velk4k_video1_plus", L"velk4k_video2",
                                  L"velk4k_video2_plus", L"velk4k_photo",  L"velk4k_advanced"};
  // Each of the seven pages is saved under its name, in the order of the PS indices.
  for (int n = 0; n < 7; ++n) m_pSet->Picture(n, names[n]);
  m_pSet->Show(PS::kVid2Mode1);
  // Showing the first mode's second page makes its lens panel visible, while the same panel on the
  // second mode's copy stays hidden.
  ASSERT_TRUE(m_pSet->m_vid2[0].m_wndInfo.IsWindowVisible());
  testsupport::SaveWindowPng(m_pSet->m_vid2[0].m_wndInfo.m_hWnd, L"velk4k_lens_panel");
  EXPECT_FALSE(m_pSet->m_vid2[1].m_wndInfo.IsWindowVisible());
}

}  // namespace
