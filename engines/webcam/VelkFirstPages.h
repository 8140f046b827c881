#pragma once
// Pieces both Velk engines' first page sets share: their basic pages carry the same
// "Disconnect" and "Rotate Image" choices and the same language block.
#include "app/ProfileRecord.h"

class CWnd;

namespace velkfirst {

// "2 sec" to "10 min", by the profile's time index.
extern const int kPowerOffTimes[8];
// "No", "Inverted", "Mirror Horizontally", "Mirror Vertically", by flip value.
extern const int kRotateIds[4];

// The "Disconnect" row of the basic page: the eight time buttons, or the timeout with its
// seconds, and the language block moved onto the rows that choice leaves free.
void ArrangePowerOffRow(CWnd* pFrame1, bool bTimeButtons, const ProfileRecord& p);

}  // namespace velkfirst
