/*
 * Supplies the fixed base addresses behind the WebHosts seam. Tests can swap in other addresses
 * through SetWebHosts, and passing null restores these.
 */
#include "platform/system/WebHosts.h"

#include "platform/system/Seam.h"

namespace sys {
namespace {

constexpr wchar_t kMakerBase[] = L"http://kavrin.example/kavrin";
constexpr wchar_t kForumBase[] = L"https://forum.kavrin.example/forums/";

class RealWebHosts : public IWebHosts {
 public:
  // Each call returns a new string built from the constant.
  std::wstring MakerBase() override { return kMakerBase; }
  std::wstring ForumBase() override { return kForumBase; }
};

RealWebHosts g_real;
Seam<IWebHosts> g_seam(&g_real);

}  // namespace

IWebHosts& WebHosts() { return g_seam.Get(); }
IWebHosts* SetWebHosts(IWebHosts* pHosts) { return g_seam.Set(pHosts); }

}  // namespace sys
