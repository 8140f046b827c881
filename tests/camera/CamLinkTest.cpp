// The vendor command set against the simulated camera: what goes over the wire, status
// polling, and how faults end each operation.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "camera/CMyCamLink.h"
#include "sim/SimCamera.h"

namespace {

// Each test gets camera E with a known device info string, opened as a drive; the commands of
// opening it are cleared, so tests see only their own. TearDown requires that no device handle is
// left open.
class CamLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_camera = sim::SimCamera::EasyPic("MicroDVR 07/07/2012 V0.37");
    m_system.AddUsbDrive(L'E', L"0546", L"3304", 2, sim::SimVolumes::Drive(), m_camera);
    m_hDrive = OpenCameraDrive(L'E');
    ASSERT_NE(m_hDrive, nullptr);
    m_camera->m_commands.clear();
  }
  void TearDown() override {
    CloseCameraDrive(m_hDrive);
    EXPECT_EQ(m_system.m_deviceIo.OpenHandles(), 0);
  }

  // Operation and kind of every vendor command, controls as ('c', op), data as ('d', op, kind).
  std::vector<std::vector<int>> Sequence() const {
    std::vector<std::vector<int>> out;
    for (const auto& c : m_camera->Commands())
      out.push_back(c.IsControl() ? std::vector<int>{'c', c.Op()} : std::vector<int>{'d', c.Op(), c.Kind()});
    return out;
  }
  size_t StatusWaits() const { return m_system.m_clock.m_waits.size(); }

  sim::SimSystem m_system;
  std::shared_ptr<sim::SimCamera> m_camera;
  HANDLE m_hDrive = nullptr;
  CMyCamLink m_link;
};

using Seq = std::vector<std::vector<int>>;
// Every complete operation is framed by these controls, four before its own commands and two
// after.
const Seq kOpening = {{'c', 4}, {'c', 3}, {'c', 3}, {'c', 5}};
const Seq kClosing = {{'c', 4}, {'c', 6}};

Seq Framed(const Seq& middle) {
  Seq s = kOpening;
  s.insert(s.end(), middle.begin(), middle.end());
  s.insert(s.end(), kClosing.begin(), kClosing.end());
  return s;
}

// Every pass-through block has the same fixed layout: a 16-byte command block, and a 24-byte sense
// area placed after the structure inside the buffer. It also gives one size for input and output,
// a 15 second timeout and data in. Controls move 16 bytes with command byte 12 at 0, and data
// commands here move 12 bytes with byte 10 at 0x02.
TEST_F(CamLinkTest, EveryCommandBlockIsLaidOutAsTheCameraExpects) {
  char answer[kCamLinkAnswerSize];
  ASSERT_EQ(m_link.Link(m_hDrive, answer), 1);
  EXPECT_EQ(std::string(answer, 11), "EasyPicTech");
  for (const auto& c : m_camera->Commands()) {
    SCOPED_TRACE(testing::Message() << "op " << int(c.Op()));
    EXPECT_EQ(c.nLength, sizeof(SCSI_PASS_THROUGH_DIRECT));
    EXPECT_EQ(c.nTargetId, 1);
    EXPECT_EQ(c.nCdbLength, 16);
    EXPECT_EQ(c.nSenseInfoLength, 24);
    EXPECT_EQ(c.nTimeOut, 15u);
    EXPECT_GE(c.nSenseInfoOffset, sizeof(SCSI_PASS_THROUGH_DIRECT));
    EXPECT_LE(c.nSenseInfoOffset + 24, c.nInSize);
    EXPECT_EQ(c.nInSize, c.nOutSize);
    EXPECT_EQ(c.nDataIn, SCSI_IOCTL_DATA_IN);
    const BYTE head[] = {0xC5, 0x07, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(c.cdb, head, sizeof(head)), 0);
    EXPECT_EQ(c.cdb[13] | c.cdb[14] | c.cdb[15], 0);
    if (c.IsControl()) {
      EXPECT_EQ(c.nTransferLength, 16u);
      EXPECT_EQ(c.cdb[12], 0);
    } else {
      EXPECT_EQ(c.cdb[10], 0x02);
      EXPECT_EQ(c.nTransferLength, 12u);
    }
    EXPECT_EQ(c.CdbLength(), c.nTransferLength);
  }
  // A link is a request (data op 1), control 4 between the phases and a response (data op 2), all
  // of kind 0.
  EXPECT_EQ(Sequence(), Framed({{'d', 1, 0}, {'c', 4}, {'d', 2, 0}}));
}

TEST_F(CamLinkTest, ReadsCarryTheirKindAndLength) {
  BYTE info[kCamDeviceInfoSize];
  ASSERT_EQ(m_link.ReadDeviceInfo(m_hDrive, info), 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(info)), "MicroDVR 07/07/2012 V0.37");
  EXPECT_EQ(Sequence(), Framed({{'d', 1, 1}, {'c', 4}, {'d', 2, 1}}));

  // Value i is i * 7 - 3, so the first reads -3 and index 32 reads 221.
  for (int i = 0; i < kCamValueCount; ++i) m_camera->m_values[i] = i * 7 - 3;
  m_camera->m_commands.clear();
  INT32 values[kCamValueCount];
  ASSERT_EQ(m_link.ReadValueBlock(m_hDrive, values, 0), 1);
  EXPECT_EQ(values[0], -3);
  EXPECT_EQ(values[32], 32 * 7 - 3);
  EXPECT_EQ(Sequence(), Framed({{'d', 1, 3}, {'c', 4}, {'d', 2, 3}}));
  for (const auto& c : m_camera->Commands()) {
    if (c.IsData()) {
      // 132 bytes carry 33 four-byte values.
      EXPECT_EQ(c.nTransferLength, 132u);
    }
  }

  // A length of 300 goes big-endian into the command block.
  m_camera->m_record.assign(300, 0);
  m_camera->m_record[299] = 0x5A;
  m_camera->m_commands.clear();
  std::vector<BYTE> record(300, 0xEE);
  ASSERT_EQ(m_link.ReadParameters(m_hDrive, record.data(), 300), 1);
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(record[299], 0x5A);
  EXPECT_EQ(Sequence(), Framed({{'d', 1, 2}, {'c', 4}, {'d', 2, 2}}));
  for (const auto& c : m_camera->Commands()) {
    if (!c.IsData()) continue;
    EXPECT_EQ(c.cdb[8], 0x01);
    EXPECT_EQ(c.cdb[9], 0x2C);
    EXPECT_EQ(c.nTransferLength, 300u);
  }
}

TEST_F(CamLinkTest, WritesSendLittleEndianDataOut) {
  // Six INT32 values go out as 24 bytes in a single data-out command with no response phase; 2026
  // is 0x07EA, sent as EA 07 00 00. Commands()[4] is the first command after the four opening
  // controls.
  const INT32 clock[6] = {2026, 6, 15, 12, 34, 56};
  ASSERT_EQ(m_link.SetDateTime(m_hDrive, clock), 1);
  EXPECT_EQ(m_camera->m_clock, std::vector<INT32>(clock, clock + 6));
  EXPECT_EQ(Sequence(), Framed({{'d', 3, 0}}));
  const auto write = m_camera->Commands()[4];
  EXPECT_EQ(write.nDataIn, SCSI_IOCTL_DATA_OUT);
  EXPECT_EQ(write.nTransferLength, 24u);
  const BYTE year[] = {0xEA, 0x07, 0, 0};
  EXPECT_EQ(memcmp(write.dataOut.data(), year, 4), 0);

  std::vector<BYTE> record(300);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<BYTE>(i);
  ASSERT_EQ(m_link.WriteParameters(m_hDrive, record.data(), 300), 1);
  EXPECT_EQ(m_camera->m_record, record);
  std::vector<BYTE> back(300);
  ASSERT_EQ(m_link.ReadParameters(m_hDrive, back.data(), 300), 1);
  EXPECT_EQ(back, record);

  m_camera->m_commands.clear();
  // The two formats send 1 and 170, each as a four-byte data command of kind 2.
  ASSERT_EQ(m_link.FormatCard(m_hDrive), 1);
  ASSERT_EQ(m_link.FormatCardV2(m_hDrive), 1);
  EXPECT_EQ(m_camera->m_formats, (std::vector<INT32>{1, 170}));
  EXPECT_EQ(Sequence()[4], (std::vector<int>{'d', 3, 2}));
  EXPECT_EQ(m_camera->Commands()[4].nTransferLength, 4u);
}

TEST_F(CamLinkTest, LinkSendsNothingOfTheCallersBuffer) {
  char answer[kCamLinkAnswerSize];
  // The buffer is filled with x beforehand: no command may send data out, and the answer arrives
  // terminated.
  memset(answer, 'x', sizeof(answer));
  m_camera->SetLinkAnswer("tlcam");
  ASSERT_EQ(m_link.Link(m_hDrive, answer), 1);
  EXPECT_EQ(std::string(answer), "tlcam");
  for (const auto& c : m_camera->Commands()) EXPECT_EQ(c.nDataIn, SCSI_IOCTL_DATA_IN);
}

TEST_F(CamLinkTest, StatusReadyAtOnceCostsNoWait) {
  BYTE info[kCamDeviceInfoSize];
  ASSERT_EQ(m_link.ReadDeviceInfo(m_hDrive, info), 1);
  EXPECT_EQ(StatusWaits(), 0u);
}

TEST_F(CamLinkTest, BusyStatusIsPolledEvery100Ms) {
  // Three busy replies cost three 100 ms waits; together with the ready reply they account for the
  // four 4s before the closing 6. The opening's own status was cleared away first.
  m_camera->m_nBusyStatusReplies = 3;
  BYTE reply[kCamReplySize];
  CamPassThrough block;
  ASSERT_EQ(m_link.BeginTransaction(m_hDrive, &block, reply), 1);
  // The first status of the opening comes after no other command: ready.
  m_camera->m_commands.clear();
  ASSERT_EQ(m_link.EndTransaction(m_hDrive, &block, reply), 1);
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(3, 100));
  EXPECT_EQ(m_camera->ControlOps(), (std::vector<BYTE>{4, 4, 4, 4, 6}));
}

// A camera that never turns ready is polled 50 more times, each after a 100 ms wait, and the
// command then still counts as done: 51 commands in all.
TEST_F(CamLinkTest, NeverReadyCountsAsReadyAfter50Polls) {
  m_camera->m_bNeverReady = true;
  BYTE reply[kCamReplySize];
  CamPassThrough block;
  memset(reply, 0, sizeof(reply));
  PrepareCamCommand(&block, true, kCamClassControl, kCamOpStatus, 0, reply, kCamReplySize);
  EXPECT_NE(m_link.SendCommand(m_hDrive, &block, reply), 0);
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(50, 100));
  EXPECT_EQ(m_camera->Commands().size(), 51u);
}

TEST_F(CamLinkTest, PollingStopsWhenTheDriveStopsAnswering) {
  m_camera->m_nBusyStatusReplies = 10;
  // The drive stops answering partway through ten busy replies, so polling ends with 0 after three
  // waits.
  m_camera->m_faults.push_back({false, 4, -1, sim::SimFault::kNoAnswer, 3});
  BYTE reply[kCamReplySize];
  CamPassThrough block;
  PrepareCamCommand(&block, true, kCamClassControl, kCamOpOpenA, 0, reply, kCamReplySize);
  ASSERT_EQ(m_link.SendCommand(m_hDrive, &block, reply), 1);  // makes the camera busy
  m_camera->m_commands.clear();
  memset(reply, 0, sizeof(reply));
  PrepareCamCommand(&block, true, kCamClassControl, kCamOpStatus, 0, reply, kCamReplySize);
  EXPECT_EQ(m_link.SendCommand(m_hDrive, &block, reply), 0);
  EXPECT_EQ(m_system.m_clock.m_waits.size(), 3u);
}

// A refused or sensed first control fails the read, with nothing sent after it and no wait.
TEST_F(CamLinkTest, RefusedOrSenseControlFailsAtOnce) {
  for (auto fault : {sim::SimFault::kRefuse, sim::SimFault::kSense}) {
    m_camera->m_faults = {{false, 4, -1, fault, 0, 1}};
    m_camera->m_commands.clear();
    BYTE info[kCamDeviceInfoSize];
    EXPECT_EQ(m_link.ReadDeviceInfo(m_hDrive, info), 0);
    EXPECT_EQ(m_camera->Commands().size(), 1u);
    EXPECT_EQ(StatusWaits(), 0u);
  }
}

// One fault, and the commands that must reach the camera before the read stops.
struct ReadFault {
  const char* name;
  sim::SimFaultRule rule;
  Seq sent;  // what reached the camera before the read gave up
};

// Each case stops at the failing command: nothing follows a refused opening control, and a sensed
// request gets no closing. A failed closing still fails the whole read, although all its data
// arrived.
TEST_F(CamLinkTest, ReadFaultsEndTheReadWhereTheyStrike) {
  const ReadFault cases[] = {
      {"opening refused", {false, 5, -1, sim::SimFault::kRefuse}, {{'c', 4}, {'c', 3}, {'c', 3}, {'c', 5}}},
      {"request unanswered",
       {true, 1, -1, sim::SimFault::kNoAnswer},
       {kOpening[0], kOpening[1], kOpening[2], kOpening[3], {'d', 1, 1}}},
      {"request sense, no closing",
       {true, 1, -1, sim::SimFault::kSense},
       {kOpening[0], kOpening[1], kOpening[2], kOpening[3], {'d', 1, 1}}},
      {"status between phases",
       {false, 4, -1, sim::SimFault::kNoAnswer, 1},
       {kOpening[0], kOpening[1], kOpening[2], kOpening[3], {'d', 1, 1}, {'c', 4}}},
      {"response sense",
       {true, 2, -1, sim::SimFault::kSense},
       {kOpening[0], kOpening[1], kOpening[2], kOpening[3], {'d', 1, 1}, {'c', 4}, {'d', 2, 1}}},
      {"closing fails", {false, 6, -1, sim::SimFault::kNoAnswer}, Framed({{'d', 1, 1}, {'c', 4}, {'d', 2, 1}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_camera->m_faults = {c.rule};
    m_camera->m_commands.clear();
    BYTE info[kCamDeviceInfoSize];
    EXPECT_EQ(m_link.ReadDeviceInfo(m_hDrive, info), 0);
    EXPECT_EQ(Sequence(), c.sent);
    // Close whatever the fault left open.
    m_camera->m_faults.clear();
    BYTE reply[kCamReplySize];
    CamPassThrough block;
    // Ends the transaction the fault left open, so the next case starts with none open.
    m_link.EndTransaction(m_hDrive, &block, reply);
  }
}

// Only Link overlooks a sense on its request phase; ReadDeviceInfo fails under the same fault.
TEST_F(CamLinkTest, LinkAloneIgnoresSenseOfItsRequestPhase) {
  m_camera->m_faults = {{true, 1, -1, sim::SimFault::kSenseAnyway}};
  char answer[kCamLinkAnswerSize];
  EXPECT_EQ(m_link.Link(m_hDrive, answer), 1);
  EXPECT_EQ(std::string(answer), "EasyPicTech");
  BYTE info[kCamDeviceInfoSize];
  EXPECT_EQ(m_link.ReadDeviceInfo(m_hDrive, info), 0);
}

TEST_F(CamLinkTest, FormatSucceedsOnceItsDataWasAccepted) {
  // An unanswered closing fails neither format, since their data was already accepted, but it
  // fails SetDateTime. A sense on the format's data command fails it and records no third format.
  m_camera->m_faults = {{false, 6, -1, sim::SimFault::kNoAnswer}};
  EXPECT_EQ(m_link.FormatCard(m_hDrive), 1);
  EXPECT_EQ(m_link.FormatCardV2(m_hDrive), 1);
  const INT32 clock[6] = {2026, 1, 2, 3, 4, 5};
  EXPECT_EQ(m_link.SetDateTime(m_hDrive, clock), 0);  // other writes report the closing

  m_camera->m_faults = {{true, 3, 2, sim::SimFault::kSense}};
  EXPECT_EQ(m_link.FormatCard(m_hDrive), 0);
  EXPECT_EQ(m_camera->m_formats, (std::vector<INT32>{1, 170}));
}

TEST_F(CamLinkTest, ValueBlockSelectorOtherThanZeroSendsNothing) {
  // Selector 1 is refused before any command: the result is 0 and every value is set to 256.
  INT32 values[kCamValueCount] = {};
  EXPECT_EQ(m_link.ReadValueBlock(m_hDrive, values, 1), 0);
  for (INT32 v : values) EXPECT_EQ(v, 256);
  EXPECT_TRUE(m_camera->m_commands.empty());
}

TEST_F(CamLinkTest, ReadBackThatDiffersIsDeliveredAsIs) {
  std::vector<BYTE> record(64, 0x11);
  ASSERT_EQ(m_link.WriteParameters(m_hDrive, record.data(), 64), 1);
  // Byte 10 comes back different. ReadParameters hands it over unchanged and writes nothing again,
  // so the record stays written once.
  m_camera->m_nReadBackDiffersAt = 10;
  std::vector<BYTE> back(64);
  ASSERT_EQ(m_link.ReadParameters(m_hDrive, back.data(), 64), 1);
  EXPECT_EQ(back[10], 0xEE);
  EXPECT_EQ(m_camera->m_nRecordWrites, 1);
}

TEST_F(CamLinkTest, ADriveWithoutVendorCommandsFailsTheLink) {
  // A drive without the vendor commands answers only the first command, and the link stops there;
  // drive G was never added, so opening it returns null.
  auto plain = sim::SimCamera::PlainDrive();
  m_system.AddUsbDrive(L'F', L"0951", L"1666", 3, sim::SimVolumes::Drive(), plain);
  HANDLE h = OpenCameraDrive(L'F');
  ASSERT_NE(h, nullptr);
  char answer[kCamLinkAnswerSize];
  EXPECT_EQ(m_link.Link(h, answer), 0);
  EXPECT_EQ(plain->Commands().size(), 1u);
  // Closed here so TearDown's open-handle check holds.
  CloseCameraDrive(h);
  EXPECT_EQ(OpenCameraDrive(L'G'), nullptr);
}

}  // namespace
