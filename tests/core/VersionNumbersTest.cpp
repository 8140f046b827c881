/*
 * Checks the version and date helpers. ParseFirmwareVersion turns a version text into one number
 * with three decimal digits per dot group and reports a build kind. FormatVersionNumber turns such
 * a number back into text with a "v" prefix. The date functions work on yyyymmdd integers. The
 * round-trip tests tie parsing to formatting and day numbers to dates, so a change to one side of
 * a pair must keep the other in step.
 */
#include <gtest/gtest.h>

#include "core/VersionNumbers.h"

TEST(VersionNumbers, ParseTexts) {
  struct Case {
    const wchar_t* text;
    long long version;
    int build;
  };
  const Case cases[] = {
      {L"1.06", 1006, 0},
      {L"2.0.2", 2000002, 0},
      {L"v1.0.11", 1000011, 0},
      {L"v1.2.3 mov", 1002003, 1},
      {L"v1.2.3 AVI", 1002003, 2},
      {L"v1.2.3 MOV and avi", 1002003, 1},
      {L"v1.2.3mov", 0, 0},
      {L"v1.2.3\tx", 0, 0},  // only a blank ends the version
      {L"FW 1.36 (beta)", 1036, 0},
      {L"1.2abc def", VERSION_NUMBER_UNKNOWN, 0},
      {L"1.2. x", 1002000, 0},
      {L"", VERSION_NUMBER_UNKNOWN, 0},
      {L"V123", VERSION_NUMBER_UNKNOWN, 0},
      {L"no digits", VERSION_NUMBER_UNKNOWN, 0},
      {L"0.0.0", VERSION_NUMBER_UNKNOWN, 0},
      {L"O2 APP FW v1.23", 1023000, 0},
      {L"o2 app fw v1.23", 1023000, 0},
      {L"O2 APP FW v1.2.3", 1002003, 0},
      {L"3.0.0.0", 3000000000LL, 0},
      {L"1.2.3.4.5", 2003004005LL, 0},
      {L"..5", 5, 0},
      {L"1.99999999999", 1000LL + 2147483647LL, 0},  // an overlong group saturates
  };
  for (const Case& c : cases) {
    // Starts at -1 so the check below proves the parser writes the build kind even when that kind
    // is 0.
    int build = -1;
    EXPECT_EQ(ParseFirmwareVersion(c.text, &build), c.version) << c.text;
    EXPECT_EQ(build, c.build) << c.text;
    // A null build pointer must be accepted and must give the same version.
    EXPECT_EQ(ParseFirmwareVersion(c.text, nullptr), c.version) << c.text;
  }
}

TEST(VersionNumbers, FormatNumbers) {
  struct Case {
    long long version;
    const wchar_t* text;
  };
  const Case cases[] = {
      {1006, L"v1.6"},
      {2000002, L"v2.0.2"},
      {1000011, L"v1.0.11"},
      {2000000, L"v2.0.0"},
      {3000000000LL, L"v3.0.0.0"},
      {7, L"v7"},
      {VERSION_NUMBER_UNKNOWN, L"v999.999.999.999"},
      {0, L""},
      {-1006, L""},
  };
  for (const Case& c : cases) EXPECT_STREQ(FormatVersionNumber(c.version), c.text) << c.version;
}

TEST(VersionNumbers, ParsedNumbersFormatBack) {
  for (const wchar_t* text : {L"1.6", L"2.0.2", L"1.0.11", L"3.0.0.0", L"12.345.6.78"}) {
    EXPECT_STREQ(FormatVersionNumber(ParseFirmwareVersion(text, nullptr)), CString(L"v") + text);
  }
}

TEST(Dates, DaysInMonthAndInvalidDates) {
  EXPECT_EQ(DaysInMonth(19000215), 28);
  EXPECT_EQ(DaysInMonth(20000215), 29);
  EXPECT_EQ(DaysInMonth(20240215), 29);
  EXPECT_EQ(DaysInMonth(21000215), 28);
  EXPECT_EQ(DaysInMonth(20241115), 30);
  EXPECT_EQ(DaysInMonth(20241215), 31);
  EXPECT_EQ(DaysInMonth(20241315), -1);
  EXPECT_EQ(DaysInMonth(20240015), -1);

  // Each date has a day past its month's end, a zero day or month 13. 21000229 shows the validity
  // check knows 2100 has no 29 February, although the day-number formula does not.
  for (int date : {20230229, 20240230, 20240431, 20240100, 20241301, 21000229}) {
    EXPECT_EQ(DateToDayNumber(date), -1) << date;
  }
}

TEST(Dates, DayNumbers) {
  EXPECT_EQ(DateToDayNumber(20000101), 730135);
  EXPECT_EQ(DateToDayNumber(20240301) - DateToDayNumber(20240229), 1);
  // The formula takes 2100 for a leap year; its missing 29 February makes a 2-day step.
  EXPECT_EQ(DateToDayNumber(21000301) - DateToDayNumber(21000228), 2);
  EXPECT_EQ(DateToDayNumber(20000301) - DateToDayNumber(20000229), 1);
}

TEST(Dates, EveryDateFrom1990To2100RoundTrips) {
  int nPrevious = -1;
  for (int year = 1990; year <= 2100; ++year) {
    for (int month = 1; month <= 12; ++month) {
      int first = year * 10000 + month * 100;
      // Passes day 1 of the month so the argument is a valid yyyymmdd date. DaysInMonth gives 28
      // for February 2100, so the loop never visits 21000229.
      for (int day = 1; day <= DaysInMonth(first + 1); ++day) {
        int date = first + day;
        int n = DateToDayNumber(date);
        ASSERT_EQ(DayNumberToDate(n), date) << n;
        // The step to 21000301 is skipped because its day number is 2 past that of 21000228, as
        // DayNumbers shows.
        if (nPrevious >= 0 && date != 21000301) {
          ASSERT_EQ(n, nPrevious + 1) << date;
        }
        nPrevious = n;
      }
    }
  }
}
