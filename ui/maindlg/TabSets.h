#pragma once
// The tab sets of the main window as data: per set its model and firmware range and its
// pages in tab order, each with the main dialog's pointer slot that holds it; per engine
// the page slots it is handed. The models add their sets and engine rows; building a set
// is one loop over its row.
#include <functional>
#include <vector>

#include "camera/CameraInfo.h"
#include "platform/CDialog.h"

struct TabPage {
  UINT nCaptionId = 0;   // string of the tab caption
  UINT nTemplateId = 0;  // the page's dialog template
  std::function<CDialog*()> Make;
  CDialog** ppSlot = nullptr;  // the main dialog's member that points at the page while it exists
};

struct TabSet {
  int nSetId = 0;  // never 0: 0 means no set
  int nCameraType = CAMERA_TYPE_NONE;
  long long nFirmwareFirst = 0;
  long long nFirmwareLast = 0x7FFFFFFFFFFFFFFFLL;
  std::vector<TabPage> arrPages;
};
using TabSetTable = std::vector<TabSet>;

// The page slots one engine receives, in its own order, and how it takes them (with the
// camera record for the engines that keep one).
struct EngineSlots {
  std::vector<CDialog**> arrSlots;
  std::function<void(const std::vector<CDialog*>& pages, CameraInfo* pInfo)> Give;
};
using EngineSlotTable = std::vector<EngineSlots>;

// The first set of the model whose firmware range holds the firmware; null when none.
const TabSet* FindTabSet(const TabSetTable& table, int nModel, long long nFirmware);
