// The frame every vendor-command engine shares, against simulated cameras of both families:
// opening and the link answer, read, write with the clock, format, the compare text.
#include <gtest/gtest.h>

#include <cstring>

#include "engines/vendorcmd/VendorCmdFrame.h"
#include "engines_ids.h"
#include "sim/SimCamera.h"
#include "tests/engines/EngineBoxes.h"

namespace {

// One instantiation per camera family; pszAnswer is used only to name the instantiation (see
// INSTANTIATE_TEST_SUITE_P below).
struct FamilyCase {
  CamFamily family;
  const char* pszAnswer;
};

// Each test gets a fresh simulated system with one camera of the parameter's family on drive N:,
// and a frame built for the same family.
class FrameTest : public ::testing::TestWithParam<FamilyCase> {
 protected:
  void SetUp() override {
    m_camera = GetParam().family == CamFamily::EasyPicTech ? sim::SimCamera::EasyPic("Orvian ActionCam")
                                                           : sim::SimCamera::Tlcam("Orvian 1S");
    // The camera is reached through drive letter N, which every test addresses as L"N:\\".
    m_system.AddUsbDrive(L'N', L"1B3F", L"2002", 3, sim::SimVolumes::Drive(), m_camera);
    // Seeded as the magic word plus 1, 2, 3, which is 4 words or 16 bytes, the size of the buffers
    // the read tests pass.
    m_camera->m_record = Record({1, 2, 3});
  }
  // Checked after every test, failing paths included, so any path that leaves a device handle open
  // fails here.
  void TearDown() override { EXPECT_EQ(m_system.m_deviceIo.OpenHandles(), 0); }

  // Prepends CAM_PARAM_MAGIC and copies the words as raw host-order bytes, so Record({7, 8, 9}) is
  // 4 words or 16 bytes.
  static std::vector<BYTE> Record(std::vector<INT32> words) {
    words.insert(words.begin(), static_cast<INT32>(CAM_PARAM_MAGIC));
    std::vector<BYTE> bytes(words.size() * 4);
    memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
  }
  // The builder lambda captures record by reference and wraps its bytes without copying, so the
  // vector must outlive the WriteCameraRecord call.
  int Write(int nTimeSync, const std::vector<BYTE>& record, std::vector<BYTE>& readBack,
            const wchar_t* pszDrive = L"N:\\") {
    return m_frame.WriteCameraRecord(
        pszDrive, nTimeSync,
        [&] {
          return CamRecordImage{record.data(), DWORD(record.size())};
        },
        readBack);
  }

  sim::SimSystem m_system;
  std::shared_ptr<sim::SimCamera> m_camera;
  // Declared after m_system and m_camera, so it is constructed last, from the same parameter that
  // SetUp reads.
  CVendorCmdFrame m_frame{GetParam().family};
};

TEST_P(FrameTest, ReadsTheRecordAfterTheStepsOnTheOpenDrive) {
  BYTE record[16] = {};
  bool bBefore = false;
  EngineBoxes boxes;
  // The callback runs with the opened handle before the record is read; bBefore proves it got a
  // non-null one.
  EXPECT_EQ(m_frame.ReadCameraRecord(L"N:\\", record, sizeof(record), [&](HANDLE h) { bBefore = h != nullptr; }), 1);
  EXPECT_TRUE(bBefore);
  EXPECT_EQ(std::vector<BYTE>(record, record + 16), m_camera->m_record);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_P(FrameTest, FailedRecordReadFailsSilently) {
  // A sense fault makes the read return 0 without a box, unlike the opening failures below, which
  // each show one.
  m_camera->m_faults.push_back({true, 2, 2, sim::SimFault::kSense});
  BYTE record[16] = {};
  EngineBoxes boxes;
  EXPECT_EQ(m_frame.ReadCameraRecord(L"N:\\", record, sizeof(record)), 0);
  EXPECT_TRUE(boxes.Texts().empty());
}

// Every opening failure must show exactly its own box from both Write and FormatCard, return 0,
// and leave the camera with no record write, no format and no clock.
TEST_P(FrameTest, OpeningFailuresShowTheirMessageAndTouchNothing) {
  struct Case {
    const wchar_t* pszDrive;
    std::function<void(sim::SimCamera&)> fault;
    UINT nMessage;
  };
  // In order: no drive given, a drive with no device behind it, a camera that never answers the
  // link query, and a camera that answers with the wrong word.
  const Case cases[] = {
      {L"", nullptr, IDS_ENGINE_NO_DRIVE},
      {L"Q:\\", nullptr, IDS_ENGINE_NO_CONNECT},
      {L"N:\\",
       [](sim::SimCamera& c) {
         c.m_faults.push_back({true, 2, 0, sim::SimFault::kNoAnswer});
       },
       IDS_ENGINE_NO_LINK},
      {L"N:\\", [](sim::SimCamera& c) { c.SetLinkAnswer("EasyPicTec!"); }, IDS_ENGINE_BAD_LINK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "message " << c.nMessage);
    // A new camera per case keeps the write, format, clock and command counts of earlier cases out
    // of the checks.
    auto camera =
        GetParam().family == CamFamily::EasyPicTech ? sim::SimCamera::EasyPic("x") : sim::SimCamera::Tlcam("x");
    m_system.m_deviceIo.Add(L"\\\\.\\N:", camera);
    if (c.fault) c.fault(*camera);
    // "EasyPicTec!" is wrong only for the EasyPicTech family, so Tlcam gets "tlca", a word one
    // character short of its own.
    if (c.nMessage == IDS_ENGINE_BAD_LINK && GetParam().family == CamFamily::Tlcam) camera->SetLinkAnswer("tlca");
    std::vector<BYTE> readBack;
    const std::vector<BYTE> record = Record({1});
    {
      EngineBoxes boxes;
      EXPECT_EQ(Write(1, record, readBack, c.pszDrive), 0);
      EXPECT_EQ(boxes.Only(), EngineBoxes::Message(c.nMessage));
    }
    {
      EngineBoxes boxes;
      EXPECT_EQ(m_frame.FormatCard(c.pszDrive), 0);
      EXPECT_EQ(boxes.Only(), EngineBoxes::Message(c.nMessage));
    }
    EXPECT_EQ(camera->m_nRecordWrites, 0);
    EXPECT_TRUE(camera->m_formats.empty());
    EXPECT_TRUE(camera->m_clock.empty());
    // Only the empty drive must stop before any command is sent; the other cases may already have
    // queried the link.
    if (!c.pszDrive[0]) {
      EXPECT_TRUE(camera->m_commands.empty());
    }
  }
}

// Characters after the family's word are ignored, as with "EasyPicTechXY" and "tlcamera", while
// the other family's word is refused.
TEST_P(FrameTest, LinkAnswerIsComparedOverTheFamilysWordOnly) {
  const bool bEasy = GetParam().family == CamFamily::EasyPicTech;
  m_camera->SetLinkAnswer(bEasy ? "EasyPicTechXY" : "tlcamera");
  BYTE record[16] = {};
  EngineBoxes boxes;
  EXPECT_EQ(m_frame.ReadCameraRecord(L"N:\\", record, sizeof(record)), 1);
  // The other family's answer is refused.
  m_camera->SetLinkAnswer(bEasy ? "tlcam" : "EasyPicTech");
  EXPECT_EQ(m_frame.ReadCameraRecord(L"N:\\", record, sizeof(record)), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_BAD_LINK));
}

TEST_P(FrameTest, WriteSetsTheClockWithItsLeadAcrossMidnight) {
  // The host clock is set to the last half second of a year, so the camera clock must land on
  // midnight of the next year, carrying through day, month and year.
  SYSTEMTIME now = {2026, 12, 4, 31, 23, 59, 59, 500};
  m_system.m_clock.Set(now);
  const std::vector<BYTE> record = Record({7, 8, 9});
  std::vector<BYTE> readBack;
  EXPECT_EQ(Write(1, record, readBack), 1);
  EXPECT_EQ(m_camera->m_clock, (std::vector<INT32>{2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ(m_camera->m_record, record);
  EXPECT_EQ(readBack, record);
  // Of the values tried, only a time sync of 1 sets the camera clock.
  for (int nTimeSync : {0, 2}) {
    m_camera->m_clock.clear();
    EXPECT_EQ(Write(nTimeSync, record, readBack), 1);
    EXPECT_TRUE(m_camera->m_clock.empty()) << nTimeSync;
  }
}

TEST_P(FrameTest, RefusedClockOrRecordStopsTheWrite) {
  const std::vector<BYTE> stored = m_camera->m_record;
  std::vector<BYTE> readBack;
  {
    // This fault refuses the clock step, so the write stops with the clock message before any
    // record is written.
    m_camera->m_faults.push_back({true, 3, 0, sim::SimFault::kSense, 0, 1});
    EngineBoxes boxes;
    EXPECT_EQ(Write(1, Record({5}), readBack), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_CLOCK_FAILED));
    EXPECT_EQ(m_camera->m_nRecordWrites, 0);
  }
  {
    // With time sync 0 the clock is skipped, so this fault hits the record write itself; the
    // stored record stays unchanged.
    m_camera->m_faults.push_back({true, 3, 1, sim::SimFault::kSense, 0, 1});
    EngineBoxes boxes;
    const size_t nCommands = m_camera->m_commands.size();
    EXPECT_EQ(Write(0, Record({5}), readBack), 0);
    EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_WRITE_REFUSED));
    EXPECT_EQ(m_camera->m_record, stored);
    // Starting at nCommands ignores the commands of the earlier block and checks only this write.
    for (size_t i = nCommands; i < m_camera->m_commands.size(); ++i)  // nothing read back
      EXPECT_FALSE(m_camera->m_commands[i].IsData() && m_camera->m_commands[i].Kind() == 2);
  }
}

// A failed read-back returns 0 without a box and leaves readBack sized to the record and zeroed:
// Record({5, 6}) is 3 words, so its 3 0xEE bytes become 12 zeros.
TEST_P(FrameTest, FailedReadBackFailsTheWriteWithZeros) {
  m_camera->m_faults.push_back({true, 2, 2, sim::SimFault::kSense});
  std::vector<BYTE> readBack(3, 0xEE);
  EngineBoxes boxes;
  EXPECT_EQ(Write(0, Record({5, 6}), readBack), 0);
  EXPECT_EQ(readBack, std::vector<BYTE>(12, 0));
  EXPECT_TRUE(boxes.Texts().empty());
}

// An empty image from the builder makes the write return -1 with the layout message, but only
// after the clock was already set.
TEST_P(FrameTest, BuildWithoutLayoutGivesMinusOneAfterTheClock) {
  std::vector<BYTE> readBack;
  EngineBoxes boxes;
  EXPECT_EQ(m_frame.WriteCameraRecord(
                L"N:\\", 1, [] { return CamRecordImage{}; }, readBack),
            -1);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_NO_LAYOUT));
  EXPECT_FALSE(m_camera->m_clock.empty());
  EXPECT_EQ(m_camera->m_nRecordWrites, 0);
}

// The format value differs by family: 1 for EasyPicTech and 170 for Tlcam.
TEST_P(FrameTest, FormatSendsTheFamilysValue) {
  EXPECT_EQ(m_frame.FormatCard(L"N:\\"), 1);
  EXPECT_EQ(m_camera->m_formats, (std::vector<INT32>{GetParam().family == CamFamily::EasyPicTech ? 1 : 170}));
  m_camera->m_faults.push_back({true, 3, 2, sim::SimFault::kSense});
  EngineBoxes boxes;
  EXPECT_EQ(m_frame.FormatCard(L"N:\\"), 0);
  EXPECT_EQ(boxes.Only(), EngineBoxes::Message(IDS_ENGINE_FORMAT_FAILED));
}

INSTANTIATE_TEST_SUITE_P(Families, FrameTest,
                         ::testing::Values(FamilyCase{CamFamily::EasyPicTech, "EasyPicTech"},
                                           FamilyCase{CamFamily::Tlcam, "tlcam"}),
                         [](const auto& info) { return std::string(info.param.pszAnswer); });

// Word 0 and word 12 match, so only words 1 to 11 are listed, as index=written/read; a line break
// follows the tenth entry.
TEST(ParamCompareTextTest, TenEntriesToALineAndGainsStartTheirOwn) {
  INT32 written[13] = {}, read[13] = {};
  for (int i = 1; i < 13; ++i) read[i] = i;
  read[12] = 0;  // words 1 to 11 differ
  CString str;
  EXPECT_EQ(CompareRecordWords(written, read, 13, &str), 0);
  EXPECT_EQ(str, CString(L"Param=Write/Read:\n1=0/1, 2=0/2, 3=0/3, 4=0/4, 5=0/5, 6=0/6, 7=0/7, 8=0/8, 9=0/9, 10=0/10,\n"
                         L"11=0/11"));

  CParamCompareText text;
  // A gains entry prints the hex word and an RGB triple, and a zero word prints as padded spaces;
  // each gains entry starts a new line.
  text.AddGains(L"MWBGgainRgain1", 0x1904012C, 0);
  text.AddNumber(L"Exposure", 1, 2);
  text.AddGains(L"MWBGgainRgain2", 0x1904012C, 0x1904012D);
  text.AddLongText(L"CustomChar", L"ABC", L"");
  text.AddText(L"DCFFreechar", L"AB00", L"REC_");
  EXPECT_EQ(text.Text(), CString(L"Param=Write/Read:\nMWBGgainRgain1=0x1904012c -> RGB(300,256,400) / 0x       0 -> "
                                 L"RGB(000,000,000), Exposure=1/2,\nMWBGgainRgain2=0x1904012c -> RGB(300,256,400) / "
                                 L"0x1904012d -> RGB(301,256,400),\nCustomChar=ABC/, DCFFreechar=AB00/REC_"));
}

// Equal records return 1 and clear a stale text; a null text pointer is accepted.
TEST(ParamCompareTextTest, EqualRecordsGiveOneAndAnEmptyText) {
  INT32 words[4] = {1, 2, 3, 4};
  CString str = L"stale";
  EXPECT_EQ(CompareRecordWords(words, words, 4, &str), 1);
  EXPECT_TRUE(str.IsEmpty());
  EXPECT_EQ(CompareRecordWords(words, words, 4, nullptr), 1);
}

}  // namespace

namespace {

// A value is stored only when bRequest is set. The first stored value is held until one restore
// writes it back to the screen record.
TEST(HeldValueGroupTest, FirstScreenValueStaysHeldUntilRestored) {
  const HeldFields fields = {&ProfileRecord::PowerOnRecordExt, &ProfileRecord::PowerOnRecord};
  HeldValueGroup group;
  ProfileRecord screen;
  screen.PowerOnRecordExt = 1, screen.PowerOnRecord = 0;
  RememberFieldValue(group, screen, fields);
  // Without a request, remembering stores nothing.
  EXPECT_EQ(group.bHeld, 0);  // nobody asked
  group.bRequest = 1;
  RememberFieldValue(group, screen, fields);
  screen.PowerOnRecordExt = 0, screen.PowerOnRecord = 1;
  RememberFieldValue(group, screen, fields);  // no new request: the first value stays
  EXPECT_EQ(group.nValue1, 1);
  EXPECT_EQ(group.nValue2, 0);
  ASSERT_TRUE(RestoreFieldValue(group, screen, fields));
  EXPECT_EQ(screen.PowerOnRecordExt, 1);
  EXPECT_EQ(screen.PowerOnRecord, 0);
  // A second restore fails because the first one consumed the held value.
  EXPECT_FALSE(RestoreFieldValue(group, screen, fields));
  group.bRequest = 1;
  // A new request stores a value, but ReleaseHeldValue drops it, so nothing is left to restore.
  RememberFieldValue(group, screen, {&ProfileRecord::PowerOff, nullptr});
  ReleaseHeldValue(group);
  EXPECT_FALSE(RestoreFieldValue(group, screen, fields));
}

}  // namespace
