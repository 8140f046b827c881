// Downloads from the maker's server and from forum attachments over both transports,
// against every fault of the loopback server: the result, the files left in the data
// folder, and what reached the server.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "platform/CProgressCtrl.h"
#include "support/TestSupport.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/UpdatesTestSupport.h"

namespace {

// The names of the folder's files, sorted.
std::set<std::wstring> FolderNames(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(data.cFileName);
    } while (FindNextFileW(h, &data));
    FindClose(h);
  }
  return names;
}

// The same names joined by "|".
std::wstring FolderFiles(const std::wstring& folder) {
  std::wstring joined;
  for (const std::wstring& name : FolderNames(folder)) joined += (joined.empty() ? L"" : L"|") + name;
  return joined;
}

class Downloads : public testing::TestWithParam<int> {
 protected:
  bool WinInet() const { return GetParam() != 0; }
  std::unique_ptr<CFWEntry> MakerEntry(const wchar_t* pszName) {
    auto p = std::make_unique<CFWEntry>();
    p->m_nKind = 2;
    p->m_strFileName = pszName;
    p->m_strFolder = (m_data.Path() + L"\\").c_str();
    return p;
  }
  int FromMaker(CFWEntry& entry) { return m_lib.DownloadFirmwareFromMySite(GetParam(), m_list, &entry); }
  int FromForum(CFWEntry& entry) {
    return WinInet() ? m_lib.DownloadFirmware(&entry) : m_lib.V2DownloadFirmware(&entry);
  }

  testsupport::TempFolder m_data;
  CMyFWLib m_lib;
  CFWEntryArray m_list;
};

TEST_P(Downloads, MakerPackageInEveryFault) {
  std::string package = ReadFileBytes(updatestest::FixturePath(L"www/kavrin/fw/FWTLCAM_v1.0.zip"));
  const struct {
    const wchar_t* fault;
    int nWinHttp, nWinInet;
  } kCases[] = {
      {L"ok", 1, 1}, {L"slow", 1, 1}, {L"split", 1, 1}, {L"nolength", -2, 1}, {L"status404", -1, -5}, {L"cut", -2, -6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.fault).c_str());
    updatestest::LoopbackHosts hosts(c.fault);
    testsupport::TempFolder data;
    auto pEntry = MakerEntry(L"FWTLCAM_v1.0.zip");
    pEntry->m_strFolder = (data.Path() + L"\\").c_str();
    int nExpected = WinInet() ? c.nWinInet : c.nWinHttp;
    EXPECT_EQ(nExpected, FromMaker(*pEntry));
    if (nExpected == 1) {
      EXPECT_EQ(L"FWTLCAM_v1.0.zip", FolderFiles(data.Path()));
      EXPECT_EQ(package, ReadFileBytes(data.File(L"FWTLCAM_v1.0.zip")));
    } else {
      EXPECT_EQ(L"", FolderFiles(data.Path()));
    }
    if (WinInet()) {
      EXPECT_EQ(nExpected == 1 ? 1 : nExpected == -6 ? 255 : -1, pEntry->m_nDownloadState);
    }
  }
}

TEST_P(Downloads, MakerPackageReplacesAnOlderOneAndMarksTheListedEntry) {
  updatestest::LoopbackHosts hosts;
  ASSERT_TRUE(WriteFileBytes(m_data.File(L"FWTLCAM_v1.0.zip"), "old"));
  for (int i = 0; i < 2; ++i) m_list.push_back(MakerEntry(L"fwtlcam_V1.0.ZIP"));
  m_list[0]->m_nSource = m_list[1]->m_nSource = FW_SOURCE_ONLINE;
  auto pEntry = MakerEntry(L"FWTLCAM_v1.0.zip");
  EXPECT_EQ(1, FromMaker(*pEntry));
  EXPECT_NE("old", ReadFileBytes(m_data.File(L"FWTLCAM_v1.0.zip")));
  EXPECT_EQ(FW_SOURCE_LOCAL, m_list[0]->m_nSource);
  EXPECT_EQ(FW_SOURCE_ONLINE, m_list[1]->m_nSource);

  // A failed download keeps the package that was there.
  updatestest::LoopbackHosts cut(L"cut");
  EXPECT_GT(1, FromMaker(*pEntry));
  EXPECT_EQ(L"FWTLCAM_v1.0.zip", FolderFiles(m_data.Path()));
}

TEST_P(Downloads, NamesThatAreNoPlainZipNamesFetchNothing) {
  updatestest::LoopbackHosts hosts;
  for (const wchar_t* pszName : {L"..\\evil.zip", L"bad/name.zip", L"FWTLCAM_v1.0", L"C:x.zip"}) {
    auto pEntry = MakerEntry(pszName);
    EXPECT_EQ(-1, FromMaker(*pEntry)) << pszName;
    pEntry->m_strURL = MakerFileAddress(L"FWTLCAM_v1.0.zip");
    if (std::wstring(pszName) != L"FWTLCAM_v1.0") {
      EXPECT_EQ(-1, FromForum(*pEntry)) << pszName;
    }
  }
  EXPECT_EQ(L"", FolderFiles(m_data.Path()));
  EXPECT_EQ(std::string::npos, updatestest::ServerLog().find("evil"));
  EXPECT_EQ(std::string::npos, updatestest::ServerLog().find("/bad/name.zip"));
}

TEST_P(Downloads, ProgressReachesTheEnd) {
  updatestest::LoopbackHosts hosts(L"slow");
  CProgressCtrl bar;
  CWnd text;
  ASSERT_TRUE(bar.CreateEx(0, PROGRESS_CLASSW, L"", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr));
  ASSERT_TRUE(text.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr));
  bar.SetRange32(0, 100);
  auto pEntry = MakerEntry(L"big.zip");
  pEntry->m_pProgressBar = &bar;
  pEntry->m_pProgressText = &text;
  EXPECT_EQ(1, FromMaker(*pEntry));
  EXPECT_EQ(100, bar.GetPos());
  wchar_t szText[16] = {};
  GetWindowTextW(text.GetSafeHwnd(), szText, 16);
  EXPECT_STREQ(L"100%", szText);
  // Without a bar the text stays as it is.
  SetWindowTextW(text.GetSafeHwnd(), L"-");
  pEntry->m_pProgressBar = nullptr;
  EXPECT_EQ(1, FromMaker(*pEntry));
  GetWindowTextW(text.GetSafeHwnd(), szText, 16);
  EXPECT_STREQ(L"-", szText);
  bar.DestroyWindow();
  text.DestroyWindow();
}

TEST_P(Downloads, ForumAttachmentIsRenamed) {
  updatestest::LoopbackHosts hosts;
  auto pEntry = MakerEntry(L"attachment.zip");
  pEntry->m_strURL = ForumBaseAddress() + L"showatt.php?attachmentid=123&d=1";
  EXPECT_EQ(1, FromForum(*pEntry));
  EXPECT_EQ(L"FWTLCAM_20120928_v1.10.zip", FolderFiles(m_data.Path()));

  // A cut attachment leaves nothing, and an earlier download of the same name stays.
  ASSERT_TRUE(WriteFileBytes(m_data.File(L"attachment.zip"), "earlier"));
  updatestest::LoopbackHosts cut(L"cut");
  pEntry->m_strURL = ForumBaseAddress() + L"showatt.php?attachmentid=123&d=1";
  EXPECT_EQ(WinInet() ? -6 : -1, FromForum(*pEntry));
  EXPECT_EQ("earlier", ReadFileBytes(m_data.File(L"attachment.zip")));
  EXPECT_EQ(L"FWTLCAM_20120928_v1.10.zip|attachment.zip", FolderFiles(m_data.Path()));
}

TEST_P(Downloads, ForumZipLinkGetsZipAppendedAndItsBlanksEscaped) {
  updatestest::LoopbackHosts hosts;
  auto pEntry = MakerEntry(L"O2 App FW v1.36");
  pEntry->m_nKind = 3;
  pEntry->m_strURL = MakerFileAddress(L"O2 App FW v1.36.zip");
  EXPECT_EQ(1, FromForum(*pEntry));
  EXPECT_EQ(L"O2 App FW v1.36.zip", FolderFiles(m_data.Path()));
  std::string log = updatestest::ServerLog();
  EXPECT_NE(std::string::npos, log.find("GET /ok/kavrin/fw/O2%20App%20FW%20v1.36.zip HTTP/1.1"));
}

TEST_P(Downloads, RequestsCarryTheAgentOfTheirTransport) {
  updatestest::LoopbackHosts hosts(L"split");
  std::string before = updatestest::ServerLog();
  auto pEntry = MakerEntry(L"FWTLCAM_v1.0.zip");
  EXPECT_EQ(1, FromMaker(*pEntry));
  // Other test programs talk to the same server meanwhile: look at this request's own headers.
  const std::string log = updatestest::ServerLog().substr(before.size());
  const size_t nAt = log.find("GET /split/kavrin/fw/FWTLCAM_v1.0.zip");
  ASSERT_NE(std::string::npos, nAt);
  const std::string request = log.substr(nAt, log.find("\n\n", nAt) - nAt);
  EXPECT_EQ(WinInet(), request.find("User-Agent: AutoUpdateAgent") != std::string::npos) << request;
}

// An address where no server listens: every request is refused at once.
class NoServerHosts : public sys::IWebHosts {
 public:
  NoServerHosts() : m_pPrevious(sys::SetWebHosts(this)) {}
  ~NoServerHosts() override { sys::SetWebHosts(m_pPrevious); }
  std::wstring MakerBase() override { return L"http://127.0.0.1:9/kavrin"; }
  std::wstring ForumBase() override { return L"http://127.0.0.1:9/forums/"; }

 private:
  sys::IWebHosts* m_pPrevious;
};

// Files of the names a download, an unpacked image or a page copy once took for itself are
// the user's: no run touches them, whether no server answers, the package is refused or all
// goes well. What a run makes for itself it removes again, and only that.
TEST_P(Downloads, FilesOfTheNamesARunUsesAreLeftAlone) {
  const wchar_t* const kPlanted[] = {L"FWTLCAM_v1.0.tmp", L"attachment.zip.tmp", L"Kavrin.html", L"FWTLCAM.BIN"};
  const struct {
    const wchar_t* fault;  // null: no server
    const wchar_t* made;   // the files the run leaves besides the planted ones
  } kRuns[] = {
      {nullptr, L""},
      {L"cut", L""},
      {L"claim", L""},  // every reply claims far more than any package
      {L"ok", L"FWTLCAM_20120928_v1.10.zip|FWTLCAM_v1.0.zip|Kavrin-2.html"},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(testing::Message() << (run.fault ? run.fault : L"no server"));
    std::unique_ptr<sys::IWebHosts> hosts;
    if (run.fault)
      hosts = std::make_unique<updatestest::LoopbackHosts>(run.fault);
    else
      hosts = std::make_unique<NoServerHosts>();
    testsupport::TempFolder data;
    std::set<std::wstring> planted;
    for (const wchar_t* pszName : kPlanted) {
      ASSERT_TRUE(WriteFileBytes(data.File(pszName), "mine"));
      planted.insert(pszName);
    }
    CMyFWLib lib;
    lib.m_bDumpHtml = 1;
    lib.SetLogFolder((data.Path() + L"\\").c_str());
    auto pMaker = MakerEntry(L"FWTLCAM_v1.0.zip");
    pMaker->m_strFolder = (data.Path() + L"\\").c_str();
    lib.DownloadFirmwareFromMySite(GetParam(), m_list, pMaker.get());
    auto pForum = MakerEntry(L"attachment.zip");
    pForum->m_strFolder = pMaker->m_strFolder;
    pForum->m_strURL = ForumBaseAddress() + L"showatt.php?attachmentid=123&d=1";
    WinInet() ? lib.DownloadFirmware(pForum.get()) : lib.V2DownloadFirmware(pForum.get());
    CFWEntryArray list;
    lib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), list, GetParam());
    lib.GetFWArray(ForumBaseAddress() + L"showpost.php?p=1&postcount=1", pMaker->m_strFolder, list, GetParam(), 2);

    for (const wchar_t* pszName : kPlanted) EXPECT_EQ("mine", ReadFileBytes(data.File(pszName))) << pszName;
    std::wstring made;
    for (const std::wstring& name : FolderNames(data.Path()))
      if (!planted.count(name)) made += (made.empty() ? L"" : L"|") + name;
    // A page cut short may still be kept in its copy.
    if (made == L"Kavrin-2.html" && run.fault && std::wstring(run.fault) == L"cut") made.clear();
    EXPECT_EQ(run.made, made);
    if (std::wstring(run.made).find(L"Kavrin-2.html") != std::wstring::npos) {
      EXPECT_NE(std::string::npos, ReadFileBytes(data.File(L"Kavrin-2.html")).find("attach_filename"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, Downloads, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

// The listing's copy and then a forum page's, with the first copy renamed, removed or left
// as it was in between. The second page goes over the first only while that copy still bears
// its name; a file that took the name since, and the renamed copy, stay as they are.
enum class Between { kLeft, kRenamedAndTaken, kRemoved };

class PageCopy : public testing::TestWithParam<Between> {
 protected:
  PageCopy() {
    m_lib.SetLogFolder((m_data.Path() + L"\\").c_str());
    m_lib.m_bWriteDebug = 1;
    m_lib.m_bDumpHtml = 1;
  }
  // The log names the file as the copy of a page.
  bool LogNamesCopy(const std::wstring& name) const {
    const std::wstring path = m_data.File(name);
    return ReadFileBytes(m_data.File(L"Kavrin.dbg")).find("Page copy: " + std::string(path.begin(), path.end())) !=
           std::string::npos;
  }

  testsupport::TempFolder m_data;
  CMyFWLib m_lib;
};

TEST_P(PageCopy, ALaterPageWritesOnlyTheCopyTheProgramMade) {
  updatestest::LoopbackHosts hosts;
  CFWEntryArray list;
  ASSERT_EQ(1, m_lib.GetFWArrayFromMySite_WinHTTP(MakerListingAddress(), list, 0));
  const std::string listing = ReadFileBytes(m_data.File(L"Kavrin.html"));
  ASSERT_NE(std::string::npos, listing.find("FWTLCAM_v1.0.zip"));
  if (GetParam() == Between::kRenamedAndTaken) {
    ASSERT_TRUE(::MoveFileW(m_data.File(L"Kavrin.html").c_str(), m_data.File(L"listing.html").c_str()));
    ASSERT_TRUE(WriteFileBytes(m_data.File(L"Kavrin.html"), "mine"));
  } else if (GetParam() == Between::kRemoved) {
    ASSERT_TRUE(::DeleteFileW(m_data.File(L"Kavrin.html").c_str()));
  }
  m_lib.GetFWArray(ForumBaseAddress() + L"showpost.php?p=1&postcount=1", m_lib.m_strLogFolder, list, 0, 2);

  const wchar_t* pszCopy = GetParam() == Between::kRenamedAndTaken ? L"Kavrin-2.html" : L"Kavrin.html";
  EXPECT_NE(std::string::npos, ReadFileBytes(m_data.File(pszCopy)).find("attach_filename"));
  EXPECT_TRUE(LogNamesCopy(pszCopy));
  if (GetParam() == Between::kRenamedAndTaken) {
    EXPECT_EQ(L"Kavrin-2.html|Kavrin.dbg|Kavrin.html|listing.html", FolderFiles(m_data.Path()));
    EXPECT_EQ("mine", ReadFileBytes(m_data.File(L"Kavrin.html")));
    EXPECT_EQ(listing, ReadFileBytes(m_data.File(L"listing.html")));
  } else {
    EXPECT_EQ(L"Kavrin.dbg|Kavrin.html", FolderFiles(m_data.Path()));
  }
}

std::string BetweenName(const testing::TestParamInfo<Between>& info) {
  const char* const kNames[] = {"Left", "RenamedAndTaken", "Removed"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Between, PageCopy,
                         testing::Values(Between::kLeft, Between::kRenamedAndTaken, Between::kRemoved), BetweenName);

// The image a downloaded forum package is named after is read from a file of the run's own:
// files of the images' card names in the data folder stay as they are.
TEST(DownloadedPackageNames, ImagesAreReadWithoutTouchingFilesOfTheirNames) {
  const wchar_t* const kImageNames[] = {L"FWMICDVR.BIN", L"RIVAZIVE.BIN", L"FWTLCAM.BIN",
                                        L"VUZOVAV.BIN",  L"FWTPMN.BRN",   L"FWTP2C.BRN"};
  const struct {
    const wchar_t* fixture;
    int nKind;
    const wchar_t* result;
  } kCases[] = {
      {L"micdvr_nomarker.zip", 1, L"FWMICDVR_20130506_v1.05_mov.zip"},
      {L"boot_and_fw.zip", 1, L"RIVAZIVE_20120928_V3__Bootloader V3__.zip"},
      {L"tlcam_marker.zip", 2, L"FWTLCAM_20120928_v1.10.zip"},
      {L"vuzovav_marker.zip", 2, L"VUZOVAV_v004.zip"},
      {L"pirl_image.zip", 4, L"fw v1.05 mov.zip"},
      {L"velk_image.zip", 5, L"fw v1.05 mov.zip"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.fixture).c_str());
    testsupport::TempFolder data;
    for (const wchar_t* pszName : kImageNames) ASSERT_TRUE(WriteFileBytes(data.File(pszName), "mine"));
    const wchar_t* pszDownloaded = L"fw v1.05 mov.zip";
    ASSERT_TRUE(updatestest::CopyPackage(c.fixture, data.Path(), pszDownloaded));
    CFWEntry entry;
    entry.m_nKind = c.nKind;
    entry.m_strFolder = (data.Path() + L"\\").c_str();
    entry.m_strFileName = pszDownloaded;
    EXPECT_EQ(1, CMyFWLib().CreateFWZipFile(&entry));
    std::wstring expected;
    std::set<std::wstring> names(std::begin(kImageNames), std::end(kImageNames));
    names.insert(c.result);
    for (const std::wstring& name : names) expected += (expected.empty() ? L"" : L"|") + name;
    EXPECT_EQ(expected, FolderFiles(data.Path()));
    for (const wchar_t* pszName : kImageNames) EXPECT_EQ("mine", ReadFileBytes(data.File(pszName))) << pszName;
  }
}

}  // namespace
