#pragma once
// What both Orvian ActionCam engines show on and read from the shared "Advanced Image
// Settings" page: the four value spins, colour, white balance with the custom gain sets,
// and the camera's gain table against the page's.
#include <windows.h>

#include "app/ProfileRecord.h"

class CDlgFrame4;

namespace orvian {

// The profile's image values onto the page (a page without window is left alone).
void ShowAdvancedValues(CDlgFrame4* pPage, const ProfileRecord& p);
// The page's image values into the profile.
void ReadAdvancedValues(CDlgFrame4* pPage, ProfileRecord& p);

// The camera's 33 gain words as eleven entries, none of them enabled.
void CopyCustomWBTable(const INT32* pGains, WBGainEntry* pTable);
// 1 when an enabled entry of the table differs from the page's gains.
int CompareWBGains(const WBGainEntry* pTable, const CDlgFrame4* pPage);

}  // namespace orvian
