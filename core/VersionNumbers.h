#pragma once
// Version numbers (a.b.c.d packed into one signed 64-bit integer) and date arithmetic on
// dates held as yyyymmdd integers.
#include "platform/CString.h"

// No usable version could be read from a text.
constexpr long long VERSION_NUMBER_UNKNOWN = 999999999999LL;

// Build kinds reported beside a version number.
enum { kBuildKindNone = 0, kBuildKindMov = 1, kBuildKindAvi = 2 };

// Reads the version number out of a firmware version text; pBuildKind (may be null)
// receives 0, 1 (" mov") or 2 (" avi").
long long ParseFirmwareVersion(const CString& strText, int* pBuildKind);

// "v1.6", "v2.0.0", "v3.0.0.0"; empty for 0 and negative numbers.
CString FormatVersionNumber(long long nVersion);

// 28..31, or -1 when the month is outside 1..12.
int DaysInMonth(int nDate);
// A day count whose differences are day differences; -1 for an invalid date.
int DateToDayNumber(int nDate);
// The inverse of DateToDayNumber for valid dates.
int DayNumberToDate(int nDayNumber);
