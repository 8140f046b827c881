#pragma once
// Pieces of the Velk family's first page set (the Velk below firmware 2033, the Velk Plus up
// to 2011): every model's basic page carries the same "Disconnect" and "Rotate Image" choices
// and the same language block, and most groups are the same on every model's pages.
#include <cstddef>

#include "app/ProfileRecord.h"
#include "engines/webcam/RadioGroups.h"

class CWnd;

namespace velkfirst {

enum Page { FRAME1, FRAME2, VID1, PHOTO, ADV, kPageCount };

// The radio groups every model shares plus the model's own rows.
radiogroups::GroupTable Groups(const radiogroups::Group* pOwn, std::size_t nOwn);
template <std::size_t N>
radiogroups::GroupTable Groups(const radiogroups::Group (&own)[N]) {
  return Groups(own, N);
}

// "2 sec" to "10 min", by the profile's time index.
extern const int kPowerOffTimes[8];
// "No", "Inverted", "Mirror Horizontally", "Mirror Vertically", by flip value.
extern const int kRotateIds[4];

// The "Disconnect" row of the basic page: the eight time buttons, or the timeout with its
// seconds, and the language block moved onto the rows that choice leaves free.
void ArrangePowerOffRow(CWnd* pFrame1, bool bTimeButtons, const ProfileRecord& p);

}  // namespace velkfirst
