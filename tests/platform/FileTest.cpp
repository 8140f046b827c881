// Files: bytes in and out, positions, and every failure as a CFileException with its cause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CFile.h"
#include "platform_ids.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

// Creates or empties the file for writing, lets any other opener share it, and uses binary mode.
constexpr UINT kWriteNew = CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary;
constexpr UINT kRead = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;

}  // namespace

TEST(File, RoundTripOfBytesWithPositions) {
  testsupport::TempFolder tmp;
  const std::wstring path = tmp.File(L"data.bin");
  const std::string data = testsupport::BytePattern(70000, 7);  // more than one read block of most callers
  {
    CFile f(path.c_str(), kWriteNew);
    f.Write(data.data(), static_cast<UINT>(data.size()));
    f.Close();
  }

  CFile f;
  ASSERT_TRUE(f.Open(path.c_str(), kRead));
  EXPECT_EQ(f.GetLength(), data.size());
  // The buffer is 10 bytes longer and pre-filled with 0xEE, so the read must stop at the file's
  // end and report only data.size().
  std::vector<BYTE> back(data.size() + 10, 0xEE);
  EXPECT_EQ(f.Read(back.data(), static_cast<UINT>(back.size())), data.size());  // short read at the end
  back.resize(data.size());
  EXPECT_EQ(std::string(back.begin(), back.end()), data);
  EXPECT_EQ(f.Read(back.data(), 1), 0u);  // after the end: nothing, no error

  EXPECT_EQ(f.Seek(1000, CFile::begin), 1000u);
  BYTE b = 0;
  f.Read(&b, 1);
  EXPECT_EQ(b, static_cast<BYTE>(data[1000]));
  // Reading one byte at 1000 leaves the position at 1001, so moving back 2 gives 999.
  EXPECT_EQ(f.Seek(-2, CFile::current), 999u);
  EXPECT_EQ(f.SeekToEnd(), data.size());
  f.SeekToBegin();
  EXPECT_EQ(f.GetPosition(), 0u);
  // GetFileName is the last path component, GetFileTitle drops its extension, and GetFilePath is
  // the full path that was opened.
  EXPECT_STREQ(f.GetFileName(), L"data.bin");
  EXPECT_STREQ(f.GetFileTitle(), L"data");
  EXPECT_STREQ(f.GetFilePath(), path.c_str());
  f.Close();
  EXPECT_FALSE(f.IsOpen());
}

TEST(File, CreateTruncatesUnlessNoTruncateAndSetLengthCuts) {
  testsupport::TempFolder tmp;
  const std::wstring path = tmp.File(L"log.txt");
  // The file starts as "abc".
  ASSERT_TRUE(testsupport::WriteFileBytes(path, "abc"));

  {  // append, as a log writer does
    // With modeNoTruncate, modeCreate keeps the existing bytes; seeking to the end before writing
    // turns "abc" into "abcde".
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone);
    f.SeekToEnd();
    f.Write("de", 2);
  }
  {
    CFile f(path.c_str(), CFile::modeReadWrite | CFile::shareExclusive);
    EXPECT_EQ(f.GetLength(), 5u);
    f.Seek(4, CFile::begin);
    // Cutting the file below the current position pulls the position back to the new end, 4 to 2.
    f.SetLength(2);
    EXPECT_EQ(f.GetLength(), 2u);
    EXPECT_EQ(f.GetPosition(), 2u);
    char buf[8] = {};
    f.SeekToBegin();
    // Asking for 8 bytes returns only the 2 left; buf was zeroed, so the comparison sees a
    // terminated "ab".
    EXPECT_EQ(f.Read(buf, 8), 2u);
    EXPECT_STREQ(buf, "ab");
  }
  ASSERT_TRUE(testsupport::WriteFileBytes(path, "x"));  // modeCreate alone replaces the contents
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), st));
  // A size of 1, not 2, shows the earlier "ab" was replaced rather than overwritten in place.
  EXPECT_EQ(st.m_size, 1u);
}

TEST(File, FailuresRaiseFileExceptionsWithTheirCause) {
  testsupport::TempFolder tmp;
  const std::wstring existing = tmp.File(L"there.bin");
  ASSERT_TRUE(testsupport::WriteFileBytes(existing, testsupport::BytePattern(16, 7)));
  const std::wstring missing = tmp.File(L"missing.bin");
  const std::wstring badPath = tmp.File(L"no such folder\\file.bin");

  struct Case {
    const char* what;
    std::function<void()> action;
    int cause;
    LONG osError;
    bool bNamed = true;  // a file that was never opened has no name
  };
  const Case cases[] = {
      {"open a missing file", [&] { CFile f(missing.c_str(), kRead); }, CFileException::fileNotFound,
       ERROR_FILE_NOT_FOUND},
      {"open in a missing folder", [&] { CFile f(badPath.c_str(), kWriteNew); }, CFileException::badPath,
       ERROR_PATH_NOT_FOUND},
      {"open a folder as a file", [&] { CFile f(tmp.Path().c_str(), kRead); }, CFileException::accessDenied,
       ERROR_ACCESS_DENIED},
      {"open a file another handle holds exclusively",
       [&] {
         // holder keeps its exclusive share until the lambda returns, so the second open fails
         // with a sharing violation.
         CFile holder(existing.c_str(), CFile::modeReadWrite | CFile::shareExclusive);
         CFile f(existing.c_str(), kRead);
       },
       CFileException::sharingViolation, ERROR_SHARING_VIOLATION},
      {"write to a file opened for reading",
       [&] {
         CFile f(existing.c_str(), kRead);
         f.Write("x", 1);
       },
       CFileException::accessDenied, ERROR_ACCESS_DENIED},
      {"seek before the start",
       [&] {
         CFile f(existing.c_str(), kRead);
         // An absolute seek to -1 fails with ERROR_NEGATIVE_SEEK, which maps to badSeek.
         f.Seek(-1, CFile::begin);
       },
       CFileException::badSeek, ERROR_NEGATIVE_SEEK},
      {"read from a closed file",
       [&] {
         CFile f;
         BYTE b;
         f.Read(&b, 1);
       },
       CFileException::invalidFile, ERROR_INVALID_HANDLE, false},
      {"remove a missing file", [&] { CFile::Remove(missing.c_str()); }, CFileException::fileNotFound,
       ERROR_FILE_NOT_FOUND},
      {"rename a missing file", [&] { CFile::Rename(missing.c_str(), tmp.File(L"new.bin").c_str()); },
       CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
  };
  // SCOPED_TRACE tags each failure with the case name; an action that throws nothing is reported,
  // and any other exception type escapes the catch and fails the test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.action();
      ADD_FAILURE() << "no exception";
    } catch (CFileException& e) {
      EXPECT_EQ(e.m_cause, c.cause);
      EXPECT_EQ(e.m_lOsError, c.osError);
      // Only the read from a never-opened file should leave the exception without a file name.
      EXPECT_EQ(!e.m_strFileName.IsEmpty(), c.bNamed);
    }
  }
}

TEST(File, OpenReportsFailureInItsRecordWithoutThrowing) {
  testsupport::TempFolder tmp;
  const std::wstring missing = tmp.File(L"missing.bin");
  CFile f;
  CFileException e;
  // Given a record, Open returns FALSE and fills in the cause and the name instead of throwing.
  EXPECT_FALSE(f.Open(missing.c_str(), kRead, &e));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  EXPECT_STREQ(e.m_strFileName, missing.c_str());
  EXPECT_FALSE(f.Open(missing.c_str(), kRead));  // no record: still no exception
}

TEST(File, ErrorMessageIsTheSystemTextOrTheCauseText) {
  // Built from a cause, an OS error and a file name, the way Open fills it.
  CFileException withOsError(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"C:\\x.bin");
  wchar_t buf[1024];
  ASSERT_TRUE(withOsError.GetErrorMessage(buf, 1024));
  CString text(buf);
  EXPECT_FALSE(text.IsEmpty());
  EXPECT_EQ(text.FindOneOf(L"\r\n"), -1);  // one line, for "Disk Error: (%d) %s \n\r%s"
  EXPECT_EQ(text.Find(L"x.bin"), -1);      // the caller adds the file name

  CFileException withoutOsError(CFileException::endOfFile);
  CString expected;
  // With no OS error the text is the string resource at IDS_FILE_ERROR_CAUSE plus the cause
  // number, so the causes and those string ids must stay in the same order.
  ASSERT_TRUE(expected.LoadString(IDS_FILE_ERROR_CAUSE + CFileException::endOfFile));
  EXPECT_STREQ(withoutOsError.GetErrorMessage(), expected);

  wchar_t small[6];
  withoutOsError.GetErrorMessage(small, 6);
  // A buffer of 6 characters holds the first 5 of the text plus the terminator.
  EXPECT_STREQ(small, expected.Left(5));  // cut to the buffer, terminated
}

TEST(File, OsErrorsMapToCauses) {
  const struct {
    LONG err;
    int cause;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_INVALID_NAME, CFileException::badPath},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},
      {ERROR_WRITE_PROTECT, CFileException::accessDenied},
      {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
      {ERROR_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_EOF, CFileException::endOfFile},
      {ERROR_NOT_READY, CFileException::hardIO},
      {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
      {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
      {ERROR_DIR_NOT_EMPTY, CFileException::removeCurrentDir},
      {ERROR_OUTOFMEMORY, CFileException::genericException},
  };
  // Several OS errors share one cause, and an error with no file-specific meaning, such as
  // ERROR_OUTOFMEMORY, maps to genericException.
  for (const auto& c : cases) EXPECT_EQ(CFileException::OsErrorToException(c.err), c.cause) << c.err;
}

TEST(File, StatusOfFilesFoldersAndMissingNames) {
  testsupport::TempFolder tmp;
  const std::wstring path = tmp.File(L"s.bin");
  ASSERT_TRUE(testsupport::WriteFileBytes(path, testsupport::BytePattern(300, 7)));
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), st));
  EXPECT_EQ(st.m_size, 300u);
  // Real files have nonzero times; the missing-file case below checks the zeroed ones.
  EXPECT_GT(st.m_mtime.GetTime(), 0);
  EXPECT_GT(st.m_ctime.GetTime(), 0);
  // The full name must come back exactly as the path that was given.
  EXPECT_STREQ(st.m_szFullName, path.c_str());
  EXPECT_FALSE(st.m_attribute & FILE_ATTRIBUTE_DIRECTORY);

  ASSERT_TRUE(CFile::GetStatus(tmp.Path().c_str(), st));
  EXPECT_TRUE(st.m_attribute & FILE_ATTRIBUTE_DIRECTORY);

  // A missing file reports nothing, and zero size and times for callers that look at those.
  EXPECT_FALSE(CFile::GetStatus(tmp.File(L"none").c_str(), st));
  EXPECT_EQ(st.m_size, 0u);
  EXPECT_EQ(st.m_mtime, CTime(0));
  EXPECT_EQ(st.m_ctime, CTime(0));
  EXPECT_EQ(st.m_atime, CTime(0));

  // Called on an open file, GetStatus fills the same record as the static form does for a path.
  CFile f(path.c_str(), kRead);
  ASSERT_TRUE(f.GetStatus(st));
  EXPECT_EQ(st.m_size, 300u);
}

TEST(File, RemoveAndRenameWorkOnClosedFiles) {
  testsupport::TempFolder tmp;
  const std::wstring a = tmp.File(L"a.bin"), b = tmp.File(L"b.bin");
  ASSERT_TRUE(testsupport::WriteFileBytes(a, testsupport::BytePattern(4, 7)));
  // Rename and Remove are static and work by path, with no object open on the file.
  CFile::Rename(a.c_str(), b.c_str());
  CFileStatus st;
  EXPECT_FALSE(CFile::GetStatus(a.c_str(), st));
  EXPECT_TRUE(CFile::GetStatus(b.c_str(), st));
  CFile::Remove(b.c_str());
  EXPECT_FALSE(CFile::GetStatus(b.c_str(), st));
}

TEST(File, ObjectOverACallersHandleLeavesItOpen) {
  testsupport::TempFolder tmp;
  const std::wstring path = tmp.File(L"h.bin");
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  {
    // An object built over a caller's handle leaves it open when destroyed; the WriteFile below
    // proves this by appending "c", giving 3 bytes.
    CFile f(h);
    f.Write("ab", 2);
  }
  DWORD n = 0;
  EXPECT_TRUE(::WriteFile(h, "c", 1, &n, nullptr));
  EXPECT_TRUE(::CloseHandle(h));
  // Close still closes it, and a file the object opens itself is its own again.
  {
    // Opened with read sharing only, so this handle would block the exclusive open at the end if
    // it stayed open.
    CFile f(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(f.IsOpen());
    f.Close();
    ASSERT_TRUE(f.Open(path.c_str(), kRead));
    EXPECT_EQ(f.GetLength(), 3u);
  }
  CFile g;
  // Succeeds only if both the explicit Close and the end of f's scope released their handles.
  EXPECT_TRUE(g.Open(path.c_str(), CFile::modeReadWrite | CFile::shareExclusive));  // nothing holds it now
}
