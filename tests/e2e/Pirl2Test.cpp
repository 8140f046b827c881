// The Pirl2 camera through the real main window: its set without a camera, a camera of the
// first and the latest firmware read into the five pages, changed through the controls,
// written and read back, a profile kept with its metering, and a refused write.
#include "app_ids.h"
#include "e2e/ModelFlow.h"
#include "shell/CStringPrinter.h"
#include "maindlg_ids.h"
#include "pages_ids.h"
#include "sim/SimPirl2.h"
#include "pages/pirl2/CDlgPirl2FrameAdv.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"
#include "pages/pirl2/CDlgPirl2FramePhoto.h"
#include "pages/pirl2/CDlgPirl2FrameVid1.h"
#include "support/BuiltPages.h"

namespace e2e {
namespace {

const std::vector<const wchar_t*> kPageNames = {L"basic", L"video1", L"video2", L"photo", L"advanced"};

// Words 1 to 46 of both layouts, every field a value the pages can show: date, power-on;
// video 1 at 1080p 60 (audio, loop, clip, lapse, stamp, rate, codec, type); video 2 at
// 720p 120; photo size and stamp, flip, button, standby, auto, 60 Hz, LED; motion on 30 s
// normal; white balance locked at Cloudy; the custom gains set by set; colour, exposure.
// clang-format off
const std::vector<INT32> kCommonWords = {
    1, 1,
    0, 1, 2, 1, 2, 0, 1, 20, 1, 1,
    1, 5, 3, 0, 1, 0, 0, 12, 0, 0,
    2, 1, 1, 1, 2, 0, 1, 1,
    1, 2, 1, 3, 2,
    101, 102, 103, 104, 105, 106, 107, 108, 109,
    3, 20};
// clang-format on
constexpr INT32 kMetering = 2;                          // upper
const std::vector<INT32> kLastWords = {110, 120, 130};  // contrast, saturation, sharpness

std::vector<INT32> StartValues(INT64 nFirmware) {
  std::vector<INT32> values = kCommonWords;
  if (nFirmware >= 1000011) values.push_back(kMetering);
  values.insert(values.end(), kLastWords.begin(), kLastWords.end());
  return values;
}

constexpr int kWordQuality1 = 10;
constexpr int kWordQuality2 = 20;
constexpr int kWordWhiteBalance = 35;
constexpr int kWordGreen2 = 40;
constexpr int kCustom2 = 6;  // white-balance slider stop of custom set 2

class Pirl2 : public ModelFlow {
 protected:
  std::shared_ptr<sim::SimPirl2Camera> m_camera;

  void AttachAndSelect(INT64 nFirmware) {
    m_camera = std::make_shared<sim::SimPirl2Camera>(nFirmware, StartValues(nFirmware));
    SelectCamera(L'F', sim::kPirl2Vid, sim::kPirl2Pid, m_camera);
  }
  CDialog* Page(int nTab) const {
    CDialog* const pages[] = {BuiltPage<CDlgPirl2Frame1>(*m_dlg), BuiltPage<CDlgPirl2FrameVid1>(*m_dlg),
                              BuiltPage<CDlgPirl2FrameVid1>(*m_dlg, 1), BuiltPage<CDlgPirl2FramePhoto>(*m_dlg),
                              BuiltPage<CDlgPirl2FrameAdv>(*m_dlg)};
    return pages[nTab];
  }
  CDlgPirl2FrameAdv* Advanced() const { return static_cast<CDlgPirl2FrameAdv*>(BuiltPage<CDlgPirl2FrameAdv>(*m_dlg)); }
};

TEST_F(Pirl2, StartupCameraGivesTheEmptyNotebook) {
  WriteStartupCamera(12);
  Start();
  ExpectNotebook(16, {L"Basic", L"Video 1", L"Video 2", L"Photo Mode", L"Advanced Image Settings   "}, L"Orvian Pirl2");
  for (int i = 0; i < 5; ++i) ASSERT_NE(Page(i), nullptr) << i;
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Page(0)->m_hWnd, IDC_P2_POWERON_VIDEO2)));
  PictureEveryTab(L"e2e_pirl2_empty_", kPageNames);
}

class Pirl2Firmware : public Pirl2, public ::testing::WithParamInterface<INT64> {};

TEST_P(Pirl2Firmware, ReadChangeWriteAndReadBack) {
  const INT64 nFirmware = GetParam();
  Start();
  AttachAndSelect(nFirmware);
  ASSERT_NO_FATAL_FAILURE(
      ExpectIdentified(CAMERA_TYPE_ORVIANPIRL2, nFirmware, L"Pirl2", nFirmware == 1000010 ? L"v1.0.10" : L"v1.0.18"));
  EXPECT_EQ(m_dlg->m_nTabSet, 16);
  EXPECT_EQ(m_dlg->m_tabCtrl.m_clrText, static_cast<COLORREF>(m_dlg->m_settings.ColorOrvianPirl2));

  // One value of every page as the camera holds it.
  EXPECT_TRUE(Checked(Page(0), IDC_P2_POWERON_VIDEO2));
  EXPECT_TRUE(Checked(Page(1), IDC_P2_FPS_60));
  EXPECT_EQ(PageText(Page(1), IDC_P2_QUALITY_EDIT), L"20");
  EXPECT_TRUE(Checked(Page(2), IDC_P2_FPS_120));
  EXPECT_EQ(PageText(Page(2), IDC_P2_QUALITY_EDIT), L"12");
  EXPECT_TRUE(Checked(Page(3), IDC_P2_PHOTOSIZE_1440));
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_WB_SLIDER), 2);
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_SHARP_SLIDER), 130);
  EXPECT_EQ(Checked(Page(4), IDC_P2_METERING_UPPER), nFirmware >= 1000012);
  EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(Page(4)->m_hWnd, IDC_P2_METERING_UPPER)) != FALSE, nFirmware >= 1000012);
  EXPECT_EQ(ComboSelection(), L"Camera values");
  PictureEveryTab(nFirmware == 1000010 ? L"e2e_pirl2_v10_" : L"e2e_pirl2_v18_", kPageNames);

  ShowTab(1);
  Slide(Page(1), IDC_P2_QUALITY_SLIDER, 24);
  EXPECT_EQ(PageText(Page(1), IDC_P2_QUALITY_EDIT), L"25");
  EXPECT_EQ(ComboSelection(), L"Camera values [Modified]");
  ShowTab(2);
  TypeInPageControl(Page(2), IDC_P2_QUALITY_EDIT, L"7");
  ShowTab(4);
  Slide(Page(4), IDC_P2_WB_SLIDER, kCustom2, WM_VSCROLL);
  Picture(nFirmware == 1000010 ? L"e2e_pirl2_v10_advanced_custom2" : L"e2e_pirl2_v18_advanced_custom2");
  TypeInto(Advanced()->m_editCustomGain[CPirl2WBFrame::CustomIndex(1, 2)].m_hWnd, L"150");

  WriteSucceeds();

  sim::SimPirl2Camera expected(nFirmware, StartValues(nFirmware));
  expected.SetWord(kWordQuality1, 25);
  expected.SetWord(kWordQuality2, 7);
  expected.SetWord(kWordWhiteBalance, kCustom2);
  expected.SetWord(kWordGreen2, 150);
  for (int n = 0; n < expected.WordCount(); ++n) EXPECT_EQ(m_camera->Word(n), expected.Word(n)) << "word " << n;
  EXPECT_EQ(m_camera->m_record, expected.m_record);
  // Read again after the write: the pages show what the camera now holds.
  EXPECT_EQ(ComboSelection(), L"Camera values");
  EXPECT_EQ(PageText(Page(1), IDC_P2_QUALITY_EDIT), L"25");
  EXPECT_EQ(PageText(Page(2), IDC_P2_QUALITY_EDIT), L"7");
  EXPECT_EQ(Advanced()->SliderPos(IDC_P2_WB_SLIDER), kCustom2);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLatest, Pirl2Firmware, ::testing::Values(1000010, 1000018));

TEST_F(Pirl2, AProfileKeepsItsMetering) {
  Start();
  AttachAndSelect(1000018);
  ASSERT_TRUE(Checked(Page(4), IDC_P2_METERING_UPPER));
  ShowTab(4);
  ClickPageControl(Page(4), IDC_P2_METERING_BOTTOM);
  KeepProfileAndSwitch(
      L"Dive", [this] { EXPECT_TRUE(Checked(Page(4), IDC_P2_METERING_UPPER)); },
      [this] {
        EXPECT_TRUE(Checked(Page(4), IDC_P2_METERING_BOTTOM));
        EXPECT_FALSE(Checked(Page(4), IDC_P2_METERING_UPPER));
      });
}

TEST_F(Pirl2, ARefusedWriteLeavesTheCameraAsItWas) {
  Start();
  AttachAndSelect(1000012);
  ShowTab(1);
  Slide(Page(1), IDC_P2_QUALITY_SLIDER, 9);
  WriteRefused(*m_camera);
}

// The Tools dialog's card format, and the settings kept before a firmware installation
// written back when the camera returns with its defaults.
TEST_F(Pirl2, CardFormatAndSettingsKeptOverAnInstallation) {
  Start();
  AttachAndSelect(1000018);
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_FORMAT_CARD, 0), 1);
  EXPECT_EQ(m_camera->m_formats, std::vector<INT32>{170});

  const std::vector<BYTE> kept = m_camera->m_record;
  EXPECT_EQ(msg::SendLocal(m_dlg->m_hWnd, WM_SAVE_CAMERA_SETTINGS), 1);
  DetachDrive(L'F');
  m_camera = std::make_shared<sim::SimPirl2Camera>(1000018);
  AttachDrive(L'F', sim::kPirl2Vid, sim::kPirl2Pid, Card(), m_camera);
  EXPECT_EQ(msg::SendLocalText(m_dlg->m_hWnd, WM_RESTORE_CAMERA_SETTINGS, L"F:\\"), 2);
  EXPECT_EQ(m_camera->m_record, kept);
}

}  // namespace
}  // namespace e2e
