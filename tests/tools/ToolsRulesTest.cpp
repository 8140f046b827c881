// The Tools dialog's decisions as tables: which firmware entries are listed, what a
// selected entry allows, what the in-camera format does per camera, and the option copies.
#include <gtest/gtest.h>

#include "camera/CameraInfo.h"
#include "maindlg_ids.h"
#include "tools/ToolsOptions.h"
#include "tools/ToolsRules.h"
#include "tools_dlg_ids.h"
#include "updates/CFWEntry.h"

namespace {

// Builds a firmware entry with only the fields the rules read. The defaults give a local,
// non-bootloader entry with no file name.
CFWEntry Entry(int nKind, const wchar_t* pszVersion, int nSource = FW_SOURCE_LOCAL, int bBootloader = 0,
               const wchar_t* pszFile = L"") {
  CFWEntry e;
  e.m_nKind = nKind;
  e.m_strVersion = pszVersion;
  e.m_nSource = nSource;
  e.m_bBootloader = bBootloader;
  e.m_strFileName = pszFile;
  return e;
}

// Checks each of the first 14 kModelBoxes slots whose control id appears in checked; the rest keep
// BoxStates' default.
tools::BoxStates Boxes(std::initializer_list<UINT> checked) {
  tools::BoxStates boxes;
  for (size_t i = 0; i < 14; ++i)
    for (UINT nId : checked) boxes.bChecked[i] = boxes.bChecked[i] || tools::kModelBoxes[i].nId == nId;
  return boxes;
}

// Every model box checked, so only the camera can filter.
tools::BoxStates AllBoxes() {
  tools::BoxStates boxes;
  for (bool& b : boxes.bChecked) b = true;
  return boxes;
}

// One row of the list-filter table: entry, box states, camera as {type, provisional type}, and
// expected visibility.
struct ShownCase {
  const char* pszName;
  CFWEntry entry;
  tools::BoxStates boxes;
  tools::CameraKinds camera;
  bool bShown;
};

TEST(ToolsList, FilterByBoxesAndCamera) {
  // A known camera type limits the list to its own kind whatever the boxes say. A provisional type
  // hides the entry for VELK4K but not for ORVIAN2. #16 entries split on the MOV or avi version
  // text, except bootloaders. Kind 0 is never shown.
  const ShownCase cases[] = {
      {"camera type wins over boxes", Entry(CAMERA_TYPE_ORVIAN, L"v1.0"), AllBoxes(), {CAMERA_TYPE_ORVIANVELK, 0}, false},
      {"own kind of the camera", Entry(CAMERA_TYPE_ORVIANVELK, L"v1.0"), AllBoxes(), {CAMERA_TYPE_ORVIANVELK, 0}, true},
      {"no camera: every checked model", Entry(CAMERA_TYPE_ORVIAN, L"v1.0"), AllBoxes(), {0, 0}, true},
      {"unchecked box", Entry(CAMERA_TYPE_ORVIAN, L"v1.0"), Boxes({IDC_TOOLS_FW_VELK}), {0, 0}, false},
      {"provisional webcam type", Entry(CAMERA_TYPE_ORVIAN, L"v1.0"), AllBoxes(), {0, CAMERA_TYPE_VELK4K}, false},
      {"provisional other type filters nothing", Entry(CAMERA_TYPE_ORVIAN, L"v1.0"), AllBoxes(),
       {0, CAMERA_TYPE_ORVIAN2}, true},
      {"#16 MOV with AVI box only", Entry(CAMERA_TYPE_RI16, L"v0.50 MOV"), Boxes({IDC_TOOLS_FW_RI16_AVI}), {0, 0}, false},
      {"#16 AVI with AVI box", Entry(CAMERA_TYPE_RI16, L"v0.50 avi"), Boxes({IDC_TOOLS_FW_RI16_AVI}), {0, 0}, true},
      {"#16 bootloader with either box", Entry(CAMERA_TYPE_RI16, L"V3", FW_SOURCE_LOCAL, 1),
       Boxes({IDC_TOOLS_FW_RI16_MOV}), {0, 0}, true},
      {"#32S box lets the D model in", Entry(CAMERA_TYPE_RA32S_D, L"v1.0"), Boxes({IDC_TOOLS_FW_RA32S}), {0, 0}, true},
      {"unknown kind", Entry(0, L"v1.0"), AllBoxes(), {0, 0}, false},
  };
  for (const ShownCase& c : cases)
    EXPECT_EQ(tools::IsEntryShown(c.entry, c.boxes, c.camera), c.bShown) << c.pszName;
}

TEST(ToolsList, SortKeyPutsBootloadersFirstAndHtmlIsUnescaped) {
  // The key is the kind, then 0 for a bootloader or 1 otherwise, then the version, so bootloaders
  // sort ahead of firmware of the same kind.
  EXPECT_EQ(tools::FirmwareSortKey(Entry(4, L"v0.90")), CString(L"4 1 v0.90"));
  EXPECT_EQ(tools::FirmwareSortKey(Entry(1, L"V3", FW_SOURCE_LOCAL, 1)), CString(L"1 0 V3"));
  CString strText = L"&quot;Fast&quot; &amp;amp; small";
  tools::UnescapeHtmlEntities(strText);
  // Unescaping makes a single pass, so text produced by one entity is not decoded again.
  EXPECT_EQ(strText, CString(L"\"Fast\" &amp; small"));  // "&amp;amp;" loses one step only
}

TEST(ToolsList, NumbersReadFromNamesAndVersions) {
  // Both bootloader-style names yield their eight-digit date; the camera-firmware-style name below
  // yields 0.
  EXPECT_EQ(tools::BootloaderNumberOfFile(L"RIVAZIVE_20120928_V3.zip"), 20120928);
  EXPECT_EQ(tools::BootloaderNumberOfFile(L"xVUZOVAV_20111104.zip"), 20111104);
  EXPECT_EQ(tools::BootloaderNumberOfFile(L"FWTLCAM_20120101_v1.00.zip"), 0);
  EXPECT_EQ(tools::MajorMinorOfVersion(L"v0.99 MOV"), 99);
  // The result is major * 1000 + minor: "V1.02.3" gives 1 * 1000 + 2 = 1002, and the third part is
  // ignored. 99999999 stands for no readable version.
  EXPECT_EQ(tools::MajorMinorOfVersion(L"V1.02.3"), 1002);
  EXPECT_EQ(tools::MajorMinorOfVersion(L"1.02"), 99999999);  // no "V"
  EXPECT_EQ(tools::MajorMinorOfVersion(L"abV1"), 99999999);  // "V" too near the end
}

struct SelectionCase {
  const char* pszName;
  CFWEntry entry;
  tools::SelectedCamera camera;
  bool bCtrl;
  UINT nTitle;
  bool bAllowed;
  bool bIncompatible;
};

// Camera state for the selection rules; 0 or empty means not known.
tools::SelectedCamera Camera(int nType, long long nFirmwareNumber = 0, int nBootDate = 0,
                             const wchar_t* pszBoot = L"") {
  tools::SelectedCamera c;
  c.nType = nType;
  c.nFirmwareNumber = nFirmwareNumber;
  c.nBootloaderDate = nBootDate;
  c.strBootloaderVersion = pszBoot;
  return c;
}

TEST(ToolsList, SelectionTitles) {
  const CFWEntry boot = Entry(CAMERA_TYPE_RI16, L"Bootloader V3", FW_SOURCE_LOCAL, 1, L"RIVAZIVE_20120928_V3.zip");
  // Firmware number 3000 blocks v0.99 unless Ctrl is held, while 2000 takes it. A bootloader
  // counts as installed by the date from its file name (20120928) or, failing that, by the
  // camera's "v3" text; an installed bootloader cannot be installed again. Camera(0) marks no
  // camera.
  const SelectionCase cases[] = {
      {"local firmware", Entry(5, L"v1.1"), Camera(5), false, IDS_TOOLS_INSTALL_FW, true, false},
      {"other model", Entry(2, L"v1.1"), Camera(5), false, IDS_TOOLS_FW_INCOMPATIBLE, false, true},
      {"old firmware on new #16 hardware", Entry(1, L"v0.99"), Camera(1, 3000), false, IDS_TOOLS_NEEDS_V100, false, false},
      {"Ctrl overrides the hardware check", Entry(1, L"v0.99"), Camera(1, 3000), true, IDS_TOOLS_INSTALL_FW, true, false},
      {"first hardware takes it", Entry(1, L"v0.99"), Camera(1, 2000), false, IDS_TOOLS_INSTALL_FW, true, false},
      {"bootloader of the camera's date", boot, Camera(1, 0, 20120928), false, IDS_TOOLS_BOOT_INSTALLED, false, false},
      {"bootloader by its text", boot, Camera(1, 0, 20120106, L"v3"), false, IDS_TOOLS_BOOT_INSTALLED, false, false},
      {"empty camera text matches nothing", boot, Camera(1, 0, 0, L""), false, IDS_TOOLS_INSTALL_BOOT, true, false},
      {"bootloader of another model", boot, Camera(2), false, IDS_TOOLS_BOOT_INCOMPATIBLE, false, true},
      {"online firmware", Entry(5, L"v1.1", FW_SOURCE_ONLINE), Camera(5), false, IDS_TOOLS_DOWNLOAD_FW, true, false},
      {"online bootloader says Download", Entry(1, L"V3", FW_SOURCE_ONLINE, 1, L"RIVAZIVE_20120928_V3.zip"), Camera(1),
       false, IDS_TOOLS_CLICK_DOWNLOAD_BOOT, true, false},
      {"no camera", Entry(5, L"v1.1"), Camera(0), false, IDS_TOOLS_NO_CAMERA, false, true},
  };
  for (const SelectionCase& c : cases) {
    const tools::SelectionVerdict v = tools::JudgeSelection(c.entry, c.camera, c.bCtrl);
    EXPECT_EQ(v.nTitleId, c.nTitle) << c.pszName;
    EXPECT_EQ(v.bInstallAllowed, c.bAllowed) << c.pszName;
    EXPECT_EQ(v.bIncompatible, c.bIncompatible) << c.pszName;
    // The button depends only on the entry's source, local installs and online downloads, whatever
    // the verdict says.
    const UINT nButton = c.entry.m_nSource == FW_SOURCE_LOCAL ? IDS_TOOLS_INSTALL : IDS_TOOLS_DOWNLOAD;
    EXPECT_EQ(v.nButtonId, nButton) << c.pszName;
  }
}

TEST(ToolsList, CardBlocks) {
  struct Case {
    int nType, nProvisional;
    bool bLocal;
    int nFileSystem, nCapacity;
    UINT nBlock;
  };
  // Arguments are type, provisional type, local entry, a fixed false, file system, and capacity;
  // the result is the id of a blocking text, or 0 when nothing blocks. File system 3 at 64 blocks
  // a local Orvian, the Orvian 1S gets the big-card text at 900 but not at 512, and the ZXQ1 gets
  // it even for an online entry.
  const Case cases[] = {
      {CAMERA_TYPE_ORVIAN, 0, true, 3, 64, IDS_TOOLS_EXFAT},
      {CAMERA_TYPE_ORVIAN, 0, false, 3, 64, 0},          // online entries download anyway
      {CAMERA_TYPE_ORVIAN, 0, true, 2, 32, 0},
      {0, CAMERA_TYPE_VELK4K, true, 3, 64, 0},           // drive mode of a webcam model
      {CAMERA_TYPE_ORVIAN1S, 0, true, 3, 512, 0},
      {CAMERA_TYPE_ORVIAN1S, 0, true, 3, 900, IDS_TOOLS_BIG_CARD},
      {CAMERA_TYPE_ZXQ1, 0, false, 3, 1000000, IDS_TOOLS_BIG_CARD},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tools::CardBlockText(c.nType, c.nProvisional, c.bLocal, false, c.nFileSystem, c.nCapacity), c.nBlock)
        << c.nType << " " << c.nFileSystem << " " << c.nCapacity;
}

TEST(ToolsFormat, PlanPerCamera) {
  using A = tools::FormatAction;
  struct Case {
    int nType, nProvisional;
    long long nFirmware;
    A action;
    UINT nFirstText;  // the message's first string; 0 none
  };
  const Case cases[] = {
      {CAMERA_TYPE_ORVIAN2, 0, 21, A::RemoveAndExplain, IDS_TOOLS_O2_FORMAT_STEPS},
      {CAMERA_TYPE_RA32, 0, 1000019, A::RemoveAndExplain, IDS_RA32_FORMAT_STEPS},
      {CAMERA_TYPE_ORVIANPIRL, 0, 52, A::Explain, IDS_TOOLS_FORMAT_NEEDS_V053},
      {0, CAMERA_TYPE_ORVIANPIRL, 90, A::Explain, IDS_TOOLS_FORMAT_NEEDS_WEBCAM},
      {CAMERA_TYPE_ORVIANPIRL, 0, 0, A::Explain, IDS_TOOLS_FORMAT_NEEDS_WEBCAM},
      {CAMERA_TYPE_ORVIANPIRL, 0, 53, A::CheckThenFormat, 0},
      {CAMERA_TYPE_ORVIANPIRL2, 0, 5, A::Prepare, 0},
      {CAMERA_TYPE_ZXQ1, 0, 5, A::Prepare, 0},
      {CAMERA_TYPE_ORVIANVELK, 0, 0, A::Explain, IDS_TOOLS_FORMAT_NEEDS_WEBCAM},
      {CAMERA_TYPE_ORVIANVELK, 0, 120, A::CheckThenFormat, 0},
      {0, CAMERA_TYPE_ORVIANVELK, 0, A::Explain, IDS_TOOLS_FORMAT_NEEDS_WEBCAM},
      {CAMERA_TYPE_VELK4K, 0, 2000005008LL, A::Explain, 0},
      {CAMERA_TYPE_VELK4K, 0, 2000010000LL, A::Format, 0},
      {CAMERA_TYPE_RA32S, 0, 1010019, A::Explain, IDS_TOOLS_FORMAT_UNSUPPORTED},
      {CAMERA_TYPE_RA32S_D, 0, 1010020, A::Prepare, 0},
      {CAMERA_TYPE_VELK5M, 0, 1000, A::Format, 0},
      {CAMERA_TYPE_RI16, 0, 50, A::Format, 0},
  };
  for (const Case& c : cases) {
    const tools::FormatPlan plan = tools::PlanFormat(c.nType, c.nProvisional, c.nFirmware);
    EXPECT_EQ(plan.action, c.action) << c.nType << "/" << c.nProvisional << "/" << c.nFirmware;
    if (c.nFirstText) {
      // A Find result of 0 means the message starts with that string.
      EXPECT_EQ(plan.strText.Find(tools::ToolsText(c.nFirstText).GetString()), 0) << c.nType << "/" << c.nFirmware;
    }
  }
  // The Velk 4K's message names its firmware, and the manual steps follow the Pirl's reason.
  const CString strVelk = tools::PlanFormat(CAMERA_TYPE_VELK4K, 0, 2000005008LL).strText;
  // The packed number 2000005008 appears as the dotted version v2.0.5.8.
  EXPECT_EQ(strVelk.Find(L"Firmware version v2.0.5.8 does not"), 0) << strVelk.GetString();
  const CString strPirl = tools::PlanFormat(0, CAMERA_TYPE_ORVIANPIRL, 90).strText;
  // The Pirl's manual steps follow the reason on a line of their own.
  EXPECT_GT(strPirl.Find((L"\n" + tools::ToolsText(IDS_TOOLS_PIRL_FORMAT_STEPS)).GetString()), 0);
}

TEST(ToolsFormat, FailureTexts) {
  const CString strPrefix = tools::ToolsText(IDS_TOOLS_FORMAT_NOT_POSSIBLE) + L"\n";
  const struct {
    int nResult;
    UINT nReason;
  } cases[] = {{-1, IDS_TOOLS_FORMAT_UNKNOWN_ERROR},
               {-2, IDS_TOOLS_FORMAT_NO_CARD},
               {-3, IDS_TOOLS_FORMAT_LOCKED},
               {0, IDS_TOOLS_FORMAT_UNKNOWN_REASON}};
  // Results -1, -2 and -3 map to their own reasons; any other, here 0, maps to the unknown reason.
  // Each follows the not-possible line and a newline.
  for (const auto& c : cases)
    EXPECT_EQ(tools::FormatFailureText(IDS_TOOLS_FORMAT_NOT_POSSIBLE, c.nResult), strPrefix + tools::ToolsText(c.nReason));
  // A plain or prepared format tells the user too: -1 its own line, anything else the unknown reason.
  EXPECT_EQ(tools::PlainFormatFailureText(-1), strPrefix + tools::ToolsText(IDS_TOOLS_FORMAT_UNKNOWN_ERROR));
  // A plain format has its own text only for -1, so -3 falls back to the unknown reason.
  EXPECT_EQ(tools::PlainFormatFailureText(-3), strPrefix + tools::ToolsText(IDS_TOOLS_FORMAT_UNKNOWN_REASON));
  EXPECT_EQ(tools::PlainFormatFailureText(0), strPrefix + tools::ToolsText(IDS_TOOLS_FORMAT_UNKNOWN_REASON));
}

TEST(ToolsOptionsTable, FiftyOptionsCompareAndCopy) {
  ProgramSettings a, b;
  EXPECT_FALSE(tools::ToolsOptionsDiffer(a, b));
  b.PatchDestDir = L"C:\\Out";
  a.PatchDestDir = L"c:\\out";
  // Text options compare case-sensitively, so two spellings of one folder differ.
  EXPECT_TRUE(tools::ToolsOptionsDiffer(a, b));  // letter case counts
  // The destination folder is not a color, so the colors still agree.
  EXPECT_FALSE(tools::ToolsColorsDiffer(a, b));
  b.VelkTimeout = 99;
  b.ColorZXQ1 = 5;
  b.Language = L"Deutsch";  // not an option of the dialog
  tools::CopyToolsOptions(b, &a);
  EXPECT_EQ(a.PatchDestDir, CString(L"C:\\Out"));
  // Numbers are copied along with texts.
  EXPECT_EQ(a.VelkTimeout, 99);
  // Language is outside the dialog's options, so it keeps its default.
  EXPECT_EQ(a.Language, CString(L"English"));
  EXPECT_FALSE(tools::ToolsOptionsDiffer(a, b));
  // Every option is in the table once.
  for (int i = 0; i < tools::kToolsOptionCount; ++i)
    for (int j = i + 1; j < tools::kToolsOptionCount; ++j) {
      const auto& x = tools::kToolsOptions[i];
      const auto& y = tools::kToolsOptions[j];
      // No two rows may point at the same number or text field; rows with a null pointer never
      // count as a match.
      EXPECT_FALSE(x.pNumber && x.pNumber == y.pNumber) << i << " " << j;
      EXPECT_FALSE(x.pText && x.pText == y.pText) << i << " " << j;
    }
  ProgramSettings c;
  c.ColorRi16 = 1;
  // A single color changed from its default makes the colors differ.
  EXPECT_TRUE(tools::ToolsColorsDiffer(c, ProgramSettings()));
}

TEST(ToolsInstall, NewVersionFromTheFileName) {
  struct Case {
    const wchar_t* pszFile;
    int nBootloaderDate;
    long long nNewVersion;
    const wchar_t* pszBootText;
  };
  // Names are read by prefix, case-sensitively. Bootloader names give a date and their "V" text,
  // firmware names give major * 1000 + minor, and Velk 4K names give the packed four-part number.
  // A name not recognised gives 0 and the fallback text passed in.
  const Case cases[] = {
      {L"RIVAZIVE_20120928_V3.zip", 20120928, 0, L"V3"},
      {L"RIVAZIVE_2012092_V3.zip", 0, 0, L"entry"},  // seven digits name no date
      {L"RIVAZIVE_20130101.zip", 20130101, 0, L"entry"},
      {L"FWTLCAM_20120101_v1.06.zip", 0, 1006, L"entry"},
      {L"FWMICDVR_20111111_v0.46 MOV.zip", 0, 46, L"entry"},
      {L"Pirl FW v0.90.zip", 0, 90, L"entry"},
      {L"Velk4K FW 2.0.10.1.zip", 0, 2000010001, L"entry"},
      {L"fwtlcam_20120101_v1.06.zip", 0, 0, L"entry"},  // the prefix is case-sensitive
      {L"Orvian 1S FW 1.2.zip", 0, 0, L"entry"},        // not in the table
  };
  for (const Case& c : cases) {
    const tools::NewVersionValues v = tools::NewVersionOfFile(c.pszFile, L"entry");
    EXPECT_EQ(v.nBootloaderDate, c.nBootloaderDate) << c.pszFile;
    EXPECT_EQ(v.nNewVersion, c.nNewVersion) << c.pszFile;
    EXPECT_EQ(v.strBootloaderVersion, CString(c.pszBootText)) << c.pszFile;
  }
}

TEST(ToolsInstall, Orvian2StandardOrFull) {
  // Both parts new: the full update without a question.
  tools::O2Choice c = tools::ChooseO2Update(L"3.1.0", L"2.0.0", L"O2 kernel v3.2.1", L"O2 rootfs v2.1.0", false);
  EXPECT_FALSE(c.bAsk);
  // Same parts and firmware: only the firmware file, with the note.
  c = tools::ChooseO2Update(L"3.2.1", L"2.1.0", L"v3.2.1", L"rootfs 2.1.0", true);
  ASSERT_TRUE(c.bAsk);
  EXPECT_EQ(c.StandardMode(), 4);
  EXPECT_EQ(c.strText.Find(tools::ToolsText(IDS_TOOLS_STANDARD_OR_FULL).GetString()), 0);
  EXPECT_GT(c.strText.Find(tools::ToolsText(IDS_TOOLS_STANDARD_FIRMWARE).GetString()), 0);
  EXPECT_GT(c.strText.Find((L"\n\n" + tools::ToolsText(IDS_TOOLS_SAME_VERSION_NOTE)).GetString()), 0);
  // Only the kernel differs: Standard takes the kernel with the firmware.
  c = tools::ChooseO2Update(L"3.1.0", L"2.1.0", L"3.2.1", L"2.1.0", false);
  EXPECT_TRUE(c.bAsk);
  EXPECT_EQ(c.StandardMode(), 5);
  EXPECT_GT(c.strText.Find(tools::ToolsText(IDS_TOOLS_STANDARD_KERNEL).GetString()), 0);
  EXPECT_LT(c.strText.Find(L"Note:"), 0);
  // Only the root file system differs: mode 6.
  c = tools::ChooseO2Update(L"3.2.1", L"2.0.0", L"3.2.1", L"2.1.0", false);
  EXPECT_EQ(c.StandardMode(), 6);
  // The camera's texts count with their first 16 characters only.
  c = tools::ChooseO2Update(L"1234567890123456789", L"1", L"1234567890123456", L"1", false);
  EXPECT_FALSE(c.bKernelDiffers);
}

TEST(ToolsTitle, DriveRowDescription) {
  const CString strFormat = L"%s Capacity = %s, Free space = %s";
  // The text after the format's first %s, here " Capacity =", marks where the drive part of the
  // row ends. That part is then joined with model and firmware by ",  ".
  EXPECT_EQ(tools::DriveRowDescription(L"E:  (CAM) Capacity = 7.45 GB, Free space = 3.00 GB", L"Orvian Pirl", L"v0.90",
                                       strFormat),
            CString(L"E:  (CAM),  Orvian Pirl,  v0.90"));
  // An empty row gives an empty description, even with model and firmware present.
  EXPECT_EQ(tools::DriveRowDescription(L"", L"Orvian", L"v1", strFormat), CString());
  // A translated format whose lead text is not in the row leaves the row whole.
  EXPECT_EQ(tools::DriveRowDescription(L"E: big", L"M", L"F", L"%s Kapazität = %s"), CString(L"E: big,  M,  F"));
}

}  // namespace
