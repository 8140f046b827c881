// Installation of downloaded packages over a program folder of 1.2.3.4 stand-ins: each
// package goes in whole, with ".bak" copies, or not at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/TestUpdateKeys.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "updates/CMyProgUpdate.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdatesTestSupport.h"

namespace {

using updatestest::FolderContents;

std::string NewProgram() { return ReadFileBytes(updatestest::FixturePath(L"../standin/new/Kavrin.exe")); }

class Installation : public testing::Test {
 protected:
  // The program that runs is the folder's Kavrin.exe.
  void SetUp() override {
    m_engine.m_strProgramFile = m_folders.ProgramFile().c_str();
    m_before = FolderContents(m_folders.m_program.Path());
  }

  // Copies packages of the update folder, with their signatures, into the data folder and
  // lists them.
  CString List(const std::vector<std::wstring>& packages, const std::string& separator = "\r\n") {
    std::string text;
    for (const std::wstring& name : packages) {
      ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name).c_str(), Data(name).c_str(), FALSE);
      ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name + L".sig").c_str(), Data(name + L".sig").c_str(),
                  FALSE);
      text += (text.empty() ? "" : separator) + CString(Data(name).c_str()).ToAnsi();
    }
    EXPECT_TRUE(WriteFileBytes(Data(kUpdateListName), text));
    return Data(kUpdateListName).c_str();
  }
  std::wstring Data(const std::wstring& name) const { return m_folders.Data() + name; }
  CString Program() const { return m_folders.Program().c_str(); }
  std::map<std::wstring, std::string> ProgramFiles() const { return FolderContents(m_folders.m_program.Path()); }
  // No work folder of an installation ("kUpd" and random digits) is left.
  bool NoWorkFolders() const {
    WIN32_FIND_DATAW fd = {};
    HANDLE hFind = ::FindFirstFileW((m_folders.Program() + L"kUpd????????????????").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) return true;
    ::FindClose(hFind);
    return false;
  }

  updatestest::UpdateFolders m_folders;
  CMyProgUpdate m_engine;
  std::map<std::wstring, std::string> m_before;
};

TEST_F(Installation, TwoPackagesGoInWithTheirBakCopies) {
  for (const std::string separator : {"\r\n", "\r\r\n\n"}) {
    updatestest::ClearFolder(m_folders.m_program.Path());
    for (const auto& file : m_before) WriteFileBytes(m_folders.m_program.File(file.first), file.second);
    // An older copy is replaced by the version the package replaces.
    WriteFileBytes(m_folders.m_program.File(L"Kavrin.exe.bak"), "older");
    const CString strList = List({L"Kavrin_1.2.3.5.zip", L"Kavrin_de_1.2.3.5.zip"}, separator);
    EXPECT_EQ(m_engine.InstallUpdates(strList, Program()), 2);
    auto files = ProgramFiles();
    EXPECT_EQ(files[L"Kavrin.exe"], NewProgram());
    EXPECT_EQ(files[L"Kavrin.exe.bak"], m_before[L"Kavrin.exe"]);
    EXPECT_EQ(files[L"Kavrin_de.dll.bak"], m_before[L"Kavrin_de.dll"]);
    EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
    EXPECT_EQ(files[L"Kavrin_fr.dll"], m_before[L"Kavrin_fr.dll"]);
    EXPECT_EQ(files[L"readme.txt"].substr(0, 14), "Kavrin 1.2.3.5")
        << "an item in a folder lands in the program folder";
    EXPECT_EQ(files.size(), 6u);
    EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty()) << "list and packages are removed";
    EXPECT_TRUE(NoWorkFolders());
  }
}

TEST_F(Installation, ListsWithoutPackages) {
  EXPECT_EQ(m_engine.InstallUpdates(Data(kUpdateListName).c_str(), Program()), 0) << "no list";
  WriteFileBytes(Data(kUpdateListName), "");
  EXPECT_EQ(m_engine.InstallUpdates(Data(kUpdateListName).c_str(), Program()), 0);
  EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty()) << "an empty list is removed";
  EXPECT_EQ(ProgramFiles(), m_before);
}

// A package that fails leaves the program's files as they were, byte for byte. One that
// matched its signature goes; any other file stays where it is.
TEST_F(Installation, FailedPackagesChangeNothing) {
  struct Case {
    std::vector<std::wstring> packages;
    std::vector<std::wstring> left;
    const char* pszWhy;
  };
  const Case cases[] = {
      {{L"Kavrin_damaged.zip"}, {}, "the second item fails its CRC-32"},
      {{L"Kavrin_1.2.3.9.zip"}, {}, "the package is missing"},
      {{L"kVers.txt"}, {L"kVers.txt"}, "the file is no signed package"},
      {{L"Kavrin_unsigned_1.2.3.5.zip"}, {L"Kavrin_unsigned_1.2.3.5.zip"}, "the package has no signature"},
      {{L"Kavrin_otherkey_1.2.3.5.zip"},
       {L"Kavrin_otherkey_1.2.3.5.zip", L"Kavrin_otherkey_1.2.3.5.zip.sig"},
       "the package is signed by another key"},
      {{L"Kavrin_badsig_1.2.3.5.zip"},
       {L"Kavrin_badsig_1.2.3.5.zip", L"Kavrin_badsig_1.2.3.5.zip.sig"},
       "the signature has a bit flipped"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_engine.InstallUpdates(List(c.packages), Program()), INSTALL_PACKAGE_FAILED) << c.pszWhy;
    EXPECT_EQ(ProgramFiles(), m_before) << c.pszWhy;
    std::vector<std::wstring> left;
    for (const auto& file : FolderContents(m_folders.m_data.Path())) left.push_back(file.first);
    EXPECT_EQ(left, c.left) << c.pszWhy;
    EXPECT_TRUE(NoWorkFolders());
    updatestest::ClearFolder(m_folders.m_data.Path());
  }
}

// The program runs under another name: the language package made for its version goes in,
// whether no Kavrin.exe is left or one of another version stands beside it.
TEST_F(Installation, ALanguagePackageGoesInWithTheProgramRenamed) {
  const std::wstring renamed = m_folders.m_program.File(L"Camera Setup.exe");
  ASSERT_TRUE(::MoveFileW(m_folders.ProgramFile().c_str(), renamed.c_str()));
  m_engine.m_strProgramFile = renamed.c_str();
  for (const bool bOtherKavrin : {false, true}) {
    SCOPED_TRACE(bOtherKavrin ? "a Kavrin.exe of 1.1.0.0 beside it" : "no Kavrin.exe");
    for (const wchar_t* pszName : {L"Kavrin_de.dll", L"Kavrin_de.dll.bak", L"Kavrin.exe"})
      ::DeleteFileW(m_folders.m_program.File(pszName).c_str());
    ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(L"installed/Kavrin_de.dll").c_str(),
                            m_folders.m_program.File(L"Kavrin_de.dll").c_str(), FALSE));
    if (bOtherKavrin) {
      ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(L"libraries/Kavrin_it.dll").c_str(),
                              m_folders.ProgramFile().c_str(), FALSE));
    }

    EXPECT_EQ(m_engine.InstallUpdates(List({L"Kavrin_de_1.2.3.5.zip"}), Program()), 1);
    EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
    EXPECT_EQ(ReadFileBytes(renamed), m_before[L"Kavrin.exe"]);
    EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty());
  }
}

// A package signed for an earlier update that is handed in again (the same version as
// the one installed) is refused, program or language library, and changes nothing.
TEST_F(Installation, APackageNoNewerThanWhatIsInstalledIsRefused) {
  for (const wchar_t* pszPackage : {L"Kavrin_1.2.3.5.zip", L"Kavrin_de_1.2.3.5.zip"}) {
    ASSERT_EQ(m_engine.InstallUpdates(List({pszPackage}), Program()), 1) << pszPackage;
    const auto installed = ProgramFiles();
    EXPECT_EQ(m_engine.InstallUpdates(List({pszPackage}), Program()), INSTALL_PACKAGE_FAILED) << pszPackage;
    EXPECT_EQ(ProgramFiles(), installed) << pszPackage;
    List({pszPackage});
    EXPECT_EQ(m_engine.UnzipPackage(Data(pszPackage).c_str(), Program()), UNZIP_NOT_NEWER) << pszPackage;
    EXPECT_EQ(ProgramFiles(), installed) << pszPackage;
    EXPECT_TRUE(NoWorkFolders());
    updatestest::ClearFolder(m_folders.m_data.Path());
  }
}

// A file another process holds open for writing is refused: the list (-1, it stays) or a
// listed package (-99, the program folder unchanged). A list under another name than the
// program's is no list.
TEST_F(Installation, FilesOthersCanWriteOrAListOfAnotherNameAreRefused) {
  const auto holdForWriting = [](const std::wstring& path) {
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const CString strList = List({L"Kavrin_de_1.2.3.5.zip"});
  for (const std::wstring& held : {Data(kUpdateListName), Data(L"Kavrin_de_1.2.3.5.zip")}) {
    HANDLE hHeld = holdForWriting(held);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    const bool bList = held == Data(kUpdateListName);
    EXPECT_EQ(m_engine.InstallUpdates(strList, Program()), bList ? INSTALL_NO_OPEN : INSTALL_PACKAGE_FAILED);
    ::CloseHandle(hHeld);
    EXPECT_EQ(ProgramFiles(), m_before);
    EXPECT_NE(::GetFileAttributesW(held.c_str()), INVALID_FILE_ATTRIBUTES) << "it stays";
  }
  const std::wstring other = Data(L"kUpdates.txt");
  ASSERT_TRUE(::CopyFileW(List({L"Kavrin_de_1.2.3.5.zip"}), other.c_str(), FALSE));
  EXPECT_EQ(m_engine.InstallUpdates(other.c_str(), Program()), INSTALL_NO_OPEN);
  EXPECT_EQ(ProgramFiles(), m_before);
  EXPECT_NE(::GetFileAttributesW(other.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Folders of the program folder named like the work folders of earlier versions are the
// user's: an installation makes new ones of its own and leaves these as they were.
TEST_F(Installation, FoldersOfWorkFolderNamesStayAsTheyWere) {
  for (const wchar_t* pszFolder : {L"kUpdates.stage", L"kUpdates.old"}) {
    const std::wstring folder = m_folders.Program() + pszFolder;
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(folder + L"\\mine.txt", "the user's own file"));
  }
  EXPECT_EQ(m_engine.InstallUpdates(List({L"Kavrin_de_1.2.3.5.zip"}), Program()), 1);
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
  for (const wchar_t* pszFolder : {L"kUpdates.stage", L"kUpdates.old"})
    EXPECT_EQ(ReadFileBytes(m_folders.Program() + pszFolder + L"\\mine.txt"), "the user's own file") << pszFolder;
  EXPECT_TRUE(NoWorkFolders());
}

// A program built with another key (here the development key) takes none of the packages
// signed for the tests; nor does a key that is no point of the curve.
TEST_F(Installation, OnlyTheTrustedKeyCounts) {
  const UpdateKey development = {
      0x70, 0x6c, 0x5c, 0xfe, 0x8e, 0xd9, 0x63, 0x61, 0x71, 0x4d, 0xf0, 0xb5, 0x28, 0xf4, 0x48, 0xd0,
      0x13, 0x04, 0xc2, 0x32, 0xa5, 0x9d, 0x31, 0xf1, 0xeb, 0xc0, 0x64, 0x26, 0x74, 0xfc, 0x8a, 0x83,
      0xc3, 0xa9, 0x35, 0x3a, 0xf8, 0x08, 0x10, 0x29, 0xbd, 0xfc, 0xc3, 0xa9, 0x34, 0xc3, 0x3f, 0x3f,
      0x27, 0x95, 0x50, 0x98, 0xe6, 0xbc, 0x17, 0x8e, 0x03, 0x8c, 0xdb, 0xdb, 0xca, 0x66, 0x2b, 0xac,
  };
  UpdateKey offCurve = testsupport::kTestUpdateKey;
  offCurve[kUpdateKeyBytes - 1] ^= 1;
  for (const UpdateKey& key : {development, offCurve}) {
    testsupport::ScopedUpdateKeys keys({key});
    EXPECT_EQ(m_engine.InstallUpdates(List({L"Kavrin_de_1.2.3.5.zip"}), Program()), INSTALL_PACKAGE_FAILED);
    EXPECT_EQ(ProgramFiles(), m_before);
    updatestest::ClearFolder(m_folders.m_data.Path());
  }
}

// The elevated step's list (with hashes) names, besides a sound package, a read-only file
// of another folder that no hash names: nothing is installed, and no file is touched.
TEST_F(Installation, WithHashesAnUnverifiedEntryTouchesNothing) {
  testsupport::TempFolder elsewhere;
  const std::wstring outside = elsewhere.File(L"notes.txt");
  ASSERT_TRUE(WriteFileBytes(outside, "mine"));
  ASSERT_TRUE(::SetFileAttributesW(outside.c_str(), FILE_ATTRIBUTE_READONLY));
  const CString strList = List({L"Kavrin_de_1.2.3.5.zip"});
  const std::string listText = ReadFileBytes(strList.GetString()) + "\r\n" + CString(outside.c_str()).ToAnsi();
  ASSERT_TRUE(WriteFileBytes(strList.GetString(), listText));
  const auto dataBefore = FolderContents(m_folders.m_data.Path());
  const std::vector<CString> hashes = {FileSha256(Data(L"Kavrin_de_1.2.3.5.zip").c_str())};

  EXPECT_EQ(m_engine.InstallUpdates(strList, Program(), &hashes), INSTALL_PACKAGE_FAILED);
  EXPECT_EQ(ReadFileBytes(outside), "mine");
  EXPECT_NE(::GetFileAttributesW(outside.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << "its read-only mark stays";
  EXPECT_EQ(ProgramFiles(), m_before);
  EXPECT_EQ(FolderContents(m_folders.m_data.Path()), dataBefore) << "the list and the package stay";
  ::SetFileAttributesW(outside.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A package that matched but lies outside the list's folder is installed and left in place.
TEST_F(Installation, OnlyPackagesOfTheDataFolderAreRemoved) {
  testsupport::TempFolder elsewhere;
  const std::wstring name = L"Kavrin_de_1.2.3.5.zip";
  for (const std::wstring& file : {name, name + L".sig"})
    ASSERT_TRUE(
        ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + file).c_str(), elsewhere.File(file).c_str(), FALSE));
  const CString strList = List({L"Kavrin_1.2.3.5.zip"});
  ASSERT_TRUE(WriteFileBytes(strList.GetString(), ReadFileBytes(strList.GetString()) + "\r\n" +
                                                      CString(elsewhere.File(name).c_str()).ToAnsi()));
  EXPECT_EQ(m_engine.InstallUpdates(strList, Program()), 2);
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
  EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty());
  EXPECT_EQ(FolderContents(elsewhere.Path()).size(), 2u);
}

// The signature that goes after the installation is the one that was checked, held open
// from its check: here, in a program folder that is also the data folder, the package
// brings a file named like its own signature, which is no file the check read.
TEST_F(Installation, OnlyTheCheckedSignatureGoes) {
  const std::wstring package = L"Kavrin_sigitem_1.2.3.5.zip";
  for (const std::wstring& name : {package, package + L".sig"})
    ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name).c_str(),
                            m_folders.m_program.File(name).c_str(), FALSE));
  const std::wstring list = m_folders.m_program.File(kUpdateListName);
  ASSERT_TRUE(WriteFileBytes(list, CString(m_folders.m_program.File(package).c_str()).ToAnsi()));
  // The signature cannot be moved aside while it is held, so the package does not go in.
  EXPECT_EQ(m_engine.InstallUpdates(list.c_str(), Program()), INSTALL_PACKAGE_FAILED);
  EXPECT_TRUE(ProgramFiles() == m_before) << "the package and its checked signature went, nothing else changed";
  EXPECT_TRUE(NoWorkFolders());
}

TEST_F(Installation, AFailedPackageDoesNotStopTheNextOne) {
  EXPECT_EQ(m_engine.InstallUpdates(List({L"kVers.txt", L"Kavrin_de_1.2.3.5.zip"}), Program()), INSTALL_PACKAGE_FAILED);
  EXPECT_EQ(CMyProgUpdate::GetFileVersion(m_folders.m_program.File(L"Kavrin_de.dll").c_str()), L"1.2.3.5");
}

TEST_F(Installation, ATargetThatCannotMoveUndoesThePackage) {
  // readme.txt goes in first, then Kavrin.exe cannot be moved to its copy.
  HANDLE hHeld = ::CreateFileW(m_folders.ProgramFile().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
  EXPECT_EQ(m_engine.InstallUpdates(List({L"Kavrin_1.2.3.5.zip"}), Program()), INSTALL_PACKAGE_FAILED);
  ::CloseHandle(hHeld);
  EXPECT_EQ(ProgramFiles(), m_before);
  EXPECT_TRUE(NoWorkFolders());
}

TEST_F(Installation, OnlyPackagesWithAGivenHashGoIn) {
  const std::vector<CString> hashes = {
      FileSha256(updatestest::FixturePath(L"www/orvian/Kavrin_de_1.2.3.5.zip").c_str())};
  List({L"Kavrin_1.2.3.5.zip", L"Kavrin_de_1.2.3.5.zip"});
  EXPECT_EQ(m_engine.UnzipPackage(Data(L"Kavrin_1.2.3.5.zip").c_str(), Program(), &hashes), UNZIP_HASH_MISMATCH);
  EXPECT_EQ(m_engine.UnzipPackage(Data(L"Kavrin_de_1.2.3.5.zip").c_str(), Program(), &hashes), 0);
  auto files = ProgramFiles();
  EXPECT_EQ(files[L"Kavrin.exe"], m_before[L"Kavrin.exe"]);
  EXPECT_EQ(files.count(L"Kavrin.exe.bak"), 0u);
  EXPECT_EQ(files[L"Kavrin_de.dll.bak"], m_before[L"Kavrin_de.dll"]);
}

}  // namespace
