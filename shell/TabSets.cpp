/*
 * Holds the main window's tab-set choice as tables. ChooseTabSet turns a camera, or the settings'
 * fallback type, into a set id. FindTabSetRow maps that id to the operation that builds the tabs,
 * the caption category for TabSetCaption and the branch log line. MakeTabOperations turns
 * kOperations into an array indexed by operation id, carrying the entry and exit log lines and the
 * colour member. TabsForFirmware filters an operation's tabs by each tab's firmware condition.
 */
#include "shell/TabSets.h"

#include "shell/ProfileRules.h"

namespace {

constexpr wchar_t kLogEarlyOrvian[] = L"-- CreateSubDialogs() -> CreateTabs early Orvian --";
constexpr wchar_t kLogOrvian2[] = L"-- CreateSubDialogs() -> CreateTabs Orvian2 --";
constexpr wchar_t kLogRa32[] = L"-- CreateSubDialogs() -> CreateTabs #32 --";
constexpr wchar_t kLogVelk5M[] = L"-- CreateSubDialogs() -> CreateTabs Orvian Velk 5M --";
constexpr wchar_t kLogRi16[] = L"-- CreateSubDialogs() -> CreateTabs #16 --";
constexpr wchar_t kLogPirl[] = L"-- CreateSubDialogs() -> CreateTabs OrvianPirl --";
constexpr wchar_t kLogVelk[] = L"-- CreateSubDialogs() -> CreateTabs OrvianVelk --";
constexpr wchar_t kLogVelkV2[] = L"-- CreateSubDialogs() -> CreateTabs OrvianVelk V2 --";
constexpr wchar_t kLogVelkL[] = L"-- CreateSubDialogs() -> CreateTabs OrvianVelkL --";
constexpr wchar_t kLogVelk4K[] = L"-- CreateSubDialogs() -> CreateTabs Velk4K --";
constexpr wchar_t kLogDefault[] = L"-- CreateSubDialogs() -> CreateTabs Orvian (default) --";
constexpr wchar_t kLogPirl2[] = L"-- CreateSubDialogs() -> CreateTabs Pirl2 --";
constexpr wchar_t kLogOrvian1S[] = L"-- CreateSubDialogs() -> CreateTabs Orvian 1S --";
constexpr wchar_t kLogRa32S[] = L"-- CreateSubDialogs() -> CreateTabs #32S --";
constexpr wchar_t kLogRa32SD[] = L"-- CreateSubDialogs() -> CreateTabs #32S-D --";
constexpr wchar_t kLogZXQ1[] = L"-- CreateSubDialogs() -> CreateTabs Orvian ZXQ1 --";

// Set ids 1..22 each appear once, and FindTabSetRow scans in order; some operations serve several
// sets, e.g. kTabsRa32 for sets 4 and 5.
const TabSetRow kSets[] = {
    {1, kTabsOrvianFW1, 2, kLogEarlyOrvian},
    {2, kTabsOrvian2FW1, 3, kLogOrvian2},
    {3, kTabsOrvian2FW2, 3, kLogOrvian2},
    {4, kTabsRa32, 7, kLogRa32},
    {5, kTabsRa32, 7, kLogRa32},
    {6, kTabsVelk5M, 8, kLogVelk5M},
    {7, kTabsRi16, 1, kLogRi16},
    {8, kTabsPirl, 4, kLogPirl},
    {9, kTabsVelk, 5, kLogVelk},
    {10, kTabsVelkV2, 5, kLogVelkV2},
    {11, kTabsVelkL, 6, kLogVelkL},
    {12, kTabsVelkLFW2, 6, kLogVelkL},
    {13, kTabsVelkLFW3, 6, kLogVelkL},
    {14, kTabsVelk4K, 9, kLogVelk4K},
    {15, kTabsOrvianFW2, 2, kLogDefault},
    {16, kTabsPirl2, 12, kLogPirl2},
    {17, kTabsOrvian1S, 13, kLogOrvian1S},
    {18, kTabsRa32S, 10, kLogRa32S},
    {19, kTabsRa32S, 10, kLogRa32S},
    {20, kTabsRa32S, 11, kLogRa32SD},
    {21, kTabsRa32S, 11, kLogRa32SD},
    {22, kTabsZXQ1, 14, kLogZXQ1},
};

// Indexed by TabSetRow::nCategory; index 0 is empty, and the rows use 1..14.
const wchar_t* const kCaptions[] = {
    L"",           L"#16",     L"Orvian",  L"Orvian2",     L"Orvian Pirl",   L"Orvian Velk",  L"Orvian Velk Plus",
    L"Orvian #32", L"Velk 5M", L"Velk 4K", L"Orvian #32S", L"Orvian #32S-D", L"Orvian Pirl2", L"Orvian 1S",
    L"Orvian ZXQ1"};

struct OperationText {
  TabOperationId nId;
  const wchar_t* pszEntry;
  const wchar_t* pszExit;
  int ProgramSettings::*pColor;
};

// Eighteen rows, one per operation id, matching kTabOperationCount; row order does not matter
// because MakeTabOperations places each row by its id.
const OperationText kOperations[] = {
    {kTabsRi16, L"-- CreateTabsRi16() -> CAMERA_TYPE_RI16 --", nullptr, &ProgramSettings::ColorRi16},
    {kTabsOrvianFW1, L"-- CreateTabsOrvian_FW1() -> CAMERA_TYPE_ORVIAN (early versions) --",
     L"-- CreateTabsOrvian_FW1() -> CAMERA_TYPE_ORVIAN (early versions) EXIT --", &ProgramSettings::ColorOrvian},
    {kTabsOrvianFW2, L"-- CreateTabsOrvian_FW2() -> CAMERA_TYPE_ORVIAN (default) --",
     L"-- CreateTabsOrvian_FW2() -> CAMERA_TYPE_ORVIAN (default) EXIT --", &ProgramSettings::ColorOrvian},
    {kTabsOrvian2FW1, L"-- CreateTabsOrvian2_FW1() -> CAMERA_TYPE_ORVIAN2 (< 2000002 || 2000000) --",
     L"-- CreateTabsOrvian2_FW1() -> CAMERA_TYPE_ORVIAN2 (< 2000002 || 2000000) EXIT --",
     &ProgramSettings::ColorOrvian2},
    {kTabsOrvian2FW2, L"-- CreateTabsOrvian2_FW2() -> CAMERA_TYPE_ORVIAN2 --",
     L"-- CreateTabsOrvian2_FW2() -> CAMERA_TYPE_ORVIAN2 EXIT --", &ProgramSettings::ColorOrvian2},
    {kTabsRa32, L"-- CreateTabsRa32() -> CAMERA_TYPE_RA32 --", L"-- CreateTabsRa32() -> CAMERA_TYPE_RA32 EXIT --",
     &ProgramSettings::ColorRa32},
    {kTabsRa32S, L"-- CreateTabsRa32S() -> CAMERA_TYPE_RA32S(_D) --",
     L"-- CreateTabsRa32S() -> CAMERA_TYPE_RA32S(_D) EXIT --", &ProgramSettings::ColorRa32S},
    {kTabsVelk5M, L"-- CreateTabsOrvianVelk5M() -> CAMERA_TYPE_VELK5M --",
     L"-- CreateTabsOrvianVelk5M() -> CAMERA_TYPE_VELK5M EXIT --", &ProgramSettings::ColorVelk5M},
    {kTabsPirl, L"-- CreateTabsOrvianPirl() -> CAMERA_TYPE_ORVIANPIRL (latest version) --",
     L"-- CreateTabsOrvianPirl() -> CAMERA_TYPE_ORVIANPIRL (latest version) EXIT --",
     &ProgramSettings::ColorOrvianPirl},
    {kTabsPirl2, L"-- CreateTabsOrvianPirl2() -> CAMERA_TYPE_ORVIANPIRL2 --",
     L"-- CreateTabsOrvianPirl2() -> CAMERA_TYPE_ORVIANPIRL EXIT --", &ProgramSettings::ColorOrvianPirl2},
    {kTabsOrvian1S, L"-- CreateTabsOrvian1S() -> CAMERA_TYPE_ORVIAN1S --",
     L"-- CreateTabsOrvian1S() -> CAMERA_TYPE_ORVIAN1S EXIT --", &ProgramSettings::ColorOrvian1S},
    {kTabsZXQ1, L"-- CreateTabsZXQ1() -> CAMERA_TYPE_ZXQ1 --", L"-- CreateTabsZXQ1() -> CAMERA_TYPE_ZXQ1 EXIT --",
     &ProgramSettings::ColorZXQ1},
    {kTabsVelk, L"-- CreateTabsOrvianVelk() -> CAMERA_TYPE_ORVIANVELK (latest version) --",
     L"-- CreateTabsOrvianVelk() -> CAMERA_TYPE_ORVIANVELK (latest version) EXIT --",
     &ProgramSettings::ColorOrvianVelk},
    {kTabsVelkV2, L"-- CreateTabsOrvianVelk_V2() -> CAMERA_TYPE_ORVIANVELK_V2 --",
     L"-- CreateTabsOrvianVelk_V2() -> CAMERA_TYPE_ORVIANVELK_V2 EXIT --", &ProgramSettings::ColorOrvianVelk},
    {kTabsVelkL, L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL --",
     L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL EXIT --", &ProgramSettings::ColorOrvianVelkL},
    {kTabsVelkLFW2, L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL --",
     L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL EXIT --", &ProgramSettings::ColorOrvianVelkL},
    {kTabsVelkLFW3, L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL --",
     L"-- CreateTabsOrvianVelkL() -> CAMERA_TYPE_ORVIANVELKL EXIT --", &ProgramSettings::ColorOrvianVelkL},
    {kTabsVelk4K, L"-- CreateTabsOrvianVelk() -> CAMERA_TYPE_VELK4K --",
     L"-- CreateTabsOrvianVelk() -> CAMERA_TYPE_VELK4K EXIT --", &ProgramSettings::ColorVelk4K},
};

// Both ends are inclusive.
bool InRange(long long nValue, long long nFirst, long long nLast) { return nValue >= nFirst && nValue <= nLast; }

}  // namespace

TabOperationTable MakeTabOperations() {
  TabOperationTable table;
  for (const OperationText& op : kOperations) {
    // A later row with the same id would overwrite an earlier one; an id without a row would keep
    // TabOperation's defaults.
    TabOperation& row = table[op.nId];
    row.pszEntryLog = op.pszEntry;
    row.pszExitLog = op.pszExit;
    row.pColor = op.pColor;
  }
  return table;
}

const TabSetRow* FindTabSetRow(int nSetId) {
  for (const TabSetRow& row : kSets)
    if (row.nSetId == nSetId) return &row;
  return nullptr;
}

const wchar_t* TabSetCaption(int nCategory) {
  const int nCount = static_cast<int>(sizeof(kCaptions) / sizeof(kCaptions[0]));
  // Out-of-range and negative categories give an empty caption rather than an out-of-bounds read.
  return nCategory >= 0 && nCategory < nCount ? kCaptions[nCategory] : L"";
}

int ChooseTabSet(const CameraInfo& info, const ProgramSettings& settings) {
  const int nType = info.nCameraType;
  const int nKind = info.nConfigKind;
  const int nFallback = FallbackCameraType(info, settings);
  const long long nFw = info.nFirmwareVersion;
  // Matches on the reported type, on the configuration kind when no type is reported, or on the
  // fallback type.
  auto matches = [&](int nModel) {
    return nType == nModel || (nType == CAMERA_TYPE_NONE && nKind == nModel) || nFallback == nModel;
  };
  // The limits hold firmware 0 never: a camera without a version takes the later set.
  if (nType == CAMERA_TYPE_ORVIAN && InRange(nFw, 1, 1999)) return 1;
  // e.g. firmware 2000001 gives set 2, while 2000000 and 0 give set 3.
  if (matches(CAMERA_TYPE_ORVIAN2)) return InRange(nFw, 1, 2000001) && nFw != 2000000 ? 2 : 3;
  if (matches(CAMERA_TYPE_RA32)) return InRange(nFw, 1, 1000018) ? 4 : 5;
  if (matches(CAMERA_TYPE_RA32S)) return InRange(nFw, 1, 1000018) ? 18 : 19;
  if (matches(CAMERA_TYPE_RA32S_D)) return InRange(nFw, 1, 1000018) ? 20 : 21;
  if (matches(CAMERA_TYPE_VELK5M)) return 6;
  // A configuration kind alone does not select #16.
  if (nType == CAMERA_TYPE_RI16 || nFallback == CAMERA_TYPE_RI16) return 7;
  if (matches(CAMERA_TYPE_ORVIANPIRL)) return 8;
  if (matches(CAMERA_TYPE_ORVIANPIRL2)) return 16;
  if (matches(CAMERA_TYPE_ORVIAN1S)) return 17;
  if (matches(CAMERA_TYPE_ZXQ1)) return 22;
  if (nType == CAMERA_TYPE_ORVIANVELK && InRange(nFw, 1, 2032)) return 9;
  if (matches(CAMERA_TYPE_ORVIANVELK)) return 10;
  // VelkL firmware 1..2011 gives set 11, 2012–2013 gives set 12, and anything else gives set 13.
  if (nType == CAMERA_TYPE_ORVIANVELKL && InRange(nFw, 1, 2011)) return 11;
  if (nType == CAMERA_TYPE_ORVIANVELKL && InRange(nFw, 2012, 2013)) return 12;
  if (matches(CAMERA_TYPE_ORVIANVELKL)) return 13;
  if (matches(CAMERA_TYPE_VELK4K)) return 14;
  // Reached by any camera no earlier test matched, including an unknown type with no fallback.
  return 15;
}

// Returns pointers into tabs in their original order; they stay valid only while that vector is
// not changed or destroyed.
std::vector<const TabPage*> TabsForFirmware(const std::vector<TabPage>& tabs, long long nFirmware) {
  std::vector<const TabPage*> shown;
  for (const TabPage& page : tabs)
    if (!page.Shown || page.Shown(nFirmware)) shown.push_back(&page);
  return shown;
}
