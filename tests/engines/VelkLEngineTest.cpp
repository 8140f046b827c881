// The Velk Plus layouts and video-size tables, and the engine against the simulated camera:
// what each firmware reads and writes, and the page set deciding over the firmware.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "VelkLPageHost.h"
#include "WebcamBoxes.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelkL.h"
#include "engines/webcam/VelkLayouts.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"
#include "support/VelkPlusImageValues.h"

namespace {

// --- layouts and tables ---

struct ChoiceCase {
  // nFirmware goes into nFirmwareVersion and nSecond into nLastFirmwareVersion; each case expects
  // the layout number and the size table for that pair together.
  long long nFirmware, nSecond;
  int nLayout;
  VelkLSizeTable table;
};

// With both numbers set, the layout follows the higher number and the table the lower, so
// 2011/2012 gives layout 2 with table B and 2012/2004 gives layout 2 with table A. A second number
// of 0 leaves the first alone, and a first number of 0 or below gives layout 1 but table C.
TEST(VelkLLayouts, TheTwoFirmwareNumbersChooseLayoutAndTable) {
  const ChoiceCase cases[] = {
      {2004, 0, 1, VelkLSizeTable::A},         {2005, 0, 1, VelkLSizeTable::B},    {2011, 0, 1, VelkLSizeTable::B},
      {2012, 0, 2, VelkLSizeTable::C},         {2013, 0, 2, VelkLSizeTable::C},    {2014, 0, 3, VelkLSizeTable::C},
      {999999999999, 0, 3, VelkLSizeTable::C}, {2011, 2012, 2, VelkLSizeTable::B}, {0, 0, 1, VelkLSizeTable::C},
      {-5, 0, 1, VelkLSizeTable::C},           {2012, 2004, 2, VelkLSizeTable::A},
  };
  for (const ChoiceCase& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    info.nLastFirmwareVersion = c.nSecond;
    EXPECT_EQ(VelkLLayoutForFirmware(&info), c.nLayout) << c.nFirmware << "/" << c.nSecond;
    EXPECT_EQ(VelkLSizeTableFor(&info), c.table) << c.nFirmware << "/" << c.nSecond;
  }
  // Without any camera record the layout is 1.
  EXPECT_EQ(VelkLLayoutForFirmware(nullptr), 1);
}

// Each shape gives a layout's row count, its record length in bytes, and some ids with the byte
// each must land on.
TEST(VelkLLayouts, EachLayoutHasItsIdsRecordAndPlaces) {
  struct Shape {
    int nLayout, nIds, nLength;
    std::vector<std::pair<WORD, int>> places;  // id, record byte
  };
  // In layout 1 an id sits one byte below itself up to id 67 and two below from id 114, so id 118
  // is byte 116 of a 118-byte record; in layouts 2 and 3 the listed ids sit on their own number.
  const Shape shapes[] = {
      {1, 44, 118, {{1, 0}, {44, 43}, {67, 66}, {114, 112}, {118, 116}}},
      {2, 66, 158, {{1, 1}, {44, 44}, {133, 133}, {157, 157}}},
      {3, 85, 204, {{1, 1}, {145, 145}, {170, 170}, {188, 188}}},
  };
  for (const Shape& s : shapes) {
    const ParamLayout& layout = GetVelkLLayout(s.nLayout);
    EXPECT_EQ(static_cast<int>(layout.rows.size()), s.nIds) << s.nLayout;
    EXPECT_EQ(layout.nRecordLength, s.nLength) << s.nLayout;
    std::set<WORD> ids;
    for (const ParamRow& row : layout.rows) {
      // insert reports false for an id already seen, so a repeated id in a layout fails here.
      EXPECT_TRUE(ids.insert(row.nId).second) << "id " << row.nId << " twice in layout " << s.nLayout;
      // Every row must land inside the record, at a byte from 0 to the length minus 1.
      EXPECT_LT(layout.PositionOf(row), s.nLength);
    }
    for (auto [nId, nByte] : s.places) {
      // bFound keeps an id that is absent from the layout from passing with no position checked.
      bool bFound = false;
      for (const ParamRow& row : layout.rows)
        if (row.nId == nId) {
          bFound = true;
          EXPECT_EQ(layout.PositionOf(row), nByte) << "id " << nId << " of layout " << s.nLayout;
        }
      EXPECT_TRUE(bFound) << "id " << nId << " of layout " << s.nLayout;
    }
  }
}

TEST(VelkLLayouts, TheLatestLayoutNamesItsSignedAndWideDynamicRangeIds) {
  // Maps each id of layout 3 to its name and to whether its row is marked Signed.
  std::map<WORD, std::pair<std::string, bool>> rows;
  for (const ParamRow& row : GetVelkLLayout(3).rows)
    rows[row.nId] = {row.pszName, row.transform == ParamTransform::Signed};
  const std::set<WORD> signedIds = {129, 130, 131, 134, 154, 155, 156, 159, 173, 174, 175, 177};
  // The check runs both ways: each of the twelve listed ids must be Signed, and every other id of
  // layout 3 must not be.
  for (const auto& [nId, row] : rows) EXPECT_EQ(row.second, signedIds.count(nId) == 1) << nId;
  EXPECT_EQ(rows[144].first, "RecordingLED1");
  EXPECT_EQ(rows[145].first, "WDRMode1");
  EXPECT_EQ(rows[146].first, "VideoEffect1");
  EXPECT_EQ(rows[147].first, "ViewAngle2");
  EXPECT_EQ(rows[169].first, "RecordingLED2");
  EXPECT_EQ(rows[170].first, "WDRMode2");
  EXPECT_EQ(rows[171].first, "VideoEffect2");
  EXPECT_EQ(rows[179].first, "customer_wb1_rgain");
  EXPECT_EQ(rows[188].first, "pwn_auto_rec");
}

struct CodeCase {
  VelkLSizeTable table;
  int nCode, nResolution, nFrameRate;
};

// Tables A and B give rates in the VELK_FPS_ numbering and table C in VELKL_FPS_. A code past a
// table's end, 11 in A or 13 in C, splits to 0 and 0.
TEST(VelkLLayouts, VideoSizeCodesInBothNumberings) {
  const CodeCase cases[] = {
      {VelkLSizeTable::A, 0, VELKL_RES_1080P, VELK_FPS_60},  {VelkLSizeTable::A, 6, VELKL_RES_720P, VELK_FPS_120},
      {VelkLSizeTable::A, 10, VELKL_RES_WVGA, VELK_FPS_240}, {VelkLSizeTable::A, 11, 0, 0},
      {VelkLSizeTable::B, 10, VELKL_RES_720P, VELK_FPS_30},  {VelkLSizeTable::B, 12, VELKL_RES_720P, VELK_FPS_24},
      {VelkLSizeTable::C, 0, VELKL_RES_1080P, VELKL_FPS_60}, {VelkLSizeTable::C, 6, VELKL_RES_720P, VELKL_FPS_120},
      {VelkLSizeTable::C, 12, VELKL_RES_720P, VELKL_FPS_24}, {VelkLSizeTable::C, 13, 0, 0},
  };
  for (const CodeCase& c : cases) {
    const VideoSizeTable& t = GetVelkLVideoSizes(c.table);
    // Both outputs start at -1, so a split that leaves an output untouched fails.
    int nResolution = -1, nRate = -1;
    t.SplitVideoSizeCode(c.nCode, &nResolution, &nRate);
    EXPECT_EQ(nResolution, c.nResolution) << c.nCode;
    EXPECT_EQ(nRate, c.nFrameRate) << c.nCode;
  }
  // A pair a table lacks: the first row of its resolution, or none.
  const VideoSizeTable& a = GetVelkLVideoSizes(VelkLSizeTable::A);
  const VideoSizeTable& c = GetVelkLVideoSizes(VelkLSizeTable::C);
  // Table A has no row for 720p at 25 fps: with the fallback on it gives code 6, the first 720p
  // row, and with the fallback off it gives -1.
  EXPECT_EQ(a.MakeVideoSizeCode(VELKL_RES_720P, VELK_FPS_25, true), 6);
  EXPECT_EQ(a.MakeVideoSizeCode(VELKL_RES_720P, VELK_FPS_25, false), -1);
  // Table C has no WVGA row, and with the fallback on the answer is 0.
  EXPECT_EQ(c.MakeVideoSizeCode(VELKL_RES_WVGA, VELKL_FPS_60, true), 0);
  // A resolution's default rate is its first row's rate: 720p in table C runs first at 120 fps,
  // and a resolution the table lacks gives 0.
  EXPECT_EQ(c.GetDefaultFrameRate(VELKL_RES_720P), VELKL_FPS_120);
  EXPECT_EQ(c.GetDefaultFrameRate(VELKL_RES_WVGA), 0);
}

// --- the engine and the camera ---

class VelkLEngine : public ::testing::Test {
 protected:
  // Replaces any earlier camera and device list, so one fixture can attach inside a loop. The
  // firmware number comes from the same answer string the simulated camera reports, and the engine
  // reads it through m_info.
  std::shared_ptr<sim::SimWebcam> Attach(const char* pszAnswer) {
    m_pCamera = sim::SimWebcam::MakeVelkPlus(pszAnswer);
    m_webcams.Clear();
    m_devices.clear();
    m_webcams.Add(L"USB Camera", sim::WebcamDevicePath(L"2aad", L"6353"), L"", m_pCamera);
    ListWebcamDevices(&m_devices);
    m_info.nCameraType = CAMERA_TYPE_ORVIANVELKL;
    m_info.nFirmwareVersion = sim::SimWebcam::VelkFirmware(pszAnswer);
    m_engine.m_pCameraInfo = &m_info;
    return m_pCamera;
  }
  std::vector<WORD> IdsOn(ULONG nSelector) const {
    std::vector<WORD> ids;
    // Each request carries its id in its first two bytes, low byte first: bytes 0x2C and 0x00 give
    // id 44.
    for (const auto& r : m_pCamera->Requests(nSelector)) ids.push_back(WORD(r.data[0] | (r.data[1] << 8)));
    return ids;
  }
  // Returns the ids in row order, which is the order the engine is expected to send them.
  static std::vector<WORD> LayoutIds(int nLayout) {
    std::vector<WORD> ids;
    for (const auto& row : GetVelkLLayout(nLayout).rows) ids.push_back(row.nId);
    return ids;
  }

  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  std::vector<CString> m_devices;
  CameraInfo m_info = {};
  CMySettingsVelkL m_engine;
};

// The four firmware answers cover all three layouts; each round reads, changes three values and
// writes.
TEST_F(VelkLEngine, EachFirmwareReadsItsLayoutAndWritesWhatWasAsked) {
  for (const char* pszAnswer : {"S2004", "S2011", "S2013", "S2015"}) {
    Attach(pszAnswer);
    const int nLayout = m_engine.GetParamLayout();
    ProfileRecord p;
    // Cleared so that IdsOn sees only the requests of this read.
    m_pCamera->m_requests.clear();
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1) << pszAnswer;
    // The read asks for every id of the layout once, on selector 26, in row order.
    EXPECT_EQ(IdsOn(26), LayoutIds(nLayout)) << pszAnswer;
    EXPECT_EQ(p.VideoResolution1, VELKL_RES_1080P) << pszAnswer;  // code 3: 1080p at 30 fps in every table
    EXPECT_EQ(p.VideoResolution2, VELKL_RES_720P) << pszAnswer;
    EXPECT_EQ(p.Beeper, 1) << pszAnswer;

    p.Beeper = 0;
    p.VideoResolution1 = VELKL_RES_720P;
    // The rate is taken from the engine's own table, so it is in the numbering that firmware uses.
    p.VideoFrameRate1 = GetVelkLVideoSizes(m_engine.GetSizeTable()).GetDefaultFrameRate(VELKL_RES_720P);
    p.TimeSync = 0;
    CString strDiff;
    m_pCamera->m_requests.clear();
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, &strDiff), 1) << pszAnswer << " " << strDiff.GetString();
    // The write sends every id again, on selector 11, in the same order.
    EXPECT_EQ(IdsOn(11), LayoutIds(nLayout)) << pszAnswer;
    // Beeper, set to 0 above, is param 68 in layout 3 and param 67 in layouts 1 and 2.
    EXPECT_EQ(m_pCamera->m_params[nLayout == 3 ? 68 : 67], 0) << pszAnswer;
    EXPECT_EQ(m_pCamera->m_params[8], 6) << pszAnswer;  // 720p at its first rate
  }
}

// Layout 2 holds the time stamp at ids 44 and 133, here with different values. The read takes 1
// from id 133, and the write puts 2 into both.
TEST_F(VelkLEngine, TheMiddleLayoutCarriesTheTimeStampTwiceAndKeepsTheLaterId) {
  Attach("S2013");
  ASSERT_EQ(m_engine.GetParamLayout(), 2);
  m_pCamera->m_params[44] = 2;
  m_pCamera->m_params[133] = 1;
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  EXPECT_EQ(p.TimeStamp1, 1);
  p.TimeStamp1 = 2;
  p.TimeSync = 0;
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 1);
  EXPECT_EQ(m_pCamera->m_params[44], 2);
  EXPECT_EQ(m_pCamera->m_params[133], 2);
}

// 0xFE read as a signed byte is -2, and -3 written back becomes 0xFD.
TEST_F(VelkLEngine, SignedValuesOfTheLatestLayoutTravelAsTheirByte) {
  Attach("S2015");
  m_pCamera->m_params[129] = 0xFE;  // mode 1 sharpness
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  EXPECT_EQ(p.Video1_Sharpness, -2);
  EXPECT_EQ(p.MovieWDR1, 1);
  p.Video1_Sharpness = -3;
  p.TimeSync = 0;
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 1);
  EXPECT_EQ(m_pCamera->m_params[129], 0xFD);
}

// m_storeInstead makes the camera keep 0xFB at id 130 whatever is written, so the read-back after
// the write differs. The write then returns 0, and the difference text shows the written and read
// values signed, -2 and -5.
TEST_F(VelkLEngine, ADifferenceInASignedValuePrintsItSigned) {
  Attach("S2015");
  m_pCamera->m_storeInstead[130] = 0xFB;  // mode 1 saturation keeps -5
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  p.Video1_Saturation = -2;
  p.TimeSync = 0;
  CString strDiff;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, &strDiff), 0);
  EXPECT_NE(std::wstring(strDiff.GetString()).find(L"Saturation_value1=-2/-5"), std::wstring::npos)
      << strDiff.GetString();
}

// Firmware 0 alone gives layout 1, and the pages handed to SetPages then override it. A mode frame
// page alone means layout 3 with table C, adding the first set's photo page means layout 2, and
// removing the frame page returns to layout 1.
TEST_F(VelkLEngine, APageSetWiredDecidesTheLayoutOverTheFirmware) {
  Attach("S2015");
  m_info.nFirmwareVersion = 0;  // no number read: the main dialog builds the later pages
  EXPECT_EQ(m_engine.GetParamLayout(), 1);
  // Pages the main dialog built; here without windows, since only which ones counts.
  CDlgVelkL2Frame1 frame1;
  CDlgVelkL1Photo photo;
  CMySettingsVelkL::Pages pages;
  pages.pModeFrame1 = &frame1;
  m_engine.SetPages(pages);
  EXPECT_EQ(m_engine.GetParamLayout(), 3);
  EXPECT_EQ(m_engine.GetSizeTable(), VelkLSizeTable::C);
  ProfileRecord p;
  m_pCamera->m_requests.clear();
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  // The read follows the layout the pages chose, not the zero firmware.
  EXPECT_EQ(IdsOn(26), LayoutIds(3));
  pages.pPhoto = &photo;  // the set of 2012 and 2013
  m_engine.SetPages(pages);
  EXPECT_EQ(m_engine.GetParamLayout(), 2);
  pages.pModeFrame1 = nullptr;
  m_engine.SetPages(pages);
  EXPECT_EQ(m_engine.GetParamLayout(), 1);
}

// The first set's sliders show a value beyond their scale at the stop they fall back to, and
// the page reads back that stop: the camera gets what the user saw, and the write's read-back
// agrees.
TEST_F(VelkLEngine, FirstSetSlidersGiveTheCameraWhatTheyShow) {
  Attach("S2011");
  // Each entry names a param, the value the camera holds, the slider, and the stop that slider
  // shows for that value.
  const auto& sliders = testsupport::VelkPlusUnshownSliderValues();
  for (const auto& s : sliders) m_pCamera->m_params[s.nParam] = s.nHeld;
  // Builds the first page set with its own engine and camera record at firmware 2011; it reads
  // through the devices that Attach listed.
  VelkL1PageSet set(2011);
  ProfileRecord read;
  ASSERT_EQ(set.m_engine.ReadFromCamera(L"1", &read, m_devices, 0), 1);
  // Putting the read values on the pages is where the sliders fall back to a stop.
  set.m_engine.SetScreenDataFromProfile(&read);
  set.m_engine.EnableAllFields(TRUE, TRUE);

  ProfileRecord asked;
  asked.TimeSync = 0;
  // The profile to write is taken from the pages, so it carries the stops and not the held values.
  set.m_engine.GetScreenDataFromProfile(&asked);
  CString strDiff;
  ASSERT_EQ(set.m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 1) << strDiff.GetString();
  for (const auto& s : sliders) {
    // The slider still shows its stop after the write, and the camera now holds that same value.
    EXPECT_EQ(set.SliderPos(set.m_adv, s.nSlider), s.nShown) << s.nParam;
    EXPECT_EQ(m_pCamera->m_params[s.nParam], s.nShown) << s.nParam;
  }
}

}  // namespace
