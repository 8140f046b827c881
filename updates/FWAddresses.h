#pragma once
// The web addresses of the firmware lists and packages, formed from the two bases of the
// web-address seam (platform/system/WebHosts.h).
#include <vector>

#include "platform/CString.h"

// The maker's listing script: "%s//%s" of the base and "listfiles.php".
CString MakerListingAddress();
// A package or description in the maker's firmware folder: "%s/%s/%s" of base, "fw", name.
CString MakerFileAddress(const CString& strFileName);
CString ForumBaseAddress();
// The program update folder "orvian/" on the maker's host, beside the firmware folder,
// ending with "/".
CString ProgramUpdateAddress();

struct ForumPost {
  int nKind;
  CString strAddress;
};
// The forum posts in the order the list requests read them (17 rows).
std::vector<ForumPost> ForumPostAddresses();
