// Replies that announce or send more than any such file: the shared reader stops at the cap
// of its kind, and every listing, description and download over both transports refuses
// them without sizing anything by what the server announced.
#include <gtest/gtest.h>
#include <windows.h>
#include <psapi.h>
#include <wininet.h>

#include <algorithm>
#include <string>

#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWAddresses.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/ProgUpdateRun.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/ReplyReading.h"
#include "updates/UpdatesTestSupport.h"

namespace {

// A made-up body, read in pieces of at most nMaxPiece bytes; a failure instead of the end
// when bFailAtEnd.
struct FakeReply {
  std::string body;
  DWORD nMaxPiece = 7;
  bool bFailAtEnd = false;
  size_t nAt = 0;
  int nCalls = 0;

  ResponseReader Reader() {
    return [this](void* p, DWORD n, DWORD& nRead) {
      ++nCalls;
      nRead = static_cast<DWORD>(std::min<size_t>({n, nMaxPiece, body.size() - nAt}));
      if (nRead == 0 && bFailAtEnd) return false;
      std::copy_n(body.data() + nAt, nRead, static_cast<char*>(p));
      nAt += nRead;
      return true;
    };
  }
};

TEST(ReplyReading, BodyIsReadToItsCapAndNotAByteFurther) {
  struct Case {
    const char* what;
    size_t nBody;
    DWORD nAnnounced;
    bool bFailAtEnd;
    ReplyRead expected;
    ULONGLONG nHanded;
  };
  // Cap 100 bytes, pieces of 7.
  const Case cases[] = {
      {"exactly the cap", 100, kNoLength, false, ReplyRead::kDone, 100},
      {"one byte past the cap", 101, kNoLength, false, ReplyRead::kTooLarge, 98},
      {"announced under the cap, sent past it", 300, 50, false, ReplyRead::kTooLarge, 98},
      {"announced past the cap", 10, 101, false, ReplyRead::kTooLarge, 0},
      {"announced 1.5 GB", 10, 1610612736u, false, ReplyRead::kTooLarge, 0},
      {"a read fails", 50, kNoLength, true, ReplyRead::kReadFailed, 50},
      {"empty", 0, 0, false, ReplyRead::kDone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeReply reply{std::string(c.nBody, 'x')};
    reply.bFailAtEnd = c.bFailAtEnd;
    std::string handed;
    ULONGLONG nHanded = 12345;
    const ReplyRead result = ReadReply(
        reply.Reader(), c.nAnnounced, 100, 7,
        [&](const BYTE* p, DWORD n) {
          handed.append(reinterpret_cast<const char*>(p), n);
          return true;
        },
        &nHanded);
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(c.expected));
    EXPECT_EQ(nHanded, c.nHanded);
    EXPECT_EQ(handed.size(), c.nHanded);
    if (c.nAnnounced != kNoLength && c.nAnnounced > 100) {
      EXPECT_EQ(reply.nCalls, 0) << "refused before reading";
    }
  }

  FakeReply stopped{std::string(50, 'x')};
  EXPECT_EQ(static_cast<int>(ReadReply(stopped.Reader(), kNoLength, 100, 7, [](const BYTE*, DWORD) { return false; })),
            static_cast<int>(ReplyRead::kStopped));

  // The buffer grows with what arrives, whatever was announced.
  FakeReply grown{std::string(100000, 'y'), 4096};
  std::string bytes;
  EXPECT_EQ(static_cast<int>(ReadReplyBytes(grown.Reader(), 10, 1 << 20, bytes)), static_cast<int>(ReplyRead::kDone));
  EXPECT_EQ(bytes, grown.body);
}

TEST(ReplyReading, PageLinesAndListingItemsStopPastTheLineCap) {
  size_t nLongest = 0;
  CPageLines lines([&](const CString& strLine) { nLongest = std::max<size_t>(nLongest, strLine.GetLength()); });
  CListingScanner scanner;
  ASSERT_TRUE(scanner.Feed('>'));
  bool bLines = true, bItems = true;
  for (ULONGLONG i = 0; i < kCapLine; ++i) {
    bLines = lines.Feed('x') && bLines;
    bItems = scanner.Feed('x') && bItems;
  }
  EXPECT_TRUE(bLines);
  EXPECT_TRUE(bItems);
  EXPECT_FALSE(lines.Feed('x'));
  EXPECT_FALSE(scanner.Feed('x'));
  // The line at the cap itself is whole, and a line break or a tag starts afresh.
  EXPECT_TRUE(lines.Feed('\n'));
  EXPECT_EQ(nLongest, kCapLine);
  EXPECT_TRUE(lines.Feed('x'));
  EXPECT_TRUE(scanner.Feed('<'));
  EXPECT_TRUE(scanner.Feed('>'));
  EXPECT_TRUE(scanner.Feed('x'));
}

// The most memory the process has used so far, in use or committed.
SIZE_T PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof(counters);
  ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
  return std::max(counters.PeakWorkingSetSize, counters.PeakPagefileUsage);
}

constexpr SIZE_T kGrowthAllowed = 64 << 20;

std::wstring Over(ULONGLONG nCap) { return L"over" + std::to_wstring(nCap); }

class CappedOverServer : public testing::TestWithParam<int> {
 protected:
  bool WinInet() const { return GetParam() != 0; }
  CString Post(int n) {
    CString str;
    str.Format(L"%sshowpost.php?p=%d&postcount=1", ForumBaseAddress().GetString(), n);
    return str;
  }
  testsupport::TempFolder m_data;
  CMyFWLib m_lib;
  CFWEntryArray m_list;
};

TEST_P(CappedOverServer, DescriptionAnnouncingGigabytesIsRefusedUnread) {
  updatestest::LoopbackHosts hosts(L"claim");
  const SIZE_T nBefore = PeakMemory();
  CString strText = L"stale";
  EXPECT_EQ(WinInet() ? -2 : -1, m_lib.LoadDescriptionFromMySite(L"FWTLCAM_v1.0.txt", strText, GetParam()));
  EXPECT_TRUE(strText.IsEmpty());
  EXPECT_LT(PeakMemory() - nBefore, kGrowthAllowed);
}

// A connection reset before the text arrives is a failed read, not an empty description.
TEST_P(CappedOverServer, DescriptionWhoseReadFailsIsAFailure) {
  updatestest::LoopbackHosts hosts(L"reset");
  CString strText = L"stale";
  EXPECT_EQ(WinInet() ? -2 : -1, m_lib.LoadDescriptionFromMySite(L"FWTLCAM_v1.0.txt", strText, GetParam()));
  EXPECT_TRUE(strText.IsEmpty());
}

TEST_P(CappedOverServer, ListingOverItsCapAddsNothing) {
  for (const std::wstring& fault : {std::wstring(L"claim"), Over(kCapPage)}) {
    SCOPED_TRACE(testing::Message() << fault.c_str());
    updatestest::LoopbackHosts hosts(fault);
    const SIZE_T nBefore = PeakMemory();
    CFWEntryArray list;
    m_lib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), list, GetParam());
    EXPECT_TRUE(list.empty());
    EXPECT_LT(PeakMemory() - nBefore, kGrowthAllowed);
  }
}

// The page's links come before the padding that takes it over its cap: none of them may be
// added, nor change an entry that is listed already.
TEST_P(CappedOverServer, ForumPageOverItsCapIsRefused) {
  updatestest::LoopbackHosts hosts(Over(kCapPage));
  const CString strData = (m_data.Path() + L"\\").c_str();
  auto pListed = std::make_unique<CFWEntry>();
  pListed->m_nKind = 2;
  pListed->m_strVersion = L"v1.10";
  pListed->m_strDescription = L"short";
  m_list.push_back(std::move(pListed));
  EXPECT_EQ(-1, m_lib.GetFWArray(Post(1), strData, m_list, GetParam(), 2));
  ASSERT_EQ(1u, m_list.size());
  EXPECT_EQ(L"short", m_list[0]->m_strDescription.str());
  if (WinInet()) {  // the class-library reader reads the page a second time, for its paragraphs
    EXPECT_EQ(-1, m_lib.GetFWArray2(Post(2), m_list, 2));
    EXPECT_EQ(1u, m_list.size());
  }
}

TEST_P(CappedOverServer, PackagesOverTheCapAreRefusedAndNothingIsKept) {
  for (const std::wstring& fault : {std::wstring(L"claim"), Over(kCapPackage)}) {
    SCOPED_TRACE(testing::Message() << fault.c_str());
    updatestest::LoopbackHosts hosts(fault);
    testsupport::TempFolder data;
    CFWEntry entry;
    entry.m_nKind = 2;
    entry.m_strFileName = L"FWTLCAM_v1.0.zip";
    entry.m_strFolder = (data.Path() + L"\\").c_str();
    const SIZE_T nBefore = PeakMemory();
    EXPECT_EQ(FW_RESULT_TOO_LARGE, m_lib.DownloadFirmwareFromMySite(GetParam(), m_list, &entry));
    EXPECT_LT(PeakMemory() - nBefore, kGrowthAllowed);
    if (fault == L"claim") {
      entry.m_strFileName = L"attachment.zip";
      entry.m_strURL = ForumBaseAddress() + L"showatt.php?attachmentid=123&d=1";
      EXPECT_EQ(FW_RESULT_TOO_LARGE, WinInet() ? m_lib.DownloadFirmware(&entry) : m_lib.V2DownloadFirmware(&entry));
    }
    EXPECT_TRUE(updatestest::FolderContents(data.Path()).empty());
  }
}

TEST_P(CappedOverServer, ProgramPackageOverTheCapFails) {
  updatestest::UpdateFolders folders;
  const CString strTarget = (folders.Data() + L"p.zip").c_str();
  for (const std::wstring& fault : {std::wstring(L"claim"), Over(kCapPackage)}) {
    SCOPED_TRACE(testing::Message() << fault.c_str());
    const CString strUrl = (updatestest::UpdateFolderAddress(fault) + L"Kavrin_1.2.3.5.zip").c_str();
    CMyProgUpdate engine;
    ULONGLONG nDone = 0;
    ::DeleteFileW(strTarget);  // a download only ever creates its file new
    if (!WinInet()) {
      EXPECT_EQ(kDownloadTooLarge, engine.DownloadFileWinHTTP(strUrl, strTarget, nullptr, nullptr, 0, nDone));
      continue;
    }
    engine.m_hInternet = ::InternetOpenW(L"AutoUpdateAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(engine.m_hInternet, nullptr);
    CString strAddress = strUrl;
    HINTERNET hRequest = engine.OpenUrl(strAddress);
    ASSERT_NE(hRequest, nullptr);
    DWORD nDone32 = 0;
    EXPECT_EQ(kDownloadTooLarge, engine.DownloadFile(hRequest, strTarget, nullptr, nullptr, 0, nDone32));
    ::InternetCloseHandle(hRequest);
    ::InternetCloseHandle(engine.m_hInternet);
    engine.m_hInternet = nullptr;
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, CappedOverServer, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

// The Orvian2 description beside a forum link is read over WinHTTP only.
TEST(CappedReplies, Orvian2DescriptionOverItsCapIsRefused) {
  const std::wstring link = updatestest::ServerAddress(Over(kCapDescription)) + L"kavrin/fw/O2%20App%20FW%20v1.36.zip";
  CString strDescription = L"stale";
  EXPECT_EQ(-1, CMyFWLib().GetO2Description(link.c_str(), strDescription));
  EXPECT_TRUE(strDescription.IsEmpty());
}

}  // namespace
