// Profiles fitted to firmware, the settings carried across a firmware installation, the
// profile buttons and the model colour.
#include <gtest/gtest.h>

#include "shell/CStringPrinter.h"

#include "shell/ProfileRules.h"

namespace {

// The fields the firmware rules touch, in one line for comparison.
struct Touched {
  // Firmware revision of the profile; it is a long long because the cases reach 2000005008 and the
  // no-version marker 999999999999, and both are beyond a 32-bit int.
  long long fw;
  int delay, res1, res2, rate1, rate2, quality, flip;
  // Compares all eight fields, so EXPECT_EQ fails when a rule changes a field it should have left
  // alone, not just when it misses one.
  bool operator==(const Touched& o) const {
    return fw == o.fw && delay == o.delay && res1 == o.res1 && res2 == o.res2 && rate1 == o.rate1 && rate2 == o.rate2 &&
           quality == o.quality && flip == o.flip;
  }
};

// Lets a failed EXPECT_EQ print the eight fields by name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Touched& t) {
  return os << "fw " << t.fw << " delay " << t.delay << " res " << t.res1 << "/" << t.res2 << " rate " << t.rate1 << "/"
            << t.rate2 << " quality " << t.quality << " flip " << t.flip;
}

// Only the eight compared fields are set; every other field keeps ProfileRecord's own initial
// value, so the rules are checked against untouched neighbours.
ProfileRecord Make(const Touched& t) {
  ProfileRecord p;
  p.FirmwareRevision = t.fw;
  p.PowerOffExtDelay = t.delay;
  p.VideoResolution1 = t.res1;
  p.VideoResolution2 = t.res2;
  p.VideoFrameRate1 = t.rate1;
  p.VideoFrameRate2 = t.rate2;
  p.VideoQuality1 = t.quality;
  p.FlipVideo1 = t.flip;
  return p;
}

// The braced list must follow Touched's declaration order, because it initialises the aggregate
// positionally.
Touched Read(const ProfileRecord& p) {
  return {p.FirmwareRevision, p.PowerOffExtDelay, p.VideoResolution1, p.VideoResolution2,
          p.VideoFrameRate1,  p.VideoFrameRate2,  p.VideoQuality1,    p.FlipVideo1};
}

}  // namespace

// Each case gives a model type, the camera's installed firmware C, the profile as stored and the
// profile expected after the rule. Old-to-new pairs use FrameRateRuleA: type 9 from 2000004004 on
// 2000005008 turns rates 9/10 into 1/0. The newer-to-older pair uses rule B, which turns 0/4 into
// 10/5.
TEST(ProfileRules, AdjustProfileForFirmware) {
  struct Case {
    const char* name;
    int nType;
    // Firmware installed on the camera; a value of 0 leaves the profile unchanged for type 2.
    long long C;
    Touched in;
    Touched out;
  };
  // Marks a profile whose firmware was never read. Types 2 and 5 leave such a profile alone, but
  // types 9 and 10 treat it as newer than any camera: rates 1/2 become 9/7 through rule B.
  const long long kNone = 999999999999LL;
  const Case cases[] = {
      {"ActionCam 2030 on 2040: delay 2 becomes 4", 2, 2040, {2030, 2, 0, 0, 0, 0, 0, 0}, {2040, 4, 0, 0, 0, 0, 0, 0}},
      {"ActionCam 2040 on 2030: 4 becomes 2", 2, 2030, {2040, 4, 0, 0, 0, 0, 0, 0}, {2030, 2, 0, 0, 0, 0, 0, 0}},
      {"ActionCam down: 3 becomes 1", 2, 2030, {2040, 3, 0, 0, 0, 0, 0, 0}, {2030, 1, 0, 0, 0, 0, 0, 0}},
      {"ActionCam down: 6 becomes 2", 2, 2030, {2040, 6, 0, 0, 0, 0, 0, 0}, {2030, 2, 0, 0, 0, 0, 0, 0}},
      {"ActionCam down: 1 stays", 2, 2030, {2040, 1, 0, 0, 0, 0, 0, 0}, {2030, 1, 0, 0, 0, 0, 0, 0}},
      {"ActionCam same side: nothing", 2, 2040, {2035, 2, 0, 0, 0, 0, 0, 0}, {2035, 2, 0, 0, 0, 0, 0, 0}},
      {"ActionCam, no version read: nothing", 2, 2040, {kNone, 2, 0, 0, 0, 0, 0, 0}, {kNone, 2, 0, 0, 0, 0, 0, 0}},
      {"camera firmware 0: nothing", 2, 0, {2030, 2, 0, 0, 0, 0, 0, 0}, {2030, 2, 0, 0, 0, 0, 0, 0}},
      {"Velk up to 1064: low resolutions raised", 5, 1064, {1070, 0, 0, 1, 0, 0, 0, 0}, {1070, 0, 2, 3, 0, 0, 0, 0}},
      {"Velk 1065: nothing", 5, 1065, {1070, 0, 0, 1, 0, 0, 0, 0}, {1070, 0, 0, 1, 0, 0, 0, 0}},
      {"Velk, no version read: nothing", 5, 1000, {kNone, 0, 0, 1, 0, 0, 0, 0}, {kNone, 0, 0, 1, 0, 0, 0, 0}},
      {"Velk 4K 2.0.4.4 on 2.0.5.8",
       9,
       2000005008LL,
       {2000004004LL, 0, 3, 4, 9, 10, 0, 0},
       {2000004004LL, 0, 2, 3, 1, 0, 0, 0}},
      {"Velk 4K old resolutions",
       9,
       2000005008LL,
       {2000004005LL, 0, 2, 0, 7, 5, 0, 0},
       {2000004005LL, 0, 1, 0, 2, 3, 0, 0}},
      {"Velk 4K middle firmware: 5 becomes 4",
       9,
       2000005008LL,
       {2000005002LL, 0, 5, 3, 10, 8, 0, 0},
       {2000005002LL, 0, 4, 3, 0, 3, 0, 0}},
      {"Velk 4K newer profile on older camera: rule B",
       9,
       2000005002LL,
       {2000005008LL, 0, 5, 3, 0, 4, 0, 0},
       {2000005008LL, 0, 5, 3, 10, 5, 0, 0}},
      {"Velk 4K, no version read counts as newest",
       9,
       2000005002LL,
       {kNone, 0, 0, 0, 1, 2, 0, 0},
       {kNone, 0, 0, 0, 9, 7, 0, 0}},
      {"Velk 4K profile firmware 0: nothing", 9, 2000005008LL, {0, 0, 3, 3, 9, 9, 0, 0}, {0, 0, 3, 3, 9, 9, 0, 0}},
      {"#32S 32 on 1010016 becomes 24", 10, 1010016, {1010017, 0, 0, 0, 0, 0, 32, 0}, {1010017, 0, 0, 0, 0, 0, 24, 0}},
      {"#32S-D 24 on 1010017 becomes 32",
       11,
       1010017,
       {1010016, 0, 0, 0, 0, 0, 24, 0},
       {1010016, 0, 0, 0, 0, 0, 32, 0}},
      {"#32S no version read counts as newest",
       10,
       1010016,
       {kNone, 0, 0, 0, 0, 0, 30, 0},
       {kNone, 0, 0, 0, 0, 0, 24, 0}},
      {"Orvian 1S 1007 on 1006: flip 4 becomes 0", 13, 1006, {1007, 0, 0, 0, 0, 0, 0, 4}, {1007, 0, 0, 0, 0, 0, 0, 0}},
      {"Orvian 1S flip 3 becomes 1", 13, 1006, {1010, 0, 0, 0, 0, 0, 0, 3}, {1010, 0, 0, 0, 0, 0, 0, 1}},
      {"Orvian 1S flip 5 becomes 1", 13, 1006, {1010, 0, 0, 0, 0, 0, 0, 5}, {1010, 0, 0, 0, 0, 0, 0, 1}},
      {"Orvian 1S on 1007: nothing", 13, 1007, {1010, 0, 0, 0, 0, 0, 0, 4}, {1010, 0, 0, 0, 0, 0, 0, 4}},
      {"other models: nothing", 12, 2000, {1000, 2, 3, 3, 9, 9, 24, 4}, {1000, 2, 3, 3, 9, 9, 24, 4}},
  };
  // SCOPED_TRACE adds the case name to every failure inside the loop body, so one failing row can
  // be told from the others.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p = Make(c.in);
    // The profile's own firmware goes in as a separate argument. Here it always equals the fw
    // stored in the record.
    AdjustProfileForFirmware(c.nType, c.C, c.in.fw, &p);
    EXPECT_EQ(Read(p), c.out);
  }
}

// The listed inputs 10, 9 and 7 and 0, 1 and 2 map onto each other in both directions. Anything
// else falls back to 3 under rule A and to 5 under rule B, and that includes 0 for A, 10 for B and
// -1 for both. So A(8)=3 but B(3)=5.
TEST(ProfileRules, FrameRateRules) {
  const int kA[][2] = {{10, 0}, {9, 1}, {7, 2}, {8, 3}, {0, 3}, {-1, 3}};
  for (const auto& c : kA) EXPECT_EQ(FrameRateRuleA(c[0]), c[1]) << c[0];
  const int kB[][2] = {{0, 10}, {1, 9}, {2, 7}, {3, 5}, {10, 5}, {-1, 5}};
  for (const auto& c : kB) EXPECT_EQ(FrameRateRuleB(c[0]), c[1]) << c[0];
}

// S is the firmware the settings were saved under and C the firmware now installed. The cases show
// the type 2 rule moving both video lengths by one when crossing 26/27. A first length of 0 stops
// it from lowering either length. Sharpness is reset to 0 only when S is nonzero. Type 1 is not
// touched.
TEST(ProfileRules, SavedSettingsFollowTheNewFirmware) {
  struct Case {
    const char* name;
    int nType;
    long long S, C;
    int len1In, len2In, len1Out, len2Out;
    int delayIn, delayOut;
    int sharpnessOut;
  };
  const Case cases[] = {
      {"ActionCam 26 -> 27 raises both lengths", 2, 26, 27, 0, 3, 1, 4, 2, 2, 0},
      {"ActionCam 27 -> 26 lowers both", 2, 27, 26, 2, 3, 1, 2, 2, 2, 0},
      {"ActionCam 27 -> 26 keeps a first length of 0", 2, 27, 26, 0, 3, 0, 3, 2, 2, 0},
      {"ActionCam 2030 -> 2040 delay", 2, 2030, 2040, 5, 5, 5, 5, 2, 4, 0},
      {"ActionCam without a saved version", 2, 0, 2040, 5, 5, 5, 5, 2, 2, 128},
      {"#16: nothing", 1, 26, 27, 0, 3, 0, 3, 2, 2, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileRecord p;
    p.VideoLength1 = c.len1In;
    p.VideoLength2 = c.len2In;
    p.PowerOffExtDelay = c.delayIn;
    // 128 and 5 act as sentinels: sharpness shows whether the rule reset it, and exposure must
    // come through unchanged in every case.
    p.ImgSharpness = 128;
    p.ImgExposure = 5;
    AdjustSavedProfileForNewFirmware(c.nType, c.S, c.C, &p);
    EXPECT_EQ(p.VideoLength1, c.len1Out);
    EXPECT_EQ(p.VideoLength2, c.len2Out);
    EXPECT_EQ(p.PowerOffExtDelay, c.delayOut);
    EXPECT_EQ(p.ImgSharpness, c.sharpnessOut);
    EXPECT_EQ(p.ImgExposure, 5);
  }
  // The Orvian 1S gets the firmware adaptation only.
  ProfileRecord p;
  // This is the same flip 4 to 0 change that AdjustProfileForFirmware makes for type 13 with a
  // profile from 1010 on firmware 1006. Sharpness staying at 128 shows that no saved-settings
  // reset is added.
  p.FlipVideo1 = 4;
  p.ImgSharpness = 128;
  AdjustSavedProfileForNewFirmware(13, 1010, 1006, &p);
  EXPECT_EQ(p.FlipVideo1, 0);
  EXPECT_EQ(p.ImgSharpness, 128);
}

// Entries are {r, g, b, enabled}. The enabled saved gains, 7 then 8, are handed in order to the
// enabled working stops, 4 then 6. The disabled saved[9] is skipped, and the disabled working[5]
// keeps 7. Stop 10 is enabled but has no enabled saved entry left to take.
TEST(ProfileRules, CustomGainsGoToTheStopsInUse) {
  WBGainEntry saved[kWbGainTableSize] = {};
  WBGainEntry working[kWbGainTableSize] = {};
  saved[7] = {1, 2, 3, 1};
  saved[8] = {4, 5, 6, 1};
  saved[9] = {9, 9, 9, 0};
  working[4] = {0, 0, 0, 1};
  working[5] = {7, 7, 7, 0};
  working[6] = {0, 0, 0, 1};
  working[10] = {8, 8, 8, 1};  // no saved stop left: keeps its gains
  CarryCustomWBGains(saved, working);
  EXPECT_EQ(working[4].r, 1);
  EXPECT_EQ(working[4].b, 3);
  EXPECT_EQ(working[5].r, 7);
  EXPECT_EQ(working[6].g, 5);
  EXPECT_EQ(working[10].r, 8);
  EXPECT_EQ(working[4].enabled, 1);
}

// Save follows Delete in every case. Delete needs a selected stored profile in an enabled combo,
// and the live "Camera values" entry never qualifies, even with " [Modified]" appended. Create
// needs only a type between 1 and 14 together with an engine, and types 0 and 15 fail it.
TEST(ProfileRules, ProfileButtons) {
  struct Case {
    const char* name;
    int nType;
    bool bEngine, bComboEnabled, bSelection;
    const wchar_t* selected;
    bool bCreate, bDelete;
  };
  const Case cases[] = {
      {"stored profile", 5, true, true, true, L"Beach", true, true},
      {"live profile", 5, true, true, true, L"Camera values", true, false},
      {"live profile while modified", 5, true, true, true, L"Camera values [Modified]", true, false},
      {"stored profile while modified", 5, true, true, true, L"Beach [Modified]", true, true},
      {"nothing selected", 5, true, true, false, L"", true, false},
      {"combo disabled", 5, true, false, true, L"Beach", true, false},
      {"no camera", 0, true, true, true, L"Beach", false, false},
      {"type beyond the models", 15, true, true, true, L"Beach", false, false},
      {"model without an engine", 8, false, true, true, L"Beach", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfileButtonStates s =
        EnableProfileButtonsRule(c.nType, c.bEngine, c.bComboEnabled, c.bSelection, c.selected);
    EXPECT_EQ(s.bCreate, c.bCreate);
    EXPECT_EQ(s.bDelete, c.bDelete);
    EXPECT_EQ(s.bSave, c.bDelete);
  }
  // Only an exact match of the displayed live name is mapped to kProfileCameraValues; the
  // comparison is case sensitive, as the second check shows.
  CString strName = L"Camera values";
  ToInternalProfileName(strName);
  EXPECT_EQ(strName, CString(kProfileCameraValues));
  strName = L"camera values";  // not the translated name exactly
  ToInternalProfileName(strName);
  EXPECT_EQ(strName, CString(L"camera values"));
}

// One ProgramSettings instance serves every case; only StartupCameraMan and StartupCamera are
// rewritten, and the expected colours are read from its fields. The order is: an identified type,
// then the kind. Kind 3 defers to the kept type, then StartupCameraMan, then StartupCamera. Types
// beyond the models give kCameraColorNone.
TEST(ProfileRules, ModelColor) {
  ProgramSettings settings;
  struct Case {
    const char* name;
    int nType, nKind, nLast, nStartupMan, nStartup;
    int expected;
  };
  const Case cases[] = {
      {"identified type", 8, 0, 2, 3, 4, settings.ColorVelk5M},
      {"#32S-D shares the #32S colour", 11, 0, 0, 0, 0, settings.ColorRa32S},
      {"webcam model by kind", 0, 9, 2, 0, 0, settings.ColorVelk4K},
      {"card kind 3 takes the kept type", 0, 3, 12, 5, 4, settings.ColorOrvianPirl2},
      {"then StartupCameraMan", 0, 3, 0, 5, 4, settings.ColorOrvianVelk},
      {"then StartupCamera", 0, 0, 0, 0, 1, settings.ColorRi16},
      {"no model at all", 0, 0, 0, 0, 0, static_cast<int>(kCameraColorNone)},
      {"type beyond the models", 20, 0, 0, 0, 0, static_cast<int>(kCameraColorNone)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is zeroed for every case so that fields of the previous case cannot change the
    // outcome.
    CameraInfo info = {};
    info.nCameraType = c.nType;
    info.nConfigKind = c.nKind;
    info.nLastCameraType = c.nLast;
    settings.StartupCameraMan = c.nStartupMan;
    settings.StartupCamera = c.nStartup;
    EXPECT_EQ(ModelColor(info, settings), static_cast<COLORREF>(c.expected));
  }
  // The pages of a drive without a model are those of the kept type or the start-up camera.
  CameraInfo info = {};
  // With nothing else set, StartupCamera 7 is the answer. A kept type of 9 overrides it. Setting
  // nConfigKind to 3 makes the result 0 even though both values are still present.
  settings.StartupCameraMan = 0;
  settings.StartupCamera = 7;
  EXPECT_EQ(FallbackCameraType(info, settings), 7);
  info.nLastCameraType = 9;
  EXPECT_EQ(FallbackCameraType(info, settings), 9);
  info.nConfigKind = 3;
  EXPECT_EQ(FallbackCameraType(info, settings), 0);
}
