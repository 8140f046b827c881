/*
 * Builds paths below the build folder named by KAVRIN_BUILD_DIR and reads the loopback server's
 * port and request log from files there. It also points the web-address seam at that server for as
 * long as a LoopbackHosts object lives.
 */
#include "updates/UpdatesTestSupport.h"

#include <cstdlib>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

namespace updatestest {

// After a fixed "Z:", each byte of the variable is widened and '/' becomes '\'. For example "/b/k"
// with "tests/x" gives "Z:\b\k\tests\x"; with the variable unset the result is "Z:\tests\x".
std::wstring BuildPath(const std::wstring& relative) {
  const char* root = std::getenv("KAVRIN_BUILD_DIR");
  std::wstring out = L"Z:";
  for (const char* p = root ? root : ""; *p; ++p) out += static_cast<wchar_t>(*p == '/' ? '\\' : *p);
  out += L"\\";
  for (wchar_t c : relative) out += c == L'/' ? L'\\' : c;
  return out;
}

std::wstring FixturePath(const std::wstring& relative) { return BuildPath(L"tests/updates/fixtures/" + relative); }

bool CopyPackage(const std::wstring& fixture, const std::wstring& folder, const std::wstring& name) {
  return ::CopyFileW(FixturePath(L"packages/" + fixture).c_str(), (folder + L"\\" + name).c_str(), FALSE) != FALSE;
}

std::wstring ServerAddress(const std::wstring& fault) {
  std::string port = ReadFileBytes(BuildPath(L"tests/updates/http/port"));
  if (port.empty()) return std::wstring();
  return L"http://127.0.0.1:" + std::wstring(port.begin(), port.end()) + L"/" + fault + L"/";
}

std::string ServerLog() { return ReadFileBytes(BuildPath(L"tests/updates/http/requests.log")); }

LoopbackHosts::LoopbackHosts(const std::wstring& fault)
    : m_strBase(ServerAddress(fault)), m_pPrevious(sys::SetWebHosts(this)) {}

LoopbackHosts::~LoopbackHosts() { sys::SetWebHosts(m_pPrevious); }

}  // namespace updatestest
