// The camera clock: date arithmetic, the offset to the PC clock and the summary line.
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"

#include "sim/SimSystem.h"
#include "shell/CameraClock.h"

namespace {

// Fills the simulated PC clock from the same packed numbers the camera records use, so 20261210
// and 90503 become 2026-12-10 09:05:03; the offset and summary tests set it before each
// computation.
void SetPcTime(sim::SimClock& clock, int nDate, int nTime) {
  SYSTEMTIME t = {};
  t.wYear = static_cast<WORD>(nDate / 10000);
  t.wMonth = static_cast<WORD>(nDate / 100 % 100);
  t.wDay = static_cast<WORD>(nDate % 100);
  t.wHour = static_cast<WORD>(nTime / 10000);
  t.wMinute = static_cast<WORD>(nTime / 100 % 100);
  t.wSecond = static_cast<WORD>(nTime % 100);
  clock.Set(t);
}

// A Velk camera whose clock was read: its date and time are taken as given, its firmware text is
// XI2033 and its clock-valid flag is set.
CameraInfo Velk(int nDate, int nTime) {
  CameraInfo info = {};
  info.nCameraType = CAMERA_TYPE_ORVIANVELK;
  SetCameraText(info.szDeviceInfo, "XI2033");
  info.nCameraDate = nDate;
  info.nCameraTime = nTime;
  info.bCameraClockValid = 1;
  return info;
}

}  // namespace

// The dates include 2000-02-29 and 2100-03-01, so a leap day and the non-leap year 2100 must both
// survive the round trip.
TEST(CameraClock, SecondsAndBack) {
  const int kDates[] = {19900101, 20000229, 20261210, 20991231, 21000301, 22091231};
  const int kTimes[] = {0, 1, 90503, 235959};
  for (int nDate : kDates)
    for (int nTime : kTimes) {
      int d = 0, t = 0;
      SecondsToDateTime(DateTimeToSeconds(nDate, nTime), &d, &t);
      EXPECT_EQ(d, nDate) << nDate << " " << nTime;
      EXPECT_EQ(t, nTime) << nDate << " " << nTime;
    }
  EXPECT_EQ(DateTimeToSeconds(20261210, 1) - DateTimeToSeconds(20261209, 235959), 2);
  // Month 13 is not a date, so it counts as day -1: -86400 seconds plus the 5 seconds of the time.
  EXPECT_EQ(DateTimeToSeconds(20261301, 5), -86400 + 5);  // an invalid date is day -1
  EXPECT_EQ(DateTimeToSeconds(20261210, 59), DateTimeToSeconds(20261210, 0) + 59);
  // Both outputs start at 7 so the check shows that each one is written. 86399 seconds is 23:59:59
  // on day 0, which comes back as date -1.
  int d = 7, t = 7;
  SecondsToDateTime(86399, &d, &t);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(t, 235959);
}

// With the PC at 12:00:00, the offset is PC time minus camera time. A camera at 11:55:00 is 300
// seconds behind and still passes; 11:54:59 is 301 seconds behind and differs. The same limit
// applies in the other direction.
TEST(CameraClock, OffsetAndItsTolerance) {
  sim::SimSystem system;
  SetPcTime(system.m_clock, 20261210, 120000);
  struct Case {
    int nCameraTime;
    long long llOffset;
    bool bDiffers;
  };
  const Case cases[] = {
      {120000, 0, false}, {115500, 300, false}, {115459, 301, true}, {120500, -300, false}, {120501, -301, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCameraTime);
    CameraInfo info = Velk(20261210, c.nCameraTime);
    CameraClockState state;
    ComputeClockOffset(&info, true, &state);
    EXPECT_TRUE(state.bOffsetValid);
    EXPECT_EQ(state.llOffset, c.llOffset);
    EXPECT_EQ(state.bDiffers, c.bDiffers);
    // In format 2 the summary line carries a WARNING exactly when the clock differs.
    const CString strLine = CameraSummaryText(info, 2, &state);
    EXPECT_EQ(strLine.Find(L"WARNING") >= 0, c.bDiffers) << strLine.ToAnsi();
  }

  // Later the camera time is extrapolated; nothing but the record's clock fields changes.
  CameraInfo info = Velk(20261210, 115000);
  CameraClockState state;
  ComputeClockOffset(&info, true, &state);
  SetPcTime(system.m_clock, 20261211, 500);
  // With false, the camera time is recomputed from the new PC time and the kept offset of 600. For
  // example, 2026-12-11 00:05:00 minus 600 seconds gives 2026-12-10 23:55:00.
  ComputeClockOffset(&info, false, &state);
  EXPECT_EQ(info.nCameraDate, 20261210);
  EXPECT_EQ(info.nCameraTime, 235500);
  EXPECT_EQ(state.llOffset, 600);
}

// A clock that read no valid date leaves no offset, whatever offset stood before.
TEST(CameraClock, NoOffsetFromADateThatIsNotValid) {
  sim::SimSystem system;
  SetPcTime(system.m_clock, 20261210, 120000);
  // Each date lies outside 1900-01-01 to 2200-12-31 or has a zero month and day. The stale offset
  // set below must be cleared.
  for (int nDate : {0, 18991231, 22010101}) {
    SCOPED_TRACE(nDate);
    CameraInfo info = Velk(nDate, 120000);
    CameraClockState state;
    state.llOffset = 600;
    state.bOffsetValid = true;
    state.bDiffers = true;
    ComputeClockOffset(&info, true, &state);
    EXPECT_FALSE(state.bOffsetValid);
    EXPECT_EQ(state.llOffset, 0);
    EXPECT_FALSE(state.bDiffers);
  }
}

TEST(CameraClock, SummaryLine) {
  sim::SimSystem system;
  SetPcTime(system.m_clock, 20261210, 90503);
  CameraInfo info = Velk(20261210, 90503);
  CameraClockState state;
  ComputeClockOffset(&info, true, &state);
  EXPECT_EQ(CameraSummaryText(info, 1, &state),
            CString(L"Orvian Velk ActionCam, Firmware=XI2033  ● Camera date/time: December 10 2026 / 09:05:03 ●"));

  struct Case {
    int nFormat;
    const wchar_t* months;
    const wchar_t* expected;
  };
  // Format 0 puts the year first, 1 the month first, and 2 the day first, and 7 gives the same as
  // 2. An empty month list, or one with no twelfth name such as Jan;Feb, gives the numbers joined
  // by dots.
  const wchar_t* kMonths = L"January;February;March;April;May;June;July;August;September;October;November;December";
  const Case cases[] = {
      {0, kMonths, L"2026 December 10 / 09:05:03"}, {1, kMonths, L"December 10 2026 / 09:05:03"},
      {2, kMonths, L"10 December 2026 / 09:05:03"}, {7, kMonths, L"10 December 2026 / 09:05:03"},
      {0, L"", L"2026.12.10 / 09:05:03"},           {1, L"", L"12.10.2026 / 09:05:03"},
      {2, L"", L"10.12.2026 / 09:05:03"},           {1, L"Jan;Feb", L"12.10.2026 / 09:05:03"},
  };
  for (const Case& c : cases) EXPECT_EQ(CameraClockText(20261210, 90503, c.nFormat, c.months), CString(c.expected));
  EXPECT_EQ(ClockStatusText(L"Camera clock", L"1.2.2026 / 00:00:01"), CString(L"Camera clock (1.2.2026 / 00:00:01)"));
  // A label holding $1 has the value put in its place; any other label gets the value in
  // parentheses after it.
  EXPECT_EQ(ClockStatusText(L"[$1]", L"x"), CString(L"[x]"));
}

TEST(CameraClock, NoSummaryWithoutAPlausibleClock) {
  sim::SimSystem system;
  SetPcTime(system.m_clock, 20261210, 120000);
  struct Case {
    const char* name;
    int nType, nValid, nDate;
    long long llOffset;
  };
  // Over 400 years in seconds. An offset of minus this much puts the camera time that follows from
  // the PC time past 2200.
  const long long kYears = 400LL * 366 * 86400;
  const Case cases[] = {
      {"drive camera", CAMERA_TYPE_ORVIAN, 1, 20261210, 0},
      {"clock not read", CAMERA_TYPE_VELK4K, 0, 20261210, 0},
      {"date 2000-00-00", CAMERA_TYPE_ORVIANPIRL, 1, 20000000, 0},
      {"date in 2200", CAMERA_TYPE_ORVIANVELKL, 1, 22000101, 0},
      {"extrapolated beyond 2200", CAMERA_TYPE_ORVIANVELK, 1, 20261210, -kYears},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraInfo info = Velk(c.nDate, 120000);
    info.nCameraType = c.nType;
    info.bCameraClockValid = c.nValid;
    CameraClockState state;
    state.llOffset = c.llOffset;
    state.bDiffers = true;
    EXPECT_EQ(CameraSummaryText(info, 0, &state), CString());
    // bDiffers starts out true. It must be cleared for every case except the drive camera, which
    // is not checked.
    if (c.nType != CAMERA_TYPE_ORVIAN) {
      EXPECT_FALSE(state.bDiffers);
    }
  }
}

// The starting inputs allow a refresh: the clock is shown and valid, and drive 2 is the number of
// a listed webcam. Each change below is made on its own copy, so it alone must block the refresh.
// The blockers are an open modal dialog, a device change or item selection under way, the display
// turned off, an invalid clock, a drive letter, or a number with no webcam.
TEST(CameraClock, RefreshNeedsASelectedListedWebcam) {
  std::vector<CString> webcams = {L"1: Velk\tpath1", L"2: Velk\tpath2"};
  ClockRefreshInputs in;
  in.bShowCameraClock = true;
  in.nClockValid = 1;
  in.strDrive = L"2";
  in.pWebcams = &webcams;
  EXPECT_TRUE(CanRefreshCameraClock(in));
  for (auto change : std::initializer_list<void (*)(ClockRefreshInputs&)>{
           [](ClockRefreshInputs& i) { i.bModalOpen = true; },
           [](ClockRefreshInputs& i) { i.bInDeviceChange = true; },
           [](ClockRefreshInputs& i) { i.bInItemSelected = true; },
           [](ClockRefreshInputs& i) { i.bShowCameraClock = false; },
           [](ClockRefreshInputs& i) { i.nClockValid = 0; },
           [](ClockRefreshInputs& i) { i.strDrive = L"E"; },
           [](ClockRefreshInputs& i) { i.strDrive = L"3"; },
       }) {
    ClockRefreshInputs changed = in;
    change(changed);
    EXPECT_FALSE(CanRefreshCameraClock(changed));
  }
}
