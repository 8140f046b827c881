#include "updates/FWAddresses.h"

#include "platform/system/WebHosts.h"

namespace {

struct PostRow {
  int nKind;
  const wchar_t* pszPost;
  const wchar_t* pszCount;
};

// Posts A to H; the rows of #32, #32S, #32S-D and Velk 5M carry numbers that begin with "xx"
// and so name no post.
const PostRow kPosts[] = {
    {1, L"201301", L"1"},          // A
    {2, L"201302", L"1"},          // B
    {3, L"201303", L"1"},          // C
    {3, L"201304", L"1"},          // D
    {7, L"xx201303", L"1"},        // C
    {7, L"xx201304", L"1"},        // D
    {10, L"xx12345201303", L"1"},  // E
    {11, L"xx12345201303", L"1"},  // E
    {8, L"xx201303", L"3"},        // C with a count of its own
    {8, L"xx201304", L"1"},        // D
    {4, L"201305", L"1"},          // F
    {12, L"201305", L"1"},         // F
    {13, L"201305", L"1"},         // F
    {14, L"201305", L"1"},         // F
    {5, L"201306", L"1"},          // G
    {9, L"1111201306", L"1"},      // H
    {6, L"1111201306", L"1"},      // H
};

}  // namespace

CString MakerListingAddress() {
  CString str;
  str.Format(L"%s//%s", sys::WebHosts().MakerBase().c_str(), L"listfiles.php");
  return str;
}

CString MakerFileAddress(const CString& strFileName) {
  CString str;
  str.Format(L"%s/%s/%s", sys::WebHosts().MakerBase().c_str(), L"fw", strFileName.GetString());
  return str;
}

CString ForumBaseAddress() { return CString(sys::WebHosts().ForumBase()); }

std::vector<ForumPost> ForumPostAddresses() {
  std::vector<ForumPost> posts;
  CString strBase = ForumBaseAddress();
  for (const PostRow& row : kPosts) {
    CString strAddress;
    strAddress.Format(L"%sshowpost.php?p=%s&postcount=%s", strBase.GetString(), row.pszPost, row.pszCount);
    posts.push_back({row.nKind, strAddress});
  }
  return posts;
}

CString ProgramUpdateAddress() {
  const CString strBase = sys::WebHosts().MakerBase().c_str();
  return strBase.Left(strBase.ReverseFind(L'/') + 1) + L"orvian/";
}
