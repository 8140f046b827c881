#pragma once
// The screen mapping of the Orvian2 engine: every radio group and check box of its pages as
// a row of a table (page, profile field, value -> button, button -> value, firmware class).
#include <windows.h>

#include "app/ProfileRecord.h"

class CWnd;

namespace orvian2 {

enum PageSlot { kPageBasic, kPageMotion, kPagePhoto, kPageVideo1, kPageVideo2, kPageAdvanced, kPageCount };

// The pages of the current tab set; a null page or one without a window is skipped.
struct Pages {
  CWnd* p[kPageCount] = {};
  HWND Window(PageSlot slot) const;
};

// Firmware 2,000,000 and 2,000,005 on have their own frame-rate codes.
bool IsNewerClass(long long nFirmware);

// Clears every group and checks the button each value selects.
void ShowRadioGroups(const Pages& pages, const ProfileRecord& profile, bool bNewerClass);
// Each group's value from its checked button, or the group's default.
void ReadRadioGroups(const Pages& pages, ProfileRecord* pProfile, bool bNewerClass);

// The custom and preset white-balance gain texts of the advanced page's stop labels.
struct GainLabel {
  int nCtrlId;
  int r, g, b;
};
extern const GainLabel kPresetGains[6];
extern const int kCustomGainLabels[3];

}  // namespace orvian2
