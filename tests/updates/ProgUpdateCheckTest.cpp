// The check and download runs against the loopback server's update folder, over WinINet
// (parameter 1) and WinHTTP (0), on a program folder of 1.2.3.4 stand-ins.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <wininet.h>

#include <algorithm>
#include <memory>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "platform/CProgressCtrl.h"
#include "updates/CMyProgUpdate.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateRun.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using updatestest::FolderContents;

class UpdateRun : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(updatestest::ServerAddress(L"ok").empty()) << "the loopback server did not start";
    m_engine.m_strProgramFile = m_folders.ProgramFile().c_str();
    m_programBefore = FolderContents(m_folders.m_program.Path());
    ASSERT_EQ(m_programBefore.size(), 3u);
  }

  int Run(int nMode, const std::wstring& manifest, const std::wstring& fault = L"ok") {
    m_folders.FillJob(m_job, nMode, manifest, fault);
    return m_engine.CheckForUpdate(&m_job, GetParam());
  }

  std::wstring DataFile(const std::wstring& name) const { return m_folders.Data() + name; }

  // The paths of the list file as the run wrote them.
  std::vector<CString> Listed() const {
    const std::string bytes = ReadFileBytes(DataFile(kUpdateListName));
    return ParseUpdateListBuffer(bytes.data(), bytes.size());
  }
  // Puts the program folder back as it was before the test.
  void RestoreProgramFolder() {
    updatestest::ClearFolder(m_folders.m_program.Path());
    for (const auto& file : m_programBefore) WriteFileBytes(m_folders.m_program.File(file.first), file.second);
  }
  // The language packages in the order the engine found the libraries.
  std::vector<std::wstring> LanguagePackages() const {
    std::vector<std::wstring> names;
    for (const auto& p : m_engine.m_arrLangDlls)
      if (p->bUpdate) names.push_back(p->strManifestValue.GetString());
    return names;
  }

  updatestest::UpdateFolders m_folders;
  CMyProgUpdate m_engine;
  CProgUpdateJob m_job;
  std::map<std::wstring, std::string> m_programBefore;
};

TEST_P(UpdateRun, CheckOnlyReportsWithoutDownloading) {
  struct Case {
    const wchar_t* pszManifest;
    int nResult;
    int nLangUpdates;
    const wchar_t* pszVersion;
  };
  const Case cases[] = {
      {L"kVers.txt", 1, 2, L"1.2.3.5"},
      {L"kVers_lang.txt", 0, 2, L"1.2.3.4"},
      {L"kVers_same.txt", 0, 0, L"1.2.3.4"},
      {L"kVers_big.txt", 1, 0, L"1.2.3.5"},  // the tags stand after the first 4096 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(0, c.pszManifest), c.nResult) << c.pszManifest;
    EXPECT_EQ(m_job.m_nLangUpdates, c.nLangUpdates) << c.pszManifest;
    EXPECT_STREQ(m_job.m_strNewVersion, c.pszVersion) << c.pszManifest;
    EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty()) << c.pszManifest;
    EXPECT_EQ(m_engine.m_hInternet, nullptr);
  }
  EXPECT_STREQ(m_job.m_strPackageName, L"Kavrin_1.2.3.5.zip");
  EXPECT_STREQ(m_job.m_strDescription, L"Camera settings for the new models.\r\nFixes.");
}

// Each package lies in the data folder under a new name of the run's own, with its
// signature beside it; the list names them, separated by CR LF, the program first.
TEST_P(UpdateRun, DownloadListsTheVerifiedPackagesProgramFirst) {
  struct Case {
    const wchar_t* pszManifest;
    bool bProgram;
    size_t nLanguages;
  };
  const Case cases[] = {{L"kVers.txt", true, 2}, {L"kVers_prog.txt", true, 0}, {L"kVers_lang.txt", false, 2}};
  for (const Case& c : cases) {
    updatestest::ClearFolder(m_folders.m_data.Path());
    ASSERT_EQ(Run(1, c.pszManifest), 1) << c.pszManifest;
    std::vector<std::wstring> packages;
    if (c.bProgram) packages.push_back(L"Kavrin_1.2.3.5.zip");
    for (const std::wstring& name : LanguagePackages()) packages.push_back(name);
    EXPECT_EQ(packages.size(), (c.bProgram ? 1 : 0) + c.nLanguages);
    const std::vector<CString> listed = Listed();
    std::string text;
    for (const CString& strPath : listed) text += (text.empty() ? "" : "\r\n") + strPath.ToAnsi();
    EXPECT_EQ(ReadFileBytes(DataFile(kUpdateListName)), text) << "CR LF between the paths, none after the last";
    EXPECT_STREQ(m_job.m_strListFile, DataFile(kUpdateListName).c_str());
    ASSERT_EQ(listed.size(), packages.size()) << c.pszManifest;
    ASSERT_EQ(m_job.m_arrPackageHashes.size(), packages.size());
    for (size_t i = 0; i < packages.size(); ++i) {
      const std::wstring path = listed[i].GetString();
      const std::wstring name = path.substr(m_folders.Data().size());
      EXPECT_EQ(path.substr(0, m_folders.Data().size()), m_folders.Data());
      EXPECT_TRUE(name.size() == 24 && name.substr(0, 4) == L"kUpd" && name.substr(20) == L".zip") << name;
      EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(updatestest::FixturePath(L"www/orvian/" + packages[i])));
      EXPECT_STREQ(m_job.m_arrPackageHashes[i], FileSha256(path.c_str()));
      EXPECT_EQ(ReadFileBytes(path + L".sig"),
                ReadFileBytes(updatestest::FixturePath(L"www/orvian/" + packages[i] + L".sig")))
          << "the signature stays beside the package for the installation";
    }
    EXPECT_EQ(FolderContents(m_folders.m_data.Path()).size(), 2 * packages.size() + 1) << "no scratch files left";
    EXPECT_EQ(FolderContents(m_folders.m_program.Path()), m_programBefore);
  }
}

TEST_P(UpdateRun, OnePercentageCoversAllFiles) {
  CProgressCtrl bar;
  CWnd text;
  ASSERT_TRUE(bar.CreateEx(0, PROGRESS_CLASSW, L"", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr));
  ASSERT_TRUE(text.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr));
  bar.SetRange32(0, 100);
  m_job.m_pProgressBar = &bar;
  m_job.m_pProgressText = &text;
  wchar_t szText[16] = {};
  ASSERT_EQ(Run(1, L"kVers.txt"), 1);
  EXPECT_EQ(bar.GetPos(), 100);
  ::GetWindowTextW(text.GetSafeHwnd(), szText, 16);
  EXPECT_STREQ(szText, L"100%");
  // Without lengths there is no total: the bar stays at 0 and the text empty.
  bar.SetPos(0);
  ASSERT_EQ(Run(1, L"kVers.txt", L"nolength"), 1);
  EXPECT_EQ(bar.GetPos(), 0);
  ::GetWindowTextW(text.GetSafeHwnd(), szText, 16);
  EXPECT_STREQ(szText, L"");
  bar.DestroyWindow();
  text.DestroyWindow();
}

// Every failure leaves no package, no list and the program as it was.
TEST_P(UpdateRun, FailuresLeaveNothingBehind) {
  const bool bWinInet = GetParam() == 1;
  struct Case {
    const wchar_t* pszFault;
    const wchar_t* pszManifest;
    int nWinInet, nWinHttp;
  };
  const Case cases[] = {
      {L"cut", L"kVers.txt", -3, -1},
      {L"status404", L"kVers.txt", -2, -1},
      {L"error200", L"kVers.txt", 0, 0},  // an error page holds no version
      {L"ok", L"kVers_damaged.txt", -8, -8},
      {L"ok", L"kVers_lie.txt", -8, -8},
      {L"ok", L"kVers_dotdot.txt", -5, -5},
      {L"ok", L"kVers_langdotdot.txt", -6, -6},
      {L"ok", L"kVers_missing.txt", -5, -5},
      {L"ok", L"kVers_langdamaged.txt", -9, -9},
      {L"ok", L"kVers_langlie.txt", -9, -9},
      // Sound packages whose signatures are missing or do not verify under the trusted key.
      {L"ok", L"kVers_unsigned.txt", -12, -12},
      {L"ok", L"kVers_langunsigned.txt", -12, -12},
      {L"ok", L"kVers_otherkey.txt", -13, -13},
      {L"ok", L"kVers_badsig.txt", -13, -13},
      {L"ok", L"kVers_unsigneddamaged.txt", -12, -12},  // the signature is checked first
      // A signature the server fails to send is a failed download, not a missing signature.
      {L"sig500", L"kVers_prog.txt", -8, -8},
      {L"sigcut", L"kVers_prog.txt", -8, -8},
      {L"sig500", L"kVers_lang.txt", -9, -9},
      {L"claim", L"kVers.txt", -14, -14},  // a manifest announced or sent past its cap
      {L"over1048576", L"kVers.txt", -14, -14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(1, c.pszManifest, c.pszFault), bWinInet ? c.nWinInet : c.nWinHttp)
        << c.pszFault << " " << c.pszManifest;
    EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty()) << c.pszFault << " " << c.pszManifest;
    EXPECT_TRUE(m_job.m_strListFile.IsEmpty());
    EXPECT_EQ(FolderContents(m_folders.m_program.Path()), m_programBefore);
  }
  EXPECT_EQ(updatestest::ServerLog().find(".."), std::string::npos) << "no request for a name with ..";
}

// A file of the data folder under a package's name is no download of this run: a package
// that fails its checks leaves it as it was, and a name two packages share is refused
// before any download.
TEST_P(UpdateRun, FailedPackagesLeaveFilesOfTheirNameAlone) {
  struct Case {
    const wchar_t* pszManifest;
    const wchar_t* pszFile;
    int nResult;
  };
  const Case cases[] = {
      {L"kVers_unsigned.txt", L"Kavrin_unsigned_1.2.3.5.zip", -12},
      {L"kVers_otherkey.txt", L"Kavrin_otherkey_1.2.3.5.zip", -13},
      {L"kVers_damaged.txt", L"Kavrin_damaged.zip", -8},
      {L"kVers_langunsigned.txt", L"Kavrin_de_unsigned_1.2.3.5.zip", -12},
      {L"kVers_twice.txt", L"Kavrin_1.2.3.5.zip", -6},
  };
  for (const Case& c : cases) {
    updatestest::ClearFolder(m_folders.m_data.Path());
    ASSERT_TRUE(WriteFileBytes(DataFile(c.pszFile), "the user's own file"));
    const auto before = FolderContents(m_folders.m_data.Path());
    EXPECT_EQ(Run(1, c.pszManifest), c.nResult) << c.pszManifest;
    EXPECT_EQ(FolderContents(m_folders.m_data.Path()), before) << c.pszManifest;
  }
  // Nor is a folder named like the check folder of earlier versions the run's.
  updatestest::ClearFolder(m_folders.m_data.Path());
  ASSERT_TRUE(::CreateDirectoryW(DataFile(L"kUpdates.chk").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(DataFile(L"kUpdates.chk\\mine.txt"), "the user's own file"));
  EXPECT_EQ(Run(1, L"kVers_prog.txt"), 1);
  EXPECT_EQ(ReadFileBytes(DataFile(L"kUpdates.chk\\mine.txt")), "the user's own file");
}

// The list of an earlier run stays as it was until a run has a whole new list to put in
// its place.
TEST_P(UpdateRun, AnOlderListStaysUntilANewOneReplacesIt) {
  ASSERT_TRUE(WriteFileBytes(DataFile(kUpdateListName), "C:\\old.zip"));
  EXPECT_EQ(Run(1, L"kVers_damaged.txt"), -8);
  EXPECT_EQ(FolderContents(m_folders.m_data.Path()),
            (std::map<std::wstring, std::string>{{kUpdateListName, "C:\\old.zip"}}));
  EXPECT_EQ(Run(1, L"kVers_prog.txt"), 1);
  EXPECT_EQ(Listed().size(), 1u);
  EXPECT_EQ(FolderContents(m_folders.m_data.Path()).size(), 3u) << "the list, the package and its signature";
}

// Runs whose packages are never installed (elevation declined, a list refused) do not pile
// up packages: once a new list is in, the packages the old list named go, with their
// signatures. A failed run leaves the old list and its packages as they were.
TEST_P(UpdateRun, ANewListTakesAwayThePackagesOfTheOldOne) {
  const std::wstring unlisted = L"kUpd0123456789abcdef.zip";  // of the run's form, named by no list
  ASSERT_TRUE(WriteFileBytes(DataFile(L"Kavrin.dbg"), "the user's own log"));
  ASSERT_TRUE(WriteFileBytes(DataFile(unlisted), "named by no list"));
  ASSERT_EQ(Run(1, L"kVers_prog.txt"), 1);
  const auto first = FolderContents(m_folders.m_data.Path());
  ASSERT_EQ(first.size(), 5u) << "the two planted files, the list, the package and its signature";
  const std::vector<CString> firstListed = Listed();
  ASSERT_EQ(firstListed.size(), 1u);

  EXPECT_EQ(Run(1, L"kVers_damaged.txt"), -8);
  EXPECT_EQ(FolderContents(m_folders.m_data.Path()), first) << "a failed run";

  ASSERT_EQ(Run(1, L"kVers_prog.txt"), 1);
  const std::vector<CString> listed = Listed();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_STRNE(listed[0], firstListed[0]);
  const std::wstring package = listed[0].str().substr(m_folders.Data().size());
  const auto after = FolderContents(m_folders.m_data.Path());
  std::vector<std::wstring> names;
  for (const auto& file : after) names.push_back(file.first);
  std::vector<std::wstring> expected = {L"Kavrin.dbg", kUpdateListName, unlisted, package, package + L".sig"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(after.at(L"Kavrin.dbg"), "the user's own log");
  EXPECT_EQ(after.at(unlisted), "named by no list");
  EXPECT_TRUE(after.at(package) == ReadFileBytes(updatestest::FixturePath(L"www/orvian/Kavrin_1.2.3.5.zip")));
}

// Of what an old list names, only a package of the run's own name in the data folder goes
// (with its signature); every other path stays, whatever the list says.
TEST_P(UpdateRun, OnlyTheRunsOwnPackagesOfTheOldListGo) {
  const std::wstring data = m_folders.Data();
  const std::wstring other = m_folders.Program();
  const std::wstring own = L"kUpd00000000000000a1.zip";
  struct Entry {
    std::wstring path;
    bool bGoes;
  };
  const Entry entries[] = {
      {data + own, true},
      {data + own + L".sig", true},  // as the signature of the package before it
      {data + L"Kavrin.dbg", false},
      {data + L"kUpd00000000000000a2.zip.bak", false},
      {data + L"kUpd00000000000000a3", false},
      {data + L"kUpd0000000000000a4.zip", false},    // 15 digits
      {data + L"kUpd00000000000000g5.zip", false},   // not a hex digit
      {other + L"kUpd00000000000000a6.zip", false},  // another folder
      {data + L"..\\" + m_folders.m_program.Path().substr(m_folders.m_program.Path().rfind(L'\\') + 1) +
           L"\\kUpd00000000000000a7.zip",
       false},
  };
  std::string list;
  for (const Entry& e : entries) {
    ASSERT_TRUE(WriteFileBytes(e.path, "planted")) << e.path;
    list += (list.empty() ? "" : "\r\n") + CString(e.path.c_str()).ToAnsi();
  }
  ASSERT_TRUE(WriteFileBytes(DataFile(kUpdateListName), list));
  ASSERT_EQ(Run(1, L"kVers_prog.txt"), 1);
  for (const Entry& e : entries)
    EXPECT_EQ(::GetFileAttributesW(e.path.c_str()) == INVALID_FILE_ATTRIBUTES, e.bGoes) << e.path;
  EXPECT_EQ(Listed().size(), 1u);
}

// Files the data folder holds under names a manifest may give its packages, or that the
// program and the firmware store use: every run leaves them as they were, one that cannot
// reach the server, one whose package is refused, and one that downloads and installs
// packages named like them.
TEST_P(UpdateRun, FilesOfTheDataFolderSurviveEveryRun) {
  const wchar_t* const planted[] = {L"Kavrin.dbg",
                                    L"Kavrin.cfg",
                                    L"FWMICDVR_20240101.zip",
                                    L"Kavrin_1.2.3.5.zip",
                                    L"Kavrin_1.2.3.5.zip.sig",
                                    L"Kavrin_de_1.2.3.5.zip"};
  for (const wchar_t* pszName : planted)
    ASSERT_TRUE(WriteFileBytes(DataFile(pszName), "the user's own " + CString(pszName).ToAnsi()));
  const auto before = FolderContents(m_folders.m_data.Path());
  const auto plantedAsBefore = [&](const std::wstring& why) {
    for (const wchar_t* pszName : planted)
      EXPECT_EQ(ReadFileBytes(DataFile(pszName)), before.at(pszName)) << pszName << " after " << why;
  };

  m_folders.FillJob(m_job, 1, L"kVers.txt");
  m_job.m_strBaseUrl = L"http://127.0.0.1:1/ok/orvian/";  // nothing listens there
  EXPECT_LT(m_engine.CheckForUpdate(&m_job, GetParam()), 0);
  EXPECT_EQ(FolderContents(m_folders.m_data.Path()), before) << "no server";
  for (const wchar_t* pszManifest : {L"kVers_unsigned.txt", L"kVers_damaged.txt", L"kVers_langunsigned.txt"}) {
    EXPECT_LT(Run(1, pszManifest), 0) << pszManifest;
    EXPECT_EQ(FolderContents(m_folders.m_data.Path()), before) << pszManifest;
  }
  for (const wchar_t* pszManifest :
       {L"kVers.txt", L"kVers_as_Kavrin.dbg.txt", L"kVers_as_Kavrin.cfg.txt", L"kVers_as_FWMICDVR_20240101.zip.txt"}) {
    RestoreProgramFolder();
    ASSERT_EQ(Run(1, pszManifest), 1) << pszManifest;
    plantedAsBefore(pszManifest);
    EXPECT_EQ(m_engine.InstallUpdates(m_job.m_strListFile, m_folders.Program().c_str()),
              pszManifest == std::wstring(L"kVers.txt") ? 3 : 1);
    EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.ProgramFile().c_str()), L"1.2.3.5") << pszManifest;
    EXPECT_EQ(FolderContents(m_folders.m_data.Path()), before) << "install of " << pszManifest;
  }
}

// Where the program folder is the data folder, a program package named like a language
// library is downloaded and installed beside it, and the library stays as it was.
TEST_P(UpdateRun, APackageNamedLikeALanguageLibraryLeavesTheLibraryAlone) {
  m_folders.FillJob(m_job, 1, L"kVers_as_Kavrin_fr.dll.txt");
  m_job.m_strLocalFolder = m_folders.Program().c_str();
  ASSERT_EQ(m_engine.CheckForUpdate(&m_job, GetParam()), 1);
  EXPECT_EQ(ReadFileBytes(m_folders.m_program.File(L"Kavrin_fr.dll")), m_programBefore.at(L"Kavrin_fr.dll"));
  EXPECT_EQ(m_engine.InstallUpdates(m_job.m_strListFile, m_folders.Program().c_str()), 1);
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.ProgramFile().c_str()), L"1.2.3.5");
  EXPECT_EQ(ReadFileBytes(m_folders.m_program.File(L"Kavrin_fr.dll")), m_programBefore.at(L"Kavrin_fr.dll"));
}

// The engine's own transport, except that someone else creates a file at the package's
// local name just before the download, whose request may also go where nothing listens.
class TakenNameTransport : public IProgTransport {
 public:
  TakenNameTransport(std::unique_ptr<IProgTransport> real, bool bRefused)
      : m_real(std::move(real)), m_bRefused(bRefused) {}
  int Begin() override { return m_real->Begin(); }
  void End() override { m_real->End(); }
  int ReadManifest(const CString& strUrl, std::string& bytes) override { return m_real->ReadManifest(strUrl, bytes); }
  bool QuerySize(const CString& strUrl, bool bProgram, ULONGLONG& nSize) override {
    return m_real->QuerySize(strUrl, bProgram, nSize);
  }
  int Download(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText, ULONGLONG nTotal,
               ULONGLONG& nDone) override {
    m_taken = strPath.str();
    WriteFileBytes(m_taken, "someone else's file");
    const CString strRefused = L"http://127.0.0.1:1/ok/orvian/Kavrin_1.2.3.5.zip";
    m_nAnswer = m_real->Download(m_bRefused ? strRefused : strUrl, strPath, pBar, pText, nTotal, nDone);
    return m_nAnswer;
  }
  int ProgramRequestFailed() const override { return m_real->ProgramRequestFailed(); }
  int ReadBeside(const CString& strUrl, std::string& bytes) override { return m_real->ReadBeside(strUrl, bytes); }

  std::wstring m_taken;
  int m_nAnswer = 1;

 private:
  std::unique_ptr<IProgTransport> m_real;
  bool m_bRefused;
};

// A download that created no file (its request failed, or its name was taken meanwhile)
// says so, and the run leaves the file at that name alone.
TEST_P(UpdateRun, AFileTakingThePackagesNameMeanwhileStays) {
  const bool bWinInet = GetParam() == 1;
  struct Case {
    bool bRefused;
    int nAnswer;
    int nWinInet, nWinHttp;
  };
  const Case cases[] = {
      {true, IProgTransport::kRequestFailed, -7, -8},
      {false, 0, -8, -8},
  };
  for (const Case& c : cases) {
    updatestest::ClearFolder(m_folders.m_data.Path());
    TakenNameTransport transport(bWinInet ? NewWinInetTransport(m_engine) : NewWinHttpTransport(m_engine), c.bRefused);
    m_folders.FillJob(m_job, 1, L"kVers_prog.txt");
    EXPECT_EQ(RunUpdateCheck(m_engine, m_job, transport), bWinInet ? c.nWinInet : c.nWinHttp) << c.bRefused;
    EXPECT_EQ(transport.m_nAnswer, c.nAnswer) << c.bRefused;
    EXPECT_EQ(m_job.m_nResult, -1);
    ASSERT_FALSE(transport.m_taken.empty());
    EXPECT_EQ(FolderContents(m_folders.m_data.Path()),
              (std::map<std::wstring, std::string>{
                  {transport.m_taken.substr(m_folders.Data().size()), "someone else's file"}}))
        << c.bRefused;
  }
}

TEST_P(UpdateRun, ProgramWithoutVersionFails) {
  ASSERT_TRUE(WriteFileBytes(m_folders.ProgramFile(), "MZ no version"));
  EXPECT_EQ(Run(0, L"kVers.txt"), -4);
}

INSTANTIATE_TEST_SUITE_P(Transports, UpdateRun, testing::Values(1, 0),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "WinInet" : "WinHttp"; });

// A package transfer that stops short of its announced length does not count.
TEST(UpdateDownload, CutTransferFailsOverBothTransports) {
  updatestest::UpdateFolders folders;
  CMyProgUpdate engine;
  const CString strTarget = (folders.Data() + L"p.zip").c_str();
  ULONGLONG nDone = 0;
  EXPECT_EQ(engine.DownloadFileWinHTTP((updatestest::UpdateFolderAddress(L"cut") + L"Kavrin_1.2.3.5.zip").c_str(),
                                       strTarget, nullptr, nullptr, 0, nDone),
            -2);
  EXPECT_EQ(engine.DownloadFileWinHTTP((updatestest::UpdateFolderAddress(L"status404") + L"Kavrin_1.2.3.5.zip").c_str(),
                                       strTarget, nullptr, nullptr, 0, nDone),
            -1);
  engine.m_hInternet = ::InternetOpenW(L"AutoUpdateAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  ASSERT_NE(engine.m_hInternet, nullptr);
  CString strUrl = (updatestest::UpdateFolderAddress(L"cut") + L"Kavrin_1.2.3.5.zip").c_str();
  HINTERNET hRequest = engine.OpenUrl(strUrl);
  ASSERT_NE(hRequest, nullptr);
  DWORD nDone32 = 0;
  // A download only ever creates its file new: a taken name fails it and stays as it was.
  const std::string taken = ReadFileBytes(strTarget.GetString());
  EXPECT_EQ(engine.DownloadFile(hRequest, strTarget, nullptr, nullptr, 0, nDone32), 0);
  EXPECT_EQ(ReadFileBytes(strTarget.GetString()), taken);
  ::InternetCloseHandle(hRequest);
  hRequest = engine.OpenUrl(strUrl);
  ASSERT_NE(hRequest, nullptr);
  ::DeleteFileW(strTarget);
  EXPECT_EQ(engine.DownloadFile(hRequest, strTarget, nullptr, nullptr, 0, nDone32), -2);
  ::InternetCloseHandle(hRequest);
  strUrl = (updatestest::UpdateFolderAddress(L"status404") + L"Kavrin_1.2.3.5.zip").c_str();
  EXPECT_EQ(engine.OpenUrl(strUrl), nullptr);
  ::InternetCloseHandle(engine.m_hInternet);
  engine.m_hInternet = nullptr;
}

}  // namespace
