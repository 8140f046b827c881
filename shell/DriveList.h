#pragma once
// The rows of the drive list, the drive-letter sets behind device changes, and the
// leftovers of a firmware installation. The main dialog's ShowDrives puts the rows into
// its list; everything here reaches hardware through the seams only.
#include <windows.h>

#include <functional>
#include <vector>

#include "camera/CameraInfo.h"
#include "platform/CString.h"
#include "shell/EngineTable.h"

class CMyCamLink;

// The three column texts of one row. The first character of column 0 is the row's key:
// a drive letter, or the number 1..9 of a webcam-mode device.
struct DriveRow {
  CString strText;      // column 0
  CString strModel;     // column 1
  CString strFirmware;  // column 2
};

// 1 when the storage bus of "\\.\X:" is USB; 0 when it is not or cannot be asked.
BOOL IsUsbDrive(wchar_t cLetter);

// Whether a removable drive may be a camera card: on USB, described, at most 1024 GB,
// formatted FAT, FAT32 or exFAT.
bool IsCameraCandidate(BOOL bUsb, const CString& strDescription, int nCapacity, int nFileSystem);

// "Orvian ActionCam", or the language's own product name when its flags ask for it.
CString OrvianActionCamDisplayName();

// A drive row from what identification (and, for type 0, the configuration-file probe)
// found. nProbeResult is the probe's answer, 0 when no probe ran.
DriveRow MakeDriveRow(wchar_t cLetter, const CString& strDescription, const CameraInfo& info, int nProbeResult,
                      const CString& strDisplayName);

// One row per USB removable drive that may be a camera, C to Z, each identified with the
// link; cameras of type 0 are probed through their configuration kind's engine row.
std::vector<DriveRow> ListDriveRows(CMyCamLink& link, const EngineTable& engines);

// A webcam row from an entry "%d: %s\t%s" and its model code and version (0 and "-" when
// not asked). The row keeps the whole device name. Entries without a tab, and devices
// numbered 10 or above (their key would clash with device 1), give no row: false.
bool MakeWebcamRow(const CString& strEntry, int nModel, const CString& strVersion, DriveRow* pRow);

// The webcam rows; the family's products (2aad:6353, 2aad:6373) are asked for model and
// version with the given delays.
std::vector<DriveRow> ListWebcamRows(const std::vector<CString>& webcams, int nPirlTimeout, int nVelk4KTimeout);

// The first row whose column 0 begins with the key's first character; -1 when none or the
// key is empty.
int FindRowByKey(const std::vector<DriveRow>& rows, const CString& strKey);

// Rows whose column 0 is longer than this are compacted when they do not fit.
constexpr int kCompactAboveLength = 57;

// Shortens a column-0 text that does not fit the column: blanks around "=" and after digits
// go. measure gives the width of a text in the list's font.
void CompactDriveText(CString& strText, int nColumnWidth, const std::function<int(const CString&)>& measure);

// The letters of the present drives, A to Z, in order.
CString GetDriveLetters();

// n > 0: the n-th letter (A = 1) came; -n: it went; 0: the sets agree. Only letters from C
// on count, and only the first change is told.
int FindNewDriveLetter(const CString& strBefore, const CString& strNow);

// Every letter from C on that came or went between the two sets, in letter order.
struct DriveChange {
  wchar_t cLetter;
  bool bArrived;
};
std::vector<DriveChange> FindDriveChanges(const CString& strBefore, const CString& strNow);

// Firmware images an interrupted installation may have left in a card's root.
extern const wchar_t* const kLeftoverFirmwareFiles[4];

// Whether the drive list shows a row for the drive: a USB removable drive that may be a
// camera card.
bool IsListedDrive(wchar_t cLetter);

// Deletes the leftover images from the root of a drive the list shows (never from other
// drives: a fixed disk may hold files of these names for its own reasons), and the new
// files of a firmware install cut short in its root and "syscfg" folder; the old files that
// install set aside stay and are named in the debug log. Files that are missing or cannot be
// deleted are skipped. Returns how many went.
int DeleteLeftoverFirmwareFiles(wchar_t cLetter);
