#pragma once
// The decisions of the Tools dialog that need no window: which firmware entries the list
// shows, what a selected entry allows, what the in-camera format does for a camera, and
// the texts a format result gives.
#include <windows.h>

#include "app/ProgramSettings.h"
#include "platform/CString.h"

class CFWEntry;

namespace tools {

// A model box of the Setup group: its setting and the firmware kinds it lets into the list.
struct ModelBox {
  UINT nId;
  int ProgramSettings::*pSetting;
  int nKind;
  int nKind2;         // a second kind, 0 none
  const wchar_t* pszBuild;  // #16 firmware: the build the version text must name; null any
};
extern const ModelBox kModelBoxes[14];

// The box states as the list reads them: a box counts only when exactly checked.
struct BoxStates {
  bool bChecked[14] = {};
};

// The camera the list is filtered for: the camera type, else a provisional webcam type.
struct CameraKinds {
  int nType = 0;
  int nProvisional = 0;
};

// Whether the entry is listed for these boxes and this camera.
bool IsEntryShown(const CFWEntry& entry, const BoxStates& boxes, const CameraKinds& camera);

// "kind bootloader-flag version": the list runs by kind, bootloaders first, then version.
CString FirmwareSortKey(const CFWEntry& entry);

// The model column's text of a kind; empty for kinds without one.
const wchar_t* ModelNameOfKind(int nKind);

// "&quot;" and then "&amp;" replaced in place.
void UnescapeHtmlEntities(CString& strText);

// The date after "RIVAZIVE_" or "VUZOVAV_" in a package name; 0 when none.
int BootloaderNumberOfFile(const CString& strFileName);

// major * 1000 + minor after the version text's first "V"; 99999999 when there is none.
int MajorMinorOfVersion(const CString& strVersion);

// What the selection of one entry says and allows.
struct SelectionVerdict {
  UINT nButtonId = 0;  // caption of the firmware button: Download or Install
  UINT nTitleId = 0;   // the title line
  bool bInstallAllowed = true;
  bool bIncompatible = false;
};
struct SelectedCamera {
  int nType = 0;
  int nProvisional = 0;
  long long nFirmwareNumber = 0;
  int nBootloaderDate = 0;
  CString strBootloaderVersion;
};
SelectionVerdict JudgeSelection(const CFWEntry& entry, const SelectedCamera& camera, bool bCtrlDown);

// A text that blocks installing onto the card (6334, 2105); 0 when nothing blocks.
UINT CardBlockText(int nType, int nProvisional, bool bLocalEntry, bool bTitleNeedsV100, int nFileSystem,
                   int nCapacity);

// ---- In-camera format ----
enum class FormatAction {
  RemoveAndExplain,     // the camera formats by hand: remove it, show the steps, close
  Explain,              // a message only
  CheckThenFormat,      // a webcam-mode camera: ask it first, then format
  Prepare,              // the camera asks its user to confirm on the camera itself
  Format,               // the plain question, then the format
};
struct FormatPlan {
  FormatAction action = FormatAction::Format;
  CString strText;  // the message of RemoveAndExplain and Explain
};
FormatPlan PlanFormat(int nType, int nProvisional, long long nFirmware);

// The message of a webcam-mode camera's failed check or format, after its prefix line.
CString FormatFailureText(UINT nPrefixId, int nResult);

// The message of a plain or prepared format that the main dialog answered with anything
// but 1: the unknown-error line for -1, else the unknown-reason line.
CString PlainFormatFailureText(int nResult);

// A string-table text.
CString ToolsText(UINT nId);

}  // namespace tools

namespace tools {

// The Tools title suffix of one drive-list row: the first column cut before the capacity
// part that the format text (string 2078, "%s Capacity = ...") adds, then the model and
// firmware columns, joined by ",  ". Empty when the first column is.
CString DriveRowDescription(const CString& strFirst, const CString& strModel, const CString& strFirmware,
                            const CString& strCapacityFormat);

}  // namespace tools

namespace tools {

// What the firmware-update dialog learns from the installed package's file name.
struct NewVersionValues {
  int nBootloaderDate = 0;
  long long nNewVersion = 0;
  CString strBootloaderVersion;  // the entry's version text unless a bootloader date names it
};
NewVersionValues NewVersionOfFile(const CString& strFileName, const CString& strEntryVersion);

}  // namespace tools

namespace tools {

// The Standard/Full question of an Orvian2 package: asked unless both kernel and rootfs
// differ from the camera's (then the full update runs without a question).
struct O2Choice {
  bool bAsk = false;
  bool bKernelDiffers = false;
  bool bRootfsDiffers = false;
  CString strText;
  // The install mode a "Standard" answer gives.
  int StandardMode() const { return 4 + (bKernelDiffers ? 1 : 0) + (bRootfsDiffers ? 2 : 0); }
};
O2Choice ChooseO2Update(const CString& strCameraKernel, const CString& strCameraRootfs, const CString& strEntryKernel,
                        const CString& strEntryRootfs, bool bSameFirmware);

}  // namespace tools
