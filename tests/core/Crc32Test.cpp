/*
 * Checks CCrc32Dynamic::CalcFileCrc32 on files of several sizes, on missing tables and files, and
 * on a source that fails partway through. A return of 0 is success, and every failure leaves 0 in
 * the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/CCrc32Dynamic.h"
#include "support/TestSupport.h"
#include "support/FileBytes.h"

TEST(Crc32, FilesOfSeveralSizes) {
  testsupport::TempFolder temp;
  struct Case {
    std::string content;
    DWORD crc;
  };
  const Case cases[] = {
      {"abc", 0x352441C2},
      {"", 0},
      {testsupport::BytePattern(4096, 1), 0xA2912082},  // exactly one block, then an empty read
      {testsupport::BytePattern(10000, 7), 0xA0B70144},
  };
  CCrc32Dynamic crc;
  crc.BuildTable();
  for (const Case& c : cases) {
    std::wstring path = temp.File(L"data.bin");
    ASSERT_TRUE(testsupport::WriteFileBytes(path, c.content));
    // Presetting the output to 1 shows whether the call really wrote it.
    DWORD value = 1;
    EXPECT_EQ(crc.CalcFileCrc32(path.c_str(), &value), 0u) << c.content.size();
    EXPECT_EQ(value, c.crc) << c.content.size();
  }
}

TEST(Crc32, ErrorsLeaveAZeroResult) {
  testsupport::TempFolder temp;
  std::wstring path = temp.File(L"abc.txt");
  ASSERT_TRUE(testsupport::WriteFileBytes(path, "abc"));
  DWORD value = 1;

  CCrc32Dynamic noTable;
  // Without BuildTable, the call fails and still zeroes the output.
  EXPECT_EQ(noTable.CalcFileCrc32(path.c_str(), &value), 23u);
  EXPECT_EQ(value, 0u);

  CCrc32Dynamic crc;
  crc.BuildTable();
  value = 1;
  EXPECT_EQ(crc.CalcFileCrc32(temp.File(L"missing.bin").c_str(), &value), 2u);
  EXPECT_EQ(value, 0u);

  // Once the table is freed, the object fails like one that never built it.
  crc.FreeTable();
  EXPECT_EQ(crc.CalcFileCrc32(path.c_str(), &value), 23u);
}

TEST(Crc32, AReadErrorInTheMiddleIsAnErrorNotTheCrcOfTheBytesBefore) {
  // A name that opens like a file and whose reads fail after some blocks: a pipe whose other
  // end sends 300 KB (more than one read-ahead) and then goes away.
  const wchar_t kPipe[] = L"\\\\.\\pipe\\kavrin_crc_read_error";
  const DWORD nSent = 300 * 1024;
  // A single outbound byte-mode instance, which the code under test opens by name like a file.
  HANDLE hPipe =
      ::CreateNamedPipeW(kPipe, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
  ASSERT_NE(hPipe, INVALID_HANDLE_VALUE);
  DWORD nDelivered = 0;
  std::thread sender([&] {
    // ERROR_PIPE_CONNECTED means the reader opened the pipe before this call, which still counts
    // as a connection.
    if (!::ConnectNamedPipe(hPipe, nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) return;
    const std::string data = testsupport::BytePattern(nSent, 3);
    DWORD n = 0;
    // This blocking write returns only after the reader has drained everything past the pipe's 64
    // KB buffer.
    if (::WriteFile(hPipe, data.data(), nSent, &n, nullptr)) nDelivered = n;
    ::FlushFileBuffers(hPipe);  // returns once the reader has taken every byte
    ::DisconnectNamedPipe(hPipe);
  });

  CCrc32Dynamic crc;
  crc.BuildTable();
  DWORD value = 1;
  DWORD dwError = crc.CalcFileCrc32(kPipe, &value);
  // Depending on when the disconnect is seen, the failed read reports either error.
  EXPECT_TRUE(dwError == ERROR_BROKEN_PIPE || dwError == ERROR_PIPE_NOT_CONNECTED) << dwError;
  EXPECT_EQ(value, 0u);
  // Joining before CloseHandle keeps the sender from using a closed handle.
  sender.join();
  ::CloseHandle(hPipe);
  EXPECT_EQ(nDelivered, nSent) << "the reads before the failure succeeded";
}
