// The ZXQ1 camera through the real main window: its set without a camera, cameras of the
// first and the newest record layout read into the six pages, changed through the controls,
// written and read back byte for byte with the configuration files gone from the card, a
// profile kept and shown again, and a refused write.
#include "e2e/ModelFlow.h"
#include "engines/vendorcmd/ZXQ1Records.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimZXQ1.h"
#include "pages/pirl2/CDlgZXQ1Advanced.h"
#include "pages/pirl2/CDlgZXQ1Frame1.h"
#include "pages/pirl2/CDlgZXQ1Frame2.h"
#include "pages/pirl2/CDlgZXQ1Photo.h"
#include "pages/pirl2/CDlgZXQ1Vid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

// These are the picture name suffixes, in the same tab order that Page() uses.
const std::vector<const wchar_t*> kPageNames = {L"basic", L"misc", L"video1", L"video2", L"photo", L"advanced"};

// What the camera holds at the start: every field a value the pages can show.
ProfileRecord StartProfile() {
  // The comma expressions only group the assignments by page. Fields left out keep whatever
  // ProfileRecord gives them by default.
  ProfileRecord p;
  p.DateFormat = 1, p.PowerOnMode = 1;
  p.VideoResolution1 = 0, p.VideoFrameRate1 = 1, p.AudioVolume1 = 2, p.LoopRecord1 = 1, p.VideoLength1 = 2;
  p.TimeStamp1 = 1, p.VideoQuality1 = 20, p.VideoCodec1 = 1, p.VideoFormat1 = 1, p.MovieWDR1 = 1;
  p.VideoResolution2 = 1, p.VideoFrameRate2 = 4, p.AudioVolume2 = 3, p.VideoLength2 = 1, p.VideoQuality2 = 12;
  p.PhotoSize = 1, p.PhotoStamp = 1, p.FlipVideo1 = 3, p.GSensor1 = 2, p.PowerOnDelay = 1;
  p.PowerOff = 2, p.PowerOnRecordExt = 1, p.PowerOffExtDelay = 4, p.Frequency = 1, p.RecordLED = 1;
  p.VideoOut = 1, p.VideoOutRatio = 1, p.MotionDetect = 1, p.MotionTimeout = 2, p.MotionSensitivity = 1;
  p.AEAWBLock = 3, p.ImgWhiteBal = 2, p.ImgColorSetting = 3, p.ImgExposure = 20, p.Metering = 2;
  p.ImgContrast = 60, p.ImgSaturation = 70, p.ImgSharpness = 80, p.ImgLongExposure = 1;
  int n = 101;
  // The custom gains get consecutive values 101, 102, … in kCustomGains order. Because each gain
  // has a value of its own, a gain that lands in a neighbour's word shows up in the comparison.
  for (Field f : kCustomGains) p.*f = n++;
  return p;
}

// Lays the profile out in the record of the firmware's layout, then returns every word after word
// 0. A layout of N words gives N − 1 values, which is the form SimZXQ1Camera is built from.
std::vector<INT32> Words(INT64 nFirmware, const ProfileRecord& p) {
  const CamRecordVersion v = ZXQ1RecordVersion(nFirmware);
  std::vector<INT32> words(ZXQ1WordCount(v), 0);
  ZXQ1ProfileToParams(v, p, words.data());
  return std::vector<INT32>(words.begin() + 1, words.end());
}

class ZXQ1 : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimZXQ1Camera> m_camera;
  testsupport::TempFolder m_cardFolder;
  std::unique_ptr<sim::ZXQ1Card> m_card;

  // The card is released only after the base tear-down has closed the window.
  void TearDown() override {
    ModelFlow::TearDown();
    m_card.reset();
  }
  // Each call makes a new camera holding StartProfile in the layout of nFirmware, plus a card
  // folder mounted as drive X. Both are created before SelectCamera, so the window finds them when
  // it reads.
  void AttachAndSelect(INT64 nFirmware) {
    m_camera = std::make_shared<sim::SimZXQ1Camera>(nFirmware, Words(nFirmware, StartProfile()));
    m_card = std::make_unique<sim::ZXQ1Card>(L'X', m_cardFolder.Path());
    ASSERT_TRUE(m_card->Ok());
    SelectCamera(L'X', sim::kZXQ1Vid, sim::kZXQ1Pid, m_camera);
  }
  // nTab must be 0 to 5. Both video tabs are CDlgZXQ1Vid1 pages: tab 2 is the first built one and
  // tab 3 is instance 1.
  CDialog* Page(int nTab) const {
    CDialog* const pages[] = {BuiltPage<CDlgZXQ1Frame1>(*m_dlg), BuiltPage<CDlgZXQ1Frame2>(*m_dlg),
                              BuiltPage<CDlgZXQ1Vid1>(*m_dlg),   BuiltPage<CDlgZXQ1Vid1>(*m_dlg, 1),
                              BuiltPage<CDlgZXQ1Photo>(*m_dlg),  BuiltPage<CDlgZXQ1Advanced>(*m_dlg)};
    return pages[nTab];
  }
  CDlgZXQ1Advanced* Advanced() const { return static_cast<CDlgZXQ1Advanced*>(BuiltPage<CDlgZXQ1Advanced>(*m_dlg)); }
};

TEST_F(ZXQ1, StartupCameraGivesTheEmptyNotebook) {
  // The camera remembered from the last session gives set 22, with its six captions and the ZXQ1
  // cover. The tab text takes the colour stored in the settings.
  WriteStartupCamera(14);
  Start();
  ExpectNotebook(22, {L"Basic", L"Misc.", L"Video 1", L"Video 2", L"Photo Mode", L"Advanced Image Settings   "},
                 L"Orvian ZXQ1");
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrText, static_cast<COLORREF>(m_dlg->m_settings.ColorZXQ1));
  for (int i = 0; i < 6; ++i) ASSERT_NE(Page(i), nullptr) << i;
  PictureEveryTab(L"e2e_zxq1_empty_", kPageNames);
}

class ZXQ1Firmware : public ZXQ1, public ::testing::WithParamInterface<INT64> {};

TEST_P(ZXQ1Firmware, ReadChangeWriteAndReadBack) {
  const INT64 nFirmware = GetParam();
  Start();
  AttachAndSelect(nFirmware);
  // The card holds a read-only configuration file and a backup. After the write, both must be
  // gone, the read-only one included.
  m_card->AddFile(sim::ZXQ1Card::kConfig, sim::ZXQ1Card::kReadOnly);
  m_card->AddFile(sim::ZXQ1Card::kBackup);
  ASSERT_NO_FATAL_FAILURE(ExpectIdentified(CAMERA_TYPE_ZXQ1, nFirmware, L"ZXQ1", nFirmware == 7 ? L"7" : L"20"));
  EXPECT_EQ(m_dlg->m_nTabSet, 22);

  // One value of every page as the camera holds it.
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_AUTOREC_EXTERNAL));
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_ROTATE_VMIRROR));
  EXPECT_TRUE(Checked(Page(1), IDC_O1S_GSENSOR_MEDIUM));
  EXPECT_TRUE(Checked(Page(2), IDC_ZXQ1_FPS_60));
  EXPECT_EQ(PageText(Page(2), IDC_P2_QUALITY_EDIT), L"20");
  // StartProfile sets MovieWDR1 and ImgLongExposure to 1. Firmware 7 shows neither, because its
  // record lacks them, while firmware 20 shows both.
  EXPECT_EQ(Checked(Page(2), IDC_O1S_WDR_ON), nFirmware >= 20);
  EXPECT_TRUE(Checked(Page(3), IDC_ZXQ1_FPS_100));
  EXPECT_TRUE(Checked(Page(4), IDC_ZXQ1_PHOTOSIZE_720));
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_SHARP_SLIDER), 80);
  EXPECT_TRUE(Checked(Page(5), IDC_P2_METERING_UPPER));
  EXPECT_EQ(Checked(Page(5), IDC_ZXQ1_LONG_EXPOSURE), nFirmware >= 8);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  PictureEveryTab(nFirmware == 7 ? L"e2e_zxq1_v7_" : L"e2e_zxq1_v20_", kPageNames);

  // Video 2's bit rate is typed as 7, which marks the combo as modified. The basic page's
  // auto-record then goes from External to Both.
  ShowTab(3);
  TypeInPageControl(Page(3), IDC_P2_QUALITY_EDIT, L"7");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ShowTab(0);
  ClickPageControl(Page(0), IDC_O1S_AUTOREC_BOTH);

  // WriteSucceeds is called on the assumption that the record was written and the window reread.
  WriteSucceeds();

  // The expected profile repeats the changes from the screen. StartProfile sets only
  // PowerOnRecordExt, which shows as External, so choosing Both adds PowerOnRecord = 1. On
  // firmware 7, WDR falls back to 0.
  ProfileRecord expected = StartProfile();
  if (nFirmware < 20) expected.MovieWDR1 = 0;  // not in the camera's record
  expected.VideoQuality2 = 7;
  expected.PowerOnRecord = 1;
  // A second simulated camera built from the expected words gives the exact record the write must
  // leave. The records are compared byte for byte.
  sim::SimZXQ1Camera camera(nFirmware, Words(nFirmware, expected));
  EXPECT_EQ(m_camera->m_record, camera.m_record);
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kConfig));
  EXPECT_FALSE(m_card->Has(sim::ZXQ1Card::kBackup));
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(PageText(Page(3), IDC_P2_QUALITY_EDIT), L"7");
  EXPECT_TRUE(Checked(Page(0), IDC_O1S_AUTOREC_BOTH));
}

INSTANTIATE_TEST_SUITE_P(FirstAndNewestLayouts, ZXQ1Firmware, ::testing::Values(7, 20));

// Metering is moved from the camera's Upper to Bottom and kept as "Low light". The live profile
// must show Upper again, and the kept profile Bottom.
TEST_F(ZXQ1, AProfileIsKeptAndShownAgain) {
  Start();
  AttachAndSelect(20);
  ShowTab(5);
  ClickPageControl(Page(5), IDC_P2_METERING_BOTTOM);
  KeepProfileAndSwitch(
      L"Low light", [this] { EXPECT_TRUE(Checked(Page(5), IDC_P2_METERING_UPPER)); },
      [this] { EXPECT_TRUE(Checked(Page(5), IDC_P2_METERING_BOTTOM)); });
}

TEST_F(ZXQ1, ARefusedWriteLeavesTheCameraAsItWas) {
  Start();
  AttachAndSelect(20);
  ShowTab(0);
  // This change is what the refused write is asked to carry. WriteRefused gets the camera to
  // compare against.
  ClickPageControl(Page(0), IDC_O1S_AUTOREC_BOTH);
  WriteRefused(*m_camera);
}

}  // namespace
}  // namespace e2e
