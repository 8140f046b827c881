#pragma once
// The settings engine of each camera model as one row of a table, with the rules of the
// model that the main dialog follows. Each model object (shell/models/SettingsModel.h) makes
// its rows with its engine; the main dialog keeps every model's rows in one EngineTable. Every
// engine call of the main dialog (selection, reading, writing, the drive-list probes, the
// clock, card format, the hub's save and restore) looks the row up by camera type and
// firmware and calls the operation through it, so the main dialog holds no switch over models.
//
// A camera type without a row is still listed and identified; it reads nothing, and Set
// Parameters and the profile buttons stay disabled for it.
#include <functional>
#include <vector>

#include "app/ProfileRecord.h"
#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"
#include "platform/CString.h"

// What an engine call may take from the main dialog. A row hands its engine the arguments
// that engine expects (the drive or device number, the device list, the camera record, the
// model's time-outs from the settings).
struct EngineCall {
  CString strDrive;                                // "X:" for a drive, "1".."9" for a webcam-mode device
  CameraInfo* pCameraInfo = nullptr;               // the main dialog's m_CameraInfo
  const std::vector<CString>* pWebcams = nullptr;  // m_arrWebcams
  const ProgramSettings* pSettings = nullptr;      // the per-model time-outs
  CString* pDiffText = nullptr;                    // receives a write's mismatch report; may be null
  BOOL bShowMessages = TRUE;                       // the probes run silently while the list fills
  int nDelay = -1;                                 // a delay the caller chose (ms); -1: the model's setting
};

// One engine. Operations that the engine does not have stay empty; the main dialog treats
// an empty operation as "this model has none" (a format gives -1, a read fails).
struct EngineRow {
  int nCameraType = CAMERA_TYPE_NONE;
  // The firmware versions the row serves, inclusive. The Orvian ActionCam has two rows:
  // 1..1999 for the early engine, then 0..max for the later one (firmware 0 included).
  long long nFirmwareFirst = 0;
  long long nFirmwareLast = 0x7FFFFFFFFFFFFFFFLL;
  // Engines that write settings as syscfg file names onto the card: they cannot write while
  // the program runs from that card, report their own failures (negative results), and
  // answer 0 when they found no drive.
  bool bSyscfg = false;
  // The pages show a profile as it is stored; for the other rows it is first fitted to the
  // camera's firmware.
  bool bShowsStoredProfile = false;
  // The pages of a camera type that no model serves are this row's (at its first firmware).
  bool bServesUnknownTypes = false;
  // Beside the pages stands the model's own badge instead of the family logo.
  bool bBadge = false;

  std::function<int(const EngineCall&, ProfileRecord*)> ReadFromCamera;
  std::function<int(const EngineCall&, ProfileRecord*)> WriteToCamera;
  // Reads the version out of the card's configuration file (the drive list and the
  // selection probe cameras of type 0 by their configuration kind with it).
  std::function<int(const EngineCall&)> ReadCameraVersion;
  // Reads the camera clock into the record's clock fields; 1 or more on success.
  std::function<int(const EngineCall&)> ReadCameraClock;
  // The DateFormat choice the model's page shows (0, 1, 2).
  std::function<int()> GetClockSetMode;
  std::function<int(const EngineCall&, int nFlag)> FormatCard;
  std::function<void(BOOL bEnable, BOOL bResetFocus, CameraInfo* pInfo)> EnableAllFields;
  std::function<void(CameraInfo* pInfo)> EnableDisableFields;
  std::function<void(ProfileRecord* pProfile, BOOL bSetSaved)> SetScreenDataFromProfile;
  std::function<void(ProfileRecord* pProfile)> GetScreenDataFromProfile;
  std::function<void()> UpdateCustomWBValues;
  // 1 when the custom white-balance table differs from the page's.
  std::function<int(const WBGainEntry* pTable)> CompareProfile;
  // Sets the camera clock to the computer's; 1 on success (webcam-mode cameras with a clock
  // of their own in the settings file).
  std::function<int(const EngineCall&)> SetCameraClock;
  // Asks the camera to bring back its factory settings and shows them; 1 on success, 0 when
  // the request went but the camera could not be read back, below 0 when nothing reached the
  // camera (the engine has said so).
  std::function<int(const EngineCall&)> ResetToDefaults;
  // How many message boxes the engine has shown so far (engines that report in boxes of
  // their own); compared around a call, it tells whether the user has heard of a failure.
  std::function<int()> MessagesShown;
};

// Rows are searched in order; the first whose type matches and whose firmware range holds
// the firmware wins. The table holds no row until the models add theirs.
using EngineTable = std::vector<EngineRow>;

const EngineRow* FindEngineRow(const EngineTable& table, int nCameraType, long long nFirmware);
