// The name rules: version texts from file names, package names and Orvian2 part names;
// canonical names from image contents and from the package name with the image's date.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "updates/CMyFWLib.h"
#include "updates/FWImageMarkers.h"
#include "updates/FWPaths.h"

namespace {

struct FileNameCase {
  const wchar_t* name;
  const wchar_t* version;
  int nBootloaderDate;
  int nBuildKind;
};

TEST(NameRules, FileNameRule) {
  const FileNameCase kCases[] = {
      {L"RIVAZIVE_20120928_v3__Bootloader v3__.zip", L"Bootloader V3", 20120928, 1},
      {L"VUZOVAV_20120928_v003.zip", L"Bootloader V003", 20120928, 1},
      {L"bootloader_v2.zip", L"Bootloader V2", 0, 1},
      {L"rivazive.zip", L"", 0, 1},
      {L"FWMICDVR_20120928_v1.10_mov.zip", L"v1.10 MOV", 0, 1},
      {L"FWMICDVR_20120928_v1.10_avi.zip", L"v1.10 AVI", 0, 2},
      {L"FWTLCAM_20120928_v1.10.zip", L"v1.10", 0, 1},
      {L"FWTLCAM v10.zip", L"", 0, 0},
      {L"RIVAZIVE_99999999999999_v1.zip", L"Bootloader V1", 0x7FFFFFFF, 1},
  };
  for (const FileNameCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.name).c_str());
    CString strFile;
    int nDate = -1, nBuild = -1;
    CString strVersion = CMyFWLib::GetVersionFromFileName(c.name, strFile, &nDate, nBuild);
    EXPECT_EQ(std::wstring(c.version), strVersion.str());
    EXPECT_EQ(c.nBootloaderDate, nDate);
    EXPECT_EQ(c.nBuildKind, nBuild);
    EXPECT_EQ(std::wstring(*c.version ? c.name : L""), strFile.str());
  }
}

TEST(NameRules, PackageAndOrvian2Rules) {
  EXPECT_EQ(L"v1.0.12", CMyFWLib::GetPackageVersionFromName(L"Ra32S FW v1.0.12.zip").str());
  EXPECT_EQ(L"v2.1", CMyFWLib::GetPackageVersionFromName(L"x 2.1..zip").str());
  EXPECT_EQ(L"", CMyFWLib::GetPackageVersionFromName(L"Ra32 FW v2.zip").str());

  const struct {
    const wchar_t* name;
    const wchar_t* version;
  } kO2[] = {
      {L"O2%20FW%20v1.2.zip", L"O2 FW v1.2"},
      {L"X FW v1.2.zip", L""},
      {L"https://h/x/O2 App FW v1.36.zip", L"O2 App FW v1.36"},
      {L"O2 kernel 3.2.zip", L"O2 kernel 3.2"},
      {L"O2 rootfs.zip", L"O2"},  // the "2" of "O2" is the last digit
  };
  for (const auto& c : kO2) {
    CString strFile;
    int n1 = 7, n2 = 7;
    EXPECT_EQ(std::wstring(c.version), CMyFWLib::GetO2VersionFromName(c.name, strFile, n1, n2).str()) << c.name;
    EXPECT_EQ(std::wstring(*c.version ? c.name : L""), strFile.str());
    EXPECT_EQ(0, n1 + n2);
  }
}

// An image of 3,000 bytes with a text at a position; the rest is filler.
std::string Image(size_t nAt, const std::string& text, size_t nSize = 3000) {
  std::string image(nSize, 'x');
  image.replace(nAt, text.size(), text);
  return image;
}

CString Eval(const std::string& image, int* pnResult = nullptr) {
  CString strName;
  int nResult = EvalImageBytes(reinterpret_cast<const BYTE*>(image.data()), image.size(), strName);
  if (pnResult) *pnResult = nResult;
  return strName;
}

TEST(ImageMarkers, NamesFromEveryPass) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const wchar_t* name;
  } kCases[] = {
      {"TLCAM build 2012/09/28 release v1.10"s + '\0', L"FWTLCAM_20120928_v1.10.zip"},
      {"TLCAM build 2012/09/28 release v1.10 mov"s + '\0', L"FWTLCAM_20120928_v1.10_mov.zip"},
      {"MicroDVR 2012/09/28 firmware v1.05 avi"s + '\0', L"FWMICDVR_20120928_v1.05_avi.zip"},
      {"LDVRv103 boot"s + '\0', L"VUZOVAV_v103.zip"},
      {"RIVAZIVE\0boot\0date: 09/28/2012"s + '\0', L"RIVAZIVE_20120928_V3__Bootloader V3__.zip"},
      {"RIVAZIVE\0boot\0date: 11/04/2011"s + '\0', L"RIVAZIVE_20111104_V2__Bootloader V2__.zip"},
      {"RIVAZIVE\0boot\0date: 10/01/2012"s + '\0', L"RIVAZIVE_20121001_V4__Bootloader V4__.zip"},
      {"RIVAZIVE\0boot\0date: 01/01/2012"s + '\0', L"RIVAZIVE_20120101_V1__Bootloader V1__.zip"},
      {"software version:\0TLC build 1.2.3"s + '\0', L"O2 FW v1.2.3.zip"},
      // Too short, no date, no version: nothing.
      {"TLCAM2012/09/28 v1.1"s + '\0', L""},
      {"TLCAM build 20120928 release v1.10"s + '\0', L""},
      {"LDVRv103"s + '\0', L""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::wstring(c.name), Eval(Image(700, c.text)).str());
  }
}

TEST(ImageMarkers, WindowEdges) {
  std::string text = std::string("LDVRv103 boot") + '\0';
  // Found across a window step, and at the very start.
  EXPECT_EQ(L"VUZOVAV_v103.zip", Eval(Image(1020, text)).str());
  EXPECT_EQ(L"VUZOVAV_v103.zip", Eval(Image(0, text)).str());
  // A later occurrence is tried when the first yields nothing.
  EXPECT_EQ(
      L"VUZOVAV_v104.zip",
      Eval(Image(100, "LDVRv1" + std::string(1, '\0')).replace(600, 14, "LDVRv104 boot" + std::string(1, '\0'))).str());
  // The marker's last byte on the last byte of the final window is not found.
  std::string image(2048, 'x');
  image.replace(2048 - 5, 5, "LDVRv");
  int nResult = -1;
  EXPECT_EQ(L"", Eval(image, &nResult).str());
  EXPECT_EQ(0, nResult);
  EXPECT_EQ(0, EvalImageBytes(nullptr, 0, *std::make_unique<CString>()));
}

// A marker counts only when it ends before the window's last L bytes (L its length). In the
// final window of an image nothing comes after, so one ending later is not found; in an
// earlier window the next one, 512 bytes on, sees it.
TEST(ImageMarkers, MarkerEndsBeforeTheWindowsLastBytes) {
  using namespace std::string_literals;
  const std::string kBoot = "LDVRv103 boot"s + '\0';                               // L 5
  const std::string kO2 = "software version:"s + '\0' + "TLC build 1.2.3" + '\0';  // L 17
  const struct {
    const std::string& text;
    size_t nSize, nAt;
    const wchar_t* name;
  } kCases[] = {
      {kBoot, 1024, 1024 - 10, L"VUZOVAV_v103.zip"},  // ends at 1023 - L
      {kBoot, 1024, 1024 - 9, L""},                   // ends one byte later
      {kBoot, 1536, 1024 - 9, L"VUZOVAV_v103.zip"},   // the next window finds it
      {kO2, 1024, 1024 - 34, L"O2 FW v1.2.3.zip"},
      {kO2, 1024, 1024 - 33, L""},
      {kO2, 1536, 1024 - 33, L"O2 FW v1.2.3.zip"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.nSize << " bytes, marker at " << c.nAt);
    std::string image(c.nSize, 'x');
    const size_t nRoom = std::min(c.text.size(), c.nSize - c.nAt);  // a text cut by the image's end
    image.replace(c.nAt, nRoom, c.text, 0, nRoom);
    int nResult = -1;
    EXPECT_EQ(std::wstring(c.name), Eval(image, &nResult).str());
    EXPECT_EQ(*c.name ? 1 : 0, nResult);
  }
}

// The Orvian2 step names the image after the run of digits and points that ends its text,
// and only when that run holds a digit: the store reads each name back to the same version.
TEST(ImageMarkers, Orvian2NameNeedsADigitAtTheEnd) {
  using namespace std::string_literals;
  const struct {
    std::string tail;  // after "software version:" and a zero byte
    const wchar_t* name;
  } kCases[] = {
      {"TLC build 7", L"O2 FW v7.zip"},
      {"TLC build 1.2.", L"O2 FW v1.2..zip"},
      {"TLC build", L""},
      {"TLC build ", L""},
      {"TLC build .", L""},
      {"TLC build v..", L""},
      {"7", L"O2 FW v7.zip"},  // the shortest text that is read: 18 characters
      {"", L""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tail);
    const CString strName = Eval(Image(700, "software version:"s + '\0' + c.tail + '\0'));
    EXPECT_EQ(std::wstring(c.name), strName.str());
    if (strName.IsEmpty()) continue;
    CString strFile;
    int n1 = 0, n2 = 0;
    const CString strVersion = CMyFWLib::GetO2VersionFromName(strName, strFile, n1, n2);
    EXPECT_EQ(strName.Left(strName.GetLength() - 4).TrimRight(L'.').str(), strVersion.str());
  }
}

TEST(NameRules, MakeFWZipName) {
  SYSTEMTIME st = {2012, 9, 5, 28, 10, 0, 0, 0};
  FILETIME ft;
  ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
  const struct {
    const wchar_t* image;
    const wchar_t* package;
    int nKind;
    const wchar_t* name;
  } kCases[] = {
      {L"C:\\d\\FWTLCAM.BIN", L"FWTLCAM v1.10.zip", 2, L"FWTLCAM_20120928_v1.10.zip"},
      {L"C:\\d\\FWTLCAM.BIN", L"fw v2.0.2.zip", 2, L"FWTLCAM_20120928_v0.2.zip"},
      {L"C:\\d\\FWTLCAM.BIN", L"FWTLCAM v10.zip", 2, L""},
      {L"C:\\d\\FWMICDVR.BIN", L"my fw v1.05 mov.zip", 1, L"FWMICDVR_20120928_v1.05_mov.zip"},
      {L"C:\\d\\FWMICDVR.BIN", L"my fw v1.05.zip", 1, L""},
      {L"C:\\d\\VUZOVAV.BIN", L"boot v3.zip", 2, L"VUZOVAV_20120928_v003.zip"},
      {L"C:\\d\\RIVAZIVE.BIN", L"RIVAZIVE v3.zip", 1, L"RIVAZIVE_20120928_v3__Bootloader v3__.zip"},
      {L"C:\\d\\OTHER.BIN", L"x v1.0.zip", 4, L""},
      {L"C:\\d\\x.bin", L"O2 kernel v3.zip", 3, L"O2 kernel v3.zip"},
  };
  for (const auto& c : kCases) {
    CString strName;
    int nResult = CMyFWLib::MakeFWZipName(ft, c.image, c.package, strName, c.nKind);
    EXPECT_EQ(std::wstring(c.name), strName.str()) << c.package;
    EXPECT_EQ(*c.name ? 1 : 0, nResult) << c.package;
  }
}

TEST(NameRules, PlainFileNames) {
  const std::wstring longest(255, L'n'), tooLong(256, L'n');
  for (const wchar_t* psz : {L"FWTLCAM_20120928_v1.10.zip", L"O2 App FW v1.36.zip", L"a..b", L"CONFIG.bin",
                             L"COM10.bin", L"nul_x.bin", L".hidden", longest.c_str()})
    EXPECT_TRUE(IsPlainFileName(psz)) << psz;
  // Separators, streams, wildcards and quotes, a name the system would shorten, a device.
  const wchar_t* const kRefused[] = {L"",     L".",       L"..",       L"..\\x.zip", L"a/b.zip",       L"C:x.zip",
                                     L"a\tb", L"a*b",     L"a?b",      L"a<b",       L"a>b",           L"a|b",
                                     L"a\"b", L"x.zip.",  L"x.zip ",   L"CON",       L"con.zip",       L"NUL .zip",
                                     L"aux",  L"PRN.a.b", L"COM1.zip", L"lpt9",      L"COM\u00B9.zip", L"CONOUT$"};
  EXPECT_FALSE(IsPlainFileName(tooLong.c_str()));
  for (const wchar_t* psz : kRefused) EXPECT_FALSE(IsPlainFileName(psz)) << psz;
}

}  // namespace
