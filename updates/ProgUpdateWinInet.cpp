// The update run over a raw WinINet session (the default transport).
#include <windows.h>
#include <wininet.h>

#include <memory>
#include <vector>

#include "updates/CMyProgUpdate.h"
#include "updates/FWDownloadSteps.h"
#include "updates/ProgUpdateRun.h"

namespace {

// The same timeout is applied to all five timeout options in Begin.
constexpr DWORD kTimeoutMs = 4000;
constexpr DWORD kConnectRetries = 4;
// A canonical address longer than this makes InternetCanonicalizeUrlW fail, so the open returns
// null.
constexpr DWORD kCanonicalSize = 1024;
constexpr DWORD kStatusOk = 200;

// Returns dwDefault when the header is missing or the query fails. For example, a missing length
// gives kNoLength to reads (any count accepted) and 0 to QuerySize.
DWORD QueryNumber(HINTERNET hRequest, DWORD dwInfo, DWORD dwDefault) {
  DWORD dwValue = 0, dwSize = sizeof(dwValue);
  if (!::HttpQueryInfoW(hRequest, dwInfo | HTTP_QUERY_FLAG_NUMBER, &dwValue, &dwSize, nullptr)) return dwDefault;
  return dwValue;
}

// Opens an address on the session (the address becomes its canonical form), whatever the
// reply's status; null on failure.
HINTERNET OpenAnyStatus(HINTERNET hInternet, CString& strUrl) {
  wchar_t szCanonical[kCanonicalSize] = {};
  DWORD dwSize = kCanonicalSize;
  if (!::InternetCanonicalizeUrlW(strUrl, szCanonical, &dwSize, ICU_BROWSER_MODE)) return nullptr;
  strUrl = szCanonical;
  return ::InternetOpenUrlW(
      hInternet, strUrl, nullptr, 0,
      INTERNET_FLAG_RELOAD | INTERNET_FLAG_RESYNCHRONIZE | INTERNET_FLAG_HYPERLINK | INTERNET_FLAG_NEED_FILE, 0);
}

// A request handle closed when it goes away.
struct Request {
  HINTERNET h;
  ~Request() {
    if (h) ::InternetCloseHandle(h);
  }
};

class CWinInetTransport : public IProgTransport {
 public:
  explicit CWinInetTransport(CMyProgUpdate& engine) : m_engine(engine) {}
  // End nulls the session handle, so calling it again after the run's own End does nothing.
  ~CWinInetTransport() override { End(); }

  int Begin() override {
    // The session is kept in the engine's m_hInternet, which OpenUrl, DownloadFile and ReadBeside
    // use, so Begin must run before any request.
    m_engine.m_hInternet = ::InternetOpenW(L"AutoUpdateAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!m_engine.m_hInternet) return PROGUPD_NO_SESSION;
    for (DWORD dwOption :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, INTERNET_OPTION_DATA_SEND_TIMEOUT,
          INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
      SetOption(dwOption, kTimeoutMs);
    SetOption(INTERNET_OPTION_CONNECT_RETRIES, kConnectRetries);
    return 1;
  }
  void End() override {
    if (m_engine.m_hInternet) ::InternetCloseHandle(m_engine.m_hInternet);
    m_engine.m_hInternet = nullptr;
  }

  // The whole manifest, to its end; a read that fails or stops short of the announced
  // length counts as a manifest without bytes.
  int ReadManifest(const CString& strUrl, std::string& bytes) override {
    CString strAddress(strUrl);
    Request request{m_engine.OpenUrl(strAddress)};
    // An open that failed or a status other than 200 both count as no manifest.
    if (!request.h) return PROGUPD_NO_MANIFEST;
    HINTERNET hRequest = request.h;
    const ReplyRead result = ReadWholeResponse(
        [hRequest](void* p, DWORD n, DWORD& nRead) { return ::InternetReadFile(hRequest, p, n, &nRead) != FALSE; },
        QueryNumber(hRequest, HTTP_QUERY_CONTENT_LENGTH, kNoLength), bytes);
    if (result == ReplyRead::kTooLarge) return PROGUPD_TOO_LARGE;
    // An empty reply is also an empty manifest.
    if (result != ReplyRead::kDone || bytes.empty()) return PROGUPD_MANIFEST_EMPTY;
    return 1;
  }

  bool QuerySize(const CString& strUrl, bool, ULONGLONG& nSize) override {
    CString strAddress(strUrl);
    Request request{m_engine.OpenUrl(strAddress)};
    if (!request.h) return false;
    // The open already required status 200. A missing length counts as 0. The program flag is
    // ignored.
    nSize = QueryNumber(request.h, HTTP_QUERY_CONTENT_LENGTH, 0);
    return true;
  }

  int Download(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText, ULONGLONG nTotal,
               ULONGLONG& nDone) override {
    CString strAddress(strUrl);
    Request request{m_engine.OpenUrl(strAddress)};
    // kRequestFailed tells the run that no file was created at strPath.
    if (!request.h) return kRequestFailed;
    // The counts are narrowed to the DWORD parameters of DownloadFile and widened back afterwards.
    DWORD nDone32 = static_cast<DWORD>(nDone);
    int nResult = m_engine.DownloadFile(request.h, strPath, pBar, pText, static_cast<DWORD>(nTotal), nDone32);
    nDone = nDone32;
    return nResult;
  }

  // Differs from WinHTTP's result, which is PROGUPD_PROGRAM_FAILED.
  int ProgramRequestFailed() const override { return PROGUPD_PROGRAM_REQUEST; }

  int ReadBeside(const CString& strUrl, std::string& bytes) override {
    CString strAddress(strUrl);
    // OpenAnyStatus is used instead of OpenUrl, so that a 404 or 410 reply can be told apart from
    // other failures.
    Request request{OpenAnyStatus(m_engine.m_hInternet, strAddress)};
    if (!request.h) return kFetchFailed;
    const DWORD dwStatus = QueryNumber(request.h, HTTP_QUERY_STATUS_CODE, 0);
    if (dwStatus != kStatusOk) return FileNotThere(dwStatus) ? kNotThere : kFetchFailed;
    HINTERNET hRequest = request.h;
    return BesideResult(ReadWholeResponse(
        [hRequest](void* p, DWORD n, DWORD& nRead) { return ::InternetReadFile(hRequest, p, n, &nRead) != FALSE; },
        QueryNumber(hRequest, HTTP_QUERY_CONTENT_LENGTH, kNoLength), bytes));
  }

 private:
  void SetOption(DWORD dwOption, DWORD dwValue) {
    ::InternetSetOptionW(m_engine.m_hInternet, dwOption, &dwValue, sizeof(dwValue));
  }
  CMyProgUpdate& m_engine;
};

}  // namespace

std::unique_ptr<IProgTransport> NewWinInetTransport(CMyProgUpdate& engine) {
  return std::make_unique<CWinInetTransport>(engine);
}

int CMyProgUpdate::CheckForUpdate(CProgUpdateJob* pJob, int bUseWinInet) {
  // A zero flag picks WinHTTP.
  if (!bUseWinInet) return CheckForUpdateWinHTTP(pJob);
  return RunUpdateCheck(*this, *pJob, *NewWinInetTransport(*this));
}

// Canonicalizes strUrl in place. An open that fails or a reply status other than 200 gives null.
HINTERNET CMyProgUpdate::OpenUrl(CString& strUrl) {
  HINTERNET hRequest = OpenAnyStatus(m_hInternet, strUrl);
  // An error page is no manifest and no package.
  if (hRequest && QueryNumber(hRequest, HTTP_QUERY_STATUS_CODE, 0) != kStatusOk) {
    ::InternetCloseHandle(hRequest);
    return nullptr;
  }
  return hRequest;
}

int CMyProgUpdate::DownloadFile(HINTERNET hRequest, const CString& strPath, CProgressCtrl* pBar, CWnd* pText,
                                DWORD nTotal, DWORD& nDone) {
  // With true, the percent is formatted as "%d%%", and the bar and text are set again after each
  // piece.
  CProgUpdateProgress progress(pBar, pText, true);
  ULONGLONG nDone64 = nDone;
  int nResult = CopyResponseToFile(
      [hRequest](void* p, DWORD n, DWORD& nRead) { return ::InternetReadFile(hRequest, p, n, &nRead) != FALSE; },
      QueryNumber(hRequest, HTTP_QUERY_CONTENT_LENGTH, kNoLength), strPath, progress, nTotal, nDone64, -1);
  nDone = static_cast<DWORD>(nDone64);
  return nResult;
}
