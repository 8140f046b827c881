#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CZipReader.h"
#include "core/ZipArchive.h"
#include "support/TestSupport.h"
#include "support/FileBytes.h"

namespace {

std::wstring Fixture(const wchar_t* name) {
  return testsupport::SourcePath(std::wstring(L"tests/fixtures/zip/") + name);
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The zip reader works below the current folder of the moment it opens an archive.
class WorkFolder {
 public:
  WorkFolder() {
    wchar_t old[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, old);
    m_old = old;
    ::CreateDirectoryW(m_temp.File(L"work").c_str(), nullptr);
    ::SetCurrentDirectoryW(m_temp.File(L"work").c_str());
  }
  ~WorkFolder() { ::SetCurrentDirectoryW(m_old.c_str()); }
  // Inside the work folder.
  std::wstring File(const std::wstring& name) const { return m_temp.File(L"work\\" + name); }
  // Beside the work folder: where a "../" name would land.
  std::wstring Outside(const std::wstring& name) const { return m_temp.File(name); }
  // The names in the work folder, sorted: shows what extraction left behind.
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = ::FindFirstFileW(File(L"*").c_str(), &fd);
    for (bool more = h != INVALID_HANDLE_VALUE; more; more = ::FindNextFileW(h, &fd)) {
      if (wcscmp(fd.cFileName, L".") != 0 && wcscmp(fd.cFileName, L"..") != 0) names.push_back(fd.cFileName);
    }
    if (h != INVALID_HANDLE_VALUE) ::FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  testsupport::TempFolder m_temp;
  std::wstring m_old;
};

class Zip {
 public:
  explicit Zip(const wchar_t* name) : h(OpenZipHandle(Fixture(name).c_str(), 0, kZipFileName)) {}
  ~Zip() {
    if (h) CloseZipHandle(h);
  }
  // Extraction to a file name.
  int Extract(int index, const std::wstring& target) {
    return UnzipZipItem(h, index, const_cast<wchar_t*>(target.c_str()), 0, kZipFileName);
  }
  int Count() {
    ZipEntryInfo info;
    return GetZipItemInfo(h, -1, &info) == kZipOk ? info.nIndex : -1;
  }
  ZipEntryInfo Info(int index) {
    ZipEntryInfo info = {};
    EXPECT_EQ(GetZipItemInfo(h, index, &info), kZipOk) << index;
    return info;
  }
  // The whole item through memory extraction in pieces of nPiece bytes; *pResult gets the
  // result of the last call. A call fills the buffer unless the item ends.
  std::string Read(int index, unsigned nPiece, int* pResult) {
    size_t nSize = static_cast<size_t>(Info(index).nUncompressedSize);
    std::string out;
    std::vector<char> buf(nPiece);
    for (int r; (r = UnzipZipItem(h, index, buf.data(), nPiece, kZipMemory)) == kZipMoreData;)
      out.append(buf.data(), std::min<size_t>(nPiece, nSize - std::min(out.size(), nSize)));
    *pResult = GetLastZipResult();
    return out;
  }

  ZipHandle* h;
};


// A one-item archive of an empty stored file whose local header carries the given extra field.
std::string ArchiveWithLocalExtra(const std::string& extra) {
  auto put16 = [](std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8); };
  auto put32 = [&](std::string& s, unsigned v) { put16(s, v & 0xFFFF), put16(s, v >> 16); };
  const std::string name = "a.txt";
  const unsigned dosTime = (10 << 11) | (20 << 5) | 15, dosDate = ((2021 - 1980) << 9) | (6 << 5) | 15;
  std::string zip;
  put32(zip, 0x04034b50);
  for (unsigned v : {20u, 0u, 0u, dosTime, dosDate}) put16(zip, v);
  for (int i = 0; i < 3; ++i) put32(zip, 0);  // CRC-32 and sizes of no data
  put16(zip, static_cast<unsigned>(name.size()));
  put16(zip, static_cast<unsigned>(extra.size()));
  zip += name + extra;
  const size_t central = zip.size();
  put32(zip, 0x02014b50);
  for (unsigned v : {20u, 20u, 0u, 0u, dosTime, dosDate}) put16(zip, v);
  for (int i = 0; i < 3; ++i) put32(zip, 0);
  for (unsigned v : {static_cast<unsigned>(name.size()), 0u, 0u, 0u, 0u}) put16(zip, v);
  put32(zip, 0x20);
  put32(zip, 0);
  zip += name;
  const size_t end = zip.size();
  put32(zip, 0x06054b50);
  for (unsigned v : {0u, 0u, 1u, 1u}) put16(zip, v);
  put32(zip, static_cast<unsigned>(end - central));
  put32(zip, static_cast<unsigned>(central));
  put16(zip, 0);
  return zip;
}
}  // namespace

TEST(ZipReader, OpensFromFileNameHandleAndMemory) {
  std::string bytes = testsupport::ReadFileBytes(Fixture(L"basic.zip"));
  ASSERT_FALSE(bytes.empty());
  HANDLE hFile =
      ::CreateFileW(Fixture(L"basic.zip").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);

  ZipHandle* handles[] = {OpenZipHandle(Fixture(L"basic.zip").c_str(), 0, kZipFileName),
                          OpenZipHandle(hFile, 0, kZipFileHandle),
                          OpenZipHandle(bytes.data(), static_cast<unsigned>(bytes.size()), kZipMemory)};
  ::CloseHandle(hFile);  // the reader keeps its own duplicate
  for (ZipHandle* h : handles) {
    ASSERT_NE(h, nullptr);
    ZipEntryInfo info;
    ASSERT_EQ(GetZipItemInfo(h, -1, &info), kZipOk);
    EXPECT_EQ(info.nIndex, 9);
    EXPECT_STREQ(info.szName, L"");
    char text[13] = {};
    EXPECT_EQ(UnzipZipItem(h, 0, text, 12, kZipMemory), kZipMoreData);
    EXPECT_STREQ(text, "Hello, zip!\n");
    EXPECT_EQ(CloseZipHandle(h), kZipOk);
  }
}

TEST(ZipReader, RefusesWhatIsNoArchive) {
  testsupport::TempFolder temp;
  ASSERT_TRUE(testsupport::WriteFileBytes(temp.File(L"plain.txt"), std::string(3000, 'x')));
  std::string basic = testsupport::ReadFileBytes(Fixture(L"basic.zip"));
  // The end record with a comment that does not fit into the last 65,535 bytes.
  std::string longComment = basic;
  size_t nEnd = longComment.rfind("PK\x05\x06");
  ASSERT_NE(nEnd, std::string::npos);
  longComment.resize(nEnd + 22);
  longComment[nEnd + 20] = '\xFF';
  longComment[nEnd + 21] = '\xFF';
  longComment.append(65535, 'c');
  // The end record claims more items than its central directory has room for.
  std::string manyItems = basic;
  for (size_t at : {nEnd + 8, nEnd + 9, nEnd + 10, nEnd + 11}) manyItems[at] = '\xFF';

  EXPECT_EQ(OpenZipHandle(Fixture(L"empty.zip").c_str(), 0, kZipFileName), nullptr);
  EXPECT_EQ(OpenZipHandle(temp.File(L"plain.txt").c_str(), 0, kZipFileName), nullptr);
  EXPECT_EQ(OpenZipHandle(temp.File(L"missing.zip").c_str(), 0, kZipFileName), nullptr);
  EXPECT_EQ(OpenZipHandle(longComment.data(), static_cast<unsigned>(longComment.size()), kZipMemory), nullptr);
  EXPECT_EQ(OpenZipHandle(manyItems.data(), static_cast<unsigned>(manyItems.size()), kZipMemory), nullptr);
  EXPECT_EQ(OpenZipHandle(basic.data(), 0, kZipMemory), nullptr);
  EXPECT_EQ(OpenZipHandle(basic.data(), static_cast<unsigned>(basic.size()), 7), nullptr);
  HANDLE hRead, hWrite;
  ASSERT_TRUE(::CreatePipe(&hRead, &hWrite, nullptr, 0));
  EXPECT_EQ(OpenZipHandle(hRead, 0, kZipFileHandle), nullptr);  // not a disk file
  ::CloseHandle(hRead);
  ::CloseHandle(hWrite);

  // The comment that does fit, 3,000 bytes after the end record, is passed over.
  Zip zip(L"basic.zip");
  EXPECT_NE(zip.h, nullptr);
}

TEST(ZipReader, HandleErrors) {
  ZipEntryInfo info;
  char buf[4];
  EXPECT_EQ(GetZipItemInfo(nullptr, 0, &info), kZipErrArgs);
  EXPECT_EQ(UnzipZipItem(nullptr, 0, buf, 4, kZipMemory), kZipErrArgs);
  EXPECT_EQ(CloseZipHandle(nullptr), kZipErrArgs);
  EXPECT_EQ(GetLastZipResult(), kZipErrArgs);
  EXPECT_EQ(CloseZipWriterHandle(nullptr), kZipErrArgs);

  Zip zip(L"basic.zip");
  ASSERT_NE(zip.h, nullptr);
  EXPECT_EQ(CloseZipWriterHandle(zip.h), kZipErrKind);
  EXPECT_EQ(GetZipItemInfo(zip.h, 9, &info), kZipErrArgs);
  EXPECT_EQ(GetZipItemInfo(zip.h, -2, &info), kZipErrArgs);
  EXPECT_EQ(UnzipZipItem(zip.h, 9, buf, 4, kZipMemory), kZipErrArgs);
  EXPECT_EQ(UnzipZipItem(zip.h, -1, buf, 4, kZipFileName), kZipErrArgs);
  EXPECT_EQ(UnzipZipItem(zip.h, 0, buf, 4, 4), kZipErrArgs);
}

TEST(ZipReader, DescribesItems) {
  Zip zip(L"basic.zip");
  ASSERT_NE(zip.h, nullptr);
  // Backwards after forwards: the walk starts again at the first record.
  EXPECT_STREQ(zip.Info(7).szName, L"item7.txt");
  EXPECT_STREQ(zip.Info(5).szName, L"item5.txt");
  EXPECT_STREQ(zip.Info(8).szName, L"empty.txt");

  DWORD crc = 0;
  ZipEntryInfo info;
  ASSERT_EQ(GetZipItemInfo(zip.h, 2, &info, &crc), kZipOk);
  EXPECT_STREQ(info.szName, L"sub/dir/data.bin");
  EXPECT_EQ(info.nUncompressedSize, 5000);
  EXPECT_LT(info.nCompressedSize, 5000);
  EXPECT_EQ(crc, 0xB641F5C8u);

  struct Case {
    int index;
    DWORD attributes;
  };
  const Case cases[] = {
      {0, FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},  // made on Windows
      {1, FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_DIRECTORY},                          // Unix folder 0755
      {3, FILE_ATTRIBUTE_NORMAL},                                                     // Unix file 0644
  };
  for (const Case& c : cases) EXPECT_EQ(zip.Info(c.index).dwAttributes, c.attributes) << c.index;

  // DOS time as it stands; the "UT" block's modification time in UTC.
  SYSTEMTIME st;
  ZipEntryInfo unix = zip.Info(3);
  ASSERT_TRUE(::FileTimeToSystemTime(&unix.ftModified, &st));
  EXPECT_EQ(st.wYear * 10000 + st.wMonth * 100 + st.wDay, 20210615);
  EXPECT_EQ(st.wHour * 10000 + st.wMinute * 100 + st.wSecond, 102030);
  ZipEntryInfo hello = zip.Info(0);
  ASSERT_TRUE(::FileTimeToSystemTime(&hello.ftModified, &st));
  EXPECT_EQ(st.wYear * 10000 + st.wMonth * 100 + st.wDay, 20200913);
  EXPECT_EQ(st.wHour * 10000 + st.wMinute * 100 + st.wSecond, 122640);
  EXPECT_EQ(CompareFileTime(&hello.ftCreation, &unix.ftCreation), 0);  // no creation time in the block

  // A block whose size runs past the end of the extra field ends the walk: the DOS time stays.
  std::string bad = ArchiveWithLocalExtra(std::string("XX\xFF\x00", 4) + std::string(4, '\0'));
  ZipHandle* h = OpenZipHandle(bad.data(), static_cast<unsigned>(bad.size()), kZipMemory);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(GetZipItemInfo(h, 0, &info), kZipOk);
  ASSERT_TRUE(::FileTimeToSystemTime(&info.ftModified, &st));
  EXPECT_EQ(st.wYear * 10000 + st.wMonth * 100 + st.wDay, 20210615);
  EXPECT_EQ(st.wHour * 10000 + st.wMinute * 100 + st.wSecond, 102030);
  EXPECT_EQ(CloseZipHandle(h), kZipOk);
}

TEST(ZipReader, ArchiveBehindAProgramStub) {
  Zip zip(L"sfx.zip");
  ASSERT_NE(zip.h, nullptr);
  EXPECT_EQ(zip.Count(), 3);
  int r;
  EXPECT_EQ(zip.Read(2, 5000, &r), testsupport::BytePattern(5000, 7));
  EXPECT_EQ(r, kZipOk);
  EXPECT_EQ(zip.Read(0, 100, &r), "Hello, zip!\n");
}

TEST(ZipReader, ExtractsToMemoryInPieces) {
  Zip zip(L"basic.zip");
  ASSERT_NE(zip.h, nullptr);
  int r;
  for (unsigned piece : {1u, 999u, 4096u, 5000u, 8000u}) {
    EXPECT_EQ(zip.Read(2, piece, &r), testsupport::BytePattern(5000, 7)) << piece;
    EXPECT_EQ(r, kZipOk) << piece;
  }
  // A buffer one byte larger than the item: all of it and "more" first, then the end.
  std::vector<char> buf(1001);
  EXPECT_EQ(UnzipZipItem(zip.h, 4, buf.data(), 1001, kZipMemory), kZipMoreData);
  EXPECT_EQ(std::string(buf.data(), 1000), testsupport::BytePattern(1000, 3));
  EXPECT_EQ(UnzipZipItem(zip.h, 4, buf.data(), 1001, kZipMemory), kZipOk);
  EXPECT_EQ(UnzipZipItem(zip.h, 8, buf.data(), 1001, kZipMemory), kZipOk);  // empty item
}

TEST(ZipReader, ExtractsToFilesAndFolders) {
  WorkFolder work;
  Zip zip(L"basic.zip");
  ASSERT_NE(zip.h, nullptr);

  EXPECT_EQ(zip.Extract(2, L"sub/dir/file.bin"), kZipOk);
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"sub\\dir\\file.bin")), testsupport::BytePattern(5000, 7));

  // A folder item makes its folders below the work folder, whatever the target says.
  EXPECT_EQ(zip.Extract(1, L"ignored"), kZipOk);
  EXPECT_TRUE(Exists(work.File(L"sub")));
  EXPECT_FALSE(Exists(work.File(L"ignored")));

  // An absolute target: written when its folder exists, no folders made when not.
  std::wstring absolute = work.File(L"abs.txt");
  EXPECT_EQ(zip.Extract(0, absolute), kZipOk);
  EXPECT_EQ(testsupport::ReadFileBytes(absolute), "Hello, zip!\n");
  std::wstring missing = work.File(L"nofolder\\abs.txt");
  EXPECT_EQ(zip.Extract(0, missing), kZipErrCreate);
  EXPECT_FALSE(Exists(work.File(L"nofolder")));

  // The time of the item goes onto the file.
  FILETIME ftFile;
  HANDLE h = ::CreateFileW(absolute.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::GetFileTime(h, nullptr, nullptr, &ftFile);
  ZipEntryInfo info = zip.Info(0);
  EXPECT_EQ(CompareFileTime(&ftFile, &info.ftModified), 0);

  // Into an open file handle, from its current position; the handle stays open.
  ::CloseHandle(h);
  h = ::CreateFileW(work.File(L"handle.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD n;
  ::WriteFile(h, "head:", 5, &n, nullptr);
  EXPECT_EQ(UnzipZipItem(zip.h, 5, h, 0, kZipFileHandle), kZipOk);
  EXPECT_TRUE(::WriteFile(h, ":tail", 5, &n, nullptr));
  ::CloseHandle(h);
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"handle.bin")), "head:five\n:tail");
}

TEST(ZipReader, CorruptDataIsAFailureAndLeavesTheOldFile) {
  WorkFolder work;
  Zip zip(L"corrupt.zip");
  ASSERT_NE(zip.h, nullptr);
  std::vector<char> buf(30000);
  for (int index : {0, 1}) {
    EXPECT_EQ(UnzipZipItem(zip.h, index, buf.data(), 30000, kZipMemory), kZipErrMemoryRead) << index;
    EXPECT_EQ(UnzipZipItem(zip.h, index, buf.data(), 10, kZipMemory), index == 0 ? kZipErrMemoryRead : kZipMoreData)
        << "an inflate error shows at once, a checksum at the end";

    ASSERT_TRUE(testsupport::WriteFileBytes(work.File(L"target.bin"), "older file"));
    EXPECT_EQ(zip.Extract(index, L"target.bin"), kZipErrWrite);
    EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"target.bin")), "older file");
    EXPECT_EQ(work.Names(), std::vector<std::wstring>{L"target.bin"}) << "no temporary file is left";
  }
  EXPECT_EQ(zip.Extract(2, L"target.bin"), kZipOk);
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"target.bin")), "fine\n");
}

TEST(ZipReader, NamesThatLeaveTheTargetFolderAreRefused) {
  WorkFolder work;
  Zip zip(L"traversal.zip");
  ASSERT_NE(zip.h, nullptr);
  ASSERT_EQ(zip.Count(), 7);
  // Items 0-5 name "..", a root or a drive. The reader refuses them whatever the target:
  // a harmless name, or the update installer's form (its folder followed by the item's name).
  for (int index = 0; index < 6; ++index) {
    const std::wstring targets[] = {L"safe.txt", work.File(zip.Info(index).szName)};
    for (const std::wstring& target : targets) {
      EXPECT_EQ(zip.Extract(index, target), kZipErrCreate)
          << index << (&target == &targets[0] ? " into safe.txt" : " into its own name");
    }
  }
  EXPECT_TRUE(work.Names().empty());
  for (const wchar_t* name : {L"evil.txt", L"evil2.txt", L"evildir"}) EXPECT_FALSE(Exists(work.Outside(name))) << name;
  EXPECT_FALSE(Exists(L"C:\\evildir"));
  EXPECT_FALSE(Exists(L"C:\\evil.txt"));
  EXPECT_FALSE(Exists(L"C:\\abs"));

  EXPECT_EQ(zip.Extract(6, L"x"), kZipOk);
  EXPECT_TRUE(Exists(work.File(L"good\\dir")));
}

TEST(ZipReader, AnItemNamedLikeAnotherItemsTemporaryFileIsKept) {
  WorkFolder work;
  Zip zip(L"part_pair.zip");
  ASSERT_NE(zip.h, nullptr);
  for (int index : {0, 1}) {
    std::wstring target = work.File(zip.Info(index).szName);
    EXPECT_EQ(zip.Extract(index, target), kZipOk) << index;
  }
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"a.part")), "the first item\n");
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"a")), "the second item\n");
  EXPECT_EQ(work.Names(), (std::vector<std::wstring>{L"a", L"a.part"}));
}

TEST(ZipReader, ItemsNamedWithATrailingSeparatorAreFolders) {
  WorkFolder work;
  Zip zip(L"folders_no_bits.zip");
  ASSERT_NE(zip.h, nullptr);
  ASSERT_EQ(zip.Count(), 4);
  for (int index = 0; index < 4; ++index) {
    ZipEntryInfo info = zip.Info(index);
    std::wstring name = info.szName;
    bool bFolder = name.back() == L'/' || name.back() == L'\\';
    EXPECT_EQ((info.dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, bFolder) << index;
    std::wstring target = work.File(name);
    EXPECT_EQ(zip.Extract(index, target), kZipOk) << index;
  }
  for (const wchar_t* folder : {L"top", L"top\\inner", L"win"})
    EXPECT_TRUE(::GetFileAttributesW(work.File(folder).c_str()) & FILE_ATTRIBUTE_DIRECTORY) << folder;
  EXPECT_EQ(testsupport::ReadFileBytes(work.File(L"top\\inner\\file.txt")), "inside\n");
  EXPECT_EQ(work.Names(), (std::vector<std::wstring>{L"top", L"win"}));
}
