// The #32S and #32S-D cameras through the real main window: the set without a camera for
// each type, a #32S at 1.10.17 and a #32S-D at 1.10.15 read into the four pages, changed
// through the controls, written and read back byte for byte, a profile kept and shown
// again, and a refused write.
#include <string>

#include "e2e/ModelFlow.h"
#include "engines/vendorcmd/Ra32SRecords.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimRa32S.h"
#include "pages/ra32/CDlgRa32SFrameAdv.h"
#include "pages/ra32/CDlgRa32SFrame1.h"
#include "pages/ra32/CDlgRa32SFramePhoto.h"
#include "pages/ra32/CDlgRa32SFrameVid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// One suffix per tab, in tab order, for the pictures taken of each page.
const std::vector<const wchar_t*> kPageNames = {L"basic", L"video", L"photo", L"advanced"};

// What the camera holds at the start: every field a value the pages can show.
ProfileRecord StartProfile() {
  // Every field that the layout writes gets a value that differs from zero wherever a page can
  // show it.
  ProfileRecord p;
  p.DateFormat = 1, p.PowerOnMode = 0, p.VideoResolution1 = 0, p.VideoFrameRate1 = 3, p.AudioVolume1 = 2;
  p.LoopRecord1 = 1, p.VideoLength1 = 2, p.VideoTimeLapse1 = 0, p.TimeStamp1 = 1, p.VideoQuality1 = 20;
  p.VideoCodec1 = 1, p.VideoFormat1 = 1, p.PhotoSize = 1, p.PhotoStamp = 1, p.FlipVideo1 = 1, p.PowerOnDelay = 1;
  p.PowerOff = 2, p.AutoRecord = 1, p.Frequency = 1, p.RecordLED = 1, p.MotionDetect = 1, p.MotionTimeout = 2;
  p.MotionSensitivity = 1, p.AEAWBLock = 3, p.ImgWhiteBal = 2, p.ImgColorSetting = 3, p.ImgExposure = 20;
  p.ImgContrast = 60, p.ImgSaturation = 70, p.ImgSharpness = 80;
  // The custom gains are numbered in the order of kCustomGains, the first 101 and the second 102
  // and so on, so a gain written into the wrong word shows up as a wrong number.
  int n = 101;
  for (Field f : kCustomGains) p.*f = n++;
  return p;
}

// Words 1 onward of the camera's own layout.
std::vector<INT32> Words(INT64 nFirmware, const ProfileRecord& p) {
  // Firmware at or above kRa32SRecordV2Firmware uses layout 2 and older firmware layout 1, so
  // 1000018 and 1010017 can give records of different lengths.
  const CamRecordVersion v = nFirmware >= kRa32SRecordV2Firmware ? 2 : 1;
  std::vector<INT32> words(Ra32SWordCount(v), 0);
  Ra32SProfileToParams(v, p, words.data());
  // The buffer is filled from word 0, but the simulated camera takes its words from 1 onward, so
  // word 0 is dropped.
  return std::vector<INT32>(words.begin() + 1, words.end());
}

// Keeps the shared simulated camera so a test can read the record that the window wrote into it.
class Ra32S : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimRa32SCamera> m_camera;

  // Each call replaces m_camera, so a camera that is still attached must be detached first, as the
  // bit-rate test does.
  void AttachAndSelect(INT64 nFirmware, sim::Ra32SModel model) {
    m_camera = std::make_shared<sim::SimRa32SCamera>(nFirmware, model, Words(nFirmware, StartProfile()));
    SelectCamera(L'S', sim::Ra32SVid(model), sim::kRa32SPid, m_camera);
  }
  // Maps tab index 0 to 3 to the basic, video, photo and advanced pages; nTab must stay within 0
  // to 3.
  CDialog* Page(int nTab) const {
    CDialog* const pages[] = {BuiltPage<CDlgRa32SFrame1>(*m_dlg), BuiltPage<CDlgRa32SFrameVid1>(*m_dlg),
                              BuiltPage<CDlgRa32SFramePhoto>(*m_dlg), BuiltPage<CDlgRa32SFrameAdv>(*m_dlg)};
    return pages[nTab];
  }
  CDlgRa32SFrameAdv* Advanced() const { return static_cast<CDlgRa32SFrameAdv*>(BuiltPage<CDlgRa32SFrameAdv>(*m_dlg)); }
};

// nModel is the number written as the startup camera and nSet is the tab set expected for it.
struct StartupCase {
  int nModel, nSet;
  const wchar_t* pszCover;
};

class Ra32SStartup : public Ra32S, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(Ra32SStartup, StartupCameraGivesTheEmptyNotebookOfItsType) {
  const StartupCase& c = GetParam();
  WriteStartupCamera(c.nModel);
  Start();
  ExpectTabs(c.nSet, {L"Basic", L"Video Mode Settings", L"Photo Mode", L"Advanced Image Settings   "});
  ExpectCover(c.pszCover);
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrText, static_cast<COLORREF>(m_dlg->m_settings.ColorRa32S));
  for (int i = 0; i < 4; ++i) ASSERT_NE(Page(i), nullptr) << i;
  // Both types share the same four pages, so pictures are taken only for model 10.
  if (c.nModel == 10) PictureEveryTab(L"e2e_ra32s_empty_", kPageNames);
}

// Startup camera 10 gives set 19 with the #32S cover, and 11 gives set 21 with the #32S-D cover.
INSTANTIATE_TEST_SUITE_P(BothTypes, Ra32SStartup,
                         ::testing::Values(StartupCase{10, 19, L"Orvian #32S"}, StartupCase{11, 21, L"Orvian #32S-D"}));

struct CameraCase {
  INT64 nFirmware;
  sim::Ra32SModel model;
  int nType;
  const wchar_t* pszName;
  const wchar_t* pszVersion;
};

class Ra32SCameras : public Ra32S, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(Ra32SCameras, ReadChangeWriteAndReadBack) {
  const CameraCase& c = GetParam();
  // Only the 1010017 #32S case counts as newer; it chooses the picture names and the quality typed
  // (30 there, 7 on the #32S-D).
  const bool bNewer = c.nFirmware >= 1010017;
  Start();
  AttachAndSelect(c.nFirmware, c.model);
  ASSERT_NO_FATAL_FAILURE(ExpectIdentified(c.nType, c.nFirmware, c.pszName, c.pszVersion));

  // One value of every page as the camera holds it.
  EXPECT_TRUE(Checked(Page(0), IDC_R32S_DATEFMT_MDY));
  EXPECT_TRUE(Checked(Page(0), IDC_R32S_ROTATE_INVERTED));
  EXPECT_TRUE(Checked(Page(1), IDC_R32S_FPS_50));
  EXPECT_EQ(PageText(Page(1), IDC_R32_QUALITY_EDIT), L"20");
  EXPECT_TRUE(Checked(Page(2), IDC_R32S_PSIZE_720));
  // Shows the ImgSharpness of 80 from StartProfile.
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_SHARP_SLIDER), 80);
  EXPECT_TRUE(Checked(Page(3), IDC_P2_LOCK_WB));
  EXPECT_EQ(ComboSelection(), L"Camera values");
  PictureEveryTab(bNewer ? L"e2e_ra32s_1.10.17_" : L"e2e_ra32s_d_1.10.15_", kPageNames);

  ShowTab(1);
  TypeInPageControl(Page(1), IDC_R32_QUALITY_EDIT, bNewer ? L"30" : L"7");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ShowTab(0);
  ClickPageControl(Page(0), IDC_R32S_POWEROFF_2M);

  WriteSucceeds();

  // The expected record goes through the same Words conversion and the same simulator constructor,
  // so the written record can be compared byte for byte. Clicking the 2M power-off button is
  // stored as PowerOff 3.
  ProfileRecord expected = StartProfile();
  expected.VideoQuality1 = bNewer ? 30 : 7;
  expected.PowerOff = 3;
  sim::SimRa32SCamera camera(c.nFirmware, c.model, Words(c.nFirmware, expected));
  EXPECT_EQ(m_camera->m_record, camera.m_record);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(PageText(Page(1), IDC_R32_QUALITY_EDIT), bNewer ? L"30" : L"7");
  EXPECT_TRUE(Checked(Page(0), IDC_R32S_POWEROFF_2M));
}

INSTANTIATE_TEST_SUITE_P(
    TwoTypes, Ra32SCameras,
    ::testing::Values(CameraCase{1010017, sim::Ra32SModel::k32S, CAMERA_TYPE_RA32S, L"#32S", L"1.10.17"},
                      CameraCase{1010015, sim::Ra32SModel::k32SD, CAMERA_TYPE_RA32S_D, L"#32S-D", L"1.10.15"}));

// The kept photo size of 1080 shows only under the profile; the camera values still show the 720
// the camera holds.
TEST_F(Ra32S, AProfileIsKeptAndShownAgain) {
  Start();
  AttachAndSelect(1010017, sim::Ra32SModel::k32S);
  ShowTab(2);
  ClickPageControl(Page(2), IDC_R32S_PSIZE_1080);
  KeepProfileAndSwitch(
      L"Full frame", [this] { EXPECT_TRUE(Checked(Page(2), IDC_R32S_PSIZE_720)); },
      [this] { EXPECT_TRUE(Checked(Page(2), IDC_R32S_PSIZE_1080)); });
}

// A newer camera in place of an older one: the set of the newer firmware with the same
// pages, and a profile kept on the older camera shown with the wider bit rate.
TEST_F(Ra32S, ANewerCameraRebuildsTheFourPagesAndWidensAKeptBitRate) {
  // A camera at 1000018 holding bit rate 24 gets tab set 18. A profile kept from it shows 32 once
  // a 1010017 camera, with tab set 19 but the same four captions, has taken its place.
  Start();
  ProfileRecord p = StartProfile();
  p.VideoQuality1 = 24;
  m_camera = std::make_shared<sim::SimRa32SCamera>(1000018, sim::Ra32SModel::k32S, Words(1000018, p));
  SelectCamera(L'S', sim::kRa32SVid, sim::kRa32SPid, m_camera);
  EXPECT_EQ(m_dlg->m_nTabSet, 18);
  const std::vector<std::wstring> tabs = TabCaptions();
  EXPECT_EQ(tabs.size(), 4u);
  EXPECT_EQ(PageText(Page(1), IDC_R32_QUALITY_EDIT), L"24");
  CreateProfile(L"Sharp");

  // The old camera is removed from drive S before the newer one is attached and selected under the
  // same letter.
  DetachDrive(L'S');
  AttachAndSelect(1010017, sim::Ra32SModel::k32S);
  EXPECT_EQ(m_dlg->m_nTabSet, 19);
  EXPECT_EQ(TabCaptions(), tabs);
  for (int i = 0; i < 4; ++i) ASSERT_NE(Page(i), nullptr) << i;
  SelectProfile(L"Sharp");
  EXPECT_EQ(PageText(Page(1), IDC_R32_QUALITY_EDIT), L"32");
}

TEST_F(Ra32S, ARefusedWriteLeavesTheCameraAsItWas) {
  Start();
  AttachAndSelect(1010017, sim::Ra32SModel::k32S);
  ShowTab(0);
  ClickPageControl(Page(0), IDC_R32S_POWEROFF_2M);
  // The change on the power-off page gives the write something to refuse.
  WriteRefused(*m_camera);
}

}  // namespace
}  // namespace e2e
