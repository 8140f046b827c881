/*
 * Reads a.b.c.d version numbers out of firmware texts and packs them as
 * ((a*1000+b)*1000+c)*1000+d, so each group has to stay below 1000. FormatVersionNumber unpacks
 * that same layout. Dates are yyyymmdd integers: DateToDayNumber turns them into a running day
 * count and DayNumberToDate turns the count back.
 */
#include "core/VersionNumbers.h"

#include <cmath>
#include <vector>

#include "core/DigitGroups.h"

namespace {

// Where the leftward walk starts: -1 when no digit, -2 when the last digit is followed
// by something other than a blank.
int WalkStart(const CString& strText) {
  int nDigit = -1;
  for (int i = strText.GetLength() - 1; i >= 0; --i) {
    if (IsDigit(strText[i])) {
      nDigit = i;
      break;
    }
  }
  // Example "V1.2.3 mov": the last digit is at 5 and the blank at 6, so the walk starts at 5.
  if (nDigit < 0 || nDigit == strText.GetLength() - 1) return nDigit;
  int nBlank = strText.Find(L' ', nDigit + 1);
  return nBlank < 0 ? -2 : nBlank - 1;
}

int BuildKindOf(const CString& strText) {
  CString strLower(strText);
  strLower.MakeLower();
  if (strLower.Find(L" mov") >= 0) return kBuildKindMov;
  if (strLower.Find(L" avi") >= 0) return kBuildKindAvi;
  return kBuildKindNone;
}

}  // namespace

long long ParseFirmwareVersion(const CString& strText, int* pBuildKind) {
  if (pBuildKind) *pBuildKind = kBuildKindNone;
  if (strText.IsEmpty()) return VERSION_NUMBER_UNKNOWN;

  int nStart = WalkStart(strText);
  // A last digit followed by a non-blank, with no blank after it, yields 0 rather than
  // VERSION_NUMBER_UNKNOWN.
  if (nStart == -2) return 0;
  long long g[4] = {0, 0, 0, 0};  // a, b, c, d
  if (nStart >= 0) {
    // The first group returned fills d, so groups {0, 5, 2} give a=0, b=2, c=5, d=0.
    std::vector<long long> groups = ReadDigitGroupsBackwards(
        static_cast<const wchar_t*>(strText), static_cast<size_t>(nStart) + 1, L".", OtherChar::kStops, 4);
    // Without any '.' the digits are no version.
    if (groups.size() > 1)
      for (size_t k = 0; k < groups.size(); ++k) g[3 - k] = groups[k];
  }

  // Firmware texts of the O2 App kind carry one group less.
  CString strUpper(strText);
  strUpper.MakeUpper();
  // Example "O2 APP FW 2.13": g {0,0,2,13} becomes {0,2,13,0}, which packs to 2013000.
  if (strUpper.Find(L"O2 APP FW") >= 0 && g[0] == 0 && g[1] == 0) {
    g[1] = g[2];
    g[2] = g[3];
    g[3] = 0;
  }

  long long nVersion = ((g[0] * 1000 + g[1]) * 1000 + g[2]) * 1000 + g[3];
  // All-zero groups count as unreadable, and the build kind is set only for a usable number.
  if (nVersion == 0) return VERSION_NUMBER_UNKNOWN;
  if (pBuildKind) *pBuildKind = BuildKindOf(strText);
  return nVersion;
}

CString FormatVersionNumber(long long nVersion) {
  long long v = nVersion;
  long long a = v / 1000000000LL;
  // Example 2013000: a=0, b=2, c=13, d=0, printed "v2.13.0"; a negative number leaves no group
  // above 0, so the text stays empty.
  if (a > 0) v -= a * 1000000000LL;
  long long b = v / 1000000LL;
  if (b > 0) v -= b * 1000000LL;
  long long c = v / 1000LL;
  if (c > 0) v -= c * 1000LL;
  long long d = v;

  CString str;
  if (a > 0)
    str.Format(L"v%1lld.%1lld.%1lld.%1lld", a, b, c, d);
  else if (b > 0)
    str.Format(L"v%1lld.%1lld.%1lld", b, c, d);
  else if (c > 0)
    str.Format(L"v%1lld.%1lld", c, d);
  else if (d > 0)
    str.Format(L"v%1lld", d);
  return str;
}

int DaysInMonth(int nDate) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int nYear = nDate / 10000;
  int nMonth = (nDate % 10000) / 100;
  if (nMonth < 1 || nMonth > 12) return -1;
  // Gregorian leap rule: 20240200 gives 29 and 21000200 gives 28.
  if (nMonth == 2 && nYear % 4 == 0 && (nYear % 400 == 0 || nYear % 100 != 0)) return 29;
  return kDays[nMonth - 1];
}

int DateToDayNumber(int nDate) {
  int nYear = nDate / 10000;
  int nMonth = (nDate % 10000) / 100;
  int nDay = nDate % 100;
  if (nDay < 1 || nDay > DaysInMonth(nDate)) return -1;
  // Example 20240315: trunc(739266 - 395.25 + 15) = 738885, plus trunc(91.71) = 91, less 1 for a
  // leap year after February, gives 738975.
  int n = static_cast<int>(std::trunc(365.25 * nYear - 395.25 + nDay)) + static_cast<int>(std::trunc(30.57 * nMonth));
  // The formula counts every fourth year as a leap year, 2100 included.
  if (nMonth > 2) n -= (nYear % 4 == 0) ? 1 : 2;
  return n;
}

int DayNumberToDate(int nDayNumber) {
  int nYear = 1 + static_cast<int>(std::trunc(nDayNumber / 365.26));
  int r = nDayNumber - static_cast<int>(std::trunc(365.25 * nYear - 395.25));
  int k = (nYear % 4 == 0) ? 1 : 2;
  // Example 738975: the year is 2024 and r = 105 exceeds 90, so r becomes 106; the month is
  // trunc(106/30.57) = 3 and the day is 106 - 91 = 15, giving 20240315.
  if (r > 91 - k) r += k;
  int nMonth = static_cast<int>(std::trunc(r / 30.57));
  r -= static_cast<int>(std::trunc(30.57 * nMonth));
  if (nMonth > 12) {
    nMonth = 1;
    ++nYear;
  }
  return (nYear * 100 + nMonth) * 100 + r;
}
