/*
 * Tests the webcam version readers and the camera identification built on them, against a
 * simulated webcam bound through a device path. Each case attaches a fresh simulated camera, sets
 * the answer text it gives (or a request selector at which it fails), runs a reader or
 * IdentifyWebcamCamera, and compares model number, version text and packed version number. The
 * packed number puts the last version groups in base 1000, so "1.2.34" gives 1*1000000 + 2*1000 +
 * 34 = 1002034. Output variables start stale so that every field a reader must write is seen to be
 * written.
 */
#include <cstring>
#include <string>

#include "camera/WebcamChannel.h"
#include "gtest/gtest.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

// One answer text and the model, version text and packed version a reader must derive from it.
struct AnswerCase {
  const char* pszAnswer;
  int nModel;
  const wchar_t* pszText;
  INT64 nVersion;
};

class WebcamVersion : public ::testing::Test {
 protected:
  // Starts each case from a single camera, so state from an earlier case never carries over; the
  // product id in the bound path is 6373 for the 4K model and 6353 otherwise.
  void Attach(sim::WebcamModel model) {
    m_webcams.Clear();
    m_pCamera = m_webcams.AddCamera(model);
    m_webcams.Bind(sim::WebcamDevicePath(L"2aad", model == sim::WebcamModel::kVelk4K ? L"6373" : L"6353"), &m_filter);
    ASSERT_TRUE(m_filter);
  }

  // One version read, checked against its case.
  template <class Read>
  void ExpectRead(Read read, const AnswerCase& c) {
    // A successful read returns 1; the answer text is streamed on every check so a failing row
    // names itself.
    EXPECT_EQ(read(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 0), 1) << c.pszAnswer;
    EXPECT_EQ(m_nModel, c.nModel) << c.pszAnswer;
    EXPECT_EQ(m_strVersion, c.pszText) << c.pszAnswer;
    EXPECT_EQ(m_nVersion, c.nVersion) << c.pszAnswer;
  }

  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  std::unique_ptr<sys::IWebcamFilter> m_filter;
  // Stale start values, so a reader that leaves an output untouched fails the comparison.
  int m_nModel = -1;
  CString m_strVersion = L"stale";
  INT64 m_nVersion = -1;
};

TEST_F(WebcamVersion, AnswerPrefixGivesTheModel) {
  const AnswerCase cases[] = {
      {"XI2033", 5, L"V2033", 2033},
      {"XI.33", 5, L"V2.33", 2033},   // the leading 2 is implied
      {"xi .33", 5, L"V2.33", 2033},  // blanks dropped, any case
      {"S2011", 6, L"V2011", 2011},
      {"s 2.1", 6, L"V2.1", 2001},
      {"PL1.05", 4, L"PL1.05", 1005},  // others keep the answer as it came
      {"1.2.34", 4, L"1.2.34", 1002034},
      {"XIA2.1", 4, L"XIA2.1", 2001},
      {"4.3.2.1", 4, L"4.3.2.", 3002000},  // six characters at most; three groups
      {"", 4, L"", 0},
  };
  for (const auto& c : cases) {
    Attach(sim::WebcamModel::kVelk);
    m_pCamera->m_strVersion = c.pszAnswer;
    ExpectRead(GetWebcamVersion, c);
  }
}

TEST_F(WebcamVersion, UnreadableVersionGivesModel99AndNothingElse) {
  // Both failing selectors must give the same outcome: return 0, model 99, empty text, version 0.
  for (ULONG nFailing : {30u, 14u}) {
    Attach(sim::WebcamModel::kVelk);
    m_pCamera->m_nFailSelector = nFailing;
    EXPECT_EQ(GetWebcamVersion(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 0), 0) << nFailing;
    EXPECT_EQ(m_nModel, 99);
    EXPECT_TRUE(m_strVersion.IsEmpty());
    EXPECT_EQ(m_nVersion, 0);
  }
}

// Here the last four groups count, so "1.2.3.4.5" packs 2, 3, 4, 5 as 2003004005, and a
// non-numeric tail gives model 0 with nothing read.
TEST_F(WebcamVersion, Answer6373NeedsEighteenCharactersAndATrailingVersion) {
  const AnswerCase cases[] = {
      {"VELK4K-QRAPP-FW-2.0.4.4", 9, L"V2.0.4.4", 2000004004},
      {"VELK4K-QRAPP-1.2.3.4.5", 9, L"V1.2.3.4.5", 2003004005},  // four groups count
      {"VELK4K-QRAPP-FW 17", 9, L"V17", 17},                     // exactly 18 characters
      {"VELK4K-FW-2.0.4.4", 0, L"", 0},                          // 17 characters
      {"VELK4K-QRAPP-FW-BETA", 0, L"", 0},
  };
  for (const auto& c : cases) {
    Attach(sim::WebcamModel::kVelk4K);
    m_pCamera->m_strVersion6373 = c.pszAnswer;
    ExpectRead(GetWebcamVersion6373, c);
  }
}

TEST_F(WebcamVersion, Answer6373FillingTheWholeBlockStaysInsideIt) {
  Attach(sim::WebcamModel::kVelk4K);
  // 58 + 6 = 64 bytes with no terminator, so the reader must stop at the end of the answer block
  // and still find "1.2.34".
  m_pCamera->m_strVersion6373 = std::string(58, 'A') + "1.2.34";  // 64 bytes, no NUL
  EXPECT_EQ(GetWebcamVersion6373(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 0), 1);
  EXPECT_EQ(m_strVersion, L"V1.2.34");
  EXPECT_EQ(m_nVersion, 1002034);

  // A failure at selector 27 on a second read must reset model and text, not leave the previous
  // result.
  m_pCamera->m_nFailSelector = 27;
  EXPECT_EQ(GetWebcamVersion6373(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 0), 0);
  EXPECT_EQ(m_nModel, 0);
  EXPECT_TRUE(m_strVersion.IsEmpty());
}

TEST_F(WebcamVersion, OnlyThe6373ReaderClampsItsDelay) {
  Attach(sim::WebcamModel::kVelk4K);
  GetWebcamVersion6373(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 2000);
  GetWebcamVersion6373(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, -1);
  GetWebcamVersion6373(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 1000);
  // The 6373 reader waits once per call and turns 2000 and -1 into 100 while keeping 1000.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{100, 100, 1000}));
  m_system.m_clock.m_waits.clear();
  Attach(sim::WebcamModel::kVelk);
  GetWebcamVersion(m_filter.get(), &m_nModel, &m_strVersion, &m_nVersion, 2000);
  // The other reader waits twice per call and passes 2000 through unchanged.
  EXPECT_EQ(m_system.m_clock.m_waits, (std::vector<DWORD>{2000, 2000}));
}

// --- identification ---

struct IdentifyCase {
  sim::WebcamModel model;
  const wchar_t* pszPid;
  int nType;
  COLORREF crColor;
  const char* pszName;
  const char* pszVersion;
  INT64 nVersion;
};

TEST_F(WebcamVersion, IdentifiesEachModelWithItsClock) {
  const IdentifyCase cases[] = {
      {sim::WebcamModel::kPirl, L"6353", 4, 0x810050, "Orvian Pirl ActionCam", "PL1.05", 1005},
      {sim::WebcamModel::kVelk, L"6353", 5, 0xD40050, "Orvian Velk ActionCam", "V2033", 2033},
      {sim::WebcamModel::kVelkPlus, L"6353", 6, 0xD40050, "Orvian Velk Plus", "V2011", 2011},
      {sim::WebcamModel::kVelk4K, L"6373", 9, 0x004BC0, "Orvian Velk 4K", "V2.0.4.4", 2000004004},
  };
  for (const auto& c : cases) {
    Attach(c.model);
    // Year, month, day, hour, minute, second; the expected date 20251231 and time 235958 are
    // packed from these.
    int clock[6] = {2025, 12, 31, 23, 59, 58};
    std::copy(clock, clock + 6, m_pCamera->m_anClock);
    // The 4K model's clock is taken from this file record, not from the clock array, as the next
    // test shows by spoiling the record.
    if (c.model == sim::WebcamModel::kVelk4K) m_pCamera->m_file = sim::QrAppRecord("20251231235958");

    CameraInfo info;
    // Filling with 0xA5 shows which fields IdentifyWebcamCamera writes: all the checked ones are
    // set or cleared, only nLastCameraType keeps its value.
    memset(&info, 0xA5, sizeof(info));
    info.nLastCameraType = 3;
    EXPECT_EQ(IdentifyWebcamCamera(m_filter.get(), info, 0, L"2aad", c.pszPid), 1);
    EXPECT_EQ(info.nCameraType, c.nType) << c.pszName;
    EXPECT_EQ(info.crModelColor, c.crColor) << c.pszName;
    EXPECT_STREQ(info.szModelName, c.pszName);
    EXPECT_STREQ(info.szVersion, c.pszVersion) << c.pszName;
    EXPECT_STREQ(info.szDeviceInfo, c.pszVersion) << c.pszName;
    EXPECT_EQ(info.nFirmwareVersion, c.nVersion) << c.pszName;
    EXPECT_EQ(info.nCameraDate, 20251231) << c.pszName;
    EXPECT_EQ(info.nCameraTime, 235958) << c.pszName;
    // Everything else is cleared, except the kept camera type.
    EXPECT_EQ(info.nLastCameraType, 3);
    EXPECT_EQ(info.nLastFirmwareVersion, 0);
    EXPECT_EQ(info.szVid[0], 0);
    EXPECT_EQ(info.bCameraClockValid, 0);
  }
}

TEST_F(WebcamVersion, UnknownOrUnreadableCamerasCountAsPirl) {
  CameraInfo info = {};
  Attach(sim::WebcamModel::kVelk);
  // A failed version read makes the camera count as type 4 with empty version.
  m_pCamera->m_nFailSelector = 30;
  IdentifyWebcamCamera(m_filter.get(), info, 0, L"2aad", L"6353");
  EXPECT_EQ(info.nCameraType, 4);
  EXPECT_STREQ(info.szModelName, "Orvian Pirl ActionCam");
  EXPECT_EQ(info.nFirmwareVersion, 0);
  EXPECT_STREQ(info.szVersion, "");

  // A 6373 camera with a short answer, read the Pirl way.
  Attach(sim::WebcamModel::kVelk4K);
  // An answer shorter than the 6373 reader needs falls back to the Pirl way; the date then comes
  // from the simulated camera's own clock.
  m_pCamera->m_strVersion6373 = "QRAPP 1.0";
  IdentifyWebcamCamera(m_filter.get(), info, 0, L"2aad", L"6373");
  EXPECT_EQ(info.nCameraType, 4);
  EXPECT_EQ(info.nCameraDate, 20260601);
  EXPECT_EQ(m_pCamera->Requests(28).size(), 2u);

  // The ids are compared as the device path spells them, in lower case.
  Attach(sim::WebcamModel::kVelk4K);
  // "2AAD" does not match the lower-case path, so the 6373 reader is never tried and request 27
  // never reaches the camera.
  IdentifyWebcamCamera(m_filter.get(), info, 0, L"2AAD", L"6373");
  EXPECT_EQ(info.nCameraType, 4);
  EXPECT_TRUE(m_pCamera->Requests(27).empty());
}

TEST_F(WebcamVersion, Velk4KWithoutAReadableFileHasNoClock) {
  Attach(sim::WebcamModel::kVelk4K);
  m_pCamera->m_file = sim::QrAppRecord("20251231235958");
  // A spoiled record still gives type 9, but date and time stay 0.
  m_pCamera->m_file[1] = 'X';  // not a settings record
  CameraInfo info = {};
  IdentifyWebcamCamera(m_filter.get(), info, 0, L"2aad", L"6373");
  EXPECT_EQ(info.nCameraType, 9);
  EXPECT_EQ(info.nCameraDate, 0);
  EXPECT_EQ(info.nCameraTime, 0);
}

TEST_F(WebcamVersion, LongVersionTextsStayOutOfShortFields) {
  Attach(sim::WebcamModel::kVelk4K);
  // The 15-character text fits szDeviceInfo but is too long for szVersion, which is left empty
  // rather than cut.
  m_pCamera->m_strVersion6373 = "VELK4K-QRAPP-FW-12345.67890.12";  // "V12345.67890.12": 15 characters
  CameraInfo info = {};
  IdentifyWebcamCamera(m_filter.get(), info, 0, L"2aad", L"6373");
  EXPECT_STREQ(info.szDeviceInfo, "V12345.67890.12");
  EXPECT_STREQ(info.szVersion, "");
}

}  // namespace
