// Installation of downloaded packages over a program folder of 1.2.3.4 stand-ins: each
// package goes in whole, with ".bak" copies, or not at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "support/FileBytes.h"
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
  void SetUp() override { m_before = FolderContents(m_folders.m_program.Path()); }

  // Copies packages of the update folder into the data folder and lists them.
  CString List(const std::vector<std::wstring>& packages, const std::string& separator = "\r\n") {
    std::string text;
    for (const std::wstring& name : packages) {
      ::CopyFileW(updatestest::FixturePath(L"www/orvian/" + name).c_str(), Data(name).c_str(), FALSE);
      text += (text.empty() ? "" : separator) + CString(Data(name).c_str()).ToAnsi();
    }
    EXPECT_TRUE(WriteFileBytes(Data(kUpdateListName), text));
    return Data(kUpdateListName).c_str();
  }
  std::wstring Data(const std::wstring& name) const { return m_folders.Data() + name; }
  CString Program() const { return m_folders.Program().c_str(); }
  std::map<std::wstring, std::string> ProgramFiles() const { return FolderContents(m_folders.m_program.Path()); }
  bool NoWorkFolders() const {
    return ::GetFileAttributesW((m_folders.Program() + L"kUpdates.stage").c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetFileAttributesW((m_folders.Program() + L"kUpdates.old").c_str()) == INVALID_FILE_ATTRIBUTES;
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

// A package that fails leaves the program's files as they were, byte for byte.
TEST_F(Installation, FailedPackagesChangeNothing) {
  struct Case {
    std::vector<std::wstring> packages;
    const char* pszWhy;
  };
  const Case cases[] = {
      {{L"Kavrin_damaged.zip"}, "the second item fails its CRC-32"},
      {{L"Kavrin_1.2.3.9.zip"}, "the package is missing"},
      {{L"kVers.txt"}, "the package is no zip archive"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_engine.InstallUpdates(List(c.packages), Program()), INSTALL_PACKAGE_FAILED) << c.pszWhy;
    EXPECT_EQ(ProgramFiles(), m_before) << c.pszWhy;
    EXPECT_TRUE(FolderContents(m_folders.m_data.Path()).empty()) << c.pszWhy;
    EXPECT_TRUE(NoWorkFolders());
  }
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
