#pragma once
// Seam: the web addresses the program fetches firmware lists and packages from. Tests put
// addresses on the loopback server here, so that no test leaves the machine.
#include <string>

namespace sys {

class IWebHosts {
 public:
  virtual ~IWebHosts() = default;
  // The maker's firmware folder: "http:" and the path "/kavrin", no trailing slash.
  virtual std::wstring MakerBase() = 0;
  // The forum: "https://", the host and "/forums/", with the trailing slash.
  virtual std::wstring ForumBase() = 0;
};

IWebHosts& WebHosts();
IWebHosts* SetWebHosts(IWebHosts* pHosts);

}  // namespace sys
