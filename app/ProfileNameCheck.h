#pragma once
// Whether a name typed for a new profile can be taken.
#include "app/CProfileList.h"

struct ProfileNameCheck {
  enum Warning { kNone, kTooLong, kExists };
  BOOL bEnableSave = FALSE;
  Warning nWarning = kNone;  // what the warning line explains, if anything
};

constexpr int kProfileNameMax = 50;

// strCameraValues and strMarker: the live profile's display name and the modification
// marker of the current language. Names are compared in lower case without the blanks
// at their end; a name of the same camera type that exists in any letter case is refused,
// and so is the live profile's name (displayed or stored), a marker, or a name that begins with a blank.
ProfileNameCheck CheckNewProfileName(const CString& strText, const CProfileList* pProfiles, int nCameraType,
                                     const CString& strCameraValues, const CString& strMarker);
