#pragma once
// The decisions around writing settings into a camera (Set Parameters): whether it may
// run, what the engine's answer means, and what follows the safe removal of the drive.
#include <windows.h>

#include "platform/CString.h"

// A camera is selected whose model has an engine.
bool IsModelCameraSelected(const CString& strDrive, int nCameraType, bool bHasEngine);

// Set Parameters is open for a selected camera whose model has an engine, unless the
// program cannot read that firmware's settings or only shows them: such a camera is never
// written, whatever the pages hold.
bool CanSetParameters(const CString& strDrive, int nCameraType, long long nFirmware, bool bHasEngine);

// A camera set through card files cannot be written while the program runs from its card.
bool IsRunningFromDrive(const CString& strProgramPath, const CString& strDrive);

enum class WriteOutcome {
  Written,   // go on: safe removal and "Parameters OK"
  Reported,  // the engine has told the user already: stop
  Mismatch,  // show the mismatch box with the engine's difference text
  NoDrive,   // a card-file engine found no drive: say so
  NotFound,  // a webcam engine failed without a word: it found no device to write to
};
// How the engine that wrote reports its failures.
enum class WriteEngine {
  VendorCmd,  // only through the result and the difference text
  Syscfg,     // in boxes of its own, with a negative result; 0 when it found no drive
  Webcam,     // a failed step in a box of its own, values read back wrong in the difference text
};
// bReported: the engine showed a box of its own during the write.
WriteOutcome ClassifyWriteResult(WriteEngine engine, int nResult, const CString& strDiff, bool bReported);

// The string of an outcome that the main window reports in a plain box (NoDrive, NotFound).
UINT FailureMessageOf(WriteOutcome outcome);

// lParam of the safe-removal request after a write: a card that carries a syscfg file is
// always removed, other cameras only when the user's setting asks for it.
LPARAM RemovalRequestAfterWrite(BOOL bSyscfgFile);

// What follows the removal request (nAnswer: the hub's answer, -1 when none was sent).
struct StepsAfterWrite {
  bool bShowFinalOK = false;        // "Parameters OK"
  bool bShowRemovalFailed = false;  // the removal was asked for and failed
  bool bReadAgain = false;          // the drive stayed: read the values now in the camera
};
StepsAfterWrite StepsAfterRemoval(LRESULT nAnswer);

// The mismatch box's text: the message, a line break, the engine's difference text.
CString MismatchMessage(const CString& strDiff);
