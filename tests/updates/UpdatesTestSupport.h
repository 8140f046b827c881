#pragma once
// Fixtures of the firmware-library tests: the packages made at build time, the loopback
// server's address and request log, and the web-address seam pointed at the server.
#include <windows.h>

#include <string>

#include "platform/system/WebHosts.h"

namespace updatestest {

// A file below the build folder ("shell/program/Kavrin.exe").
std::wstring BuildPath(const std::wstring& relative);

// A file below the build folder's fixtures ("packages/zxq1.zip").
std::wstring FixturePath(const std::wstring& relative);

// Copies a fixture package into a folder under a name; false when it fails.
bool CopyPackage(const std::wstring& fixture, const std::wstring& folder, const std::wstring& name);

// "http://127.0.0.1:<port>/<fault>/"; empty when the server did not start.
std::wstring ServerAddress(const std::wstring& fault);

// Every request the server has logged so far (request lines and headers).
std::string ServerLog();

// The web-address seam on the loopback server for the life of the object.
class LoopbackHosts : public sys::IWebHosts {
 public:
  explicit LoopbackHosts(const std::wstring& fault = L"ok");
  ~LoopbackHosts() override;
  std::wstring MakerBase() override { return m_strBase + L"kavrin"; }
  std::wstring ForumBase() override { return m_strBase + L"forums/"; }

 private:
  std::wstring m_strBase;
  sys::IWebHosts* m_pPrevious;
};

}  // namespace updatestest
