#pragma once
// The screen mapping of the #32 engine: its radio groups, lock boxes and sliders as rows of
// tables (page, profile field, value -> button, buttons asked in order -> value).
#include <windows.h>

#include "app/ProfileRecord.h"

class CWnd;

namespace ra32 {

enum PageSlot { kPageFrame1, kPageVideo, kPagePhoto, kPageAdvanced, kPageCount };

// The pages of the current tab set; a null page or one without a window is skipped.
struct Pages {
  CWnd* p[kPageCount] = {};
  HWND Window(int slot) const;
};

// Clears every group and checks the button each value selects; sliders at their values.
void ShowControls(const Pages& pages, const ProfileRecord& profile);
// Each group's value from the first checked button it asks (or its value for none); sliders.
void ReadControls(const Pages& pages, ProfileRecord* pProfile);

// What EnableDisableFields switches, each control group by a flag.
struct EnableFlags {
  bool bMotion = true, bMotionOptions = true, bSharpness = true, bSaturation = true, bContrast = true, bLock = true,
       bMeteringOptions = true;
};
EnableFlags FlagsFor(long long nFirmware, bool bHasAdvanced, const ProfileRecord& shown);
void ApplyFlags(const Pages& pages, const EnableFlags& flags);

}  // namespace ra32
