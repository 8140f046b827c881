/*
 * Tests the transfer of the camera's settings file, read as 128 bytes and written as 128 or 190
 * bytes, against a simulated camera. Selector 26 carries 16-byte commands, and selector 27 carries
 * the 64-byte file block and the data chunks. Log renders each recorded request as a text line so
 * that whole sequences can be compared, and the helpers build the expected commands, the file
 * block, data slices and records with recognisable bytes. The tests also cover the waits per step,
 * stopping on a failing step, the delay range and the parsing of the record's time stamp.
 */
#include <cstring>
#include <functional>
#include <string>

#include "camera/WebcamChannel.h"
#include "gtest/gtest.h"
#include "sim/SimSystem.h"
#include "sim/SimWebcam.h"

namespace {

using Bytes = std::vector<BYTE>;

// The command code is in byte 0, and the other 15 bytes are zero.
Bytes Command(BYTE nCode) {
  Bytes b(16, 0);
  b[0] = nCode;
  return b;
}

// The file block as the camera expects it, built here from its description.
Bytes FileBlock(BYTE nLengthWord, bool bLongTail) {
  // Byte 0 is a length word supplied by each transfer (48, 113 or 134), and byte 4 is 48.
  Bytes b(64, 0);
  b[0] = nLengthWord;
  b[4] = 48;
  const char name[] = "B:/UDF/SYNC_PARA_QR_APP.CFG";
  // sizeof includes the terminating NUL, so 28 bytes are copied and the name ends at offset 36.
  std::copy(name, name + sizeof(name), b.begin() + 8);
  // Only the 190-byte write fills the tail: bytes 36 to 55 with 0xCC and 56 to 63 with 0xCD.
  if (bLongTail) {
    std::fill(b.begin() + 36, b.begin() + 56, 0xCC);
    std::fill(b.begin() + 56, b.end(), 0xCD);
  }
  return b;
}

Bytes Slice(const Bytes& b, size_t nFrom, size_t nCount) {
  Bytes out(nCount, 0);
  // Positions past the end stay zero. For example, Slice of a 190-byte record from 128 for 64
  // gives 62 record bytes and two zeros.
  for (size_t i = 0; i < nCount && nFrom + i < b.size(); ++i) out[i] = b[nFrom + i];
  return out;
}

// A record whose every byte tells where it belongs.
Bytes Record(size_t nSize) {
  Bytes r = sim::QrAppRecord("20260131235958", nSize);
  // From byte 39 on, each byte is i*7+1 modulo 256 (byte 64 holds 193), so a chunk sent to the
  // wrong place shows up.
  for (size_t i = 39; i < nSize; ++i) r[i] = static_cast<BYTE>(i * 7 + 1);
  return r;
}

class WebcamQrAppConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pCamera = m_webcams.AddCamera(sim::WebcamModel::kVelk4K);
    m_webcams.Bind(sim::WebcamDevicePath(L"2aad", L"6373"), &m_filter);
    // ASSERT stops the test if the bind failed, before any test dereferences the filter.
    ASSERT_TRUE(m_filter);
  }
  // The requests as (selector, SET, data or length) lines, for readable differences.
  std::vector<std::string> Log() const {
    std::vector<std::string> out;
    for (const auto& r : m_pCamera->m_requests) {
      // GET lines show the requested length and SET lines show the data bytes, so both kinds print
      // differences byte by byte.
      std::string line =
          std::to_string(r.nSelector) + (r.bSet ? " SET" : " GET ") + (r.bSet ? "" : std::to_string(r.nLength));
      for (BYTE b : r.data) line += " " + std::to_string(b);
      out.push_back(line);
    }
    return out;
  }
  static std::string SetLine(ULONG nSelector, const Bytes& data) {
    std::string line = std::to_string(nSelector) + " SET";
    for (BYTE b : data) line += " " + std::to_string(b);
    return line;
  }

  sim::SimSystem m_system;
  sim::SimWebcams m_webcams;
  std::shared_ptr<sim::SimWebcam> m_pCamera;
  std::unique_ptr<sys::IWebcamFilter> m_filter;
};

TEST_F(WebcamQrAppConfig, ReadFetchesTheFirst128BytesOfTheFile) {
  m_pCamera->m_file = Record(190);
  BYTE buffer[200];
  memset(buffer, 0xEE, sizeof(buffer));
  EXPECT_EQ(ReadQrAppConfig(m_filter.get(), buffer, 30), 1);
  // Only the first 128 of the 190 file bytes arrive, using two 64-byte GETs after the file block
  // exchange.
  EXPECT_EQ(Bytes(buffer, buffer + 128), Slice(m_pCamera->m_file, 0, 128));
  EXPECT_EQ(buffer[128], 0xEE);  // nothing beyond the 128 bytes

  const std::vector<std::string> expected = {SetLine(26, Command(0x10)),
                                             SetLine(26, Command(0x13)),
                                             SetLine(27, FileBlock(48, false)),
                                             "27 GET 64",
                                             SetLine(26, Command(0x12)),
                                             "27 GET 64",
                                             "27 GET 64"};
  EXPECT_EQ(Log(), expected);
  // Each of the seven requests is followed by one wait of the given 30.
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(7, 30));
}

TEST_F(WebcamQrAppConfig, ReadOfAFileThatIsNoSettingsRecordFails) {
  m_pCamera->m_file = Record(128);
  m_pCamera->m_file[8] = '_';
  BYTE buffer[128] = {};
  EXPECT_EQ(ReadQrAppConfig(m_filter.get(), buffer, 0), 0);
  // The check fails because of the changed byte 8, yet the data has already been copied into the
  // buffer.
  EXPECT_EQ(Bytes(buffer, buffer + 128), m_pCamera->m_file);  // the bytes are there all the same
}

TEST_F(WebcamQrAppConfig, Write128SendsTheRecordInTwoChunks) {
  const Bytes record = Record(128);
  EXPECT_EQ(WriteQrAppConfig128(m_filter.get(), record.data(), 20), 1);
  EXPECT_EQ(m_pCamera->m_file, record);
  // A single committed write of the file.
  EXPECT_EQ(m_pCamera->m_nFileWrites, 1);

  const std::vector<std::string> expected = {SetLine(26, Command(0x13)),         SetLine(27, FileBlock(113, false)),
                                             SetLine(26, Command(0x12)),         SetLine(27, Slice(record, 0, 64)),
                                             SetLine(27, Slice(record, 64, 64)), SetLine(26, Command(0x11))};
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(6, 20));
}

TEST_F(WebcamQrAppConfig, WriteSends190BytesInThreeChunksWithoutPausesBetweenThem) {
  const Bytes record = Record(190);
  EXPECT_EQ(WriteQrAppConfig(m_filter.get(), record.data(), 20), 1);
  EXPECT_EQ(m_pCamera->m_file, record);

  const std::vector<std::string> expected = {SetLine(26, Command(0x13)),         SetLine(27, FileBlock(134, true)),
                                             SetLine(26, Command(0x12)),         SetLine(27, Slice(record, 0, 64)),
                                             SetLine(27, Slice(record, 64, 64)), SetLine(27, Slice(record, 128, 64)),
                                             SetLine(26, Command(0x11))};
  EXPECT_EQ(Log(), expected);
  // Seven requests but only three waits: the three chunk SETs run back to back. The last chunk is
  // padded with two zeros.
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(3, 20));
}

TEST_F(WebcamQrAppConfig, WrittenRecordReadsBack) {
  Bytes record = Record(128);
  record[20] = '9';
  ASSERT_EQ(WriteQrAppConfig128(m_filter.get(), record.data(), 0), 1);
  BYTE buffer[128] = {};
  EXPECT_EQ(ReadQrAppConfig(m_filter.get(), buffer, 0), 1);
  EXPECT_EQ(Bytes(buffer, buffer + 128), record);
}

// Any failing step ends the transfer at once, and reports failure.
TEST_F(WebcamQrAppConfig, AFailingStepStopsTheTransfer) {
  const Bytes record = Record(190);
  struct Transfer {
    const char* pszName;
    size_t nSteps;
    std::function<int()> run;
  };
  BYTE buffer[128];
  const Transfer transfers[] = {
      {"read", 7, [&] { return ReadQrAppConfig(m_filter.get(), buffer, 0); }},
      {"write 128", 6, [&] { return WriteQrAppConfig128(m_filter.get(), record.data(), 0); }},
      {"write 190", 7, [&] { return WriteQrAppConfig(m_filter.get(), record.data(), 0); }},
  };
  for (const auto& t : transfers) {
    // The nth request fails. The result must be 0, and exactly n requests must have been sent.
    for (size_t nFailing = 1; nFailing <= t.nSteps; ++nFailing) {
      m_pCamera->m_requests.clear();
      m_pCamera->m_nFailFromRequest = nFailing;
      EXPECT_EQ(t.run(), 0) << t.pszName << " step " << nFailing;
      EXPECT_EQ(m_pCamera->m_requests.size(), nFailing) << t.pszName << " step " << nFailing;
    }
  }
  // No transfer that failed partway committed the file.
  EXPECT_EQ(m_pCamera->m_nFileWrites, 0);
}

TEST_F(WebcamQrAppConfig, DelayOutsideZeroTo1000BecomesOneHundred) {
  BYTE buffer[128];
  const Bytes record = Record(190);
  ReadQrAppConfig(m_filter.get(), buffer, 2000);
  WriteQrAppConfig128(m_filter.get(), record.data(), -1);
  WriteQrAppConfig(m_filter.get(), record.data(), 1001);
  // 2000, -1 and 1001 all fall back to 100: 7 + 6 + 3 waits of 100 for the three transfers.
  EXPECT_EQ(m_system.m_clock.m_waits, std::vector<DWORD>(7 + 6 + 3, 100));
}

TEST(WebcamQrAppDateTime, TimeStampDigitsGiveTheSixValues) {
  const Bytes record = sim::QrAppRecord("20260131235958");
  int values[6] = {};
  // The digits of the record's time stamp give year, month, day, hour, minute and second.
  ParseQrAppDateTime(record.data(), values);
  EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{2026, 1, 31, 23, 59, 58}));
}

}  // namespace
