/*
 * Exercises CProgramSettingsFile against a Kavrin.cfg in a temporary data folder, with the fixture
 * supplying the settings, tool-tip flag and profile list the file fills. Whole-file tests go
 * through ReadProgramSettings and WriteProgramSettings. These return 1 when done, 0 when nothing
 * was done (no file or an OEM build) and -1 on a disk failure, which is also reported through
 * m_pfnDiskError. Single-line tests call ParseSettingsLine directly. The file is UTF-16 with a
 * byte-order mark, built and decoded here by Utf16 and FromUtf16, while ANSI files are still
 * accepted on reading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CProgramSettingsFile.h"
#include "camera/CameraInfo.h"
#include "app/SettingsText.h"
#include "sim/SimCardFiles.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

// Example: L"A" becomes FF FE 41 00, the mark followed by the raw two-byte wchar_t units in
// little-endian order.
std::string Utf16(const std::wstring& text) {
  std::string bytes("\xFF\xFE");
  bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return bytes;
}

std::wstring FromUtf16(const std::string& bytes) {
  // Anything without the mark, such as an ANSI file, decodes to an empty string; an odd trailing
  // byte is dropped by the division.
  if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return std::wstring();
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
}

// The settings file of a temporary data folder, with what the main dialog would own.
class SettingsFile : public ::testing::Test {
 protected:
  // The file keeps pointers to the fixture's settings, flag and list, so it writes straight into
  // what the tests check. The data folder ends with a separator. The version carries a leading v
  // that the reader drops, so ProgVers becomes 5.1.0.2.
  SettingsFile() : m_file(&m_settings, &m_bShowToolTips, &m_profiles) {
    m_file.m_strDataFolder = CString(m_folder.Path()) + L"\\";
    m_file.m_strProgVersion = L"v5.1.0.2";
    // Each disk error's OS code and file name are collected, so tests can count failures and see
    // which file each one names.
    m_file.m_pfnDiskError = [this](const CFileException& error) {
      m_errors.push_back(static_cast<DWORD>(error.m_lOsError));
      m_errorFiles.push_back(error.m_strFileName);
    };
  }

  std::wstring CfgPath() const { return m_folder.File(L"Kavrin.cfg"); }
  void Store(const ProfileRecord& p) { m_profiles.StoreReadProfile(&p); }
  int TempFiles() const { return testsupport::UniqueTempFiles(m_folder.Path(), L"Kavrin.cfg."); }
  void WriteCfg(const std::wstring& text) { ASSERT_TRUE(testsupport::WriteFileBytes(CfgPath(), Utf16(text))); }
  std::wstring ReadCfg() const { return FromUtf16(testsupport::ReadFileBytes(CfgPath())); }

  // One line through the parser with a working record of the given header.
  ProfileRecord ParseProfileLines(int nType, std::initializer_list<const wchar_t*> lines) {
    ProfileRecord work;
    work.Name = L"W";
    work.CameraType = nType;
    CString strName;
    int nHolder = 0;
    for (const wchar_t* pszLine : lines) m_file.ParseSettingsLine(pszLine, &work, &strName, &nHolder);
    return work;
  }

  testsupport::TempFolder m_folder;
  ProgramSettings m_settings;
  BOOL m_bShowToolTips = TRUE;
  CProfileList m_profiles;
  CProgramSettingsFile m_file;
  std::vector<DWORD> m_errors;
  std::vector<CString> m_errorFiles;
};

ProfileRecord MakeProfile(CString strName, int nType, long long nFirmware) {
  ProfileRecord p;
  SetProfileDefaults(&p, strName, FALSE, nType, nFirmware);
  return p;
}

}  // namespace

// The fixture must survive a read and a write unchanged byte for byte, given the same selection it
// was read with; the size check only makes sure the fixture was found.
TEST_F(SettingsFile, CanonicalFileReadsAndWritesBackByteForByte) {
  const std::string golden = testsupport::ReadFileBytes(testsupport::SourcePath(L"tests/fixtures/app/canonical.cfg"));
  ASSERT_GT(golden.size(), 1000u);
  ASSERT_TRUE(testsupport::WriteFileBytes(CfgPath(), golden));

  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  EXPECT_TRUE(m_errors.empty());
  EXPECT_EQ(m_settings.Timeout, 45);
  EXPECT_EQ(m_bShowToolTips, 0);
  EXPECT_EQ(m_settings.EnableFWCheckPirl2, 0);
  EXPECT_EQ(m_settings.UsePatchDestDir, 1);
  EXPECT_EQ(m_settings.PatchDestDir, CString(L"D:\\Slow motion"));
  EXPECT_EQ(m_settings.ProfileSelected, CString(L"P05 Velk Stra\u00DFe [Modified]"));
  ASSERT_EQ(m_profiles.GetSize(), 14);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(m_profiles.GetAt(i)->CameraType, i + 1);
  EXPECT_EQ(m_profiles.GetAt(4)->Name, CString(L"P05 Velk Stra\u00DFe"));
  // 3000000001 does not fit in 32 bits, so the revision is kept as a 64-bit value.
  EXPECT_EQ(m_profiles.GetAt(13)->FirmwareRevision, 3000000001LL);
  EXPECT_EQ(m_profiles.GetAt(11)->Video1_AE_Metering, 3);
  EXPECT_EQ(m_profiles.GetAt(2)->FirmwareRevision, 0);

  ASSERT_EQ(m_file.WriteProgramSettings(L"P05 Velk Stra\u00DFe [Modified]"), 1);
  const std::string written = testsupport::ReadFileBytes(CfgPath());
  EXPECT_EQ(written.size(), golden.size());
  EXPECT_TRUE(written == golden);
  if (written != golden) {
    const std::wstring a = FromUtf16(written), b = FromUtf16(golden);
    // On a mismatch the decoded texts are compared, to report the first differing character rather
    // than a byte offset.
    const size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    ADD_FAILURE() << "first difference at character " << at;
  }
}

// The literal is split after \xE7 because the hex escape would otherwise take the following a as a
// digit. The expected text goes through the same AnsiToWide, so the test holds under any ANSI code
// page.
TEST_F(SettingsFile, AnsiFileIsReadAndRewrittenAsUtf16) {
  const std::string ansi =
      "Language=Fran\xE7"
      "ais\r\nTimeout=20\r\nNewLanguageText=x\r\n\r\nProfile[7]=Caf\xE9\r\nPhotoSize=3\r\n";
  ASSERT_TRUE(testsupport::WriteFileBytes(CfgPath(), ansi));
  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  EXPECT_EQ(m_settings.Language, AnsiToWide("Fran\xE7"
                                            "ais"));
  EXPECT_EQ(m_settings.Timeout, 20);
  const CString strName = AnsiToWide("Caf\xE9");
  ASSERT_NE(m_profiles.FindProfile(strName, 7), nullptr);
  EXPECT_EQ(m_profiles.FindProfile(strName, 7)->PhotoSize, 3);

  // The rewrite is UTF-16 with the mark, and a null selection writes no ProfileSelected line. The
  // file's NewLanguageText value x is replaced by the program's own question, with its line breaks
  // written as form feeds.
  ASSERT_EQ(m_file.WriteProgramSettings(nullptr), 1);
  const std::string written = testsupport::ReadFileBytes(CfgPath());
  ASSERT_EQ(written.compare(0, 2, "\xFF\xFE"), 0);
  const std::wstring text = FromUtf16(written);
  EXPECT_NE(text.find(L"Language=" +
                      AnsiToWide("Fran\xE7"
                                 "ais")
                          .str() +
                      L"\r\n"),
            std::wstring::npos);
  EXPECT_NE(text.find(L"Profile[7]=" + strName.str() + L"\r\n"), std::wstring::npos);
  // Another language than English keeps the language-update question, its line breaks encoded.
  EXPECT_NE(text.find(L"NewLanguageText=A new language file version was found.\x0C"
                      L"Do you want"),
            std::wstring::npos);
  EXPECT_EQ(text.find(L"ProfileSelected="), std::wstring::npos);
}

// Only the first = separates key from value, and spaces around the value and a trailing ; are
// trimmed, so " a=b =c ;" reads as a=b =c. Numbers still stop at an =, so PhotoSize=3=4 reads 3,
// and the custom ID is padded with 0 to A=B0.
TEST_F(SettingsFile, TextValuesKeepEveryEqualsSignAfterTheFirst) {
  WriteCfg(
      L"Language=Deutsch=x\r\nPatchDestDir=D:\\Clips=2024\\slow;\r\nPatchSourceDir= a=b =c ;\r\n"
      L"UsePatchDestDir=TRUE\r\n\r\nProfile[7]=Beach=2024\r\nCustomID=A=B\r\nPhotoSize=3=4\r\n");
  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  EXPECT_EQ(m_settings.Language, CString(L"Deutsch=x"));
  EXPECT_EQ(m_settings.PatchDestDir, CString(L"D:\\Clips=2024\\slow"));
  EXPECT_EQ(m_settings.PatchSourceDir, CString(L"a=b =c"));
  const ProfileRecord* p = m_profiles.FindProfile(L"Beach=2024", 7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::string(p->CustomID, 4), "A=B0");
  EXPECT_EQ(p->PhotoSize, 3);

  // Written as they are and read back the same.
  ASSERT_EQ(m_file.WriteProgramSettings(nullptr), 1);
  const std::wstring text = ReadCfg();
  EXPECT_NE(text.find(L"\r\nPatchDestDir=D:\\Clips=2024\\slow\r\n"), std::wstring::npos);
  // Reset so the second read must take the value from the rewritten file.
  m_settings = ProgramSettings();
  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  EXPECT_EQ(m_settings.PatchDestDir, CString(L"D:\\Clips=2024\\slow"));
  EXPECT_NE(m_profiles.FindProfile(L"Beach=2024", 7), nullptr);
}

TEST_F(SettingsFile, ProgramKeysTakeTheirRangesAndReplacements) {
  struct Case {
    const wchar_t* pszLine;
    int ProgramSettings::*pField;
    int nExpected;
  };
  using S = ProgramSettings;
  // Out-of-range values give way to a replacement: Timeout=4 becomes 30 while 60 is kept, and a
  // value not starting with a digit reads as 0 and is replaced too. Keys match case-insensitively
  // and may carry spaces and semicolons around key and value. UsePatchDestDir accepts the word
  // true, and 1 reads as 0.
  const Case cases[] = {
      {L"Timeout=4", &S::Timeout, 30},
      {L"Timeout=60", &S::Timeout, 60},
      {L"Timeout=12abc", &S::Timeout, 12},
      {L"Timeout=abc", &S::Timeout, 30},
      {L"Velk4KTimeout=0", &S::Velk4KTimeout, 10},
      {L"Velk4KTimeout=1000", &S::Velk4KTimeout, 1000},
      {L"Pirl2Timeout=-1", &S::Pirl2Timeout, 100},
      {L"Ra32STimeout=10001", &S::Ra32STimeout, 100},
      {L"O2Timeout2=-5", &S::O2Timeout2, 2000},
      {L"PirlTimeout=501", &S::PirlTimeout, 10},
      {L"SafelyRemoveDevice=7", &S::SafelyRemoveDevice, 1},
      {L"DialogWidth=1001", &S::DialogWidth, 0},
      {L"DialogHeight=900", &S::DialogHeight, 900},
      {L"StartupCamera=15", &S::StartupCamera, 0},
      {L"StartupCameraMan=14", &S::StartupCameraMan, 14},
      {L"UseWinInet=2", &S::UseWinInet, 0},
      {L"ColorRi16=-5", &S::ColorRi16, -5},
      {L"enablefwcheckorvianpirl2=0", &S::EnableFWCheckPirl2, 0},
      {L"dumphtml=1", &S::DumpHtml, 1},
      {L"UsePatchDestDir=true", &S::UsePatchDestDir, 1},
      {L"UsePatchDestDir=1", &S::UsePatchDestDir, 0},
      {L"UsePatchDestDir=TRUE=x", &S::UsePatchDestDir, 1},  // words and numbers end at an "="
      {L"Timeout=45=3", &S::Timeout, 45},
      {L" ; AUTOFWUPDATE ; = ;0 ; ", &S::AutoFWUpdate, 0},
      {L"WriteDebugParamFile=1", &S::bWriteDebugParamFilePresent, 1},
  };
  for (const Case& c : cases) {
    ProgramSettings fresh;
    m_settings = fresh;
    // Starting UsePatchDestDir at the opposite of the expected value means its cases pass only if
    // the line actually sets it; for UsePatchDestDir=1 it starts at 1 and must end at 0.
    m_settings.UsePatchDestDir = 1 - c.nExpected;
    ProfileRecord work;
    CString strName;
    int nType = 0;
    // Each program key here returns 2, the working record still being unnamed.
    EXPECT_EQ(m_file.ParseSettingsLine(c.pszLine, &work, &strName, &nType), 2) << c.pszLine;
    EXPECT_EQ(m_settings.*c.pField, c.nExpected) << c.pszLine;
  }
  ProfileRecord work;
  CString strName;
  int nType = 0;
  // ShowToolTips goes to the BOOL the file points at, not into ProgramSettings.
  m_file.ParseSettingsLine(L"ShowToolTips=0", &work, &strName, &nType);
  EXPECT_EQ(m_bShowToolTips, 0);
}

TEST_F(SettingsFile, LineKindsAndProfileHeaders) {
  struct Case {
    const wchar_t* pszLine;
    const wchar_t* pszRecordName;  // the working record's name: empty before the first header
    int nResult;
    const wchar_t* pszName;  // name holder afterwards
    int nType;               // type holder afterwards (it starts at 3)
  };
  // A header returns 1 and fills both holders. An empty name becomes Unknown........, and the type
  // comes from the leading digits inside the brackets: 7a gives 7 and x gives 0, while empty or
  // missing brackets leave it at 3. Program keys return -1 once a record is named, and profile
  // keys return -1 while none is. Unknown keys, a line without = and an empty key are all ignored
  // with -1.
  const Case cases[] = {
      {L"Profile[12]=", L"", 1, L"Unknown........", 12},
      {L"Profile[15]=Far", L"", 1, L"Far", 15},
      {L"PROFILE[7a]=x", L"", 1, L"x", 7},
      {L"Profile[]=x", L"", 1, L"x", 3},
      {L"profile=abc", L"", 1, L"abc", 3},
      {L"Profile[x]=y", L"", 1, L"y", 0},
      {L"Timeout=10", L"Beach", -1, L"", 3},
      {L"ProfileSelected=x", L"Beach", -1, L"", 3},
      {L"PhotoSize=2", L"Beach", 0, L"", 3},
      {L"NoSuchKey=2", L"", -1, L"", 3},
      {L"PhotoSize 2", L"", -1, L"", 3},
      {L" =2", L"", -1, L"", 3},
      {L"PhaseNr=3", L"", -1, L"", 3},
  };
  for (const Case& c : cases) {
    ProfileRecord work;
    work.Name = c.pszRecordName;
    CString strName;
    int nType = 3;
    EXPECT_EQ(m_file.ParseSettingsLine(c.pszLine, &work, &strName, &nType), c.nResult) << c.pszLine;
    EXPECT_EQ(strName, CString(c.pszName)) << c.pszLine;
    EXPECT_EQ(nType, c.nType) << c.pszLine;
  }
}

// Checks depend on the model: the Orvian replaces a red gain of 99 with 256, while the Velk keeps
// it. Old key names such as imgwhitebalblue, videotimelapse, timestamp and moviehdr land in the
// numbered fields without the new keys' checks, and moviehdr fills MovieWDR2. FileName is lowered,
// and both text fields are padded with 0 or cut to 4 and 16 characters.
TEST_F(SettingsFile, ProfileKeysWithTheirChecks) {
  ProfileRecord orvian = ParseProfileLines(
      CAMERA_TYPE_ORVIAN,
      {L"ImgWhiteBalRed1=99", L"ImgWhiteBalGreen1=100", L"imgwhitebalblue=50", L"TimeSync=3", L"VideoTimeLapse1=61",
       L"VideoTimeLapse2=60", L"VideoCustomTimeLapse2=-1", L"videotimelapse=99", L"VideoTimeLapse2=7", L"timestamp=2",
       L"TimeStamp2=0", L"Video1_FOV=4", L"Video2_WDRMode=3", L"Video1_AE/AWB_Lock=1", L"moviehdr=5", L"MovieWDR1=6",
       L"FileName=AB", L"CustomID=X1"});
  EXPECT_EQ(orvian.ImgWhiteBalRed1, 256);
  EXPECT_EQ(orvian.ImgWhiteBalGreen1, 100);
  EXPECT_EQ(orvian.ImgWhiteBalBlue1, 50);  // the old key knows no gain rule
  EXPECT_EQ(orvian.TimeSync, 0);
  EXPECT_EQ(orvian.VideoTimeLapse1, 99);  // the old key knows no range either
  EXPECT_EQ(orvian.VideoTimeLapse2, 7);
  EXPECT_EQ(orvian.VideoCustomTimeLapse2, 0);
  EXPECT_EQ(orvian.TimeStamp1, 2);
  EXPECT_EQ(orvian.TimeStamp2, 0);
  EXPECT_EQ(orvian.VideoAOV1, 4);
  EXPECT_EQ(orvian.Video1_AE_AWB_Lock, 1);
  EXPECT_EQ(orvian.MovieWDR1, 6);
  EXPECT_EQ(orvian.MovieWDR2, 5);
  EXPECT_EQ(std::string(orvian.FileName, 4), "ab00");
  EXPECT_EQ(std::string(orvian.CustomID, 16), "X100000000000000");

  ProfileRecord velk = ParseProfileLines(
      CAMERA_TYPE_ORVIANVELK,
      {L"ImgWhiteBalRed1=99", L"FileName=ABCDEFG", L"CustomID=0123456789ABCDEFGH", L"FirmwareRevision=3000000001"});
  EXPECT_EQ(velk.ImgWhiteBalRed1, 99);
  EXPECT_EQ(std::string(velk.FileName, 4), "abcd");
  EXPECT_EQ(std::string(velk.CustomID, 16), "0123456789ABCDEF");
  EXPECT_EQ(velk.FirmwareRevision, 3000000001LL);

  // A value an older version wrote from the low 32 bits still reads as it did.
  ProfileRecord old = ParseProfileLines(CAMERA_TYPE_ORVIANVELK, {L"FirmwareRevision=-1294967295", L"CustomID="});
  // -1294967295 is 3000000001 minus 2^32, the same revision read as a signed 32-bit number; it is
  // kept as it stands. An empty custom ID becomes sixteen 0s.
  EXPECT_EQ(old.FirmwareRevision, -1294967295LL);
  EXPECT_EQ(std::string(old.CustomID, 16), std::string(16, '0'));
}

TEST_F(SettingsFile, BlocksCarryTheLinesOfTheirModel) {
  // Writes a list holding only the given profile and returns the whole file's text.
  auto blockOf = [this](const ProfileRecord& p) {
    m_profiles.RemoveAll();
    m_profiles.StoreReadProfile(&p);
    EXPECT_EQ(m_file.WriteProgramSettings(nullptr), 1);
    return ReadCfg();
  };
  // At firmware 2032 a Velk block has no Video1_ lines; at 2033 it has them, with VideoAOV1
  // written under the key Video1_FOV.
  const std::wstring velk2032 = blockOf(MakeProfile(L"V", CAMERA_TYPE_ORVIANVELK, 2032));
  EXPECT_EQ(velk2032.find(L"Video1_"), std::wstring::npos);
  ProfileRecord velk = MakeProfile(L"V", CAMERA_TYPE_ORVIANVELK, 2033);
  velk.VideoAOV1 = 5;
  const std::wstring velk2033 = blockOf(velk);
  EXPECT_NE(velk2033.find(L"\r\nVideo1_FOV=5\r\nVideo1_WDRMode="), std::wstring::npos);
  EXPECT_NE(velk2033.find(L"\r\nVideo2_Effect=0\r\n"), std::wstring::npos);

  // An RA32 with firmware 0 writes the default file name REC_, an empty custom ID and no
  // FirmwareRevision line.
  const std::wstring none = blockOf(MakeProfile(L"N", CAMERA_TYPE_RA32, 0));
  EXPECT_NE(none.find(L"\r\nFileName=REC_\r\nCustomID=\r\nFramerateFormat=0\r\nAudioOnly1="), std::wstring::npos);
  EXPECT_EQ(none.find(L"FirmwareRevision"), std::wstring::npos);

  // The Pirl2's exposure metering survives a save and a load.
  ProfileRecord pirl2 = MakeProfile(L"P", CAMERA_TYPE_ORVIANPIRL2, 1010);
  pirl2.Video1_AE_Metering = 2;
  blockOf(pirl2);
  // Emptied so the metering found next can only come from the file.
  m_profiles.RemoveAll();
  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  ASSERT_NE(m_profiles.FindProfile(L"P", CAMERA_TYPE_ORVIANPIRL2), nullptr);
  EXPECT_EQ(m_profiles.FindProfile(L"P", CAMERA_TYPE_ORVIANPIRL2)->Video1_AE_Metering, 2);
}

// Traced through the file: Timeout=50 sits inside a profile and is ignored, so 20 stays. Type 15
// is dropped, and the last line is parsed although it has no line end. The stored Old profile is
// replaced, and the file's FramerateFormat=0 wins over the current camera.
TEST_F(SettingsFile, ReadingStepsAfterTheLines) {
  m_file.m_nCameraType = CAMERA_TYPE_ORVIAN;  // a current camera that would say FramerateFormat 1
  m_file.m_nFirmwareVersion = 2040;
  WriteCfg(
      L"Timeout=20\r\n\r\nProfile[2]=Kept\r\nFramerateFormat=0\r\nTimeout=50\r\n\r\n"
      L"Profile[15]=Future\r\nPhotoSize=1\r\n\r\nProfile[5]=Last\r\nPhotoSize=2");  // no final line end
  Store(MakeProfile(L"Old", 3, 0));  // the file's profiles replace the list
  ASSERT_EQ(m_file.ReadProgramSettings(), 1);
  EXPECT_EQ(m_settings.Timeout, 20);
  EXPECT_EQ(m_settings.ProgVers, CString(L"5.1.0.2"));
  ASSERT_EQ(m_profiles.GetSize(), 2);
  EXPECT_EQ(m_profiles.GetAt(0)->Name, CString(L"Kept"));
  EXPECT_EQ(m_profiles.GetAt(0)->FramerateFormat, 0);
  EXPECT_EQ(m_profiles.GetAt(1)->Name, CString(L"Last"));
  EXPECT_EQ(m_profiles.GetAt(1)->PhotoSize, 2);
}

TEST_F(SettingsFile, OldVelkResolutionsAreMigrated) {
  struct Case {
    const wchar_t* pszVersionLine;
    int nExpected;
  };
  const Case cases[] = {
      {L"ProgVers=5.0.0.3\r\n", 3}, {L"ProgVers=5.0.0.4\r\n", 1}, {L"", 3}, {L"ProgVers=v5,1\r\n", 1}};
  for (const Case& c : cases) {
    WriteCfg(
        std::wstring(c.pszVersionLine) +
        L"\r\nProfile[5]=V\r\nVideoResolution1=1\r\nVideoResolution2=0\r\n\r\nProfile[6]=L\r\nVideoResolution1=1\r\n");
    ASSERT_EQ(m_file.ReadProgramSettings(), 1);
    EXPECT_EQ(m_profiles.FindProfile(L"V", 5)->VideoResolution1, c.nExpected) << c.pszVersionLine;
    EXPECT_EQ(m_profiles.FindProfile(L"V", 5)->VideoResolution2, c.nExpected - 1) << c.pszVersionLine;
    EXPECT_EQ(m_profiles.FindProfile(L"L", 6)->VideoResolution1, 1) << c.pszVersionLine;
  }
}

// The camera-values profile is left out although it was stored first. The selection follows
// UsePatchDestDir after an empty line, and each profile follows after an empty line, with Alps
// before Beach although Beach was stored earlier. The text ends with a single line end.
TEST_F(SettingsFile, WriterLeavesOutTheLiveProfileAndWritesTheSelection) {
  Store(MakeProfile(kProfileCameraValues, 5, 0));
  Store(MakeProfile(L"Beach", 5, 0));
  Store(MakeProfile(L"Alps", 5, 0));
  ASSERT_EQ(m_file.WriteProgramSettings(L"Camera values [Modified]"), 1);
  const std::wstring text = ReadCfg();
  EXPECT_EQ(text.find(L"Profile[5]=Camera values"), std::wstring::npos);
  EXPECT_NE(
      text.find(L"UsePatchDestDir=FALSE\r\n\r\nProfileSelected=Camera values [Modified]\r\n\r\nProfile[5]=Alps\r\n"),
      std::wstring::npos);
  EXPECT_NE(text.find(L"\r\n\r\nProfile[5]=Beach\r\n"), std::wstring::npos);
  EXPECT_EQ(text.find(L"NewLanguageText"), std::wstring::npos);
  EXPECT_EQ(text.find(L"WriteDebugFile"), std::wstring::npos);
  const std::wstring tail = L"\r\nImgWhiteBalBlue3=100\r\n";  // no empty line at the end
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// A missing file returns 0 and changes neither profiles nor settings. OEM defaults set both
// startup cameras to the Velk and put Timeout back to 30. With m_bOemBuild set, the writer returns
// 0 without creating a file, and the reader returns 0 and ignores an existing one.
TEST_F(SettingsFile, MissingFileAndOemBuildLeaveEverythingAlone) {
  Store(MakeProfile(L"Kept", 5, 0));
  m_settings.Timeout = 44;
  EXPECT_EQ(m_file.ReadProgramSettings(), 0);
  EXPECT_EQ(m_profiles.GetSize(), 1);
  EXPECT_EQ(m_settings.Timeout, 44);
  EXPECT_TRUE(m_errors.empty());

  ProgramSettings oem;
  oem.Timeout = 5;
  SetProgramDefaults(&oem, TRUE);
  EXPECT_EQ(oem.StartupCamera, CAMERA_TYPE_ORVIANVELK);
  EXPECT_EQ(oem.StartupCameraMan, CAMERA_TYPE_ORVIANVELK);
  EXPECT_EQ(oem.Timeout, 30);

  m_file.m_bOemBuild = TRUE;
  EXPECT_EQ(m_file.WriteProgramSettings(nullptr), 0);
  EXPECT_EQ(::GetFileAttributesW(CfgPath().c_str()), INVALID_FILE_ATTRIBUTES);
  WriteCfg(L"Timeout=20\r\n");
  EXPECT_EQ(m_file.ReadProgramSettings(), 0);
  EXPECT_EQ(m_settings.Timeout, 44);
}

// A failed write returns -1, leaves the old Kavrin.cfg unchanged and reports an error naming
// Kavrin.cfg itself rather than a temporary name.
TEST_F(SettingsFile, FailedWriteLeavesTheOldFile) {
  const std::wstring old = L"Timeout=20\r\n\r\nProfile[5]=Old\r\n";
  WriteCfg(old);
  Store(MakeProfile(L"New", 5, 0));
  // Files of the user's named like a temporary file: the one the program once used and the
  // first name it tries now. Neither is cut, taken or deleted.
  const std::vector<std::wstring> userFiles = {L"Kavrin.cfg.tmp",
                                               L"Kavrin.cfg." + std::to_wstring(::GetCurrentProcessId()) + L"-0.tmp"};
  for (const std::wstring& name : userFiles) ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(name), "mine"));
  const auto expectUserFilesKept = [&] {
    for (const std::wstring& name : userFiles) EXPECT_EQ(testsupport::ReadFileBytes(m_folder.File(name)), "mine");
    EXPECT_EQ(TempFiles(), 1);  // the user's, no other
  };

  {  // The temporary file cannot be made.
    // While the simulated card is write-protected, the temporary file cannot be made. The
    // protection is confined to these braces, and the last write succeeds.
    sim::SimCardFiles card;
    card.m_bWriteProtected = true;
    EXPECT_EQ(m_file.WriteProgramSettings(nullptr), -1);
  }
  EXPECT_EQ(ReadCfg(), old);
  ASSERT_EQ(m_errors.size(), 1u);
  EXPECT_EQ(m_errorFiles.back(), CString(CfgPath()));
  expectUserFilesKept();

  // The old file cannot be replaced while another program holds it.
  HANDLE hHeld = ::CreateFileW(CfgPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
  EXPECT_EQ(m_file.WriteProgramSettings(nullptr), -1);
  ::CloseHandle(hHeld);
  EXPECT_EQ(ReadCfg(), old);
  EXPECT_EQ(m_errors.size(), 2u);
  EXPECT_EQ(m_errorFiles.back(), CString(CfgPath()));
  EXPECT_NE(m_errors.back(), 0u);
  expectUserFilesKept();

  // A read-only file is replaced all the same.
  ::SetFileAttributesW(CfgPath().c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(m_file.WriteProgramSettings(nullptr), 1);
  EXPECT_NE(ReadCfg().find(L"Profile[5]=New"), std::wstring::npos);
  expectUserFilesKept();
}

// A read of a file opened without sharing fails with -1, one error and no profiles. The next write
// first copies the unread file to a backup. It takes .bak2 because .bak exists, leaves that older
// backup untouched, and GetBackupFileName reports the name.
TEST_F(SettingsFile, FileThatCouldNotBeReadIsKeptAsABackup) {
  const std::wstring old = L"Timeout=20\r\n\r\nProfile[5]=Precious\r\n";
  WriteCfg(old);
  HANDLE hLocked = ::CreateFileW(CfgPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hLocked, INVALID_HANDLE_VALUE);
  EXPECT_EQ(m_file.ReadProgramSettings(), -1);
  ::CloseHandle(hLocked);
  EXPECT_EQ(m_errors.size(), 1u);
  EXPECT_EQ(m_profiles.GetSize(), 0);

  ASSERT_TRUE(testsupport::WriteFileBytes(m_folder.File(L"Kavrin.cfg.bak"), "an older backup"));
  ASSERT_EQ(m_file.WriteProgramSettings(nullptr), 1);
  EXPECT_EQ(m_file.GetBackupFileName(), CString(m_folder.File(L"Kavrin.cfg.bak2")));
  EXPECT_EQ(FromUtf16(testsupport::ReadFileBytes(m_folder.File(L"Kavrin.cfg.bak2"))), old);
  EXPECT_EQ(testsupport::ReadFileBytes(m_folder.File(L"Kavrin.cfg.bak")), "an older backup");
  EXPECT_EQ(ReadCfg().find(L"Precious"), std::wstring::npos);

  // Only the first write after the failed read makes a copy.
  ASSERT_EQ(m_file.WriteProgramSettings(nullptr), 1);
  EXPECT_EQ(::GetFileAttributesW(m_folder.File(L"Kavrin.cfg.bak3").c_str()), INVALID_FILE_ATTRIBUTES);
}
