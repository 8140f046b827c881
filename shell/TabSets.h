#pragma once
// The tab sets of the main window as data. A camera (type, configuration kind, firmware)
// or, without one, the fallback type of the settings chooses one of 22 sets; each set is
// built by one of 18 tab operations. The tabs of an operation are the model's
// (shell/models): caption, marker, template, how the model makes the page, and for the tabs
// that only some firmware has, the condition. The set choice, the set rows and the
// operations' log lines and colours are fixed here.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"
#include "controls/CSettingsPage.h"
#include "platform/CDialog.h"

enum TabOperationId {
  kTabsRi16,
  kTabsOrvianFW1,
  kTabsOrvianFW2,
  kTabsOrvian2FW1,
  kTabsOrvian2FW2,
  kTabsRa32,
  kTabsRa32S,
  kTabsVelk5M,
  kTabsPirl,
  kTabsPirl2,
  kTabsOrvian1S,
  kTabsZXQ1,
  kTabsVelk,
  kTabsVelkV2,
  kTabsVelkL,
  kTabsVelkLFW2,
  kTabsVelkLFW3,
  kTabsVelk4K,
  kTabOperationCount
};

// Tab markers: the same colour for the selected and the unselected state.
constexpr COLORREF kNoMarker = static_cast<COLORREF>(-1);
constexpr COLORREF kMarkGold = RGB(255, 215, 0);
constexpr COLORREF kMarkAzure = RGB(0, 128, 255);
constexpr COLORREF kMarkRed = RGB(255, 0, 0);

struct TabMarker {
  COLORREF clr1 = kNoMarker;
  COLORREF clr2 = kNoMarker;
  COLORREF clr3 = kNoMarker;
};
constexpr TabMarker kMarkNone{};
constexpr TabMarker kMarkG{kMarkGold};
constexpr TabMarker kMarkA{kMarkAzure};
constexpr TabMarker kMarkR{kMarkRed};
constexpr TabMarker kMarkGA{kMarkGold, kMarkAzure};
constexpr TabMarker kMarkGAR{kMarkGold, kMarkAzure, kMarkRed};

// Makes a tab's page object with the main window's page context; the model that made it keeps it.
using PageMaker = std::function<CDialog*(const PageContext& ctx)>;

struct TabPage {
  TabPage(UINT nCaption, TabMarker mark, UINT nTemplate, PageMaker make = {}, std::function<bool(long long)> shown = {})
      : nCaptionId(nCaption), marker(mark), nTemplateId(nTemplate), Make(std::move(make)), Shown(std::move(shown)) {}

  UINT nCaptionId;  // string of the tab caption
  TabMarker marker;
  UINT nTemplateId;  // the page window is always made from this template
  PageMaker Make;
  // Empty: the tab is always there; else only for the firmware versions it accepts.
  std::function<bool(long long nFirmware)> Shown;
};

struct TabOperation {
  const wchar_t* pszEntryLog = L"";
  const wchar_t* pszExitLog = nullptr;  // null: no exit line
  int ProgramSettings::*pColor = nullptr;
};
using TabOperationTable = std::array<TabOperation, kTabOperationCount>;

// The operations with their log texts and colours.
TabOperationTable MakeTabOperations();

struct TabSetRow {
  int nSetId;
  TabOperationId nOperation;
  int nCategory;             // the model name of the cover caption (TabSetCaption)
  const wchar_t* pszBranch;  // the log line of the choice
};

// The row of set 1..22; null for any other id.
const TabSetRow* FindTabSetRow(int nSetId);

// The set the camera (or, without one, the fallback type) gets, 1..22.
int ChooseTabSet(const CameraInfo& info, const ProgramSettings& settings);

// The model name of a caption category; empty for an unknown one.
const wchar_t* TabSetCaption(int nCategory);

// The tabs of an operation that a firmware version has, in tab order.
std::vector<const TabPage*> TabsForFirmware(const std::vector<TabPage>& tabs, long long nFirmware);
