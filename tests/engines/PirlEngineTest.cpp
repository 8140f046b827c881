// The Pirl engine: layouts and video-size codes as data, and reading, verified writing and
// faults against the simulated Pirl of every firmware step.
#include <gtest/gtest.h>

#include <algorithm>

#include "WebcamBoxes.h"
#include "WebcamEngineFixture.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsPirl1.h"
#include "engines_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

// Every firmware step of the Pirl and the layout it gets.
struct Step {
  // pszAnswer is the firmware answer string given to the simulated camera, and nLayout is the
  // layout the engine must pick for it.
  const char* pszAnswer;
  int nLayout;
};
// Each layout boundary has a step on both sides: 0.51/0.52, 0.52/0.53, 0.74/0.75 and 0.89/0.90. A
// comparison that is off by one at any threshold would therefore show in the engine test.
const Step kSteps[] = {{"0.46", 1}, {"0.47", 1}, {"0.51", 1}, {"0.52", 2}, {"0.53", 3}, {"0.66", 3}, {"0.67", 3},
                       {"0.74", 3}, {"0.75", 4}, {"0.81", 4}, {"0.82", 4}, {"0.89", 4}, {"0.90", 5}};

// The numeric firmware decides the layout: 52 starts layout 2, 53 starts 3, 75 starts 4 and 90
// starts 5. Zero and negative values fall to layout 1, and a twelve-digit value stays at 5.
TEST(PirlLayouts, FirmwareChoosesTheLayout) {
  const struct {
    long long nFirmware;
    int nLayout;
  } cases[] = {{0, 1}, {51, 1}, {52, 2}, {53, 3}, {74, 3}, {75, 4}, {89, 4}, {90, 5}, {999999999999LL, 5}, {-3, 1}};
  for (const auto& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    EXPECT_EQ(PirlLayoutForFirmware(&info), c.nLayout) << c.nFirmware;
  }
  // With null camera information the layout function answers 1, the same as the oldest firmware.
  EXPECT_EQ(PirlLayoutForFirmware(nullptr), 1);
  CMySettingsPirl1 engine;
  // A freshly built engine reports the same layout as null information.
  EXPECT_EQ(engine.GetParamLayout(), 1);  // no camera information yet
}

// The test checks each of the five layouts for record length, row count and rows strictly
// ascending by id. It checks that every row sits at byte id-1 except the auto-record row, that
// every position fits in the record, and that no two rows share a byte.
TEST(PirlLayouts, RecordsHoldEveryUsedIdAtItsPlace) {
  const struct {
    int nLength, nUsed;
    WORD nAutoRecordId;
    int nAutoRecordPosition;
  } layouts[] = {
      {140, 29, 105, 106}, {140, 33, 107, 108}, {140, 34, 108, 110}, {144, 36, 112, 112}, {114, 37, 114, 112}};
  // Layouts are numbered from 1 and the table from 0, hence n - 1.
  for (int n = 1; n <= 5; ++n) {
    const auto& want = layouts[n - 1];
    const ParamLayout& layout = GetPirlLayout(n);
    EXPECT_EQ(layout.nRecordLength, want.nLength) << n;
    ASSERT_EQ(int(layout.rows.size()), want.nUsed) << n;
    std::vector<int> positions;
    for (size_t i = 0; i < layout.rows.size(); ++i) {
      const ParamRow& row = layout.rows[i];
      if (i) {
        EXPECT_LT(layout.rows[i - 1].nId, row.nId) << n;  // ascending: the order of the exchange
      }
      // Worked case: in layout 1, id 11 sits at byte 10, but the auto-record id 105 sits at 106
      // instead of 104. In layout 4, id 112 sits at 112.
      const int nWant = row.nId == want.nAutoRecordId ? want.nAutoRecordPosition : row.nId - 1;
      EXPECT_EQ(layout.PositionOf(row), nWant) << n << " " << row.pszName;
      // Layout 5 has the shortest record (114 bytes), so this bound matters most there.
      EXPECT_LT(layout.PositionOf(row), layout.nRecordLength);
      positions.push_back(layout.PositionOf(row));
    }
    // Sorting lets adjacent_find detect any duplicate position in one pass.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end())
        << "two ids share a byte in " << n;
  }
}

// Layout 1 uses the six-row table. Layouts 2 and 5 use the twelve-row table, and -1 marks a pair
// the table lacks when there is no fallback.
TEST(PirlLayouts, VideoSizeCodesOfBothTables) {
  const VideoSizeTable& six = GetPirlVideoSizes(1);
  const VideoSizeTable& twelve = GetPirlVideoSizes(5);
  EXPECT_EQ(six.Rows(), 6);
  EXPECT_EQ(twelve.Rows(), 12);
  // Comparing addresses requires layout 2 to get the very object of layout 5, not an equal table.
  EXPECT_EQ(&GetPirlVideoSizes(2), &twelve);
  const struct {
    int nResolution, nRate, nSix, nTwelve;
  } pairs[] = {
      {PIRL_RES_1440P, VELK_FPS_30, 0, 0},   {PIRL_RES_1080P, VELK_FPS_60, 1, 1},  {PIRL_RES_1080P, VELK_FPS_30, 2, 4},
      {PIRL_RES_1080P, VELK_FPS_24, -1, 6},  {PIRL_RES_1080P, VELK_FPS_50, -1, 2}, {PIRL_RES_720P, VELK_FPS_120, 3, 7},
      {PIRL_RES_720P, VELK_FPS_100, -1, 8},  {PIRL_RES_720P, VELK_FPS_50, -1, 10}, {PIRL_RES_WVGA, VELK_FPS_240, 5, 11},
      {PIRL_RES_1440P, VELK_FPS_60, -1, -1},
  };
  // Example: 1080p/30 is code 2 in the six-row table but 4 in the twelve-row one. 1440p/60 is
  // missing from both and gives -1.
  for (const auto& c : pairs) {
    EXPECT_EQ(six.MakeVideoSizeCode(c.nResolution, c.nRate, false), c.nSix) << c.nResolution << "/" << c.nRate;
    EXPECT_EQ(twelve.MakeVideoSizeCode(c.nResolution, c.nRate, false), c.nTwelve) << c.nResolution << "/" << c.nRate;
  }
  // With the fallback a missing rate takes the resolution's first row.
  EXPECT_EQ(six.MakeVideoSizeCode(PIRL_RES_1080P, VELK_FPS_50, true), 1);
  // 720p/30 is absent from the twelve-row table, so the fallback gives 7, the 720p row listed
  // first (720p/120).
  EXPECT_EQ(twelve.MakeVideoSizeCode(PIRL_RES_720P, VELK_FPS_30, true), 7);
  // A resolution the table does not know at all falls back to code 0.
  EXPECT_EQ(six.MakeVideoSizeCode(7, VELK_FPS_30, true), 0);
  // The default rate of each resolution matches the rate of its fallback row, in both tables.
  // Resolution 4 is expected to give 0.
  for (const auto& d : {std::pair<int, int>{PIRL_RES_1440P, VELK_FPS_30},
                        {PIRL_RES_1080P, VELK_FPS_60},
                        {PIRL_RES_720P, VELK_FPS_120},
                        {PIRL_RES_WVGA, VELK_FPS_240},
                        {4, 0}}) {
    // Both tables must agree on every default rate.
    EXPECT_EQ(six.GetDefaultFrameRate(d.first), d.second);
    EXPECT_EQ(twelve.GetDefaultFrameRate(d.first), d.second);
  }
  // Starting at -1 shows that the split writes both outputs.
  int nRes = -1, nRate = -1;
  // Code 7 lies beyond the six rows and splits to (0, 0) rather than leaving the outputs
  // untouched.
  six.SplitVideoSizeCode(7, &nRes, &nRate);
  EXPECT_EQ(std::make_pair(nRes, nRate), std::make_pair(0, 0));
  // Code 11, the last twelve-row entry, splits back into WVGA/240. This is the inverse of
  // MakeVideoSizeCode above.
  twelve.SplitVideoSizeCode(11, &nRes, &nRate);
  EXPECT_EQ(std::make_pair(nRes, nRate), std::make_pair(int(PIRL_RES_WVGA), int(VELK_FPS_240)));
}

class PirlEngine : public WebcamEngineFixture<CMySettingsPirl1> {
 protected:
  // The simulated camera and the firmware number both derive from one answer string, so the
  // engine's layout follows the step being attached.
  std::shared_ptr<sim::SimWebcam> Attach(const char* pszAnswer) {
    return WebcamEngineFixture::Attach(sim::SimWebcam::MakePirl(pszAnswer), CAMERA_TYPE_ORVIANPIRL,
                                       sim::SimWebcam::PirlFirmware(pszAnswer));
  }
  // The ids the camera was asked to write, in order.
  std::vector<WORD> WrittenIds() const { return IdsOn(11); }
  // The result is compared with WrittenIds to prove that a write sent exactly the layout's ids, in
  // the layout's order.
  static std::vector<WORD> LayoutIds(int nLayout) { return WebcamEngineFixture::LayoutIds(GetPirlLayout(nLayout)); }
  // A profile every id of the current layout can carry, unlike the camera's own values.
  ProfileRecord AskedProfile() {
    ProfileRecord p;
    // Reading first keeps every field the test does not set at the camera's own value.
    EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
    // TimeSync is off here, so tests that want the clock written turn it on themselves.
    p.TimeSync = 0;
    p.PhotoSize = 0;
    p.TimeLapse = 4;
    // 720p/120 exists in both tables (code 3 of six, code 7 of twelve), so every layout can accept
    // it.
    p.VideoResolution1 = PIRL_RES_720P;
    p.VideoFrameRate1 = VELK_FPS_120;
    p.OSDLanguage = 5;
    p.PowerOnRecordExt = 0;
    p.VideoQuality1 = 2;
    return p;
  }
};

// For each step the test checks the chosen layout and the values read from the simulated defaults.
// It then checks that a write sends exactly the layout's ids and that the camera ends up holding
// the asked values.
TEST_F(PirlEngine, EveryFirmwareReadsItsLayoutAndWritesItBack) {
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.pszAnswer);
    Attach(step.pszAnswer);
    ASSERT_EQ(m_engine.GetParamLayout(), step.nLayout);
    ProfileRecord read;
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &read, m_devices, 0), 1);
    EXPECT_EQ(read.PhotoSize, 3);
    EXPECT_EQ(std::make_pair(read.VideoResolution1, read.VideoFrameRate1),
              std::make_pair(int(PIRL_RES_1080P), int(VELK_FPS_30)));
    EXPECT_EQ(std::make_pair(read.VideoResolution2, read.VideoFrameRate2),
              std::make_pair(int(PIRL_RES_720P), int(VELK_FPS_60)));
    EXPECT_EQ(read.PowerOnRecordExt, 1);

    // Clearing the log makes WrittenIds count only the write below.
    m_pCamera->m_requests.clear();
    ProfileRecord asked = AskedProfile();
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1);
    EXPECT_EQ(WrittenIds(), LayoutIds(step.nLayout));
    ExpectCameraHolds(asked);
    // The record of the layout holds what was written, auto-record byte at its own place.
    const ParamLayout& layout = GetPirlLayout(step.nLayout);
    const auto& autoRec = *std::find_if(layout.rows.begin(), layout.rows.end(),
                                        [](const ParamRow& r) { return r.pField == &ProfileRecord::PowerOnRecordExt; });
    // The camera's auto-record value is set to 1 before writing again. The asked value is 0, so
    // the record byte at that row's own position must come back as 0.
    m_pCamera->m_params[autoRec.nId] = 1;
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1);
    EXPECT_EQ(m_engine.Record(step.nLayout)[layout.PositionOf(autoRec)], 0);
  }
}

// The clock request, selector 13, must be the first request, ahead of the settings.
TEST_F(PirlEngine, SyncDateTimeSetsTheClockBeforeTheSettings) {
  Attach("0.47");
  // SYSTEMTIME puts day of week between month and day. The camera clock is expected without day of
  // week and milliseconds.
  SYSTEMTIME now = {2026, 3, 0, 14, 9, 30, 0, 0};
  m_system.m_clock.Set(now);
  ProfileRecord asked = AskedProfile();
  asked.TimeSync = 1;
  m_pCamera->m_requests.clear();
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1);
  ASSERT_FALSE(m_pCamera->m_requests.empty());
  EXPECT_EQ(m_pCamera->m_requests.front().nSelector, 13u);
  int clock[6];
  m_pCamera->CameraClock(clock);
  EXPECT_EQ(std::vector<int>(clock, clock + 6), (std::vector<int>{2026, 3, 14, 9, 30, 0}));
  ExpectCameraHolds(asked);
}

// At firmware 0.90, camera ids 12 and 10 fill the format and view angle of both modes, overwriting
// the preset 7 of mode 2. On writing, only mode 1's format reaches id 12.
TEST_F(PirlEngine, FormatAndViewAngleFillBothModesAndOnlyModeOneIsWritten) {
  Attach("0.90");
  m_pCamera->m_params[12] = 0;  // MediaFormat
  m_pCamera->m_params[10] = 1;  // ViewAngle
  ProfileRecord p;
  p.VideoFormat2 = p.VideoAOV2 = 7;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  EXPECT_EQ(std::make_pair(p.VideoFormat1, p.VideoFormat2), std::make_pair(0, 0));
  EXPECT_EQ(std::make_pair(p.VideoAOV1, p.VideoAOV2), std::make_pair(1, 1));
  p.VideoFormat1 = 1;
  p.VideoFormat2 = 0;
  p.TimeSync = 0;
  // The differences text starts non-empty and must be emptied by a write that succeeds.
  CString strDifferences = L"stale";
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, &strDifferences), 1);
  EXPECT_EQ(m_pCamera->m_params[12], 1);
  EXPECT_TRUE(strDifferences.IsEmpty());
  // Layout 1 knows neither: only its own ids travel.
  Attach("0.51");
  p.VideoResolution1 = p.VideoResolution2 = PIRL_RES_1080P;
  p.VideoFrameRate1 = p.VideoFrameRate2 = VELK_FPS_60;
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 1);
  EXPECT_EQ(WrittenIds(), LayoutIds(1));
}

// In each case one value lies outside what the layout accepts. The write returns 0, sends nothing
// (not even the requested clock), leaves every parameter unchanged and shows one box naming the
// field.
TEST_F(PirlEngine, ValuesTheCameraCannotTakeStopTheWriteBeforeAnythingIsSent) {
  struct Case {
    const char* pszAnswer;
    void (*spoil)(ProfileRecord&);
    const wchar_t* pszNamed;
  } cases[] = {
      // 1080p at 24 fps is a pair of the twelve-row table only.
      {"0.51", [](ProfileRecord& p) { p.VideoResolution2 = PIRL_RES_1080P, p.VideoFrameRate2 = VELK_FPS_24; },
       L"\"VideoSize2\""},
      {"0.90", [](ProfileRecord& p) { p.OSDLanguage = 256; }, L"\"Language\""},
      {"0.75", [](ProfileRecord& p) { p.ImgSaturation = -1; }, L"\"Saturation\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszAnswer);
    Attach(c.pszAnswer);
    ProfileRecord p = AskedProfile();
    p.TimeSync = 1;
    c.spoil(p);
    // The whole parameter map is copied to prove afterwards that no id changed.
    const auto before = m_pCamera->m_params;
    m_pCamera->m_requests.clear();
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 0);
    EXPECT_TRUE(m_pCamera->m_requests.empty());  // not even the clock
    EXPECT_EQ(m_pCamera->m_params, before);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Last().find(c.pszNamed), std::wstring::npos) << boxes.Last();
  }
}

// The read fails part-way, and the profile keeps every value it had. Fields are not partly
// overwritten.
TEST_F(PirlEngine, FailedReadLeavesTheProfileAsItWas) {
  Attach("0.75");
  ProfileRecord p;
  p.PhotoSize = 4;
  p.VideoResolution1 = PIRL_RES_WVGA;
  p.VideoFrameRate1 = VELK_FPS_240;
  p.MotionDetect = 1;
  const ProfileRecord before = p;
  m_pCamera->m_nFailSelector = 10;  // the value of the fifth id does not come
  m_pCamera->m_nFailSelectorFrom = 5;
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 0);
  EXPECT_EQ(p.PhotoSize, before.PhotoSize);
  EXPECT_EQ(std::make_pair(p.VideoResolution1, p.VideoFrameRate1),
            std::make_pair(before.VideoResolution1, before.VideoFrameRate1));
  EXPECT_EQ(p.MotionDetect, 1);
  // Exactly one box is shown, and it carries the read-failed text.
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_READ_FAILED)});
}

// Layout 5 has 37 ids. Refusing from the 36th on leaves the last two unwritten, and the box names
// them. A second write with failures off completes.
TEST_F(PirlEngine, WriteCutShortNamesWhatWasNotWrittenAndTheNextWriteCompletes) {
  Attach("0.90");
  ProfileRecord asked = AskedProfile();
  m_pCamera->m_nFailSelector = 11;
  m_pCamera->m_nFailSelectorFrom = 36;  // the last two of 37 ids are refused
  {
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Last().find(L"TVMode, pwn_auto_rec."), std::wstring::npos) << boxes.Last();
  }
  m_pCamera->m_nFailSelector = 0;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1);
  ExpectCameraHolds(asked);
}

// storeInstead makes the camera keep a different value than the one written. The read-back then
// lists each mismatch as name=written/read, comma-separated, after a header line, and the write
// returns 0.
TEST_F(PirlEngine, ReadBackDifferencesAreUnsignedAndNamed) {
  Attach("0.67");
  ProfileRecord asked = AskedProfile();
  // A stored 200 must print as 200, not as a negative byte.
  m_pCamera->m_storeInstead[11] = 200;  // VideoQuality
  m_pCamera->m_storeInstead[16] = 3;    // AEMode
  CString strDifferences;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDifferences), 0);
  CString strWant;
  // Id 16 carries ImgExposure but is named AEMode in the text.
  strWant.Format(L"Param=Write/Read:\nVideoQuality=2/200, AEMode=%d/3", asked.ImgExposure);
  EXPECT_EQ(strDifferences, strWant);
}

// A camera that answers reads with nothing fails both a plain read (the profile stays) and the
// read-back after a write. Each failure shows the same box once.
TEST_F(PirlEngine, SilentCameraIsAnErrorOnReadAndOnReadBack) {
  Attach("0.52");
  ProfileRecord asked = AskedProfile();
  const ProfileRecord before = asked;
  m_pCamera->m_bSilent = true;  // takes every write, answers every read with nothing
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"1", &asked, m_devices, 0), 0);
  EXPECT_EQ(asked.PhotoQuality, before.PhotoQuality);
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 0);
  const std::wstring strFailed = WebcamBoxes::String(IDS_WEBCAM_READ_FAILED);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::wstring>{strFailed, strFailed}));
}

// The camera vanishes after six requests, so the read fails and the profile keeps its value.
TEST_F(PirlEngine, UnpluggedCameraIsAnErrorAndTheProfileStays) {
  Attach("0.52");
  ProfileRecord p;
  p.PhotoSize = 2;
  m_pCamera->m_nUnplugAfterRequests = 6;
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 0);
  EXPECT_EQ(p.PhotoSize, 2);
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_READ_FAILED)});
  // Gone from the list: the device is not found, and the box says so.
  ListWebcamDevices(&m_devices);
  // After the device list is refreshed the camera is gone, so the write cannot find it and fails.
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 0);
}

}  // namespace
