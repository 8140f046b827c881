#pragma once
// The clock of a webcam-mode camera: read once, then shown by extrapolation from the
// offset between the PC's local time and the camera clock.
#include <vector>

#include "camera/CameraInfo.h"
#include "platform/CString.h"

// Seconds on the day-number scale of DateToDayNumber; an invalid date counts as day -1.
long long DateTimeToSeconds(int nDate, int nTime);
// The inverse; a count below one day gives the date -1.
void SecondsToDateTime(long long llSeconds, int* pnDate, int* pnTime);

// The PC's local time as seconds on the same scale (through the clock seam).
long long LocalNowSeconds();

// Beyond this many seconds either way the camera clock counts as different.
constexpr long long kClockToleranceSeconds = 300;

// The camera-clock members of the main dialog.
struct CameraClockState {
  long long llOffset = 0;  // PC local time minus camera clock, seconds
  bool bOffsetValid = false;
  bool bDiffers = false;
  int nStatusId = 0;  // the string of the clock status text
};

// The status string and the "differs" flag that an offset gives.
void SetClockStatus(CameraClockState* pState, long long llOffset);

// Sync (bSync): the offset from the record's clock fields, read from the camera just now;
// a date that is not valid leaves no offset (0, not valid, not differing).
// Otherwise the record's clock fields become the camera time extrapolated from the offset.
void ComputeClockOffset(CameraInfo* pInfo, bool bSync, CameraClockState* pState);

// The camera summary line of a webcam-mode camera ("<model>, Firmware=<version>  <clock>");
// empty for other types and for a clock that is not plausible. Sets the status members.
// nDateFormat is the DateFormat choice the model's page shows (0, 1, 2).
CString CameraSummaryText(const CameraInfo& info, int nDateFormat, CameraClockState* pState);

// "10 December 2026 / 09:05:03" and its other orders: DateFormat 0 year first, 1 month
// first, others day first; the month by name from the ";"-separated names, numeric with
// points when the names do not give it.
CString CameraClockText(int nDate, int nTime, int nDateFormat, const CString& strMonthNames);
// The clock text put into a status string at "$1", or after it in brackets.
CString ClockStatusText(CString strStatus, const CString& strClock);

// Whether the timer may refresh the shown clock. The refresh never talks to the camera: it
// extrapolates from the offset, so it needs a selected webcam-mode device still in the list.
struct ClockRefreshInputs {
  bool bModalOpen = false;  // the help, Tools or prepare dialog
  bool bInDeviceChange = false;
  bool bInItemSelected = false;
  bool bShowCameraClock = false;
  int nClockValid = 0;  // the record's clock-valid flag
  CString strDrive;     // the selected key
  const std::vector<CString>* pWebcams = nullptr;
};
bool CanRefreshCameraClock(const ClockRefreshInputs& in);

// The webcam-mode camera types, whose clock the main window shows.
bool IsWebcamCameraType(int nCameraType);

// The cameras whose clock a click on the summary line sets: the webcam-mode models on
// firmware the program supports, the Pirl only from firmware 0.47 on.
bool HasSettableCameraClock(const CameraInfo& info);

// Beyond this many seconds either way a click on the summary line sets the clock; within
// it only with the Alt key held.
constexpr long long kClockClickToleranceSeconds = 3;
