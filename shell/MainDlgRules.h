#pragma once
// The main window's rules that need no window: the command line, the title, size steps,
// font derivations, list columns, the update-hint tests and the drive-removal table.
#include <windows.h>

#include <vector>

#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"
#include "platform/CString.h"
#include "updates/CFWEntry.h"

// ---- Command line ----

struct CommandLine {
  CString strText;        // the arguments, program path and leading blanks removed
  BOOL bRestart = FALSE;  // exactly "Restart"
  BOOL bUpdate = FALSE;   // the arguments begin with "update=" (any case)
  CString strListPath;    // the update list file after "update=", without its quotes
  BOOL bDllOnly = FALSE;  // "/dllonly" (any case) with an update
  BOOL IsCommand() const { return bRestart || bUpdate; }
};

// Splits the process command line. The program path is dropped whether quoted or not, so
// "update=" counts only where the arguments begin; a line that is only the arguments
// ("Restart" from a restart) is taken as it is.
CommandLine ParseCommandLine(const CString& strRaw);

// ---- Texts ----

// Replaces the first "$" with the value; without a "$" a blank and the value are appended
// when bAppend, else the text stays.
CString ReplaceDollar(const CString& strText, const CString& strValue, BOOL bAppend);

// "Kavrin  $" with the version part: the program version, plus "(DLL ...)" with a library.
// The OEM build names itself after its program file.
CString BuildWindowTitle(const CString& strTemplate, const CString& strProgVersion, const CString& strDllVersion,
                         BOOL bOemBuild, const CString& strProgramFile);

// The model name that string 2195 shows for a camera type; empty for types without one.
const wchar_t* UnsupportedModelName(int nCameraType);

// The supported models list shown over the title, after its heading.
CString BuildModelList(const CString& strHeading);

// The hover text of the camera summary line for a clock offset (seconds, PC minus camera).
// *pbHand is set when a click would set the clock; an empty text shows nothing.
CString BuildClockHint(BOOL bClockDiffers, long long llOffset, const CString& strSync, const CString& strCorrect,
                       const CString& strOff, BOOL* pbHand);

// ---- Sizes ----

// The largest 1 % step from 90 % down to 41 % of the start-up size that fits the work area;
// FALSE (outputs unchanged) when none fits.
BOOL FitStartSizeToWorkArea(int nStartWidth, int nStartHeight, int nWorkWidth, int nWorkHeight, int* pnWidth,
                            int* pnHeight);

// Widths of the drive list's three columns for a list W pixels wide and a sample c wide.
void DriveListColumnWidths(int nListWidth, int nSampleWidth, int anWidths[3]);

// Escapement in tenths of a degree of the diagonal of a w x v rectangle.
int DiagonalEscapement(int nWidth, int nHeight);

// ---- Fonts ----

// The fourteen fonts of the main window, in their order of declaration.
enum FontRole {
  FONT_NORMAL,
  FONT_STOP,
  FONT_STOP_BOLD,
  FONT_UNDERLINE,
  FONT_SMALL,
  FONT_RANGE,
  FONT_BOLD_SMALL2,
  FONT_BOLD_SMALL1,
  FONT_BOLD,
  FONT_TITLE,
  FONT_BOLD_SMALL3,
  FONT_LARGE,
  FONT_HEAVY,
  FONT_STATUS,
  FONT_ROLE_COUNT
};

// The description of one font: made from the fitted description lf, or for the stop fonts
// from the first-made one; nEscapement only for the status font.
LOGFONTW DeriveFont(FontRole nRole, const LOGFONTW& lfFitted, const LOGFONTW& lfFirst, int nEscapement);

// The first-made description: the dialog font, 3 units smaller on screens of 600 pixels
// or less.
LOGFONTW FirstFontForScreen(const LOGFONTW& lfDialog, int nScreenHeight);

// ---- Update hints ----

enum : int { NEW_FW_NONE = 0, NEW_FW_LOCAL = 1, NEW_FW_ONLINE = 2 };

// Whether a newer firmware than the camera's is known: in the local store or online only.
int FindNewFirmware(const CFWEntryArray& arrFirmware, const CameraInfo& camera, const ProgramSettings& settings);

// Whether an online firmware is newer than the newest of its kind in the local store, for
// a model whose check is on and that is no other model than the selected camera's.
BOOL IsLocalStoreBehind(const CFWEntryArray& arrFirmware, int nCameraType, const ProgramSettings& settings);

// ---- Drive removal (WM_REMOVE_DRIVE) ----

struct RemoveDecision {
  BOOL bRemove;
  int nResult;  // the answer when not removing, or on success (removing)
};

// cOwnDrive is the drive the program runs from, cSelected the key of the selected camera
// (a drive letter, a webcam-mode device number, 0: none).
RemoveDecision DecideRemoveDrive(LPARAM nMode, wchar_t cOwnDrive, wchar_t cSelected, int nSafelyRemove);

// A string of the current resource module; empty when it has none.
CString LoadText(UINT nId);
