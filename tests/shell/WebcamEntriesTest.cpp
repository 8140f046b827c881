/*
 * Checks the helpers for webcam entries of the form "N: name\tpath". ParseVidPid takes vendor and
 * product ids from a device path. FindWebcamEntry picks an entry by a single digit from 1 to 9.
 * DecideWebcamPoll compares two polled lists with the current selection to choose nothing, a list
 * refresh or dropping the selection.
 */
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"

#include <vector>

#include "shell/WebcamEntries.h"

// Ids come back lower case whatever the path's case. When either id is absent, both outputs are
// overwritten with empty strings; the "old" start values show they are always replaced.
TEST(WebcamEntries, ParseVidPid) {
  struct Case {
    const wchar_t* path;
    const wchar_t* vid;
    const wchar_t* pid;
  };
  const Case cases[] = {
      {L"\\\\?\\usb#vid_2aad&pid_6353&mi_00#6&1#{65e8773d-8f56-11d0-a3b9-00a0c9223196}", L"2aad", L"6353"},
      {L"\\\\?\\USB#VID_2AAD&PID_6373&MI_00#7&2", L"2aad", L"6373"},
      {L"1: Cam\t\\\\?\\usb#vid_046d&pid_0825", L"046d", L"0825"},
      {L"\\\\?\\usb#vid_2aad&mi_00#6&1", L"", L""},  // no product id: neither
      {L"\\\\?\\usb#pid_6353&mi_00#6&1", L"", L""},
      {L"vid_2aad", L"", L""},  // shorter than 10
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE here is given a narrow string, so the wide path is converted first.
    SCOPED_TRACE(CString(c.path).ToAnsi());
    CString strVid = L"old", strPid = L"old";
    ParseVidPid(c.path, &strVid, &strPid);
    EXPECT_EQ(strVid, CString(c.vid));
    EXPECT_EQ(strPid, CString(c.pid));
  }
}

// Eleven entries are built, but only the digits "1" to "9" select one. "0", a drive letter, an
// empty string and an empty list give nullptr. WebcamEntryNumber still reads the two-digit 11 from
// the last entry.
TEST(WebcamEntries, OnlyDevicesOneToNineCanBeSelected) {
  std::vector<CString> webcams;
  for (int i = 1; i <= 11; ++i) {
    CString s;
    s.Format(L"%d: Velk\t\\\\?\\usb#vid_2aad&pid_6353#%d", i, i);
    webcams.push_back(s);
  }
  ASSERT_NE(FindWebcamEntry(webcams, L"1"), nullptr);
  EXPECT_EQ(*FindWebcamEntry(webcams, L"1"), webcams[0]);
  EXPECT_EQ(*FindWebcamEntry(webcams, L"9"), webcams[8]);
  EXPECT_EQ(FindWebcamEntry(webcams, L"0"), nullptr);
  EXPECT_EQ(FindWebcamEntry(webcams, L"E"), nullptr);
  EXPECT_EQ(FindWebcamEntry(webcams, L""), nullptr);
  EXPECT_EQ(FindWebcamEntry(std::vector<CString>(), L"1"), nullptr);
  EXPECT_EQ(WebcamEntryNumber(webcams[10]), 11);
  EXPECT_TRUE(IsFamilyWebcam(L"2aad", L"6373"));
  EXPECT_FALSE(IsFamilyWebcam(L"2aad", L"6371"));
}

// An unchanged list does nothing. A changed list refreshes while no webcam is selected, meaning
// the drive is empty or a letter. It drops the selection while a digit is selected, and that
// includes renumbering, a case change in the name and an emptied list.
TEST(WebcamEntries, PollDecisions) {
  const std::vector<CString> one = {L"1: Velk\tp1"};
  const std::vector<CString> two = {L"1: Velk\tp1", L"2: Pirl\tp2"};
  const std::vector<CString> renumbered = {L"1: Pirl\tp2"};
  const std::vector<CString> recased = {L"1: velk\tp1"};
  struct Case {
    const char* name;
    const std::vector<CString>* previous;
    const std::vector<CString>* now;
    const wchar_t* drive;
    int nType;
    WebcamPollAction action;
  };
  const std::vector<CString> none;
  const Case cases[] = {
      {"same list", &two, &two, L"1", 5, WebcamPollAction::None},
      {"first poll with a camera attached", &none, &one, L"", 0, WebcamPollAction::RefreshList},
      {"new webcam while a drive is selected", &one, &two, L"E", 2, WebcamPollAction::RefreshList},
      {"new webcam while a webcam is selected", &one, &two, L"1", 5, WebcamPollAction::DropSelection},
      {"renumbered", &two, &renumbered, L"1", 4, WebcamPollAction::DropSelection},
      {"case counts", &one, &recased, L"1", 9, WebcamPollAction::DropSelection},
      {"all gone", &one, &none, L"1", 6, WebcamPollAction::DropSelection},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(DecideWebcamPoll(*c.previous, *c.now, c.drive, c.nType)), static_cast<int>(c.action))
        << c.name;
}
