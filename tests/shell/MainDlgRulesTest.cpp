// The main window's rules that need no window.
#include <gtest/gtest.h>

#include <memory>

#include "shell/MainDlgRules.h"
#include "updates/CFWEntry.h"

// Each row gives a raw command line and the parse it must yield. The rows show that "Restart"
// matches only in that exact case, after any run of spaces, while "UPDATE=" matches in either
// case. A quoted list path loses its quotes and "/DLLOnly" sets its own flag. A program path
// without its closing quote, or "update=" inside an unquoted program path, yields no update
// command.
TEST(CommandLine, ArgumentsAfterTheProgramPath) {
  struct Case {
    const wchar_t* raw;
    bool restart;
    bool update;
    const wchar_t* listPath;
    bool dllOnly;
  };
  const Case cases[] = {
      {L"\"C:\\P\\Kavrin.exe\" Restart", true, false, L"", false},
      {L"\"C:\\P\\Kavrin.exe\"    Restart", true, false, L"", false},
      {L"\"C:\\P\\Kavrin.exe\" restart", false, false, L"", false},
      {L"Restart", true, false, L"", false},  // a restart names the program apart
      {L"C:\\P\\Kavrin.exe Restart", true, false, L"", false},
      {L"\"C:\\P\\Kavrin.exe\"", false, false, L"", false},
      {L"\"C:\\P\\Kavrin.exe", false, false, L"", false},  // no closing quote
      {L"\"C:\\P\\Kavrin.exe\" UPDATE=\"C:\\Data\\kUpdates.tmp\" /DLLOnly", false, true, L"C:\\Data\\kUpdates.tmp",
       true},
      {L"\"C:\\P\\Kavrin.exe\" update=\"D:\\My Data\\kUpdates.tmp\"", false, true, L"D:\\My Data\\kUpdates.tmp", false},
      // An unquoted list path keeps what follows it.
      {L"\"C:\\P\\Kavrin.exe\" update=C:\\Data\\kUpdates.tmp /DLLOnly", false, true, L"C:\\Data\\kUpdates.tmp /DLLOnly",
       true},
      // "update=" inside an unquoted program path or after other arguments is no command.
      {L"C:\\update=x\\Kavrin.exe", false, false, L"", false},
      {L"C:\\update=x\\Kavrin.exe Restart", true, false, L"", false},
      {L"\"C:\\P\\Kavrin.exe\" -x update=y", false, false, L"", false},
  };
  // IsCommand is checked against restart-or-update for every row, so a line that sets neither flag
  // is never treated as a command.
  for (const Case& c : cases) {
    const CommandLine cmd = ParseCommandLine(c.raw);
    EXPECT_EQ(cmd.bRestart != FALSE, c.restart) << c.raw;
    EXPECT_EQ(cmd.bUpdate != FALSE, c.update) << c.raw;
    EXPECT_EQ(cmd.IsCommand() != FALSE, c.restart || c.update) << c.raw;
    EXPECT_EQ(cmd.strListPath, CString(c.listPath)) << c.raw;
    EXPECT_EQ(cmd.bDllOnly != FALSE, c.dllOnly) << c.raw;
  }
}

TEST(WindowTitle, VersionPartAndOemName) {
  EXPECT_EQ(BuildWindowTitle(L"Kavrin  $", L"Vers. 7.0.6.0", L"", FALSE, L"Kavrin.exe"),
            CString(L"Kavrin  Vers. 7.0.6.0"));
  EXPECT_EQ(BuildWindowTitle(L"Kavrin  $", L"Vers. 7.0.6.0", L"7.0.6.3", FALSE, L"Kavrin.exe"),
            CString(L"Kavrin  Vers. 7.0.6.0 (DLL 7.0.6.3)"));
  EXPECT_EQ(BuildWindowTitle(L"Kavrin", L"Vers. 1.0.0.0", L"", FALSE, L"Kavrin.exe"), CString(L"Kavrin Vers. 1.0.0.0"));
  EXPECT_EQ(BuildWindowTitle(L"Kavrin  $", L"Vers. 1.0.0.0", L"", TRUE, L"CamSet.exe"),
            CString(L"CamSet  Vers. 1.0.0.0"));
  EXPECT_EQ(BuildWindowTitle(L"Kavrin  $", L"Vers. 1.0.0.0", L"", TRUE, L".exe"), CString(L"Kavrin  Vers. 1.0.0.0"));
}

// The start size 1000 x 800 shrinks by percentage steps until both sides fit the work area. For
// 700 x 800 the steps above 70 % are too wide, and 70 % gives 700 x 560. The 41 % step, 410 x 328,
// is the smallest; a work area 409 wide fits no step, so the call returns FALSE and leaves both
// outputs at -1.
TEST(Sizes, StartSizeStepsDownToTheWorkArea) {
  struct Case {
    int workW, workH;
    BOOL fits;
    int w, h;
  };
  const Case cases[] = {
      {1000, 800, TRUE, 900, 720},  // 90 % is the largest step
      {700, 800, TRUE, 700, 560},   // width decides: 70 %
      {1000, 400, TRUE, 500, 400},  // height decides: 50 %
      {410, 328, TRUE, 410, 328},   // exactly the smallest step
      {409, 800, FALSE, -1, -1},    // below 41 %: unchanged
  };
  for (const Case& c : cases) {
    int w = -1, h = -1;
    EXPECT_EQ(FitStartSizeToWorkArea(1000, 800, c.workW, c.workH, &w, &h), c.fits) << c.workW << "x" << c.workH;
    EXPECT_EQ(w, c.w) << c.workW << "x" << c.workH;
    EXPECT_EQ(h, c.h) << c.workW << "x" << c.workH;
  }
}

// With a list 340 wide and a sample 100 wide, the third column takes the sample width and the
// other 240 split 168 to 72, that is 70 % and 30 %. The second call checks that the three widths
// still add up to the list width when the sample, 110, is wider than the list, 100.
TEST(Sizes, DriveListColumnsAndStatusEscapement) {
  int widths[3];
  DriveListColumnWidths(340, 100, widths);
  EXPECT_EQ(widths[0], 168);
  EXPECT_EQ(widths[1], 72);
  EXPECT_EQ(widths[2], 100);
  DriveListColumnWidths(100, 110, widths);  // a list narrower than the sample
  EXPECT_EQ(widths[0] + widths[1] + widths[2], 100);
  EXPECT_EQ(widths[2], 110);

  // The escapement is the angle of the area's diagonal in tenths of a degree: 200 x 100 gives
  // atan(100/200), about 26.57 degrees, so 265; a square gives 450 and zero width gives 900.
  EXPECT_EQ(DiagonalEscapement(200, 100), 265);
  EXPECT_EQ(DiagonalEscapement(100, 100), 450);
  EXPECT_EQ(DiagonalEscapement(0, 100), 900);
}

// The fitted font (-13) and the first font (-15) are passed separately. The table shows the stop
// fonts built from the first one (FONT_STOP one unit smaller at -14, FONT_STOP_BOLD at -15) and
// all others from the fitted one; for example, FONT_SMALL is three units smaller at -10 and
// FONT_STATUS 18 units larger at -31. Only FONT_STATUS takes the escapement passed in, 265, and
// sets the same value as orientation.
TEST(Fonts, FourteenDerivations) {
  LOGFONTW fitted = {};
  fitted.lfHeight = -13;
  fitted.lfWeight = 400;
  wcscpy_s(fitted.lfFaceName, L"Microsoft Sans Serif");
  LOGFONTW first = fitted;
  first.lfHeight = -15;
  struct Case {
    FontRole role;
    LONG height;
    LONG weight;
    BYTE italic;
    BYTE underline;
    const wchar_t* face;
    LONG escapement;
  };
  const wchar_t* const face = L"Microsoft Sans Serif";
  const Case cases[] = {
      {FONT_NORMAL, -13, 400, 0, 0, face, 0},      {FONT_STOP, -14, 400, 0, 0, face, 0},
      {FONT_STOP_BOLD, -15, 700, 0, 0, face, 0},   {FONT_UNDERLINE, -13, 400, 0, 1, face, 0},
      {FONT_SMALL, -10, 400, 0, 0, face, 0},       {FONT_RANGE, -9, 400, 0, 0, L"Arial", 0},
      {FONT_BOLD_SMALL2, -11, 700, 0, 0, face, 0}, {FONT_BOLD_SMALL1, -12, 700, 0, 0, face, 0},
      {FONT_BOLD, -13, 700, 0, 0, face, 0},        {FONT_TITLE, -13, 700, 1, 0, face, 0},
      {FONT_BOLD_SMALL3, -10, 700, 0, 0, face, 0}, {FONT_LARGE, -23, 700, 0, 0, face, 0},
      {FONT_HEAVY, -27, 800, 0, 0, face, 0},       {FONT_STATUS, -31, 800, 1, 0, face, 265},
  };
  for (const Case& c : cases) {
    const LOGFONTW lf = DeriveFont(c.role, fitted, first, 265);
    EXPECT_EQ(lf.lfHeight, c.height) << c.role;
    EXPECT_EQ(lf.lfWeight, c.weight) << c.role;
    EXPECT_EQ(lf.lfItalic, c.italic) << c.role;
    EXPECT_EQ(lf.lfUnderline, c.underline) << c.role;
    EXPECT_STREQ(lf.lfFaceName, c.face) << c.role;
    EXPECT_EQ(lf.lfEscapement, c.escapement) << c.role;
    EXPECT_EQ(lf.lfOrientation, c.escapement) << c.role;
  }
}

// A screen 600 pixels high or less moves the first font height three units toward zero, from -15
// to -12; at 601 it stays -15.
TEST(Fonts, SmallScreensStartThreeUnitsSmaller) {
  LOGFONTW lf = {};
  lf.lfHeight = -15;
  EXPECT_EQ(FirstFontForScreen(lf, 600).lfHeight, -12);
  EXPECT_EQ(FirstFontForScreen(lf, 480).lfHeight, -12);
  EXPECT_EQ(FirstFontForScreen(lf, 601).lfHeight, -15);
}

// With the clock flagged as different, only the sync text shows. Otherwise an offset of 3 seconds
// either way counts as correct, with no hand cursor. An offset of 10 either way fills "$" with the
// absolute value, adds a line with the sync text and asks for the hand cursor.
TEST(Texts, ClockHints) {
  const CString sync = L"Click to sync", correct = L"Correct", off = L"Off by $ seconds.";
  struct Case {
    BOOL differs;
    long long offset;
    const wchar_t* text;
    BOOL hand;
  };
  const Case cases[] = {
      {TRUE, 301, L"Click to sync", TRUE},
      {FALSE, 3, L"Correct", FALSE},
      {FALSE, -3, L"Correct", FALSE},
      {FALSE, 10, L"Off by 10 seconds.\nClick to sync", TRUE},
      {FALSE, -10, L"Off by 10 seconds.\nClick to sync", TRUE},
  };
  for (const Case& c : cases) {
    BOOL hand = FALSE;
    EXPECT_EQ(BuildClockHint(c.differs, c.offset, sync, correct, off, &hand), CString(c.text)) << c.offset;
    EXPECT_EQ(hand, c.hand) << c.offset;
  }
  // An off text without "$" gets a space and the number appended, and an offset of 4 already
  // counts as off.
  BOOL hand = FALSE;
  EXPECT_EQ(BuildClockHint(FALSE, 4, sync, correct, L"Off by", &hand), CString(L"Off by 4\nClick to sync"));
}

// The list starts with the given heading, and each of the 11 models follows after " \n" and a
// bullet; the last is "Orvian Velk 4K", 18 characters with its lead-in. Types 8 and 11 name models
// shown as unsupported, while type 2 gives an empty name.
TEST(Texts, ModelListAndUnsupportedNames) {
  const CString list = BuildModelList(L"Supported:");
  EXPECT_EQ(list.Find(L"Supported: \n\x25CF #16 Keychain Camera \n\x25CF Orvian #32 808"), 0);
  EXPECT_EQ(list.Right(18), CString(L" \n\x25CF Orvian Velk 4K"));
  int bullets = 0;
  for (int i = 0; i < list.GetLength(); ++i) bullets += list[i] == L'\x25CF';
  EXPECT_EQ(bullets, 11);

  EXPECT_STREQ(UnsupportedModelName(8), L"Velk 5M");
  EXPECT_STREQ(UnsupportedModelName(11), L"Orvian #32S-D");
  EXPECT_STREQ(UnsupportedModelName(2), L"");
}

namespace {

// Builds firmware entries by chained Add calls. Array copies each entry into a new owning list, so
// every call of Array gives an independent CFWEntryArray.
struct FwList {
  std::vector<CFWEntry> entries;
  FwList& Add(int kind, const wchar_t* version, int source) {
    entries.emplace_back();
    entries.back().m_nKind = kind;
    entries.back().m_strVersion = version;
    entries.back().m_nSource = source;
    return *this;
  }
  CFWEntryArray Array() const {
    CFWEntryArray list;
    for (const CFWEntry& e : entries) list.push_back(std::make_unique<CFWEntry>(e));
    return list;
  }
};

// Starts from a zeroed CameraInfo, so any field a case does not name stays 0; the info word is set
// through SetCameraText.
CameraInfo Camera(int type, long long firmware, int configKind = 0, const char* word = "") {
  CameraInfo c = {};
  c.nCameraType = type;
  c.nFirmwareVersion = firmware;
  c.nConfigKind = configKind;
  SetCameraText(c.szInfoWord, word);
  return c;
}

}  // namespace

// Source 0 marks an online entry and 1 a local one. Versions compare as numbers against the
// camera's firmware, so "v1.07" beats 1006. The first entry of the camera's kind decides: a local
// v1.08 listed before an online v1.09 gives NEW_FW_LOCAL. A camera at 2000000 (2.0.0) counts as
// 2.0.99, and so does an entry "v2.0.0". A drive-mode camera (type 0, config kind 9) is offered
// online entries only.
TEST(UpdateHints, NewerFirmwareForTheSelectedCamera) {
  ProgramSettings on;
  ProgramSettings orvianOff;
  orvianOff.EnableFWCheckOrvian = 0;
  ProgramSettings movOnly;
  movOnly.EnableFWCheckRi16AVI = 0;
  struct Case {
    const char* name;
    FwList fw;
    CameraInfo camera;
    const ProgramSettings* settings;
    int result;
  };
  Case cases[] = {
      {"online newer", FwList().Add(2, L"v1.07", 0), Camera(2, 1006), &on, NEW_FW_ONLINE},
      {"local newer", FwList().Add(2, L"v1.07", 1), Camera(2, 1006), &on, NEW_FW_LOCAL},
      {"first match decides", FwList().Add(2, L"v1.08", 1).Add(2, L"v1.09", 0), Camera(2, 1006), &on, NEW_FW_LOCAL},
      {"same version", FwList().Add(2, L"v1.07", 0), Camera(2, 1007), &on, NEW_FW_NONE},
      {"firmware 0 sees any", FwList().Add(2, L"v0.01", 0), Camera(2, 0), &on, NEW_FW_ONLINE},
      {"switch off", FwList().Add(2, L"v1.07", 0), Camera(2, 1006), &orvianOff, NEW_FW_NONE},
      {"other kind", FwList().Add(3, L"v1.07", 0), Camera(2, 1006), &on, NEW_FW_NONE},
      {"unreadable", FwList().Add(2, L"beta", 0), Camera(2, 1006), &on, NEW_FW_NONE},
      {"#16 other build", FwList().Add(1, L"v1.2 avi", 0), Camera(1, 1001, 0, "MOV"), &on, NEW_FW_NONE},
      {"#16 same build", FwList().Add(1, L"v1.2 mov", 0), Camera(1, 1001, 0, "MOV"), &movOnly, NEW_FW_ONLINE},
      {"Orvian2 2.0.0 as 2.0.99", FwList().Add(3, L"v2.0.50", 0), Camera(3, 2000000), &on, NEW_FW_NONE},
      {"Orvian2 above 2.0.99", FwList().Add(3, L"v2.0.100", 0), Camera(3, 2000000), &on, NEW_FW_ONLINE},
      {"entry 2.0.0 as 2.0.99", FwList().Add(3, L"v2.0.0", 0), Camera(3, 2000050), &on, NEW_FW_ONLINE},
      {"drive-mode Velk 4K online", FwList().Add(9, L"v1.5", 0), Camera(0, 0, 9), &on, NEW_FW_ONLINE},
      {"drive-mode Velk 4K local", FwList().Add(9, L"v1.5", 1), Camera(0, 0, 9), &on, NEW_FW_NONE},
      {"no camera", FwList().Add(2, L"v1.07", 0), Camera(0, 0), &on, NEW_FW_NONE},
  };
  for (Case& c : cases) EXPECT_EQ(FindNewFirmware(c.fw.Array(), c.camera, *c.settings), c.result) << c.name;
}

// Here source 1 is the local store and 0 the online list. The store is behind when an online
// version is newer than the local one of that kind, or when a kind has no local entry at all; a
// selected camera of another model gives FALSE. storeOff keeps the default settings, and its case
// expects FALSE. The #16 MOV and AVI builds compare apart unless the AVI check is off.
TEST(UpdateHints, LocalStoreBehindTheOnlineLists) {
  ProgramSettings on;
  on.AutoFWUpdatePC = 1;
  ProgramSettings storeOff;
  ProgramSettings aviOff = on;
  aviOff.EnableFWCheckRi16AVI = 0;
  struct Case {
    const char* name;
    FwList fw;
    int cameraType;
    const ProgramSettings* settings;
    BOOL result;
  };
  Case cases[] = {
      {"behind, no camera", FwList().Add(5, L"v1.2", 1).Add(5, L"v1.3", 0), 0, &on, TRUE},
      {"behind, that model", FwList().Add(5, L"v1.2", 1).Add(5, L"v1.3", 0), 5, &on, TRUE},
      {"behind, other model", FwList().Add(5, L"v1.2", 1).Add(5, L"v1.3", 0), 2, &on, FALSE},
      {"store up to date", FwList().Add(5, L"v1.3", 1).Add(5, L"v1.3", 0), 0, &on, FALSE},
      {"nothing local", FwList().Add(7, L"v0.5", 0), 0, &on, TRUE},
      {"switched off", FwList().Add(5, L"v1.3", 0), 0, &storeOff, FALSE},
      {"#16 builds apart", FwList().Add(1, L"v1.5 mov", 1).Add(1, L"v1.4 avi", 0), 0, &on, TRUE},
      {"#16 AVI check off", FwList().Add(1, L"v1.5 mov", 1).Add(1, L"v1.4 avi", 0), 0, &aviOff, FALSE},
  };
  for (Case& c : cases) EXPECT_EQ(IsLocalStoreBehind(c.fw.Array(), c.cameraType, *c.settings), c.result) << c.name;
}

// The drive passed second is 'C', and a selection equal to it, in either case, is never removed.
// Mode 2 removes any other letter with result 1. Mode 1 removes only with safely set, else gives
// 2. Mode 0 never removes, giving 1 for another drive and 0 for 'C'. An empty selection gives 0,
// except mode 1 with safely 0, which gives 2; mode 5 with no selection gives 0.
TEST(DriveRemoval, DecisionTable) {
  struct Case {
    LPARAM mode;
    wchar_t selected;
    int safely;
    BOOL remove;
    int result;
  };
  // The last four rows: a webcam-mode camera's key is a device number, not a drive: it is kept.
  const Case cases[] = {
      {2, L'C', 1, FALSE, 1}, {2, 0, 1, FALSE, 0},    {2, L'W', 0, TRUE, 1},  {2, L'w', 1, TRUE, 1},
      {1, L'c', 1, FALSE, 1}, {1, L'W', 0, FALSE, 2}, {1, 0, 0, FALSE, 2},    {1, 0, 1, FALSE, 0},
      {1, L'W', 1, TRUE, 1},  {0, L'C', 1, FALSE, 0}, {0, L'W', 1, FALSE, 1}, {5, 0, 0, FALSE, 0},
      {1, L'1', 1, FALSE, 2}, {2, L'9', 1, FALSE, 2}, {1, L'3', 0, FALSE, 2}, {0, L'1', 1, FALSE, 1},
  };
  for (const Case& c : cases) {
    const RemoveDecision d = DecideRemoveDrive(c.mode, L'C', c.selected, c.safely);
    EXPECT_EQ(d.bRemove, c.remove) << c.mode << " " << static_cast<char>(c.selected) << " " << c.safely;
    EXPECT_EQ(d.nResult, c.result) << c.mode << " " << static_cast<char>(c.selected) << " " << c.safely;
  }
}
