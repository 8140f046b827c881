#pragma once
// The screen mapping of the Velk 5M engine: its radio groups, check boxes and sliders as
// rows of tables (page, profile field of each video mode, value -> button, button -> value).
#include <windows.h>

#include "app/ProfileRecord.h"

class CWnd;

namespace velk5m {

enum PageSlot { kPageFrame1, kPageVideo1, kPageVideo2, kPagePhoto, kPageAdvanced, kPageCustom, kPageCount };

// The pages of the current tab set; a null page or one without a window is skipped.
struct Pages {
  CWnd* p[kPageCount] = {};
  HWND Window(int slot) const;
};

// Clears every group and checks the button each value selects; sliders at their values.
void ShowControls(const Pages& pages, const ProfileRecord& profile);
// Each group's value from its first checked button (or the group's value for none); sliders.
void ReadControls(const Pages& pages, ProfileRecord* pProfile);

// The custom gains: edits of the custom page and the profile fields, in the order of the
// advanced page's gain arrays (red of sets 1 to 3, green, blue).
struct CustomGain {
  int nEdit;
  int ProfileRecord::*field;
};
extern const CustomGain kCustomGains[9];

}  // namespace velk5m
