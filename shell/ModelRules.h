#pragma once
// What the main window does differently by camera model, as data: each model's file gives
// its row, and the main window asks the row instead of naming the model.
#include <windows.h>

#include <vector>

#include "app/ProfileRecord.h"
#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"

// Firmware whose settings cannot be read: the pages stay at their defaults and the status
// line names the firmware. Some firmware is read, but only shown.
enum class FirmwareReadSupport { Read, NotSupported, ShowOnly };

struct FirmwareReadRange {
  long long nFirst = 0;
  long long nLast = -1;  // an empty range by default
  FirmwareReadSupport support = FirmwareReadSupport::Read;
};

// The camera line of an identified camera.
enum class InfoLineKind {
  Bootloader,       // name, separator, bootloader, firmware, extra device text
  CardConfig,       // name, kernel, root file system, firmware
  Firmware,         // name and firmware
  FirmwareIfKnown,  // name, and the firmware once one was read
};

// How the update hint finds the model of the selected camera: by its type alone, or also
// by the configuration kind its drive suggests.
enum class HintMatch { ByType, ByTypeOrKind };

using ProfileAdjust = void (*)(long long nCameraFirmware, long long nProfileFirmware, ProfileRecord* pProfile);

struct ModelRules {
  int nCameraType = 0;

  // ---- Drawing and texts ----
  int ProgramSettings::*pColor = nullptr;
  const wchar_t* pszUnsupportedName = L"";  // string 2195's model name
  InfoLineKind infoLine = InfoLineKind::Firmware;
  const wchar_t* pszInfoSeparator = L", ";       // after the name on a bootloader line
  UINT nUnidentifiedNoteId = 0;                  // the line of a drive of this kind without a type
  const wchar_t* pszCheckModifiedLog = nullptr;  // logged when its pages report a change
  const wchar_t* pszUnreadCardWord = nullptr;    // drive list, before the card's version is read
  bool bLogoForKind = false;                     // a drive of this kind without a type shows the family logo

  // ---- Webcam mode ----
  bool bWebcam = false;                          // reached in webcam mode; its clock is shown
  int ProgramSettings::*pTimeout = nullptr;      // the model's webcam delay setting
  const wchar_t* pszClockRetryFormat = nullptr;  // note after a clock that stayed invalid
  long long nFirstFirmwareWithClock = 0;         // below it a click does not set the clock (0: any)
  bool bFreshClockOnSelect = false;              // selection clears the clock and waits longer
  bool bReadsClockAfterRestore = false;
  const wchar_t* pszWebcamListModel = nullptr;  // drive list: model text by the version answer
  const wchar_t* pszWebcamShortName = nullptr;  // drive list: word in the row's name

  // ---- Cards and drives ----
  bool bNeedsFatCard = false;           // a card of this kind is read only on FAT or FAT32
  bool bPreparedThroughDialog = false;  // found by its card file: prepared through the prepare dialog
  bool bNewDriveAfterFormat = false;    // comes back as a new drive after a card format
  bool bDefaultPages = false;           // its pages stand for a camera not identified yet
  bool bSavesFirmwareForRestore = false;
  bool bResetsFirmware = false;    // has the reset-firmware button
  int nTabEnabledWithStatus = -1;  // a tab kept usable while the status text shows

  // ---- Firmware ----
  FirmwareReadRange arrReadRanges[2];
  ProfileAdjust AdjustProfile = nullptr;       // a profile from other firmware fitted to the camera's
  ProfileAdjust AdjustSavedProfile = nullptr;  // more fitting after a firmware installation
  bool bAdjustsSavedProfile = false;
  int ProgramSettings::*pFirmwareCheck = nullptr;
  int ProgramSettings::*pFirmwareCheckAvi = nullptr;  // the AVI build's own switch: packages go by build
  HintMatch hint = HintMatch::ByType;
  int nHintKind = 0;                   // also known to the hint by this configuration kind
  long long nFirmwareReadAs = 0;       // a version that compares with packages as
  long long nFirmwareReadAsValue = 0;  // this one, on the camera and in the package alike
};

// Every model's rules (Models.cpp), in the order the update hint tries them by
// configuration kind.
const std::vector<const ModelRules*>& AllModelRules();

// The rules of a camera type; null for none or an unknown type.
const ModelRules* FindModelRules(int nCameraType);

// Whether the number names a camera model.
bool IsKnownModel(int nCameraType);

// Whether the number names a model reached in webcam mode.
bool IsWebcamModel(int nCameraType);

// The model whose pages stand for a camera not identified yet.
int DefaultPagesModel();

// Whether a drive whose configuration kind is this, with no camera type yet, shows the
// family logo.
bool KindShowsFamilyLogo(int nConfigKind);

// The rules of the model a drive's configuration kind suggests while it has no camera type;
// null otherwise.
const ModelRules* UnidentifiedKindRules(const CameraInfo& info);

// Whether the drive is a card of a model read only on FAT or FAT32 (known by its kind, no
// type yet) that holds another file system.
bool NeedsFatFormat(const CameraInfo& info, int nFileSystem);
