/*
 * Tests the one-line description composed for each camera type and config kind, plus the clock
 * retry note and the range of clock dates counted as valid. Each case fills a zeroed CameraInfo
 * through SetCameraText and compares the result of ComposeInfoLine with the expected text. Type 0
 * cases stand for a camera whose firmware card was not read; their config kind, VID and PID choose
 * between the not-supported text, the configuration-mode hint and the bare VID/PID line.
 */
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"

#include "shell/CameraInfoLine.h"

TEST(CameraInfoLine, PerTypeAndKind) {
  struct Case {
    const char* name;
    int nType, nKind;
    const char *vid, *pid, *version, *extra, *bootloader, *bootDate, *kernel, *rootfs;
    const wchar_t* expected;
  };
  // The first #16 line shows the bootloader as its version text. The next three differ from it in
  // VID/PID and boot date, and show V1, V2 or V3 instead, with any extra device text after the
  // firmware.
  const Case cases[] = {
      {"#16", 1, 0, "0546", "3304", "V0.37", "", "1.2", "07/07/2012", "", "",
       L"#16 Keychain Camera,  Bootloader=1.2, Firmware=V0.37"},
      {"#16 V1 with extra text", 1, 0, "", "", "V0.37", "X9", "1.2", "11/04/2011", "", "",
       L"#16 Keychain Camera,  Bootloader=V1, Firmware=V0.37 X9"},
      {"#16 V2", 1, 0, "", "", "V0.37", "", "1.2", "01/06/2012", "", "",
       L"#16 Keychain Camera,  Bootloader=V2, Firmware=V0.37"},
      {"#16 V3", 1, 0, "", "", "V0.37", "", "1.2", "09/28/2012", "", "",
       L"#16 Keychain Camera,  Bootloader=V3, Firmware=V0.37"},
      {"ActionCam", 2, 0, "", "", "V1.10", "", "2.0", "", "", "", L"Orvian ActionCam, Bootloader=2.0, Firmware=V1.10"},
      {"Orvian2", 3, 3, "", "", "v2.1", "", "", "", "3.0.8", "1.4",
       L"Orvian2 ActionCam, kernel=3.0.8, rootfs=1.4, Firmware=v2.1"},
      {"#32", 7, 7, "", "", "v1.0.16", "", "", "", "", "", L"Orvian #32 808, kernel=, rootfs=, Firmware=v1.0.16"},
      {"Velk 5M", 8, 8, "", "", "v1.1", "", "", "", "", "", L"Orvian Velk 5M, kernel=, rootfs=, Firmware=v1.1"},
      {"#32S-D", 11, 0, "", "", "V2.0", "", "", "", "", "", L"Orvian #32S-D 808, Firmware=V2.0"},
      {"ZXQ1", 14, 0, "", "", "V20", "", "", "", "", "", L"Orvian ZXQ1, Firmware=V20"},
      {"Velk 4K", 9, 0, "", "", "2.0.4.4", "", "", "", "", "", L"Orvian Velk 4K, Firmware=2.0.4.4"},
      {"Pirl without firmware text", 4, 0, "", "", "", "", "", "", "", "", L"Orvian Pirl ActionCam"},
      {"Orvian2 card not read", 0, 3, "", "", "", "", "", "", "", "",
       L"Orvian 2 - Firmware not supported. Click for more information"},
      {"#32 card not read", 0, 7, "", "", "", "", "", "", "", "",
       L"Orvian #32 - Firmware not supported. Click for more information"},
      {"Velk 5M card not read", 0, 8, "", "", "", "", "", "", "", "",
       L"Orvian Velk 5M - Firmware not supported. Click for more information"},
      {"Pirl as a drive", 0, 4, "2AAD", "6351", "", "", "", "", "", "",
       L"Press the shutter button to enter configuration mode. Click for more information"},
      {"Velk as a drive", 0, 5, "2AAD", "635C", "", "", "", "", "", "",
       L"Press the shutter button to enter configuration mode. Click for more information"},
      {"Velk 4K as a drive", 0, 9, "2AAD", "6371", "", "", "", "", "", "",
       L"Press the shutter button to enter configuration mode. Click for more information"},
      {"other 2AAD product", 0, 0, "2AAD", "6353", "", "", "", "", "", "",
       L"VID=2AAD, PID=6353.  Device not supported. Click for more information"},
      {"unknown drive", 0, 0, "0951", "1666", "", "", "", "", "", "",
       L"VID=0951, PID=1666.  Device not supported. Click for more information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraInfo info = {};
    info.nCameraType = c.nType;
    info.nConfigKind = c.nKind;
    SetCameraText(info.szVid, c.vid);
    SetCameraText(info.szPid, c.pid);
    SetCameraText(info.szVersion, c.version);
    SetCameraText(info.szDeviceInfoExtra, c.extra);
    SetCameraText(info.szBootloaderVersion, c.bootloader);
    SetCameraText(info.szBootloaderDate, c.bootDate);
    SetCameraText(info.szKernelVersion, c.kernel);
    SetCameraText(info.szRootfsVersion, c.rootfs);
    EXPECT_EQ(ComposeInfoLine(info), CString(c.expected));
  }
}

TEST(CameraInfoLine, ClockRetryNotes) {
  // The first argument sets the number of dots: 5 gives three, 6 two, 9 one, and 4, the Pirl, gets
  // no note. Date and time are printed as given, even when invalid, such as 21000101 and -1.
  EXPECT_EQ(ClockRetryNote(5, 1, 10, 0, 0), CString(L" ([...Retry=1] 10: 0, 0)"));
  EXPECT_EQ(ClockRetryNote(6, 1, 25, 21000101, 250000), CString(L" ([..Retry=1] 25: 21000101, 250000)"));
  EXPECT_EQ(ClockRetryNote(9, 1, 10, -1, 5), CString(L" ([.Retry=1] 10: -1, 5)"));
  EXPECT_EQ(ClockRetryNote(4, 1, 10, 0, 0), CString());  // the Pirl line gets none
  // Both ends of the range are valid: 1900-01-01 and 2200-12-31. A zero day or any date in 2201 is
  // not.
  EXPECT_TRUE(IsValidClockDate(19000101));
  EXPECT_TRUE(IsValidClockDate(22001231));
  EXPECT_FALSE(IsValidClockDate(19000100));
  EXPECT_FALSE(IsValidClockDate(22010101));
}
