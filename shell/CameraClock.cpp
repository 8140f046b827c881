/*
 * Converts camera dates (yyyymmdd) and times (hhmmss) to and from a count of seconds. It keeps the
 * offset between the PC clock and the camera clock in CameraClockState. ComputeClockOffset with
 * bSync records that offset from the camera's reading; without bSync it derives the camera's
 * present time from the offset. SetClockStatus turns the offset into a warning or a plain status.
 * CameraSummaryText and the text helpers build the information line from these values.
 */
#include "shell/CameraClock.h"

#include <vector>

#include "core/SystemUtils.h"
#include "core/VersionNumbers.h"
#include "platform/system/Clock.h"
#include "res/camera_ids.h"
#include "res/maindlg_ids.h"
#include "shell/CameraInfoLine.h"
#include "shell/CameraSelection.h"
#include "shell/ModelRules.h"
#include "shell/WebcamEntries.h"

namespace {

constexpr long long kSecondsPerDay = 86400;
// A plausible camera date lies strictly between these.
constexpr int kEarliestDate = 20000000;
constexpr int kLatestDate = 22000000;
constexpr int kEarliestYear = 2000;
constexpr int kLatestYear = 2200;

// The order of year, month and day by DateFormat (any other value: day first). With a
// month name the parts are parted by blanks, without one by points.
enum DatePart { kYear, kMonth, kDay };
// Rows are chosen by DateFormat 0, 1, or 2 for any other value.
constexpr DatePart kDateOrders[3][3] = {{kYear, kMonth, kDay}, {kMonth, kDay, kYear}, {kDay, kMonth, kYear}};

// For 20010203 with format 2 and no month name, parts are 2001, 2, 3, giving "3.2.2001". With a
// month name, that name replaces the month digits and blanks separate the parts.
CString DateText(int nDate, int nDateFormat, const CString& strMonth) {
  const int parts[3] = {nDate / 10000, nDate / 100 % 100, nDate % 100};
  const DatePart* order = kDateOrders[nDateFormat == 0 || nDateFormat == 1 ? nDateFormat : 2];
  CString s;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) s += strMonth.IsEmpty() ? L'.' : L' ';
    if (order[i] == kMonth && !strMonth.IsEmpty())
      s += strMonth;
    else
      s.AppendFormat(L"%d", parts[order[i]]);
  }
  return s;
}

// 93005 becomes "093005", then "09:3005", then "09:30:05".
CString TimeText(int nTime) {
  CString s;
  s.Format(L"%06d", nTime);
  s.Insert(2, L':');
  s.Insert(5, L':');
  return s;
}

// An out-of-range month yields an empty name, which makes DateText fall back to digits and points.
// A copy is made because SplitAtSemicolons takes a modifiable string.
CString MonthName(int nMonth, const CString& strMonthNames) {
  CString strCopy = strMonthNames;
  std::vector<CString> months;
  SplitAtSemicolons(strCopy, &months);
  return nMonth >= 1 && nMonth <= static_cast<int>(months.size()) ? months[nMonth - 1] : CString();
}

}  // namespace

// For 93005: s = 5, m = 30, h = 9, adding 34205 to the day number times 86400.
long long DateTimeToSeconds(int nDate, int nTime) {
  const int s = nTime % 100;
  int h = 0, m = 0;
  if (nTime / 100 > 0) {
    m = nTime / 100 % 100;
    h = nTime / 100 / 100;
  }
  return static_cast<long long>(DateToDayNumber(nDate)) * kSecondsPerDay + h * 3600LL + m * 60LL + s;
}

// This inverts DateTimeToSeconds. A day count below 1 gives the date -1. A remainder of 34205
// gives back 93005.
void SecondsToDateTime(long long llSeconds, int* pnDate, int* pnTime) {
  *pnDate = 0;
  *pnTime = 0;
  const long long llDays = llSeconds / kSecondsPerDay;
  const int r = static_cast<int>(llSeconds - llDays * kSecondsPerDay);
  *pnDate = llDays >= 1 ? DayNumberToDate(static_cast<int>(llDays)) : -1;
  *pnTime = r / 3600 * 10000 + r / 60 % 60 * 100 + r % 60;
}

long long LocalNowSeconds() {
  SYSTEMTIME t = {};
  sys::Clock().LocalTime(&t);
  return DateTimeToSeconds(t.wYear * 10000 + t.wMonth * 100 + t.wDay, t.wHour * 10000 + t.wMinute * 100 + t.wSecond);
}

void SetClockStatus(CameraClockState* pState, long long llOffset) {
  // Only an offset strictly beyond the tolerance, in either direction, counts as differing.
  pState->bDiffers = llOffset > kClockToleranceSeconds || llOffset < -kClockToleranceSeconds;
  pState->nStatusId = pState->bDiffers ? IDS_CLOCK_WARNING : IDS_CLOCK_STATUS;
}

void ComputeClockOffset(CameraInfo* pInfo, bool bSync, CameraClockState* pState) {
  const long long llNow = LocalNowSeconds();
  if (bSync) {
    // A clock that read no valid date gives no offset: from such a date the clock would
    // seem centuries off, and a click on the line would set it unasked.
    const bool bValid = IsValidClockDate(pInfo->nCameraDate);
    pState->bOffsetValid = bValid;
    pState->llOffset = bValid ? llNow - DateTimeToSeconds(pInfo->nCameraDate, pInfo->nCameraTime) : 0;
    SetClockStatus(pState, pState->llOffset);
  } else {
    // The camera's present reading is PC now minus the stored offset, written back into pInfo.
    SecondsToDateTime(llNow - pState->llOffset, &pInfo->nCameraDate, &pInfo->nCameraTime);
  }
}

bool IsWebcamCameraType(int nCameraType) { return IsWebcamModel(nCameraType); }

bool HasSettableCameraClock(const CameraInfo& info) {
  const ModelRules* pRules = FindModelRules(info.nCameraType);
  if (!pRules || !pRules->bWebcam) return false;
  // Firmware the program does not support is never written, its clock included.
  if (GetFirmwareReadSupport(info.nCameraType, info.nFirmwareVersion) != FirmwareReadSupport::Read) return false;
  // A model with 0 as the first firmware with a clock has a settable clock on every readable
  // firmware.
  return pRules->nFirstFirmwareWithClock == 0 || info.nFirmwareVersion >= pRules->nFirstFirmwareWithClock;
}

CString CameraSummaryText(const CameraInfo& info, int nDateFormat, CameraClockState* pState) {
  if (!IsWebcamCameraType(info.nCameraType)) return CString();
  // An invalid clock or an implausible date clears the warning and gives no text.
  if (info.bCameraClockValid != 1 || info.nCameraDate <= kEarliestDate || info.nCameraDate >= kLatestDate) {
    pState->bDiffers = false;
    return CString();
  }
  int nDate = 0, nTime = 0;
  // The shown time comes from the stored offset rather than from the date read, so it keeps
  // ticking with the PC clock.
  SecondsToDateTime(LocalNowSeconds() - pState->llOffset, &nDate, &nTime);
  SetClockStatus(pState, pState->llOffset);
  const int nYear = nDate / 10000;
  if (nYear < kEarliestYear || nYear > kLatestYear) {
    pState->bDiffers = false;
    return CString();
  }
  CString strMonthNames, strStatus;
  strMonthNames.LoadString(IDS_MONTH_NAMES);
  strStatus.LoadString(pState->nStatusId);
  strStatus = ClockStatusText(strStatus, CameraClockText(nDate, nTime, nDateFormat, strMonthNames));
  CString strFirmware;
  strFirmware.LoadString(IDS_FIRMWARE_PREFIX);
  CString s;
  s.Format(L"%s, %s%s  %s", CString(GetCameraModel(info.nCameraType).pszName).GetString(), strFirmware.GetString(),
           CString(info.szDeviceInfo).GetString(), strStatus.GetString());
  return s;
}

CString CameraClockText(int nDate, int nTime, int nDateFormat, const CString& strMonthNames) {
  return DateText(nDate, nDateFormat, MonthName(nDate / 100 % 100, strMonthNames)) + L" / " + TimeText(nTime);
}

CString ClockStatusText(CString strStatus, const CString& strClock) {
  // "$1" in the status string takes the clock text. Without it, the clock text is appended in
  // parentheses.
  if (strStatus.Find(L"$1") >= 0)
    strStatus.Replace(L"$1", strClock);
  else
    strStatus += L" (" + strClock + L")";
  return strStatus;
}

bool CanRefreshCameraClock(const ClockRefreshInputs& in) {
  // No refresh runs while a modal dialog is open, during a device change or a selection, or while
  // the clock is hidden or unread. The drive must also be in the webcam list.
  if (in.bModalOpen || in.bInDeviceChange || in.bInItemSelected || !in.bShowCameraClock || in.nClockValid != 1)
    return false;
  return in.pWebcams && FindWebcamEntry(*in.pWebcams, in.strDrive) != nullptr;
}
