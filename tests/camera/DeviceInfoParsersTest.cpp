// Device information blocks of both camera families read into the record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "camera/CameraIdentification.h"
#include "camera/DeviceInfoParsers.h"

namespace {

// Builds the 112-byte device information block the parsers read. It holds a 64-byte description at
// offset 0, then 16-byte bootloader version, bootloader date and extra fields at 64, 80 and 96.
// The array starts zeroed, so a field given a shorter text is NUL-padded and an empty text leaves
// it all zero.
struct Block {
  BYTE bytes[112] = {};
  Block(const char* pszDescription, const char* pszBootVersion = "", const char* pszBootDate = "",
        const char* pszExtra = "") {
    Put(0, 64, pszDescription);
    Put(64, 16, pszBootVersion);
    Put(80, 16, pszBootDate);
    Put(96, 16, pszExtra);
  }
  void Put(int nOffset, int nWidth, const char* psz) {
    // Copies at most nWidth bytes and writes no terminator. A text as long as its field, or
    // longer, leaves that field without any NUL, and the full-width tests rely on this.
    memcpy(bytes + nOffset, psz, std::min<size_t>(strlen(psz), nWidth));
  }
};

// Expected record fields for one description; a null deviceInfo skips that one check.
struct EasyPicCase {
  const char* description;
  const char* deviceInfo;
  const char* version;
  const char* dateText;
  const char* infoWord;
  const char* hardware;
  INT64 nVersion;
  INT32 nDate;
  INT64 nHardware;
};

TEST(ParseEasyPicDeviceInfo, DescriptionWordsVersionsAndHardware) {
  // The last word is the version, the one before it the date text and the one before that the info
  // word, all upper-cased. Version groups pack three digits each: "V0.37-HW3" is 0, 37, 3, giving
  // 37003, and "v1.2.3.4.5" keeps its last four groups here, 2003004005.
  const EasyPicCase cases[] = {
      {"808 MicroDVR 1234 07/07/2012 V0.37", "808 MicroDVR 1234 07/07/2012 V0.37", "V0.37", "07/07/2012", "1234", "",
       37, 20120707, 0},
      {"808 MicroDVR 1234 07/07/2012 V0.37-HW1.0", "808 MicroDVR 1234 07/07/2012 V0.37", "V0.37", "07/07/2012", "1234",
       "HW1.0", 37, 20120707, 1000},
      {"Cam abc 28/1/2013 v1.2.3.4.5-hw12", "Cam abc 28/1/2013 v1.2.3.4.5", "V1.2.3.4.5", "28/1/2013", "ABC", "HW12",
       2003004005, 20130128, 12000},
      // Hardware needs "HW" and at least two more characters.
      {"Cam abc 07/07/2012 V0.37-HW3", "Cam abc 07/07/2012 V0.37-HW3", "V0.37-HW3", "07/07/2012", "ABC", "", 37003,
       20120707, 0},
      // A short text after a hyphen is a date, not hardware.
      {"Cam x 2012-07-07", "Cam x 2012-07-07", "2012-07-07", "X", "", "", 2012007007, 0, 0},
      // Runs of blanks part words like one blank; trailing blanks give no empty word.
      {"Cam   build9  07/07/2012   V0.40  ", "Cam   build9  07/07/2012   V0.40  ", "V0.40", "07/07/2012", "BUILD9", "",
       40, 20120707, 0},
      // The first word has no blank before it and is not stored.
      {"V0.37", "V0.37", "", "", "", "", 0, 0, 0},
      // Words longer than their fields are cut and stay terminated.
      {"Cam LONGBUILDWORD 07/07/2012_AND_MORE_TEXT V0.37_WITH_A_VERY_LONG_TAIL", nullptr, "V0.37_WITH_A_VE",
       "07/07/2012_AND_", "LONGBUI", "", 37, 20120707, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // Each case starts from a zeroed record, so no field carries over from the case before.
    CameraInfo info = {};
    Block block(c.description);
    ParseEasyPicDeviceInfo(block.bytes, info);
    // The last description is longer than the 64-byte field, so its stored text is not compared.
    if (c.deviceInfo) {
      EXPECT_STREQ(info.szDeviceInfo, c.deviceInfo);
    }
    EXPECT_STREQ(info.szVersion, c.version);
    EXPECT_STREQ(info.szFirmwareDateText, c.dateText);
    EXPECT_STREQ(info.szInfoWord, c.infoWord);
    EXPECT_STREQ(info.szHardware, c.hardware);
    EXPECT_EQ(info.nFirmwareVersion, c.nVersion);
    EXPECT_EQ(info.nFirmwareDate, c.nDate);
    EXPECT_EQ(info.nHardwareVersion, c.nHardware);
  }
}

TEST(ParseEasyPicDeviceInfo, BootloaderTextsAndDate) {
  CameraInfo info = {};
  // The bootloader version ends in a blank and two non-text bytes, none of which survive. The
  // 19-letter extra text fills its 16-byte field with no NUL.
  Block block("808 MicroDVR 1234 07/07/2012 V0.37", "BL 1.02 \x01\xA0", "09/28/2012", "ABCDEFGHIJKLMNOPQRS");
  ParseEasyPicDeviceInfo(block.bytes, info);
  EXPECT_STREQ(info.szBootloaderVersion, "BL 1.02");
  EXPECT_STREQ(info.szBootloaderDate, "09/28/2012");
  // The bootloader date is read month first: "09/28/2012" gives 20120928.
  EXPECT_EQ(info.nBootloaderDate, 20120928);
  EXPECT_STREQ(info.szDeviceInfoExtra, "ABCDEFGHIJKLMNO");  // a full 16-byte field, cut and terminated
}

TEST(ParseEasyPicDeviceInfo, FullWidthDescriptionStaysTerminated) {
  CameraInfo info = {};
  // Preset so the test can show that an all-zero bootloader field leaves the record's text alone.
  SetCameraText(info.szBootloaderVersion, "kept");
  std::string text(64, 'A');
  // Puts " V0.37 " at offsets 40 to 46, leaving 17 'A's to the end of the 64 bytes with no NUL.
  // That run becomes the last word, so the version is those 'A's cut to 15 characters, not
  // "V0.37".
  text.replace(40, 7, " V0.37 ");
  Block block(text.c_str());
  ParseEasyPicDeviceInfo(block.bytes, info);
  EXPECT_EQ(strlen(info.szDeviceInfo), 63u);
  EXPECT_STREQ(info.szVersion, std::string(16, 'A').substr(0, 15).c_str());
  // Empty block fields keep what the record held.
  EXPECT_STREQ(info.szBootloaderVersion, "kept");
}

struct TlcamCase {
  // Each row names its parser, so the three tlcam parsers share one table of expectations.
  void (*parse)(const BYTE*, CameraInfo&);
  const char* description;
  const char* version;  // also the device information text
  const char* dateText;
  INT64 nVersion;
  INT32 nDate;
};

TEST(ParseTlcamDeviceInfo, VersionAndDateFromTheLastTwoWords) {
  // The version is rewritten as "v" plus the digit-and-point run after the prefix letters:
  // "FW1.10" gives "v1.10" and 1*1000+10 = 1010. A date such as 2016.11.9 gives 20161109.
  const TlcamCase cases[] = {
      {ParseRa32SDeviceInfo, "TL808S 20140521 V1.2.3", "v1.2.3", "20140521", 1002003, 20140521},
      {ParseRa32SDeviceInfo, "TL32SVD-20150101-FW1.10", "v1.10", "20150101", 1010, 20150101},
      {ParsePirl2DeviceInfo, "OP02_V1.0.5_20150302", "v1.0.5", "20150302", 1000005, 20150302},
      {ParsePirl2DeviceInfo, "op02 v2.13 2016.11.9", "v2.13", "2016.11.9", 2013, 20161109},
      {ParseOrvian1SDeviceInfo, "TLO1S_20160517-V1.023", "v1.023", "20160517", 1023, 20160517},
      {ParseOrvian1SDeviceInfo, "ZXQ01 2017/03/01 V20", "v20", "2017/03/01", 20, 20170301},
      // Six groups at most; the oldest are dropped.
      {ParseOrvian1SDeviceInfo, "ZXQ01 20170301 V1.2.3.4.5.6.7", "v1.2.3.4.5.6.7", "20170301", 2003004005006007LL,
       20170301},
      // The run ends at the first character that is neither digit nor point.
      {ParseRa32SDeviceInfo, "TL808S 20140521 R12.5b7", "v12.5", "20140521", 12005, 20140521},
      {ParseRa32SDeviceInfo, "TL808S 20140521 VERSION", "", "20140521", 0, 20140521},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    CameraInfo info = {};
    // Filled beforehand so the test shows that the tlcam parsers empty these four fields.
    SetCameraText(info.szBootloaderVersion, "old");
    SetCameraText(info.szBootloaderDate, "old");
    SetCameraText(info.szDeviceInfoExtra, "old");
    SetCameraText(info.szInfoWord, "old");
    Block block(c.description);
    c.parse(block.bytes, info);
    EXPECT_STREQ(info.szVersion, c.version);
    EXPECT_STREQ(info.szDeviceInfo, c.version);
    EXPECT_STREQ(info.szFirmwareDateText, c.dateText);
    EXPECT_EQ(info.nFirmwareVersion, c.nVersion);
    EXPECT_EQ(info.nFirmwareDate, c.nDate);
    EXPECT_STREQ(info.szBootloaderVersion, "");
    EXPECT_STREQ(info.szBootloaderDate, "");
    EXPECT_STREQ(info.szDeviceInfoExtra, "");
    EXPECT_STREQ(info.szInfoWord, "");
  }
}

TEST(TrimFixedField, ClearsTrailingBlanksAndNulsOnly) {
  // Blanks and NULs at the end become NUL: the blank at index 3 goes, while the blank at index 1
  // stays because it is inside the text.
  char field[8] = {'A', ' ', 'B', ' ', 0, ' ', ' ', ' '};
  TrimFixedField(field, 8);
  EXPECT_EQ(std::string(field, 8), std::string("A B\0\0\0\0\0", 8));
  // A field with no trailing blank or NUL is left as it is, and no terminator is added.
  char full[4] = {'W', 'X', 'Y', 'Z'};
  TrimFixedField(full, 4);
  EXPECT_EQ(std::string(full, 4), "WXYZ");
}

}  // namespace
