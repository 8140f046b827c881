// The Velk 4K engine against the simulated camera: reading, verified writing with its
// faults, clock, card format and the return to factory settings.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "WebcamBoxes.h"
#include "camera/WebcamChannel.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines_ids.h"
#include "engines_velk4k_ids.h"
#include "sim/SimSystem.h"
#include "sim/SimVelk4K.h"

namespace {

using Bytes = std::vector<BYTE>;
using V4K = CMySettingsVelk4K;

// Runs the Velk 4K engine against a simulated camera, attaching a fresh one per case under a fixed
// system clock so that timestamps repeat. Attach lists the device and fills the shared CameraInfo
// with the camera type and firmware. Asked reads the camera and changes a few values in ways that
// fit its firmware. Body cuts the settings bytes out of a file, so that files of different lengths
// compare on the same range. Each loop pass clears the simulated webcams so that the next Attach
// starts from a fresh camera.
class Velk4KEngine : public ::testing::Test {
 protected:
  Velk4KEngine() {
    SYSTEMTIME now = {2026, 6, 1, 1, 12, 0, 0, 0};
    m_system.m_clock.Set(now);
  }
  std::shared_ptr<sim::SimVelk4K> Attach(const char* pszVersion) {
    m_pSim = sim::SimVelk4K::Attach(m_webcams, pszVersion);
    ListWebcamDevices(&m_devices);
    m_info.nCameraType = CAMERA_TYPE_VELK4K;
    m_info.nFirmwareVersion = m_pSim->m_nFirmware;
    return m_pSim;
  }
  sim::SimWebcam& Camera() { return *m_pSim->m_pCamera; }
  // A profile read from the camera with some values changed; fits every firmware.
  ProfileRecord Asked() {
    ProfileRecord p;
    p.FirmwareRevision = m_info.nFirmwareVersion;
    // Every changed profile rests on this read; if it fails, the case's later expectations compare
    // against a profile that was never filled from the camera.
    EXPECT_EQ(m_engine.ReadFromCamera(L"1", &p, &m_info, m_devices, 0), 1);
    p.PhotoSize = 3;
    p.Beeper = 2;
    p.PowerOnRecordExt = 3;
    // The mode 2 pair depends on the firmware because the video size tables change at 2000004008
    // and 2000005008, and a pair outside the table is refused before anything is sent.
    p.VideoFrameRate2 = p.FirmwareRevision >= 2000005008 ? 9 : 1;
    p.VideoResolution2 = p.FirmwareRevision >= 2000004008 ? 3 : 2;
    p.ImgSharpness = 7;
    p.TimeSync = 0;
    return p;
  }
  // The settings part of the camera's file, as a record of the engine's size.
  Bytes Body(const Bytes& file) const {
    // The file is copied into a zeroed record so a short file still gives a full range; only the
    // first 128 bytes count, so the 190-byte files of layout 3 compare on the same bytes as the
    // 128-byte ones.
    Bytes b(velk4k::kRecordSize, 0);
    std::copy(file.begin(), file.begin() + std::min<size_t>(file.size(), 128), b.begin());
    return Bytes(b.begin() + velk4k::kBodyAt, b.begin() + 128);
  }

  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimVelk4K> m_pSim;
  std::vector<CString> m_devices;
  CameraInfo m_info = {};
  CMySettingsVelk4K m_engine;
};

TEST_F(Velk4KEngine, WritesTheLayoutOfTheFirmwareAndVerifiesIt) {
  struct Case {
    const char* pszVersion;
    int nVersion;
    size_t nFileSize;
  } cases[] = {{"2.0.4.3", 1, 128}, {"2.0.4.4", 3, 190}, {"2.0.4.5", 2, 128}, {"2.0.5.8", 3, 190}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszVersion);
    Attach(c.pszVersion);
    const ProfileRecord asked = Asked();
    const ProfileRecord before = asked;
    // strDiff starts non-empty, so the check shows that a successful write clears it.
    CString strDiff = L"old";
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, &strDiff), 1);
    EXPECT_TRUE(strDiff.IsEmpty());
    // A single file write shows that the engine sent and verified the file without writing it
    // again.
    EXPECT_EQ(Camera().m_nFileWrites, 1);
    EXPECT_EQ(Camera().m_file.size(), c.nFileSize);
    Bytes expected(velk4k::kRecordSize, 0);
    // The expected bytes come from the engine's own ProfileToRecord for the case's layout, so this
    // compares the layout chosen for the firmware; the bytes themselves are pinned in the record
    // tests.
    V4K::ProfileToRecord(c.nVersion, &asked, expected.data());
    EXPECT_EQ(Body(Camera().m_file), Body(expected));
    EXPECT_EQ(asked.ImgSharpness, before.ImgSharpness);
    m_webcams.Clear();
  }
}

TEST_F(Velk4KEngine, ReadsTheFactoryValuesOfEachLayout) {
  for (const char* pszVersion : {"2.0.4.3", "2.0.4.4", "2.0.5.7", "2.0.5.8"}) {
    SCOPED_TRACE(pszVersion);
    Attach(pszVersion);
    ProfileRecord p;
    p.FirmwareRevision = m_info.nFirmwareVersion;
    ASSERT_EQ(m_engine.ReadFromCamera(L"1", &p, &m_info, m_devices, 0), 1);
    EXPECT_EQ(p.VideoFormat1, 1);
    EXPECT_EQ(p.VideoLength2, 3);
    EXPECT_EQ(p.Beeper, 2);
    EXPECT_EQ(p.GSensor1, 2);
    EXPECT_EQ(p.ImgContrast, 4);
    EXPECT_EQ(p.PhotoStamp, 2);
    // Mode 1's factory frame rate reads back as 5 from 2000005008 on and as 3 before it.
    EXPECT_EQ(p.VideoFrameRate1, m_info.nFirmwareVersion >= 2000005008 ? 5 : 3);
    m_webcams.Clear();
  }
}

TEST_F(Velk4KEngine, FaultsLeaveTheCameraFileAsItWas) {
  struct Case {
    const char* pszName;
    void (*pFault)(sim::SimWebcam&);
    UINT nMessage;
  } cases[] = {
      {"silent", [](sim::SimWebcam& c) { c.m_bSilent = true; }, IDS_WEBCAM_READ_FAILED},
      {"no head", [](sim::SimWebcam& c) { c.m_file[1] = 'X'; }, IDS_WEBCAM_READ_FAILED},
      {"second chunk refused", [](sim::SimWebcam& c) { c.m_nFailChunk = 2; }, IDS_WEBCAM_WRITE_FAILED},
      {"unplugged before the commit", [](sim::SimWebcam& c) { c.m_bUnplugAtCommit = true; }, IDS_WEBCAM_WRITE_FAILED},
  };
  // Faults during the read (a silent camera or a broken head) give the read-failed message, and
  // faults while sending give the write-failed one; in every case the file and write count stay
  // unchanged and exactly one message appears.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    Attach("2.0.4.4");
    const ProfileRecord asked = Asked();
    // The fault comes after Asked so the first read still works.
    c.pFault(Camera());
    const Bytes file = Camera().m_file;
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, nullptr), 0);
    EXPECT_EQ(Camera().m_file, file);
    EXPECT_EQ(Camera().m_nFileWrites, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(c.nMessage)});
    m_webcams.Clear();
  }
}

TEST_F(Velk4KEngine, PairOutsideTheTableIsRefusedBeforeAnythingIsSent) {
  Attach("2.0.5.7");
  ProfileRecord asked = Asked();
  // Resolution 3 at rate 0 is checked before sending: nothing is written, and the single message
  // names "VideoSize_1".
  asked.VideoResolution1 = 3;
  asked.VideoFrameRate1 = 0;  // 1080p at 240 fps is no row of table B
  WebcamBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, nullptr), 0);
  EXPECT_EQ(Camera().m_nFileWrites, 0);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Last().find(L"\"VideoSize_1\""), std::wstring::npos);
}

TEST_F(Velk4KEngine, FieldTheCameraKeepsOtherwiseIsReported) {
  Attach("2.0.4.5");
  // The camera keeps '1' at byte 81 whatever is sent, so the verifying read-back disagrees, the
  // write returns 0 and the difference text names the field.
  m_pSim->m_keepInstead[81] = '1';  // "PhotoSize" of layout 2
  const ProfileRecord asked = Asked();
  CString strDiff;
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, &strDiff), 0);
  EXPECT_EQ(strDiff, CString(L"Param=Write/Read:\nPhotoSize=3/1"));
}

TEST_F(Velk4KEngine, UnreadableReadBackSendsTheOldFileBack) {
  for (bool bRecovers : {true, false}) {
    SCOPED_TRACE(bRecovers);
    Attach("2.0.5.7");
    const ProfileRecord asked = Asked();
    const Bytes old = Body(Camera().m_file);
    // The simulator's own commit handler is kept and called first, so each file is committed
    // normally before its head is broken.
    auto model = Camera().m_onFileCommitted;
    int nCommits = 0;
    // The first file the camera takes comes back without its head; with bRecovers false every one.
    Camera().m_onFileCommitted = [&, model](sim::SimWebcam& cam) {
      model(cam);
      if (++nCommits == 1 || !bRecovers) cam.m_file[0] = 'X';
    };
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, nullptr), 0);
    // There are two commits in both cases, the write and one attempt to send the old file back; no
    // further attempt follows a failed restore.
    EXPECT_EQ(nCommits, 2);
    if (bRecovers) {
      EXPECT_EQ(Body(Camera().m_file), old);
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(bRecovers ? IDS_VELK4K_WRITE_RESTORED
                                                                                     : IDS_VELK4K_WRITE_NOT_RESTORED)});
    m_webcams.Clear();
  }
}

TEST_F(Velk4KEngine, ClockRequestSetsTheCameraClockAhead) {
  for (const char* pszVersion : {"2.0.4.3", "2.0.4.4"}) {
    SCOPED_TRACE(pszVersion);
    SYSTEMTIME now = {2026, 6, 1, 1, 12, 0, 0, 0};
    m_system.m_clock.Set(now);
    Attach(pszVersion);
    // The stamp is the clock plus 1.75 seconds with the fraction dropped, so 12:00:00 gives
    // 120001; a minute later the camera reads 120101, having run on from the stamp.
    ASSERT_EQ(m_engine.SetCameraClock(L"1", m_devices, 0, &m_info, 0), 1);
    EXPECT_EQ(m_pSim->m_nClockSets, 1);
    EXPECT_EQ(m_info.nCameraDate, 20260601);
    EXPECT_EQ(m_info.nCameraTime, 120001);
    m_system.m_clock.Wait(60000);
    CameraInfo info = {};
    ASSERT_EQ(m_engine.ReadCameraClock(L"1", m_devices, &info, 0), 1);
    EXPECT_EQ(info.nCameraTime, 120101);
    m_webcams.Clear();
  }
  // A profile that asks for the clock sets it with the write.
  Attach("2.0.5.7");
  ProfileRecord asked = Asked();
  asked.TimeSync = 1;
  // With TimeSync 1, the write itself sets the clock once.
  EXPECT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, nullptr), 1);
  EXPECT_EQ(m_pSim->m_nClockSets, 1);
}

TEST_F(Velk4KEngine, EntryTextAndMissingDeviceMessages) {
  Attach("2.0.4.4");
  WebcamBoxes boxes;
  CameraInfo info = {};
  // A non-numeric entry gives 0: SetCameraClock shows nothing, ReadCameraClock shows "no device",
  // and entry "2" with only one camera listed shows "not found".
  EXPECT_EQ(m_engine.SetCameraClock(L"A", m_devices, 0, &info, 0), 0);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(m_engine.ReadCameraClock(L"A", m_devices, &info, 0), 0);
  EXPECT_EQ(m_engine.ReadCameraClock(L"2", m_devices, &info, 0), 0);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::wstring>{WebcamBoxes::String(IDS_WEBCAM_NO_DEVICE),
                                                      WebcamBoxes::String(IDS_WEBCAM_DEVICE_NOT_FOUND)}));
}

TEST_F(Velk4KEngine, FormatAsksLayoutsOneAndTwoAndRefusesThree) {
  // Layouts 1 and 2 format once and write the file once with its settings bytes unchanged; layout
  // 3 returns 0 and does neither.
  const std::pair<const char*, int> cases[] = {{"2.0.4.3", 1}, {"2.0.5.7", 1}, {"2.0.4.4", 0}, {"2.0.5.8", 0}};
  for (const auto& [pszVersion, nResult] : cases) {
    SCOPED_TRACE(pszVersion);
    Attach(pszVersion);
    const Bytes body = Body(Camera().m_file);
    EXPECT_EQ(m_engine.FormatCard(L"1", m_devices, &m_info, 0), nResult);
    EXPECT_EQ(Camera().m_nFormats, nResult);
    EXPECT_EQ(Camera().m_nFileWrites, nResult);
    EXPECT_EQ(Body(Camera().m_file), body);
    m_webcams.Clear();
  }
}

TEST_F(Velk4KEngine, ResetBringsBackTheFactoryFile) {
  for (const char* pszVersion : {"2.0.4.3", "2.0.4.4", "2.0.5.7"}) {
    SCOPED_TRACE(pszVersion);
    Attach(pszVersion);
    const Bytes factory = Body(Camera().m_file);
    const ProfileRecord asked = Asked();
    ASSERT_EQ(m_engine.WriteToCamera(L"1", &m_info, &asked, m_devices, 0, nullptr), 1);
    // The write must change the body, or a reset that did nothing could not be told apart.
    ASSERT_NE(Body(Camera().m_file), factory);
    EXPECT_EQ(m_engine.ResetToDefaults(L"1", &m_info, m_devices, 0), 1);
    EXPECT_EQ(m_pSim->m_nResets, 1);
    EXPECT_EQ(Body(Camera().m_file), factory);
    m_webcams.Clear();
  }
}

// A reset request that never arrives is no reset, and the user hears so: whether the send
// fails, the camera's file cannot be read first, or the device is not there.
TEST_F(Velk4KEngine, ResetThatSendsNothingSaysSo) {
  struct Case {
    const wchar_t* pszEntry;
    std::function<void(sim::SimWebcam&)> fault;
  } cases[] = {
      {L"1", [](sim::SimWebcam& c) { c.m_nFailChunk = 1; }},
      {L"1", [](sim::SimWebcam& c) { c.m_bSilent = true; }},
      {L"2", [](sim::SimWebcam&) {}},
  };
  for (const Case& c : cases) {
    Attach("2.0.4.4");
    c.fault(Camera());
    WebcamBoxes boxes;
    EXPECT_EQ(m_engine.ResetToDefaults(c.pszEntry, &m_info, m_devices, 0), -1);
    EXPECT_EQ(m_pSim->m_nResets, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{WebcamBoxes::String(IDS_VELK4K_RESET_FAILED)});
    m_webcams.Clear();
  }
}

}  // namespace
