// The manifest's values, the version rules and the update list's lines, on texts alone.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "updates/CMyProgUpdate.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateManifest.h"
#include "updates/ProgUpdateTestSupport.h"
#include "updates/UpdatesTestSupport.h"

namespace {

// A literal's bytes, zero bytes included.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  // N - 1 drops the literal's terminating zero, and the pointer-plus-length constructor keeps
  // inner zero bytes that a pointer-only constructor would stop at. For example, Bytes("a\0b") has
  // N = 4 and gives 3 bytes.
  return std::string(text, N - 1);
}

TEST(ManifestRules, CompareVersions) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int nGroups;
    int nExpected;
  };
  const Case cases[] = {
      {L"1.2.3.5", L"1.2.3.4", 4, 1},   {L"1.2.3.4", L"1.2.3.5", 4, -1},  {L"1.2.3.5", L"1.2.3.4", 3, 0},
      {L"1.2.4.0", L"1.2.3.9", 3, 1},   {L"1.2.3.4.5", L"1.2.3.4", 4, 0}, {L"1..2", L"1.0.2.0", 4, 0},
      {L"2", L"2.0.0.0", 4, 0},         {L"0.0.0.0", L"9.9.9.9", 4, 0},   {L"9.9.9.9", L"0.0.0.0", 4, 0},
      {L"", L"0.0.0.1", 4, -1},         {L"1.10.0.0", L"1.9.0.0", 4, 1},  {L"v1.2", L"0.1.2.0", 4, 0},
      {L"0.0.0.0.1", L"0.0.0.0", 4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMyProgUpdate::CompareVersions(c.a, c.b, c.nGroups), c.nExpected) << c.a << " vs " << c.b;
}

TEST(ManifestRules, ManifestValues) {
  struct Case {
    std::string manifest;
    const wchar_t* pszVersion;
    const wchar_t* pszPackage;
    const wchar_t* pszDescription;
  };
  // Tag names match in any case, and "=" and blanks before a value are skipped. A comma in the
  // version reads as a point. A version or file name ends at a blank or line break, but the
  // description runs on over line breaks with the final CR LF trimmed.
  const Case cases[] = {
      {"<version>1,2,3,4\r\n<filename>Kavrin_1234.zip\r\n<description>New\r\nlines\r\n", L"1.2.3.4", L"Kavrin_1234.zip",
       L"New\r\nlines"},
      {"<VERSION> = 2.0.0.1 <FileName>= P.zip", L"2.0.0.1", L"P.zip", L""},
      {"<filename>P.zip", L"", L"P.zip", L""},
      // A language tag after the description belongs to the description.
      {"<version>1.0.0.1<description>Text\n<kavrin_de.dll>de.zip\n", L"1.0.0.1", L"", L"Text\n<kavrin_de.dll>de.zip"},
      // The first zero byte ends the text.
      {Bytes("<version>3.0.0.0\0<filename>hidden.zip"), L"3.0.0.0", L"", L""},
      {"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    // The size is passed explicitly so the bytes after an inner zero byte still reach the parser,
    // which must stop there itself.
    ProgManifest m = ParseManifestBuffer(c.manifest.data(), c.manifest.size());
    EXPECT_STREQ(m.strVersion, c.pszVersion) << c.manifest;
    EXPECT_STREQ(m.strPackageName, c.pszPackage) << c.manifest;
    EXPECT_STREQ(m.strDescription, c.pszDescription) << c.manifest;
  }
}

TEST(ManifestRules, LanguageTagsGiveAWordOnTheSameLine) {
  struct Case {
    const char* pszManifest;
    const wchar_t* pszPackage;
    const wchar_t* pszVersion;
  };
  const Case cases[] = {
      {"<KAVRIN_DE.DLL>Kavrin_de_1.2.3.5.zip\r\n", L"Kavrin_de_1.2.3.5.zip", L"1.2.3.5"},
      {"<kavrin_de.dll> == de-1.2.3.5a.zip more", L"de-1.2.3.5a.zip", L"1.2.3.5"},
      {"<kavrin_de.dll>\r\nKavrin_de_1.2.3.5.zip", L"", L""},
      {"<kavrin_de.dll>x", L"", L""},
      {"<kavrin_fr.dll>fr.zip", L"", L""},
      {"<kavrin_de.dll>de.zip", L"de.zip", L"d"},
  };
  for (const Case& c : cases) {
    // One entry per listed library name is expected, whether or not the manifest tags it, so index
    // 0 always exists once the size check passes.
    ProgManifest m = ParseManifestBuffer(c.pszManifest, strlen(c.pszManifest), {L"Kavrin_de.dll"});
    ASSERT_EQ(m.arrLangPackages.size(), 1u);
    EXPECT_STREQ(m.arrLangPackages[0], c.pszPackage) << c.pszManifest;
    EXPECT_STREQ(m.arrLangVersions[0], c.pszVersion) << c.pszManifest;
  }
}

TEST(ManifestRules, ManifestTagAfterTheFirst4096BytesIsFound) {
  // 5000 blanks push the tag past the first 4096 bytes, so a parser reading only one such block
  // would miss it.
  std::string text(5000, ' ');
  text += "<version>4.0.0.0";
  EXPECT_STREQ(ParseManifestBuffer(text.data(), text.size()).strVersion, L"4.0.0.0");
}

// The test program's own file version is 1.0.0.0 (the program's version resource).
TEST(ManifestRules, LanguagePackagesOffered) {
  struct Case {
    const wchar_t* pszInstalled;
    const char* pszPackage;
    int bUpdate;
  };
  const Case cases[] = {
      {L"1.0.0.4", "Kavrin_de_1.0.0.5.zip", 1},
      {L"1.0.0.4", "Kavrin_de_1.0.1.0.zip", 0},
      {L"1.0.0.4", "Kavrin_de_1.0.0.4.zip", 0},
      {L"1.0.0.4", "Kavrin_de_1.0.0.3.zip", 0},
      {L"0.0.0.0", "Kavrin_de_1.0.0.9.zip", 1},
      {L"0.0.0.0", "Kavrin_de_1.1.0.0.zip", 0},
      {L"0.0.0.0", "", 0},
      {L"0.0.0.0", "Kavrin_de.zip", 0},
  };
  CMyProgUpdate engine;
  // Every row of the table depends on this version, so a different resource would make the cases
  // meaningless.
  ASSERT_STREQ(CMyProgUpdate::GetFileVersion(engine.m_strProgramFile), L"1.0.0.0");
  for (const Case& c : cases) {
    // ClearItems empties m_arrLangDlls, so the single entry pushed next is always index 0.
    engine.ClearItems();
    auto pInfo = std::make_unique<LanguageDllInfo>();
    pInfo->strFileName = L"Kavrin_de.dll";
    pInfo->strVersion = c.pszInstalled;
    engine.m_arrLangDlls.push_back(std::move(pInfo));
    engine.ReadDllVersions(CString("<Kavrin_de.dll> ") + CString(c.pszPackage));
    EXPECT_EQ(engine.m_arrLangDlls[0]->bUpdate, c.bUpdate) << c.pszInstalled << " " << c.pszPackage;
  }
}

// The libraries of a program folder, read as resource images: one of another program
// version, and a file that is no library.
TEST(ManifestRules, LanguageLibrariesOfTheProgramFolder) {
  updatestest::UpdateFolders folders;
  for (const wchar_t* pszName : {L"Kavrin_it.dll", L"Kavrin_xx.dll"})
    ASSERT_TRUE(::CopyFileW(updatestest::FixturePath(std::wstring(L"libraries/") + pszName).c_str(),
                            folders.m_program.File(pszName).c_str(), FALSE));
  CMyProgUpdate engine;
  engine.m_strProgramFile = folders.ProgramFile().c_str();
  engine.FindLanguageDlls();
  std::map<std::wstring, std::wstring> versions;
  for (const auto& p : engine.m_arrLangDlls) versions[p->strFileName.GetString()] = p->strVersion.GetString();
  // Kavrin_xx.dll is missing from the expected map, so that file yields no entry. Kavrin_it.dll,
  // being of another version, reads as 0.0.0.0.
  const std::map<std::wstring, std::wstring> expected = {
      {L"Kavrin_de.dll", L"1.2.3.4"}, {L"Kavrin_fr.dll", L"1.2.3.4"}, {L"Kavrin_it.dll", L"0.0.0.0"}};
  EXPECT_EQ(versions, expected);
  // A library of another version takes the package made for the running version.
  struct Case {
    const char* pszManifest;
    int bUpdate;
  };
  const Case cases[] = {{"<kavrin_it.dll>Kavrin_it_1.2.3.7.zip", 1}, {"<kavrin_it.dll>Kavrin_it_1.2.4.0.zip", 0}};
  for (const Case& c : cases) {
    engine.ReadDllVersions(CString(c.pszManifest));
    // Libraries with no tag in this manifest must come out with no update.
    for (const auto& p : engine.m_arrLangDlls)
      EXPECT_EQ(p->bUpdate, p->strFileName == L"Kavrin_it.dll" ? c.bUpdate : 0) << c.pszManifest;
  }
}

TEST(UpdateList, LinesOfTheListFile) {
  struct Case {
    std::string bytes;
    std::vector<std::wstring> lines;
  };
  // Lines split at CR or LF, and empty lines are dropped. Unlike the manifest, zero bytes are
  // skipped rather than ending the text: "C:\a\0.zip\0" reads as "C:\a.zip".
  const Case cases[] = {
      {"C:\\a.zip\r\nC:\\b.zip", {L"C:\\a.zip", L"C:\\b.zip"}},
      {"C:\\a.zip\r\r\n\nC:\\b.zip\r\n", {L"C:\\a.zip", L"C:\\b.zip"}},
      {Bytes("C:\\a\0.zip\0\n"), {L"C:\\a.zip"}},
      {"", {}},
      {"\r\n\n\r", {}},
      {Bytes("\0\0"), {}},
  };
  for (const Case& c : cases) {
    std::vector<std::wstring> got;
    for (const CString& str : ParseUpdateListBuffer(c.bytes.data(), c.bytes.size())) got.push_back(str.GetString());
    EXPECT_EQ(got, c.lines);
  }
}

}  // namespace
