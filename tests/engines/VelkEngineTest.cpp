// The Velk engine against the simulated webcam: exchanges, layouts, verified writes and faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "WebcamBoxes.h"
#include "WebcamEngineFixture.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelk.h"
#include "engines_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

using Bytes = std::vector<BYTE>;

// Every test attaches one camera through WebcamEngineFixture and drives m_engine with m_devices.
// Requests are checked by selector: 11 writes, 26 and 10 read, 13 sets the clock.
class VelkEngine : public WebcamEngineFixture<CMySettingsVelk> {
 protected:
  // A Velk with the version answer, listed first; the engine knows its firmware.
  std::shared_ptr<sim::SimWebcam> Attach(const char* pszAnswer) {
    // The camera type is CAMERA_TYPE_ORVIANVELK, and the firmware is parsed from the same answer
    // the camera gives.
    return WebcamEngineFixture::Attach(sim::SimWebcam::MakeVelk(pszAnswer), CAMERA_TYPE_ORVIANVELK,
                                       sim::SimWebcam::VelkFirmware(pszAnswer));
  }
  // The ids of a layout in the order its rows list them. Tests compare these with the ids seen on
  // a selector.
  static std::vector<WORD> LayoutIds(int nLayout) { return WebcamEngineFixture::LayoutIds(GetVelkLayout(nLayout)); }
  // A profile every id of the layout can carry, different from the camera's own values.
  ProfileRecord AskedProfile() {
    // The camera is read first, so every field not changed below holds a value the camera accepts.
    // The changed values each fit their byte. TimeSync 0 keeps the clock out unless a test sets
    // it.
    ProfileRecord p;
    EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
    p.PhotoSize = 1;
    p.TimeLapse = 3;
    p.VideoResolution1 = VELK_RES_720P;
    p.VideoFrameRate1 = VELK_FPS_120;
    p.PowerOffExtDelayTime = 200;
    p.Beeper = 0;
    p.OSDLanguage = 4;
    p.TimeSync = 0;
    return p;
  }
  // The camera, read again, holds exactly the bytes of the profile.
  void ExpectCameraHolds(const ProfileRecord& asked) {
    // A full read through the engine must succeed before the base check compares the camera's
    // stored bytes with the profile.
    ProfileRecord read;
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &read, m_devices, 0), 1);
    WebcamEngineFixture::ExpectCameraHolds(asked);
  }
};

// --- exchanges ---

TEST_F(VelkEngine, OneParameterTravelsAsTheSpecifiedBytes) {
  // Shows the request sequence of one parameter exchange.
  Attach("XI1086");
  auto filter = std::make_unique<WebcamFilter>();
  ASSERT_TRUE(CWebcamEngine::FindDevice(L"1", m_devices, filter.get()));
  // Clearing after FindDevice leaves only the write and read of id 115 in the list.
  m_pCamera->m_requests.clear();
  ASSERT_EQ(CWebcamEngine::WriteParam(filter->get(), 115, 0xC8, 7), 1);
  BYTE nValue = 0;
  ASSERT_EQ(CWebcamEngine::ReadParam(filter->get(), 115, &nValue, 7), 1);
  EXPECT_EQ(nValue, 0xC8);
  // The write is one request on selector 11, carrying the id in four bytes followed by the value.
  // The read takes two requests: selector 26 names the id, then selector 10 fetches two bytes.
  ASSERT_EQ(m_pCamera->m_requests.size(), 3u);
  EXPECT_EQ(m_pCamera->m_requests[0].nSelector, 11u);
  EXPECT_EQ(m_pCamera->m_requests[0].data, (Bytes{115, 0, 0, 0, 0xC8}));
  EXPECT_EQ(m_pCamera->m_requests[1].nSelector, 26u);
  EXPECT_EQ(m_pCamera->m_requests[1].data, (Bytes{115, 0, 0, 0, 0}));
  EXPECT_EQ(m_pCamera->m_requests[2].nSelector, 10u);
  EXPECT_EQ(m_pCamera->m_requests[2].nLength, 2u);
  // Each of the three requests waits the given 7.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{7, 7, 7}));
}

TEST_F(VelkEngine, ClockIsSetToTheLocalTimeWithItsLead) {
  Attach("XI1086");
  SYSTEMTIME now = {2026, 12, 4, 31, 23, 59, 59, 200};  // the lead carries into the next year
  m_system.m_clock.Set(now);
  ASSERT_EQ(m_engine.SetCameraClock(L"1", m_devices, nullptr, 0), 1);
  // Selector 13 is sent twice, first with the date and then with the time after the lead.
  const auto sets = m_pCamera->Requests(13);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].data, (Bytes{1, 0, 0, 0, 0xEB, 0x07, 1, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sets[1].data, (Bytes{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // The camera's clock runs on with the simulated one.
  m_system.m_clock.Wait(61000);
  CameraInfo info = {};
  ASSERT_EQ(m_engine.ReadCameraClock(L"1", m_devices, &info, 0), 1);
  EXPECT_EQ(info.nCameraDate, 20270101);
  EXPECT_EQ(info.nCameraTime, 101);  // 00:01:01
}

// Entries are "position: name\tpath". Only "3" points at an entry with the camera's path. "12" has
// two digits, "A" and the empty text have none, "4" has no entry, and entry 1's path is not the
// camera.
TEST_F(VelkEngine, DeviceIsFoundByItsOneDigitPosition) {
  Attach("XI1086");
  const std::vector<CString> devices = {L"1: a\tpath1", L"2: b\tpath2",
                                        CString(L"3: Velk\t") + sim::WebcamDevicePath(L"2aad", L"6353").c_str(),
                                        L"3: again\tpath3"};
  struct Case {
    const wchar_t* pszEntry;
    bool bFound;
  } cases[] = {{L"3", true}, {L"12", false}, {L"A", false}, {L"", false}, {L"4", false}, {L"1", false}};
  for (const auto& c : cases) {
    WebcamFilter filter;
    EXPECT_EQ(CWebcamEngine::FindDevice(c.pszEntry, devices, &filter) != FALSE, c.bFound) << c.pszEntry;
    // The filter is filled only when the device is found.
    EXPECT_EQ(filter != nullptr, c.bFound) << c.pszEntry;
  }
}

TEST_F(VelkEngine, ClockReadNamesWhatWasWrongAndKeepsTheClockOfASilentCamera) {
  Attach("XI1086");
  CameraInfo info = {};
  info.nCameraDate = 20250101;
  info.nCameraTime = 120000;
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadCameraClock(L"A", m_devices, &info, 0), 0);
  EXPECT_EQ(m_engine.ReadCameraClock(L"12", m_devices, &info, 0), 0);
  m_pCamera->m_bSilent = true;
  EXPECT_EQ(m_engine.ReadCameraClock(L"1", m_devices, &info, 0), 0);
  // The three failed reads together show exactly these two boxes, in this order.
  EXPECT_EQ(boxes.Texts(), (std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_NO_DEVICE),
                                                      WebcamBoxes::String(IDS_WEBCAM_DEVICE_NOT_FOUND)}));
  // A failed read leaves the previous camera date and time in info.
  EXPECT_EQ(info.nCameraDate, 20250101);
  EXPECT_EQ(info.nCameraTime, 120000);
}

TEST_F(VelkEngine, FormatPassesTheCamerasAnswerOn) {
  Attach("XI1086");
  // Passing TRUE returns 1 without formatting the card, and the format count stays 0.
  EXPECT_EQ(CWebcamEngine::FormatCard(L"1", m_devices, 0, TRUE), 1);
  EXPECT_EQ(m_pCamera->m_nFormats, 0);
  EXPECT_EQ(CWebcamEngine::FormatCard(L"1", m_devices, 0, FALSE), 1);
  EXPECT_EQ(m_pCamera->m_nFormats, 1);
  m_pCamera->m_nCardState = 1;
  // A card state of 1 returns -3. An unknown position such as "9" returns 0.
  EXPECT_EQ(CWebcamEngine::FormatCard(L"1", m_devices, 0, FALSE), -3);
  EXPECT_EQ(CWebcamEngine::FormatCard(L"9", m_devices, 0, FALSE), 0);
}

// --- layouts and video sizes by firmware ---

TEST_F(VelkEngine, EachFirmwareReadsItsLayoutAndVideoTable) {
  struct Case {
    const char* pszAnswer;
    int nLayout;
    int nVideoRows;
  } cases[] = {
      {"XI1054", 1, 12}, {"XI1055", 1, 12}, {"XI1064", 1, 12}, {"XI1065", 1, 14}, {"XI1086", 1, 14},
      {"XI1087", 1, 14}, {"XI2015", 1, 14}, {"XI2016", 2, 14}, {"XI2032", 2, 14},
  };
  // Firmware 1054 to 1064 use the 12-row video table and 1065 onward the 14-row one. Layout 2
  // starts at 2016.
  for (const auto& c : cases) {
    Attach(c.pszAnswer);
    EXPECT_EQ(m_engine.GetParamLayout(), c.nLayout) << c.pszAnswer;
    EXPECT_EQ(m_engine.GetParamContext().pVideoSizes->Rows(), c.nVideoRows) << c.pszAnswer;
    ProfileRecord p;
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1) << c.pszAnswer;
    // A read asks selector 26 for exactly the ids of the layout, in its order.
    EXPECT_EQ(IdsOn(26), LayoutIds(c.nLayout)) << c.pszAnswer;
    // The camera's codes of 1080p at 30 fps and 720p at 60 fps in its own table.
    EXPECT_EQ(std::make_pair(p.VideoResolution1, p.VideoFrameRate1), std::make_pair(3, 3)) << c.pszAnswer;
    EXPECT_EQ(std::make_pair(p.VideoResolution2, p.VideoFrameRate2), std::make_pair(4, 2)) << c.pszAnswer;
    // The same record sizes as in the binding test: 116 bytes for layout 1, 118 for layout 2.
    EXPECT_EQ(m_engine.Record(c.nLayout).size(), size_t(c.nLayout == 1 ? 116 : 118));
  }
}

TEST(VelkLayouts, LayoutFollowsEitherFirmwareNumber) {
  struct Case {
    long long nFirmware, nSecond;
    int nLayout;
  } cases[] = {{2015, 0, 1}, {2016, 0, 2}, {2032, 0, 2}, {2033, 0, 3}, {1900, 2040, 3}, {0, 0, 1}, {-5, 0, 1}};
  // Layout 3 comes from a first number of 2033 or more, or from a second number of 2040 even with
  // a first number of 1900. Zero and negative numbers give layout 1.
  for (const auto& c : cases) {
    CameraInfo info = {};
    info.nFirmwareVersion = c.nFirmware;
    info.nLastFirmwareVersion = c.nSecond;
    EXPECT_EQ(VelkLayoutForFirmware(&info), c.nLayout) << c.nFirmware << "/" << c.nSecond;
  }
  // A null CameraInfo gives layout 1.
  EXPECT_EQ(VelkLayoutForFirmware(nullptr), 1);
  EXPECT_EQ(GetVelkLayout(1).rows.size(), 42u);
  EXPECT_EQ(GetVelkLayout(2).rows.size(), 44u);
  EXPECT_EQ(GetVelkLayout(3).rows.size(), 83u);
  for (int n : {1, 2, 3}) {
    const auto& layout = GetVelkLayout(n);
    // Every row's record position must fall inside its layout's record length.
    for (const auto& row : layout.rows) EXPECT_LT(layout.RecordPosition(row.nId), layout.nRecordLength) << row.nId;
  }
}

TEST(VelkLayouts, VideoSizeCodesDependOnTheFirmwareTable) {
  struct Case {
    long long nFirmware;
    int nResolution, nFrameRate;
    bool bFallback;
    int nCode;
  } cases[] = {
      {1500, VELK_RES_720P, VELK_FPS_120, false, 9}, {1000, VELK_RES_720P, VELK_FPS_120, false, 7},
      {2100, VELK_RES_720P, VELK_FPS_120, false, 9}, {2100, VELK_RES_720P, VELK_FPS_48, false, -1},
      {2100, VELK_RES_720P, VELK_FPS_48, true, 9},   {1000, VELK_RES_4K, VELK_FPS_24, false, -1},
      {1000, VELK_RES_4K, VELK_FPS_24, true, 0},     {0, VELK_RES_WVGA, VELK_FPS_240, false, 16},
  };
  // 720p at 120 fps encodes as 9 at firmware 1500 and 2100, but as 7 at 1000. A pair with no row
  // gives -1 unless fallback is asked: 48 fps then becomes 9, and 4K at 1000 becomes 0.
  for (const auto& c : cases)
    EXPECT_EQ(GetVelkVideoSizes(c.nFirmware).MakeVideoSizeCode(c.nResolution, c.nFrameRate, c.bFallback), c.nCode)
        << c.nFirmware << " " << c.nResolution << "/" << c.nFrameRate;
  // The same code 13 splits differently by table. At 1500 it is WVGA/240, at 2100 it is 720p/30.
  // Code 20, beyond the table at 2100, gives 0/0.
  int r = -1, f = -1;
  GetVelkVideoSizes(1500).SplitVideoSizeCode(13, &r, &f);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(int(VELK_RES_WVGA), int(VELK_FPS_240)));
  GetVelkVideoSizes(2100).SplitVideoSizeCode(13, &r, &f);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(int(VELK_RES_720P), int(VELK_FPS_30)));
  GetVelkVideoSizes(2100).SplitVideoSizeCode(20, &r, &f);
  EXPECT_EQ(std::make_pair(r, f), std::make_pair(0, 0));
  // Firmware 0 uses the table in which WVGA/240 is code 16. Its default rates are listed for
  // resolution indexes 0 to 5.
  const int kDefaults17[] = {8, 3, 3, 2, 1, 0};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(GetVelkVideoSizes(0).GetDefaultFrameRate(n), kDefaults17[n]) << n;
}

TEST_F(VelkEngine, SignedBytesAndSharedValuesFollowTheLayout) {
  // In layout 3, id 175 is signed: the byte 254 reads as -2.
  Attach("XI2040");
  m_pCamera->m_params[175] = 254;
  ProfileRecord p;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  EXPECT_EQ(m_engine.GetParamLayout(), 3);
  EXPECT_EQ(p.ImgExposure, -2);

  // In layout 1, id 13 is read unsigned: the byte 254 stays 254.
  Attach("XI1500");
  m_pCamera->m_params[13] = 254;
  // Id 10 feeds both VideoAOV1 and VideoAOV2, so both read 1.
  m_pCamera->m_params[10] = 1;
  ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 1);
  EXPECT_EQ(p.ImgSharpness, 254);
  EXPECT_EQ(p.VideoAOV1, 1);
  EXPECT_EQ(p.VideoAOV2, 1);
  p.VideoAOV2 = 0;
  m_pCamera->m_requests.clear();
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 1);
  const std::vector<WORD> written = IdsOn(11);
  // The shared id is written once, with mode I's value, so VideoAOV2's 0 does not reach the
  // camera.
  EXPECT_EQ(std::count(written.begin(), written.end(), 10), 1);
  EXPECT_EQ(m_pCamera->m_params[10], 1) << "the first mode's value goes out";
}

// --- verified writes ---

TEST_F(VelkEngine, WriteSendsEveryIdReadsItBackAndMatches) {
  Attach("XI2016");
  ProfileRecord asked = AskedProfile();
  asked.TimeSync = 1;
  m_pCamera->m_requests.clear();
  // A successful write empties a strDiff that held text before.
  CString strDiff = L"stale";
  ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 1);
  EXPECT_TRUE(strDiff.IsEmpty());
  // With TimeSync 1, the clock is set before any parameter is sent.
  EXPECT_EQ(m_pCamera->m_requests.front().nSelector, 13u) << "the clock before any parameter";
  // Every layout id is written once and read back once, in layout order.
  EXPECT_EQ(IdsOn(11), LayoutIds(2));
  EXPECT_EQ(IdsOn(26), LayoutIds(2));
  EXPECT_EQ(m_pCamera->m_params[8], 9) << "720p at 120 fps in the 14-row table";
  ExpectCameraHolds(asked);
}

TEST_F(VelkEngine, ClockOnlyWhenAskedAndAFailedClockWritesNothing) {
  Attach("XI1086");
  ProfileRecord asked = AskedProfile();
  // TimeSync 0 and 2 both leave the clock alone.
  for (int nSync : {0, 2}) {
    asked.TimeSync = nSync;
    m_pCamera->m_requests.clear();
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 1);
    EXPECT_TRUE(m_pCamera->Requests(13).empty()) << nSync;
  }
  asked.TimeSync = 1;
  // When the clock request fails, the write returns 0 with one box and sends no parameter.
  m_pCamera->m_nFailSelector = 13;
  m_pCamera->m_requests.clear();
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, nullptr), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_CLOCK_NOT_SET)});
  EXPECT_TRUE(m_pCamera->Requests(11).empty());
}

// The first N rows of layout 1 are forced to read 77. After every tenth entry, the difference text
// breaks its line after the comma.
TEST_F(VelkEngine, DifferencesAreListedTenToALine) {
  Attach("XI1086");
  const ProfileRecord asked = AskedProfile();
  const auto& rows = GetVelkLayout(1).rows;
  struct Case {
    int nDifferences;
    const wchar_t* pszText;
  } cases[] = {
      {1, L"Param=Write/Read:\nImageSize=1/77"},
      {10,
       L"Param=Write/Read:\nImageSize=1/77, ImageQuality=1/77, ViewOsd=0/77, TimeLapse=3/77, TimeLapseDuration=0/77, "
       L"DriverMode=0/77, PhotoBurst=0/77, VideoSize1=9/77, VideoSize2=11/77, ViewAngle=0/77"},
      {11,
       L"Param=Write/Read:\nImageSize=1/77, ImageQuality=1/77, ViewOsd=0/77, TimeLapse=3/77, TimeLapseDuration=0/77, "
       L"DriverMode=0/77, PhotoBurst=0/77, VideoSize1=9/77, VideoSize2=11/77, ViewAngle=0/77,\nVideoQuality=1/77"},
      {12,
       L"Param=Write/Read:\nImageSize=1/77, ImageQuality=1/77, ViewOsd=0/77, TimeLapse=3/77, TimeLapseDuration=0/77, "
       L"DriverMode=0/77, PhotoBurst=0/77, VideoSize1=9/77, VideoSize2=11/77, ViewAngle=0/77,\nVideoQuality=1/77, "
       L"MediaFormat=1/77"},
  };
  for (const auto& c : cases) {
    m_pCamera->m_storeInstead.clear();
    for (int i = 0; i < c.nDifferences; ++i) m_pCamera->m_storeInstead[rows[i].nId] = 77;
    CString strDiff;
    ProfileRecord copy = asked;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &copy, m_devices, 0, &strDiff), 0) << c.nDifferences;
    EXPECT_EQ(strDiff.str(), c.pszText) << c.nDifferences;
  }
  // A camera that ignores a write keeps its own value, and the text says so.
  m_pCamera->m_storeInstead.clear();
  m_pCamera->m_params[67] = 1;
  m_pCamera->m_ignoreWrites = {67};
  ProfileRecord copy = asked;
  CString strDiff;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &copy, m_devices, 0, &strDiff), 0);
  EXPECT_EQ(strDiff.str(), L"Param=Write/Read:\nSoundControl=0/1");
}

TEST_F(VelkEngine, SignedDifferencesPrintWithTheirSign) {
  Attach("XI2040");
  ProfileRecord asked = AskedProfile();
  asked.ImgExposure = -2;
  // 0xFD at the signed id prints as -3 beside the written -2.
  m_pCamera->m_storeInstead[175] = 0xFD;
  CString strDiff;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 0);
  EXPECT_EQ(strDiff.str(), L"Param=Write/Read:\nImage_Exposure_val=-2/-3");
}

// --- faults and their mends ---

TEST_F(VelkEngine, ASilentCameraReadsNothingAndLeavesTheProfile) {
  Attach("XI1086");
  // A silent camera makes the read fail with READ_FAILED and leaves the profile unchanged.
  m_pCamera->m_bSilent = true;
  ProfileRecord p;
  p.PhotoSize = 4;
  p.VideoResolution1 = 2;
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_READ_FAILED)});
  EXPECT_EQ(p.PhotoSize, 4);
  EXPECT_EQ(p.VideoResolution1, 2);
}

TEST_F(VelkEngine, AReadFailingPartWayLeavesTheProfileWhole) {
  Attach("XI1086");
  // Id 1 is set to 2, so a profile filled before the failure would show it. Selector 10 fails from
  // its fifth request on.
  m_pCamera->m_params[1] = 2;
  m_pCamera->m_nFailSelector = 10;
  m_pCamera->m_nFailSelectorFrom = 5;
  ProfileRecord p;
  p.PhotoSize = 4;
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, m_devices, 0), 0);
  EXPECT_EQ(p.PhotoSize, 4) << "not the value of an id read before the failure";
}

// Each case makes one value unfit for its byte, or gives a video pair with no code. The write must
// fail with one box naming the field in quotes. Neither the clock nor any parameter is sent, even
// with TimeSync 1.
TEST_F(VelkEngine, AValueThatDoesNotFitItsByteStopsTheWriteBeforeAnythingIsSent) {
  Attach("XI1086");
  struct Case {
    void (*change)(ProfileRecord&);
    const wchar_t* pszName;
  } cases[] = {
      {[](ProfileRecord& p) { p.PowerOffExtDelayTime = 600; }, L"delay_time"},
      {[](ProfileRecord& p) { p.Beeper = 256; }, L"SoundControl"},
      {[](ProfileRecord& p) { p.OSDLanguage = -1; }, L"Language"},
      {[](ProfileRecord& p) { p.VideoResolution1 = VELK_RES_4K; }, L"VideoSize1"},  // 4K only at 24 fps
  };
  const ProfileRecord asked = AskedProfile();
  for (const auto& c : cases) {
    ProfileRecord p = asked;
    p.TimeSync = 1;
    c.change(p);
    // 4K has a code only at 24 fps, so 30 fps leaves VideoSize1 without one.
    if (p.VideoResolution1 == VELK_RES_4K) p.VideoFrameRate1 = VELK_FPS_30;
    m_pCamera->m_requests.clear();
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 0) << c.pszName;
    ASSERT_EQ(boxes.Texts().size(), 1u) << c.pszName;
    EXPECT_NE(boxes.Last().find(std::wstring(L"\"") + c.pszName + L"\""), std::wstring::npos) << boxes.Last();
    EXPECT_TRUE(m_pCamera->Requests(11).empty()) << c.pszName;
    EXPECT_TRUE(m_pCamera->Requests(13).empty()) << c.pszName;
  }
}

TEST_F(VelkEngine, AWriteCutShortNamesWhatWasNotWrittenAndASecondWriteCompletesIt) {
  Attach("XI1086");
  const ProfileRecord asked = AskedProfile();
  const auto& rows = GetVelkLayout(1).rows;
  // nFirstUnwritten is a row index. The 20th write fails, so rows from index 19 on count as
  // unwritten. After 30 requests the camera is unplugged and the first unwritten row is 30.
  struct Fault {
    const char* pszName;
    void (*on)(sim::SimWebcam&);
    size_t nFirstUnwritten;  // row index
  } faults[] = {
      {"selector 11 from its 20th write",
       [](sim::SimWebcam& c) {
         c.m_nFailSelector = 11;
         c.m_nFailSelectorFrom = 20;
       },
       19},
      {"unplugged after 30 requests", [](sim::SimWebcam& c) { c.m_nUnplugAfterRequests = 30; }, 30},
  };
  for (const auto& f : faults) {
    m_pCamera->m_requests.clear();
    f.on(*m_pCamera);
    ProfileRecord p = asked;
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 0) << f.pszName;
    ASSERT_EQ(boxes.Texts().size(), 1u) << f.pszName;
    const std::wstring text = boxes.Last();
    // The box starts with WRITE_FAILED and lists the unwritten row names, comma-separated, ending
    // with a period.
    EXPECT_EQ(text.find(WebcamBoxes::String(IDS_WEBCAM_WRITE_FAILED)), 0u) << text;
    CString strNames;
    for (size_t i = f.nFirstUnwritten; i < rows.size(); ++i)
      strNames += (strNames.IsEmpty() ? L"" : L", ") + AnsiToWide(rows[i].pszName);
    EXPECT_NE(text.find(strNames.str() + L"."), std::wstring::npos) << f.pszName << "\n" << text;
    // The row just before the first unwritten one must not appear in the list.
    EXPECT_EQ(text.find(L", " + AnsiToWide(rows[f.nFirstUnwritten - 1].pszName).str() + L","), std::wstring::npos);
    EXPECT_EQ(p.PhotoSize, asked.PhotoSize) << "the profile keeps what was asked";

    // The fault clears (a replugged camera keeps its state and its place in the list).
    m_pCamera->m_nFailSelector = 0;
    // An unplugged camera first must vanish from the device list. Replug then brings it back with
    // its stored parameters.
    if (m_pCamera->m_bUnplugged) {
      std::vector<CString> gone;
      EXPECT_EQ(ListWebcamDevices(&gone), 0) << "an unplugged camera leaves the list";
      m_pCamera->Replug();
    }
    // The list is rebuilt so the second write finds the camera again. That write must complete,
    // and the camera must then hold the whole profile.
    ListWebcamDevices(&m_devices);
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &p, m_devices, 0, nullptr), 1) << f.pszName;
    ExpectCameraHolds(asked);
  }
}

TEST_F(VelkEngine, ASilentCameraFailsTheReadBack) {
  Attach("XI1086");
  ProfileRecord asked = AskedProfile();
  // The camera goes silent before the write. The verified write then fails and shows READ_FAILED.
  m_pCamera->m_bSilent = true;
  WebcamBoxes boxes;
  CString strDiff;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &asked, m_devices, 0, &strDiff), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_READ_FAILED)});
}

TEST_F(VelkEngine, WithoutTheDeviceNothingHappensAndNothingIsShown) {
  Attach("XI1086");
  ProfileRecord p = AskedProfile();
  WebcamBoxes boxes;
  // Positions "2", "X" and "" find no device. Write, read and clock-set each return 0, and no box
  // is shown.
  EXPECT_EQ(m_engine.WriteToCamera(L"2", &p, m_devices, 0, nullptr), 0);
  EXPECT_EQ(m_engine.ReadFromCamera(L"X", &p, m_devices, 0), 0);
  EXPECT_EQ(m_engine.SetCameraClock(L"", m_devices, nullptr, 0), 0);
  EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
