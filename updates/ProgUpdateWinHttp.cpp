// The update run over WinHTTP: every request opens its own session, connection and request.
#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <vector>

#include "updates/CMyFWLib.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWDownloadSteps.h"
#include "updates/ProgUpdateRun.h"

namespace {

// Whichever handles PrepareWinHTTP set are closed by CloseWinHTTP on every return from a request.
struct Handles {
  HINTERNET hSession = nullptr, hConnect = nullptr, hRequest = nullptr;
  ~Handles() { CMyFWLib::CloseWinHTTP(hSession, hConnect, hRequest); }
};

class CWinHttpTransport : public IProgTransport {
 public:
  explicit CWinHttpTransport(CMyProgUpdate& engine) : m_engine(engine) {}

  // No handle lives across requests, so there is nothing to open here or close in End.
  int Begin() override { return 1; }
  void End() override {}

  int ReadManifest(const CString& strUrl, std::string& bytes) override {
    Handles h;
    // Any failed preparation, including a reply status other than 200, becomes PROGUPD_NO_SESSION.
    if (m_engine.PrepareWinHTTP(strUrl, h.hSession, h.hConnect, h.hRequest) != 1) return PROGUPD_NO_SESSION;
    HINTERNET hRequest = h.hRequest;
    const ReplyRead result = ReadWholeResponse(
        [hRequest](void* p, DWORD n, DWORD& nRead) { return ::WinHttpReadData(hRequest, p, n, &nRead) != FALSE; },
        CMyFWLib::QueryFileSize(hRequest), bytes);
    if (result == ReplyRead::kTooLarge) return PROGUPD_TOO_LARGE;
    // A short or failed read is reported as no session. An empty manifest still counts as 1 here.
    return result == ReplyRead::kDone ? 1 : PROGUPD_NO_SESSION;
  }

  bool QuerySize(const CString& strUrl, bool bProgram, ULONGLONG& nSize) override {
    Handles h;
    if (m_engine.PrepareWinHTTP(strUrl, h.hSession, h.hConnect, h.hRequest) != 1) return false;
    const DWORD nLength = CMyFWLib::QueryFileSize(h.hRequest);
    // An unknown length adds 0 to the run's total.
    nSize = nLength == kNoLength ? 0 : nLength;
    DWORD nAvailable = 0;
    // Only the program package also needs WinHttpQueryDataAvailable to succeed.
    return !bProgram || ::WinHttpQueryDataAvailable(h.hRequest, &nAvailable);
  }

  int Download(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText, ULONGLONG nTotal,
               ULONGLONG& nDone) override {
    const int nResult = m_engine.DownloadFileWinHTTP(strUrl, strPath, pBar, pText, nTotal, nDone);
    // Here -1 is only a request that failed before the file was created (a short write is
    // -3): the run must not take whatever lies at that name for its own.
    return nResult == -1 ? kRequestFailed : nResult;
  }

  int ProgramRequestFailed() const override { return PROGUPD_PROGRAM_FAILED; }

  int ReadBeside(const CString& strUrl, std::string& bytes) override {
    Handles h;
    DWORD dwStatus = 0;
    const CMyFWLib lib;
    // The status is read from a request of its own, so that 404 or 410 becomes kNotThere and every
    // other failure becomes kFetchFailed.
    if (lib.PrepareWinHTTP(strUrl, h.hSession, h.hConnect, h.hRequest, &dwStatus) != 1)
      return FileNotThere(dwStatus) ? kNotThere : kFetchFailed;
    HINTERNET hRequest = h.hRequest;
    return BesideResult(ReadWholeResponse(
        [hRequest](void* p, DWORD n, DWORD& nRead) { return ::WinHttpReadData(hRequest, p, n, &nRead) != FALSE; },
        CMyFWLib::QueryFileSize(hRequest), bytes));
  }

 private:
  CMyProgUpdate& m_engine;
};

}  // namespace

std::unique_ptr<IProgTransport> NewWinHttpTransport(CMyProgUpdate& engine) {
  return std::make_unique<CWinHttpTransport>(engine);
}

int CMyProgUpdate::CheckForUpdateWinHTTP(CProgUpdateJob* pJob) {
  // The temporary transport lives until RunUpdateCheck returns.
  return RunUpdateCheck(*this, *pJob, *NewWinHttpTransport(*this));
}

int CMyProgUpdate::PrepareWinHTTP(const CString& strUrl, HINTERNET& hSession, HINTERNET& hConnect,
                                  HINTERNET& hRequest) {
  // The firmware library's request with its log off: the same calls, status 200 required.
  const CMyFWLib lib;
  // Every result other than 1 is collapsed to -1.
  return lib.PrepareWinHTTP(strUrl, hSession, hConnect, hRequest) == 1 ? 1 : -1;
}

int CMyProgUpdate::DownloadFileWinHTTP(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText,
                                       ULONGLONG nTotal, ULONGLONG& nDone) {
  Handles h;
  if (PrepareWinHTTP(strUrl, h.hSession, h.hConnect, h.hRequest) != 1) return -1;
  // With false, no text is formatted as "%d%%", and the bar is not set directly. CDownloadProgress
  // shows the unsigned percent.
  CProgUpdateProgress progress(pBar, pText, false);
  HINTERNET hRequest = h.hRequest;
  return CopyResponseToFile(
      [hRequest](void* p, DWORD n, DWORD& nRead) { return ::WinHttpReadData(hRequest, p, n, &nRead) != FALSE; },
      CMyFWLib::QueryFileSize(hRequest), strPath, progress, nTotal, nDone, -3);
}
