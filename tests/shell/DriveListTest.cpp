// The drive list's rows over simulated drives and webcams, and the letter sets of device
// changes.
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"

#include <fstream>
#include <memory>

#include "camera/CMyCamLink.h"
#include "camera/WebcamChannel.h"
#include "core/DriveUtils.h"
#include "platform/DebugLogHook.h"
#include "sim/SimCamera.h"
#include "sim/SimWebcam.h"
#include "support/TestSupport.h"
#include "shell/DriveList.h"
#include "shell/WebcamEntries.h"

namespace {

constexpr ULONGLONG kGiB = 1024ULL * 1024 * 1024;

// A card of the given file system with half its space free; callers set nType themselves where
// they need a fixed disk.
sim::SimVolumes::Drive Card(const wchar_t* pszFileSystem, ULONGLONG nTotal = 8 * kGiB) {
  sim::SimVolumes::Drive d;
  d.strFileSystem = pszFileSystem;
  d.nTotalBytes = nTotal;
  d.nFreeBytes = nTotal / 2;
  return d;
}

// Builds "X:\" for the letter and asks GetDriveDescription with no out-parameters, giving the text
// that a row shows after "X: ".
CString Description(wchar_t cLetter) {
  const wchar_t szRoot[] = {cLetter, L':', L'\\', 0};
  return GetDriveDescription(szRoot, nullptr, nullptr, nullptr);
}

// A #32 probe that answers as told and notes how it was called.
struct ProbeLog {
  int nAnswer = 0;
  // The drive string of each call, in order; it stays empty when the list never probes.
  std::vector<CString> drives;
  // bShowMessages of each call; the list must probe with messages off.
  std::vector<BOOL> messages;
};

EngineTable Ra32ProbeTable(ProbeLog* pLog) {
  EngineRow row;
  row.nCameraType = CAMERA_TYPE_RA32;
  row.bSyscfg = true;
  row.ReadCameraVersion = [pLog](const EngineCall& call) {
    pLog->drives.push_back(call.strDrive);
    pLog->messages.push_back(call.bShowMessages);
    return pLog->nAnswer;
  };
  return {row};
}

}  // namespace

TEST(DriveList, ListsUsbCameraCardsOnly) {
  sim::SimSystem system;
  system.m_volumes.Add(L'D', [] {
    auto d = Card(L"NTFS", 500 * kGiB);
    d.nType = DRIVE_FIXED;
    return d;
  }());
  system.AddUsbDrive(L'W', L"0603", L"8611", 1, Card(L"FAT32"),
                     sim::SimCamera::EasyPic("Orvian 1080P 07/09/2012 V1.10"));
  system.AddUsbDrive(L'X', L"0951", L"1666", 2, Card(L"NTFS"));                // card reader with an NTFS card
  system.AddUsbDrive(L'Y', L"0951", L"1666", 3, Card(L"exFAT", 2048 * kGiB));  // a 2 TB disk
  // A removable drive on another bus.
  system.m_volumes.Add(L'Q', Card(L"FAT32"));
  system.m_deviceIo.Add(L"\\\\.\\Q:", std::make_shared<sim::SimDevice>());
  system.AddUsbDrive(L'J', L"04FC", L"0171", 4, Card(L"FAT"), sim::SimCamera::PlainDrive());

  CMyCamLink link;
  // Rows come back ordered by letter, J before W, though W was added first. The fixed disk, the
  // removable drive that is not on USB, the NTFS card and the 2 TB exFAT disk give no rows.
  const std::vector<DriveRow> rows = ListDriveRows(link, EngineTable());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].strText, L"J: " + Description(L'J'));
  EXPECT_EQ(rows[0].strModel, CString(L"Sunplus Co. Ltd. (#3)"));
  EXPECT_EQ(rows[0].strFirmware, CString());
  EXPECT_EQ(rows[1].strText, L"W: " + Description(L'W'));
  EXPECT_EQ(rows[1].strModel, CString(L"Orvian ActionCam"));
  EXPECT_EQ(rows[1].strFirmware, CString(L"1080p v1.10"));  // build word and version, lower case
  // Every device handle opened while listing has been closed again.
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
}

TEST(DriveList, Ra32CardsAreProbedSilentlyAndOnFatOnly) {
  struct Case {
    const char* name;
    const wchar_t* fileSystem;
    int nAnswer;
    bool bProbed;
    const wchar_t* model;
    const wchar_t* firmware;
  };
  // Only FAT file systems are probed: on exFAT the reader is never called and the firmware column
  // shows Unknown. An answer of -91 or -92 names the model "**Orvian #32**" with FW Invalid, while
  // 0 leaves both columns empty.
  const Case cases[] = {
      {"exFAT", L"exFAT", -91, false, L"", L"Unknown"},
      {"empty configuration file", L"FAT32", -91, true, L"**Orvian #32**", L"FW Invalid"},
      {"configuration of a wrong length", L"FAT", -92, true, L"**Orvian #32**", L"FW Invalid"},
      {"no version in it", L"FAT32", 0, true, L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimSystem system;
    system.AddUsbDrive(L'X', L"0525", L"A4A5", 1, Card(c.fileSystem), sim::SimCamera::PlainDrive());
    ProbeLog log;
    log.nAnswer = c.nAnswer;
    CMyCamLink link;
    const std::vector<DriveRow> rows = ListDriveRows(link, Ra32ProbeTable(&log));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].strModel, CString(c.model));
    EXPECT_EQ(rows[0].strFirmware, CString(c.firmware));
    ASSERT_EQ(log.drives.size(), c.bProbed ? 1u : 0u);
    if (c.bProbed) {
      // The probe gets the letter with a colon and no backslash.
      EXPECT_EQ(log.drives[0], CString(L"X:"));
      EXPECT_FALSE(log.messages[0]);
    }
  }
}

TEST(DriveList, RowColumnsFromIdentification) {
  struct Case {
    const char* name;
    int nType;
    int nKind;
    int nFileSystem;
    int nProbe;
    const char* inquiry;
    const char* model;
    const char* infoWord;
    const char* version;
    const wchar_t* displayName;
    const wchar_t* col1;
    const wchar_t* col2;
  };
  // Column 1 prefers the model name to the INQUIRY text, whose leading blanks are trimmed, and for
  // the ActionCam a non-empty display name wins. Column 2 joins info word and version in lower
  // case, so "MOV" and "V1.10" give "mov v1.10". A failed probe of a named #32 gives FW Invalid.
  const Case cases[] = {
      {"INQUIRY text without leading blanks", 0, 0, 2, 0, "  Generic Card", "", "", "", L"", L"Generic Card", L""},
      {"model name before INQUIRY", 14, 0, 2, 0, "DYITECH DSC", "Orvian ZXQ1", "", "V20", L"", L"Orvian ZXQ1", L"v20"},
      {"ActionCam by its display name", 2, 0, 2, 0, "", "Orvian ActionCam", "MOV", "V1.10", L"Kamera X", L"Kamera X",
       L"mov v1.10"},
      {"display name empty", 2, 0, 2, 0, "", "Orvian ActionCam", "", "V1.10", L"", L"Orvian ActionCam", L"v1.10"},
      {"#32 identified on exFAT", 7, 7, 3, 0, "", "Orvian #32 808", "", "v1.0.16", L"", L"Orvian #32 808", L"v1.0.16"},
      {"#32 probe failed, model named", 0, 7, 2, -92, "", "Orvian #32 808", "", "", L"", L"Orvian #32 808",
       L"FW Invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraInfo info = {};
    info.nCameraType = c.nType;
    info.nConfigKind = c.nKind;
    info.nFileSystem = c.nFileSystem;
    SetCameraText(info.szInquiryProduct, c.inquiry);
    SetCameraText(info.szModelName, c.model);
    SetCameraText(info.szInfoWord, c.infoWord);
    SetCameraText(info.szVersion, c.version);
    // The description is passed ready-made, so column 0 is the letter, a colon and a blank in
    // front of it.
    const DriveRow row = MakeDriveRow(L'E', L"(CAM) Capacity = 7.40 GB", info, c.nProbe, c.displayName);
    EXPECT_EQ(row.strText, CString(L"E: (CAM) Capacity = 7.40 GB"));
    EXPECT_EQ(row.strModel, CString(c.col1));
    EXPECT_EQ(row.strFirmware, CString(c.col2));
  }
  // The English string table keeps the literal name.
  EXPECT_EQ(OrvianActionCamDisplayName(), CString(L"Orvian ActionCam"));
}

TEST(DriveList, UsbDriveIsAskedForItsBus) {
  sim::SimSystem system;
  // W is a USB drive whose device answers. X has a device but no USB entry, Y's property query
  // fails, and Q has nothing at all, so only W gives 1.
  system.AddUsbDrive(L'W', L"0603", L"8611", 1);
  system.m_deviceIo.Add(L"\\\\.\\X:", std::make_shared<sim::SimDevice>());
  auto broken = std::make_shared<sim::SimDevice>();
  broken->m_bPropertyFails = true;
  system.AddUsbDrive(L'Y', L"0603", L"8611", 2, sim::SimVolumes::Drive(), broken);

  EXPECT_EQ(IsUsbDrive(L'W'), 1);
  EXPECT_EQ(IsUsbDrive(L'X'), 0);
  EXPECT_EQ(IsUsbDrive(L'Y'), 0);
  EXPECT_EQ(IsUsbDrive(L'Q'), 0);  // nothing there
  // Every handle opened by the queries, including the failing one, has been closed.
  EXPECT_EQ(system.m_deviceIo.OpenHandles(), 0);
}

TEST(DriveList, WebcamRows) {
  struct Case {
    const char* name;
    const wchar_t* entry;
    int nModel;
    bool bRow;
    const wchar_t* col0;
    const wchar_t* col1;
  };
  // Entries have the form "key: name", a tab, then the device path. Column 0 keeps the key, and
  // for the models 9 and 6 the name is replaced by that model's name.
  const std::wstring velk4k = sim::WebcamDevicePath(L"2aad", L"6373");
  const std::wstring velk = sim::WebcamDevicePath(L"2aad", L"6353");
  const std::wstring other = sim::WebcamDevicePath(L"046d", L"0825");
  const std::wstring e1 = L"1: Velk Camera\t" + velk4k, e2 = L"2: Velk Camera\t" + velk, e3 = L"3: HD Webcam\t" + other;
  const std::wstring e10 = L"10: Velk Camera\t" + velk;
  // On a family device path, model 0 keeps the listed name and shows "Unknown camera type";
  // another vendor's webcam gets an empty model column. An entry without a tab, or an empty one,
  // makes no row.
  const Case cases[] = {
      {"Velk 4K", e1.c_str(), 9, true, L"1: Velk 4K", L"Orvian Velk 4K"},
      {"Velk Plus", e2.c_str(), 6, true, L"2: Orvian Velk Plus", L"Orvian Velk Plus"},
      {"family camera that did not answer keeps its whole name", e2.c_str(), 0, true, L"2: Velk Camera",
       L"Unknown camera type"},
      {"another webcam", e3.c_str(), 0, true, L"3: HD Webcam", L""},
      {"device 10 has no key of its own", e10.c_str(), 0, false, L"", L""},
      {"no tab", L"4: Velk Camera", 0, false, L"", L""},
      {"empty", L"", 0, false, L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriveRow row;
    ASSERT_EQ(MakeWebcamRow(c.entry, c.nModel, L"-", &row), c.bRow);
    if (!c.bRow) continue;
    EXPECT_EQ(row.strText, CString(c.col0));
    EXPECT_EQ(row.strModel, CString(c.col1));
    // The firmware column is the text passed in, "-" here, for every row made.
    EXPECT_EQ(row.strFirmware, CString(L"-"));
  }
}

TEST(DriveList, WebcamRowsAskTheFamilyCameras) {
  sim::SimWebcams webcams;
  webcams.AddCamera(sim::WebcamModel::kVelk4K, L"1");
  webcams.AddCamera(sim::WebcamModel::kPirl, L"2");
  webcams.Add(L"HD Webcam", sim::WebcamDevicePath(L"046d", L"0825"), L"");
  webcams.Add(L"Velk", sim::WebcamDevicePath(L"2aad", L"6353", L"3"), L"", nullptr, true);  // cannot be bound
  std::vector<CString> entries;
  ListWebcamDevices(&entries);
  // The enumeration keeps only the family's devices.
  ASSERT_EQ(entries.size(), 3u);

  // The unbindable Velk still gets a row, keyed by the text before its tab, with the unknown type
  // and "-" firmware. The two cameras that answered report a firmware other than "-".
  const std::vector<DriveRow> rows = ListWebcamRows(entries, 10, 10);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].strModel, CString(L"Orvian Velk 4K"));
  EXPECT_NE(rows[0].strFirmware, CString(L"-"));
  EXPECT_EQ(rows[1].strText, CString(L"2: Orvian Pirl"));
  EXPECT_EQ(rows[1].strModel, CString(L"Orvian Pirl ActionCam"));
  EXPECT_NE(rows[1].strFirmware, CString(L"-"));
  EXPECT_EQ(rows[2].strText, entries[2].Left(entries[2].Find(L'\t')));
  EXPECT_EQ(rows[2].strModel, CString(L"Unknown camera type"));
  EXPECT_EQ(rows[2].strFirmware, CString(L"-"));
  // The listing has closed every capture filter it opened.
  EXPECT_EQ(webcams.OpenFilters(), 0);
}

TEST(DriveList, CompactDriveTextOnlyWhenItDoesNotFit) {
  const CString strLong = L"E: (CAMERA CARD) Capacity = 7.40 GB, Free space = 3.20 GB (FAT32)";
  // Seven pixels per character, so the widths below count characters.
  auto measure = [](const CString& s) { return s.GetLength() * 7; };
  CString strFits = strLong;
  // Room for two more characters than the text: it fits and is left as it is.
  CompactDriveText(strFits, (strLong.GetLength() + 2) * 7, measure);
  EXPECT_EQ(strFits, strLong);
  CString strTight = strLong;
  CompactDriveText(strTight, (strLong.GetLength() + 1) * 7, measure);  // the text and an "x" fill it exactly
  // Compacting drops the blanks around "=" and between the number and GB, so " = 7.40 GB" becomes
  // "=7.40GB"; the blank inside "Free space" stays.
  EXPECT_EQ(strTight, CString(L"E: (CAMERA CARD) Capacity=7.40GB, Free space=3.20GB (FAT32)"));
  CString strDigitsFirst = L"E: 1 = 2";
  CompactDriveText(strDigitsFirst, 0, measure);
  EXPECT_EQ(strDigitsFirst, CString(L"E: 1= 2"));  // the blank after "=" goes only with one before it
}

TEST(DriveList, LetterSetsAndTheirChanges) {
  struct Case {
    const wchar_t* before;
    const wchar_t* now;
    int nFirst;
    const wchar_t* changes;  // letters, "+" arrived, "-" went
  };
  // FindNewDriveLetter returns 0 when nothing counted changed, a positive value for an arrival and
  // a negative one for a removal; changes to A and B are ignored.
  const Case cases[] = {
      {L"CDZ", L"CDZ", 0, L""},
      {L"CD", L"CDE", 5, L"+E"},
      {L"CDE", L"CD", -5, L"-E"},
      {L"ACD", L"CD", 0, L""},  // a floppy is never told
      {L"CD", L"BCD", 0, L""},
      {L"CDF", L"CEG", 5, L"-D+E-F+G"},  // arrivals first, then removals; all four in
                                         // letter order
      {L"CD", L"CDEF", 5, L"+E+F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << CString(c.before).ToAnsi() << " -> " << CString(c.now).ToAnsi());
    EXPECT_EQ(FindNewDriveLetter(c.before, c.now), c.nFirst);
    CString strChanges;
    for (const DriveChange& d : FindDriveChanges(c.before, c.now)) {
      strChanges += d.bArrived ? L'+' : L'-';
      strChanges += d.cLetter;
    }
    EXPECT_EQ(strChanges, CString(c.changes));
  }

  sim::SimSystem system;
  system.m_volumes.Add(L'Z', Card(L"NTFS"));
  system.AddUsbDrive(L'E', L"0603", L"8611", 1);
  system.m_volumes.Add(L'A', Card(L"FAT"));
  // Every present letter, A included, in alphabetical order, whatever order the volumes were added
  // in.
  EXPECT_EQ(GetDriveLetters(), CString(L"AEZ"));
}

TEST(DriveList, RowsAreFoundByTheirKey) {
  const std::vector<DriveRow> rows = {{L"E: card", L"", L""}, {L"1: Velk 4K", L"", L""}, {L"", L"", L""}};
  // A row's key is the text before its ':'; an empty key matches nothing, not even the empty row.
  EXPECT_EQ(FindRowByKey(rows, L"E"), 0);
  EXPECT_EQ(FindRowByKey(rows, L"1"), 1);
  EXPECT_EQ(FindRowByKey(rows, L"F"), -1);
  EXPECT_EQ(FindRowByKey(rows, L""), -1);
}

TEST(DriveList, LeftoverFirmwareGoesOnlyFromListedDrives) {
  testsupport::TempFolder card;
  for (const wchar_t* pszFolder : {L"syscfg", L"DCIM"}) ::CreateDirectoryW(card.File(pszFolder).c_str(), nullptr);
  // Images go from the root; files of an install's forms that no install record names, names
  // the install does not make, and other folders, are the user's.
  const wchar_t* const kGone[] = {L"FWTLCAM.BIN", L"VUZOVAV.BIN"};
  // Temporary names in the install's forms, in the root and in syscfg: each stays on the card and
  // gets one log line naming its path on W.
  const wchar_t* const kLogged[] = {L"~KV1A2B.TMP", L"~KO1A2B.TMP", L"syscfg\\~KV0000.TMP", L"syscfg\\~KOFFFF.TMP"};
  // Kept with no log line: another .BIN name, a wrong length, lower case, a G among the
  // characters, another extension, another folder, and an image inside syscfg.
  const wchar_t* const kKept[] = {L"KEEP.BIN",    L"~KV12345.TMP",      L"~kv00ff.tmp",         L"~KV1G2B.TMP",
                                  L"~KVABCD.TXT", L"DCIM\\~KV0001.TMP", L"syscfg\\FWTLCAM.BIN", L"~KO12345.TMP"};
  auto plant = [&card](const auto& names) {
    // Each file gets two bytes, so every name exists as an ordinary file.
    for (const wchar_t* pszName : names) std::ofstream(card.File(pszName).c_str(), std::ios::binary) << "fw";
  };
  plant(kGone);
  plant(kLogged);
  plant(kKept);
  // Maps W to the temporary folder, so paths on W: reach these files.
  sim::DriveFolder drive(L'W', card.Path());
  ASSERT_TRUE(drive.Ok());
  auto exists = [&card](const wchar_t* pszName) {
    return ::GetFileAttributesW(card.File(pszName).c_str()) != INVALID_FILE_ATTRIBUTES;
  };
  std::vector<CString> log;
  // Collects debug log lines for the checks below; the previous writer is put back once the
  // deletion has run.
  const DebugLogWriter previous = SetDebugLogWriter([&log](const CString& s) { log.push_back(s); });

  {
    sim::SimSystem system;  // W is a fixed disk
    auto disk = Card(L"FAT32");
    disk.nType = DRIVE_FIXED;
    system.m_volumes.Add(L'W', disk);
    EXPECT_FALSE(IsListedDrive(L'W'));
    // A drive the list would not show is left alone: nothing is deleted and nothing is logged.
    EXPECT_EQ(DeleteLeftoverFirmwareFiles(L'W'), 0);
    for (const wchar_t* pszName : kGone) EXPECT_TRUE(exists(pszName)) << pszName;
    EXPECT_TRUE(log.empty());
  }
  sim::SimSystem system;  // W is a camera card
  system.AddUsbDrive(L'W', L"0603", L"8611", 1, Card(L"FAT32"));
  EXPECT_TRUE(IsListedDrive(L'W'));
  // The two root images are deleted; the logged files are not counted.
  EXPECT_EQ(DeleteLeftoverFirmwareFiles(L'W'), 2);
  SetDebugLogWriter(previous);
  for (const wchar_t* pszName : kGone) EXPECT_FALSE(exists(pszName)) << pszName;
  for (const wchar_t* pszName : kKept) EXPECT_TRUE(exists(pszName)) << pszName;
  // They stay and the log names each, for the user who looks for them.
  ASSERT_EQ(log.size(), std::size(kLogged));
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_TRUE(exists(kLogged[i])) << kLogged[i];
    // Each line contains the file's full path on W, in the same order as the names above.
    EXPECT_GE(log[i].Find(CString(L"W:\\") + kLogged[i]), 0) << log[i];
  }
  EXPECT_EQ(DeleteLeftoverFirmwareFiles(L'W'), 0);  // nothing left, nothing fails
}
