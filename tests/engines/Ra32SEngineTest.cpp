// The #32S engine talking to simulated #32S and #32S-D cameras: the layout each firmware
// reads and writes, the bytes stored, the read-back compare, and the link failures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "camera/CMyCamLink.h"
#include "engines/vendorcmd/CMySettingsRa32S.h"
#include "engines_ids.h"
#include "sim/SimRa32S.h"
#include "sim/SimSystem.h"
#include "tests/engines/EngineBoxes.h"

namespace {

// A profile whose fields in the record each hold a value of their own.
ProfileRecord Distinct() {
  ProfileRecord p;
  // TimeSync stays 0 so that a write of this profile does not set the camera clock; the write test
  // checks that the simulated clock list stays empty.
  p.TimeSync = 0;
  INT32 record[kRa32SWordsV2] = {};
  // Word 0 is the magic slot and is left at zero. Each word n from 1 holds 300 + n, so after the
  // layout-2 decode DateFormat (word 1) is 301 and ImgSharpness (word 39) is 339. A field that
  // lands in the wrong word therefore shows up as a wrong number.
  for (int n = 1; n < kRa32SWordsV2; ++n) record[n] = 300 + n;
  Ra32SParamsToProfile(2, record, &p);
  return p;
}

// The record the camera must hold after a write of p in a layout.
std::vector<BYTE> Expected(CamRecordVersion v, const ProfileRecord& p) {
  // The encoders leave word 0 at zero, so the magic is put there by hand, as the camera receives
  // it. Layout 1 gives 38 words (152 bytes) and layout 2 gives 40 words (160 bytes). The bytes are
  // the words in memory order.
  std::vector<INT32> words(Ra32SWordCount(v), 0);
  words[0] = static_cast<INT32>(CAM_PARAM_MAGIC);
  Ra32SProfileToParams(v, p, words.data());
  const BYTE* b = reinterpret_cast<const BYTE*>(words.data());
  return std::vector<BYTE>(b, b + 4 * words.size());
}

class Ra32SCamera : public ::testing::Test {
 protected:
  // Each call starts from fresh camera information: the plain model reports CAMERA_TYPE_RA32S and
  // both D models report CAMERA_TYPE_RA32S_D. The engine is given that information before the
  // simulated camera is seeded with values, which start at word 1.
  void Attach(INT64 nFirmware, sim::Ra32SModel model = sim::Ra32SModel::k32S, const std::vector<INT32>& values = {}) {
    m_info = CameraInfo();
    m_info.nCameraType = model == sim::Ra32SModel::k32S ? CAMERA_TYPE_RA32S : CAMERA_TYPE_RA32S_D;
    m_info.nFirmwareVersion = nFirmware;
    m_engine.SetCameraInfo(&m_info);
    m_camera = std::make_shared<sim::SimRa32SCamera>(nFirmware, model, values);
    // The old system is destroyed before the new one is built, so only one system's seams exist at
    // any time.
    m_system.reset();  // the seams of one system at a time
    m_system = std::make_unique<sim::SimSystem>();
    m_system->AddUsbDrive(L'R', sim::Ra32SVid(model), sim::kRa32SPid, 4, sim::SimVolumes::Drive(), m_camera);
  }

  CameraInfo m_info = {};
  CMySettingsRa32S m_engine;
  std::unique_ptr<sim::SimSystem> m_system;
  std::shared_ptr<sim::SimRa32SCamera> m_camera;
};

// Every model is checked against every simulated firmware. The model that answers as TL808S must
// still come back as the D type, together with the exact firmware number.
TEST_F(Ra32SCamera, EveryPresetIsIdentifiedWithTypeAndFirmware) {
  struct Case {
    sim::Ra32SModel model;
    int nType;
  };
  const Case cases[] = {{sim::Ra32SModel::k32S, CAMERA_TYPE_RA32S},
                        {sim::Ra32SModel::k32SDAsTL808S, CAMERA_TYPE_RA32S_D},
                        {sim::Ra32SModel::k32SD, CAMERA_TYPE_RA32S_D}};
  for (const Case& c : cases)
    for (INT64 f : sim::Ra32SFirmwares()) {
      Attach(f, c.model);
      CameraInfo info = {};
      CMyCamLink().IdentifyCamera(L'R', info);
      EXPECT_EQ(info.nCameraType, c.nType) << sim::Ra32SDescription(f, c.model);
      EXPECT_EQ(info.nFirmwareVersion, f) << sim::Ra32SDescription(f, c.model);
    }
}

TEST_F(Ra32SCamera, ReadsTheLayoutOfItsFirmware) {
  // values[i] seeds word i + 1, so 39 values cover words 1 to 39 of the longer record.
  std::vector<INT32> values(39, 0);
  values[11] = 1;   // word 12: file type (layout 2) or photo size (layout 1)
  values[15] = 2;   // word 16: power-button delay or auto record
  values[38] = 77;  // word 39: sharpness, past the shorter record
  for (INT64 f : sim::Ra32SFirmwares()) {
    Attach(f, sim::Ra32SModel::k32S, values);
    // Firmware 1010016 and later reads the 40-word layout 2. Earlier firmware reads the 38-word
    // layout 1, where word 12 is PhotoSize, word 16 is AutoRecord, and word 39 lies past the
    // record.
    const bool bLonger = f >= 1010016;
    ProfileRecord p;
    // VideoFormat1 and PowerOnDelay exist only in layout 2, so with the shorter record they must
    // keep 5 and 6.
    p.VideoFormat1 = 5, p.PowerOnDelay = 6, p.ImgSharpness = 9;
    ASSERT_EQ(m_engine.ReadFromCamera(L"R:", &p), 1) << f;
    EXPECT_EQ(p.VideoFormat1, bLonger ? 1 : 5) << f;
    EXPECT_EQ(p.PhotoSize, bLonger ? 0 : 1) << f;
    EXPECT_EQ(p.PowerOnDelay, bLonger ? 2 : 6) << f;
    EXPECT_EQ(p.AutoRecord, bLonger ? 0 : 2) << f;
    // In layout 1 sharpness is word 37, which holds 0 here. The preset 9 is therefore overwritten
    // either way, and 77 reaches it only in layout 2.
    EXPECT_EQ(p.ImgSharpness, bLonger ? 77 : 0) << f;
    // The simulated camera keeps a record of its firmware's length: 160 bytes from 1010016
    // onwards, 152 bytes before that.
    EXPECT_EQ(m_camera->m_record.size(), bLonger ? 160u : 152u);
  }
}

TEST_F(Ra32SCamera, WritesTheCameraRecordByteForByteOnEveryModel) {
  const sim::Ra32SModel models[] = {sim::Ra32SModel::k32S, sim::Ra32SModel::k32SDAsTL808S, sim::Ra32SModel::k32SD};
  for (sim::Ra32SModel model : models)
    for (INT64 f : sim::Ra32SFirmwares()) {
      Attach(f, model);
      const ProfileRecord p = Distinct();
      // The string starts non-empty so the check below proves that a successful write clears it.
      CString strMismatch = L"x";
      EXPECT_EQ(m_engine.WriteToCamera(L"R:", 0, &p, &strMismatch), 1) << f;
      EXPECT_TRUE(strMismatch.IsEmpty());
      // The layout is chosen by the same 1010016 boundary, and the whole stored record, magic
      // included, must match byte for byte.
      EXPECT_EQ(m_camera->m_record, Expected(f >= 1010016 ? 2 : 1, p)) << f;
      EXPECT_TRUE(m_camera->m_clock.empty());
      ProfileRecord q;
      // Reading back through the engine checks the round trip on two fields at opposite ends of
      // the record.
      ASSERT_EQ(m_engine.ReadFromCamera(L"R:", &q), 1);
      EXPECT_EQ(q.ImgSharpness, p.ImgSharpness);
      EXPECT_EQ(q.PowerOnMode, p.PowerOnMode);
    }
}

TEST_F(Ra32SCamera, WithoutCameraInformationTheShorterRecordIsUsed) {
  // On its own, 1010017 would choose layout 2. With the information removed, the engine falls back
  // to the 38-word layout 1.
  Attach(1010017);
  m_engine.SetCameraInfo(nullptr);
  // With the size left as it is, the same shorter write is refused; the last case of the
  // refused-write test shows this.
  m_camera->m_nRecordSizeTaken = 0;  // the camera takes what it gets
  const ProfileRecord p = Distinct();
  EXPECT_EQ(m_engine.WriteToCamera(L"R:", 0, &p, nullptr), 1);
  EXPECT_EQ(m_camera->m_record, Expected(1, p));
}

TEST_F(Ra32SCamera, ReadBackDifferencesNameTheWord) {
  Attach(1010016);
  // Byte offset 64 is word 16. In layout 2 that word is PowerOnDelay, which Distinct sets to 316,
  // so the message must begin with "16=316/" followed by the value read back.
  m_camera->m_nReadBackDiffersAt = 4 * 16;  // power-button delay
  CString strMismatch;
  const ProfileRecord p = Distinct();
  EXPECT_EQ(m_engine.WriteToCamera(L"R:", 0, &p, &strMismatch), 0);
  EXPECT_EQ(strMismatch.Find(L"Param=Write/Read:\n16=316/"), 0) << strMismatch.GetString();
  INT32 readBack[kRa32SWordsV2] = {};
  // The engine's own layout-2 words are copied, so comparing them with themselves must pass, and
  // with a null string there is nothing to write.
  memcpy(readBack, m_engine.m_paramsV2, sizeof(readBack));
  EXPECT_EQ(m_engine.LogParamCompare(2, readBack, nullptr), 1);
  // Flipping the low bit of word 39 makes the compare fail and name that word.
  readBack[39] ^= 1;
  EXPECT_EQ(m_engine.LogParamCompare(2, readBack, &strMismatch), 0);
  EXPECT_NE(strMismatch.Find(L"39="), -1) << strMismatch.GetString();
}

TEST_F(Ra32SCamera, RefusedWritesAndClockLeaveTheRecordAsItWas) {
  struct Case {
    sim::SimFaultRule fault;
    UINT nMessage;
  };
  // The two rules differ only in their third field. The first must end in the write-refused
  // message and the second in the clock-failed message.
  const Case cases[] = {
      {{true, 3, 1, sim::SimFault::kSense, 0, 1}, IDS_ENGINE_WRITE_REFUSED},
      {{true, 3, 0, sim::SimFault::kSense, 0, 1}, IDS_ENGINE_CLOCK_FAILED},
  };
  for (const Case& c : cases) {
    Attach(1010017, sim::Ra32SModel::k32SD, {1, 1});
    const std::vector<BYTE> stored = m_camera->m_record;
    ProfileRecord p = Distinct();
    // TimeSync 1 adds the clock step to the write, which is the step the second rule fails.
    p.TimeSync = 1;
    m_camera->m_faults.push_back(c.fault);
    // The boxes object is created just before the call, so the one message compared is the one
    // raised by this write.
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(L"R:", 0, &p, nullptr), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(c.nMessage));
    // Even when only the clock step fails, the stored record must be the one from before the
    // write.
    EXPECT_EQ(m_camera->m_record, stored);
  }
  // A record of the wrong length is refused the same way.
  Attach(1010016);
  // The camera expects the 160-byte layout 2. Without information the engine sends the 152-byte
  // layout 1, and the camera refuses it.
  m_engine.SetCameraInfo(nullptr);
  const std::vector<BYTE> stored = m_camera->m_record;
  const ProfileRecord p = Distinct();
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.WriteToCamera(L"R:", 0, &p, nullptr), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
  EXPECT_EQ(m_camera->m_record, stored);
}

TEST_F(Ra32SCamera, FailedReadLeavesTheProfileAndShowsNothing) {
  Attach(1000019, sim::Ra32SModel::k32S, {2});
  m_camera->m_faults.push_back({true, 2, 2, sim::SimFault::kSense, 0, -1});
  // The distinct values show that nothing was decoded into the profile: DateFormat keeps 301 and
  // ImgSharpness keeps 339.
  ProfileRecord p = Distinct();
  EngineBoxes boxes;
  EXPECT_EQ(m_engine.ReadFromCamera(L"R:", &p), 0);
  // A failed read shows no message box at all, unlike a failed write.
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(p.DateFormat, 301);
  EXPECT_EQ(p.ImgSharpness, 339);
}

TEST_F(Ra32SCamera, LinkFailuresAreToldAndStop) {
  struct Case {
    const wchar_t* pszDrive;
    const char* pszAnswer;
    UINT nMessage;
  };
  // An empty drive string gives the no-drive message. Q: has no camera attached, which gives
  // no-connect. R: answering with a different link string gives the bad-link message.
  const Case cases[] = {
      {L"", "tlcam", IDS_ENGINE_NO_DRIVE},
      {L"Q:", "tlcam", IDS_ENGINE_NO_CONNECT},
      {L"R:", "EasyPicTech", IDS_ENGINE_BAD_LINK},
  };
  for (const Case& c : cases) {
    Attach(1010015);
    m_camera->SetLinkAnswer(c.pszAnswer);
    const std::vector<BYTE> stored = m_camera->m_record;
    const ProfileRecord p = Distinct();
    {
      EngineBoxes boxes;
      ProfileRecord q;
      EXPECT_EQ(m_engine.ReadFromCamera(c.pszDrive, &q), 0);
      EXPECT_EQ(boxes.Only(), EngineBoxes::Message(c.nMessage));
    }
    EngineBoxes boxes;
    EXPECT_EQ(m_engine.WriteToCamera(c.pszDrive, 0, &p, nullptr), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(c.nMessage));
    // A write stopped at the link must leave the camera record untouched.
    EXPECT_EQ(m_camera->m_record, stored);
  }
}

TEST_F(Ra32SCamera, FormatsWithTheTlcamValue) {
  Attach(1000018, sim::Ra32SModel::k32SD);
  EXPECT_EQ(m_engine.FormatCard(L"R:"), 1);
  // Exactly one format request reaches the simulated camera, carrying the value the engine sends.
  ASSERT_EQ(m_camera->m_formats.size(), 1u);
  EXPECT_EQ(m_camera->m_formats[0], 170);
}

}  // namespace
