#pragma once
// The page family of the later Velk models (the Velk from firmware 2033, the Velk Plus from
// 2012): one video page pair per mode, signed image values and three custom white-balance
// sets on a page of their own. Both engines bind it through these tables and calls; each adds
// the rows its own resolutions and frame rates need.
#include <cstddef>

#include "app/ProfileRecord.h"
#include "engines/webcam/RadioGroups.h"

class CWnd;
class CVelkImagePage;
class CVelkCustomWBPage;
class CDlgVelkV2Vid1;

namespace velkmodes {

// The pages of the set; VID1 and VID2 exist once per video mode.
enum Page { FRAME1, FRAME2, VID1, VID2, PHOTO1, PHOTO2, CUSTOM, kPageCount };

// The shown pages by page and video mode; pages without modes have no mode-2 page.
struct PageSet {
  CWnd* apPages[kPageCount][2];
  // The page while its window exists, else null.
  CWnd* At(int nPage, int nMode) const;
  // The image pages in slider order: mode 1, mode 2, photos; null where not shown.
  CVelkImagePage* ImagePage(int nIndex) const;
};

// A slider of the image pages: mode 1, mode 2 and photo fields, and its range.
struct Slider {
  int nId;
  int ProfileRecord::*pMode1;
  int ProfileRecord::*pMode2;
  int ProfileRecord::*pPhoto;
  int nMin, nMax;
  // The field of image page nIndex (mode 1, mode 2, photos).
  int ProfileRecord::*Field(int nIndex) const { return nIndex == 0 ? pMode1 : nIndex == 1 ? pMode2 : pPhoto; }
};
extern const Slider kSliders[6];

// A profile field per video mode.
int& Mode(ProfileRecord& p, int ProfileRecord::*pMode1, int ProfileRecord::*pMode2, int nMode);

// The radio groups every engine of the family shares plus the engine's own rows.
using radiogroups::GroupTable;
GroupTable Groups(const radiogroups::Group* pOwn, std::size_t nOwn);
template <std::size_t N>
GroupTable Groups(const radiogroups::Group (&own)[N]) {
  return Groups(own, N);
}

void ShowGroups(const PageSet& pages, const GroupTable& groups, const ProfileRecord& p);
void ReadGroups(const PageSet& pages, const GroupTable& groups, ProfileRecord& p);

// The "Disconnect" row of the basic page: immediate, battery, or one of eight times.
void ShowPowerOff(const CWnd* pFrame1, const ProfileRecord& p);
void ReadPowerOff(const CWnd* pFrame1, ProfileRecord& p);

// The recording lights, rotation and start-up marker of one video mode's first page.
void ShowVideoMode(CDlgVelkV2Vid1* pPage, int nMode, const ProfileRecord& p);
void ReadVideoMode(const CDlgVelkV2Vid1* pPage, int nMode, ProfileRecord& p);

// Motion and G-sensor choices follow motion detection and loop recording.
void EnableFrame2(const CWnd* pFrame2, const GroupTable& groups, const ProfileRecord& p);
// Every child of every page.
void EnableAll(const PageSet& pages, bool bEnable);

// The nine custom gains: the profile's into the image pages' copies, the custom page's
// edits into the profile or the image pages, the profile's into the custom page's edits
// (clearing their value labels where bClearLabels).
void GainsToImagePage(CVelkImagePage* pPage, const ProfileRecord& p);
void ReadCustomGains(const CWnd* pCustom, ProfileRecord& p);
void CustomGainsToImagePages(const PageSet& pages);
void ShowCustomGains(const CWnd* pCustom, const ProfileRecord& p, bool bClearLabels);
// The gains an image page holds back into the profile.
void ImagePageGains(const CVelkImagePage* pPage, ProfileRecord& p);

}  // namespace velkmodes
