// The WinINet transports and the operations that use them: a raw session for descriptions
// and downloads, the internet session classes for the maker's listing and the forum pages.
#include <windows.h>
#include <wininet.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AfxParseURL.h"
#include "platform/CHttpConnection.h"
#include "platform/CHttpFile.h"
#include "platform/CInternetSession.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWDownloadSteps.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/FWPaths.h"
#include "updates/FWProgress.h"
#include "updates/ReplyReading.h"

namespace {

// Open applies this to each of the five connect, send and receive timeout options of a raw
// session, in milliseconds.
constexpr DWORD kTimeoutMs = 4000;
constexpr DWORD kConnectRetries = 4;
// Capacity, in wide characters, of the buffer that InternetCanonicalizeUrlW writes into; dwSize
// starts at this value.
constexpr DWORD kCanonicalSize = 1024;
// Block size for the package download and for the page reads of the internet session classes.
constexpr DWORD kBlock = 4096;
constexpr DWORD kStatusOk = 200;

// A raw WinINet session and one opened address, owned by the operation that opened them:
// two operations on two threads never share a handle.
class CRawSession {
 public:
  CRawSession(const CMyFWLib& lib, const wchar_t* pszOperation) : m_lib(lib), m_pszOperation(pszOperation) {}
  ~CRawSession() { Close(); }

  // 1 opened with status 200; -1 no session; -5 the address failed to open or answered
  // with another status.
  int Open(CString strURL) {
    // Each Open creates its own session handle. The timeouts are set on it before any address is
    // opened, so they apply to that request.
    m_hSession = ::InternetOpenW(L"AutoUpdateAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!m_hSession) {
      m_lib.LogFormat(L"%s - Error -> m_hInternet == NULL", m_pszOperation);
      return -1;
    }
    for (DWORD dwOption :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, INTERNET_OPTION_DATA_SEND_TIMEOUT,
          INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
      SetOption(dwOption, kTimeoutMs);
    SetOption(INTERNET_OPTION_CONNECT_RETRIES, kConnectRetries);
    wchar_t szCanonical[kCanonicalSize] = {};
    DWORD dwSize = kCanonicalSize;
    // If canonicalization fails, for instance because the result does not fit in kCanonicalSize
    // characters, the address is opened as given.
    if (::InternetCanonicalizeUrlW(strURL, szCanonical, &dwSize, ICU_BROWSER_MODE)) strURL = szCanonical;
    // RELOAD and RESYNCHRONIZE fetch from the server rather than the cache. A null handle here
    // means the request itself failed.
    m_hUrl = ::InternetOpenUrlW(
        m_hSession, strURL, nullptr, 0,
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_RESYNCHRONIZE | INTERNET_FLAG_HYPERLINK | INTERNET_FLAG_NEED_FILE, 0);
    DWORD dwStatus = 0;
    DWORD dwStatusSize = sizeof(dwStatus);
    // An opened address only counts when the numeric status query succeeds and reads 200.
    // Otherwise the handle is dropped here so the check below takes the -5 path. A failed query
    // leaves dwStatus at 0, and that is the value logged.
    if (m_hUrl && (!::HttpQueryInfoW(m_hUrl, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &dwStatus, &dwStatusSize,
                                     nullptr) ||
                   dwStatus != kStatusOk)) {
      m_lib.LogFormat(L"%s - Error -> status %u", m_pszOperation, dwStatus);
      ::InternetCloseHandle(m_hUrl);
      m_hUrl = nullptr;
    }
    if (!m_hUrl) {
      m_lib.LogFormat(L"%s - Error -> !hSession", m_pszOperation);
      // The session is released too, so after a failed Open the object holds no handle.
      Close();
      return -5;
    }
    return 1;
  }
  // Null unless the last Open returned 1 and neither CloseUrl nor Close has run since.
  HINTERNET Url() const { return m_hUrl; }
  void CloseUrl() {
    if (m_hUrl) ::InternetCloseHandle(m_hUrl);
    m_hUrl = nullptr;
  }
  // Closes the address before the session that owns it. A second call finds both handles null and
  // does nothing.
  void Close() {
    CloseUrl();
    if (m_hSession) ::InternetCloseHandle(m_hSession);
    m_hSession = nullptr;
  }

 private:
  void SetOption(DWORD dwOption, DWORD dwValue) {
    ::InternetSetOptionW(m_hSession, dwOption, &dwValue, sizeof(dwValue));
  }
  // A reference, so the session must not outlive the library object it logs through; the operation
  // name is a stored pointer that must outlive it as well.
  const CMyFWLib& m_lib;
  const wchar_t* m_pszOperation;
  HINTERNET m_hSession = nullptr;
  HINTERNET m_hUrl = nullptr;
};

// Captures the handle by value, so the handle must stay open for as long as the returned reader is
// called. Success is whatever InternetReadFile reports.
ResponseReader UrlReader(HINTERNET hUrl) {
  return [hUrl](void* p, DWORD n, DWORD& nRead) { return ::InternetReadFile(hUrl, p, n, &nRead) != FALSE; };
}

// The content length, or kNoLength when the response has none.
DWORD ContentLength(HINTERNET hUrl) {
  // HTTP_QUERY_FLAG_NUMBER makes the header come back as a DWORD in dwLength. The query fails when
  // the response carries no such header.
  DWORD dwLength = 0, dwSize = sizeof(dwLength);
  if (!::HttpQueryInfoW(hUrl, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &dwLength, &dwSize, nullptr))
    return kNoLength;
  return dwLength;
}

}  // namespace

// Returns 1 with strText set from the body, or Open's -1 or -5. Returns -2 when the length is
// missing or zero, the read fails, the body exceeds kCapDescription, or it arrives short. strText
// is emptied first, so no failure leaves an earlier text in it.
int CMyFWLib::LoadDescriptionFromMySite_WinInet(const CString& strFileName, CString& strText) {
  strText.Empty();
  LogFormat(L"LoadDescriptionFromMySite [%s]", strFileName.GetString());
  CRawSession session(*this, L"LoadDescriptionFromMySite");
  int nResult = session.Open(MakerFileAddress(strFileName));
  if (nResult != 1) return nResult;
  DWORD dwLength = ContentLength(session.Url());
  // A description is only read when the response announces its length, and that length is passed
  // on to ReadReplyBytes.
  if (dwLength == kNoLength || dwLength < 1) {
    Log(L"LoadDescriptionFromMySite - Error -> dwTotalBytesToRead = 0");
    return -2;
  }
  std::string buffer;
  const ReplyRead result = ReadReplyBytes(UrlReader(session.Url()), dwLength, kCapDescription, buffer);
  if (result == ReplyRead::kReadFailed) {
    LogFormat(L"LoadDescriptionFromMySite - Error -> InternetReadFile() failed. Error=%u", ::GetLastError());
    return -2;
  }
  if (result == ReplyRead::kTooLarge) {
    Log(TooLargeLogText(L"LoadDescriptionFromMySite", kCapDescription));
    return -2;
  }
  const DWORD nTotal = static_cast<DWORD>(buffer.size());
  if (nTotal == 0) Log(L"LoadDescriptionFromMySite - Error -> dwBytesRead = 0");
  // A text cut short of its length is not shown as if it were whole.
  if (nTotal > 0 && nTotal < dwLength) {
    LogFormat(L"LoadDescriptionFromMySite - Error -> %u of %u bytes", nTotal, dwLength);
    return -2;
  }
  strText = DescriptionFromBytes(buffer.data(), buffer.size());
  Log(L"LoadDescriptionFromMySite - Exit");
  return 1;
}

// Writes the body of an opened address to a new file that target creates in strFolder. Returns 1
// when the whole announced length was written, and FW_RESULT_TOO_LARGE when the body exceeds
// kCapPackage. Returns 0 on a failed file creation, read or write, or a short transfer. The file
// is closed before returning; moving it into place is left to the caller.
int CMyFWLib::DownloadZipFile(HINTERNET hUrl, const CString& strFolder, CRunFile& target, CProgressCtrl* pProgressBar,
                              CWnd* pProgressText) {
  DWORD dwLength = ContentLength(hUrl);
  // The divisor for the percentage shown; it is 1 when no length was announced.
  DWORD dwPercentBase = dwLength == kNoLength ? 1 : dwLength;
  if (!target.Create(strFolder, kDownloadPrefix)) {
    LogFormat(L"CreateFile() Failed: [%s]", strFolder.GetString());
    return 0;
  }
  const HANDLE hFile = target.Handle();
  LogFormat(L"DownloadZipFile [%s]", target.Path().GetString());
  CDownloadProgress progress(pProgressBar, pProgressText);
  DWORD nTotal = 0;
  ULONGLONG nAllBytes = 0;
  const ResponseReader read = [&](void* p, DWORD n, DWORD& nRead) {
    const BOOL bRead = ::InternetReadFile(hUrl, p, n, &nRead);
    LogFormat(L"DownloadZipFile - bRead=%d, dwReadSizeOut=%d", bRead, nRead);
    if (!bRead || nRead == 0) Log(L"DownloadZipFile - step2");
    if (!bRead) Log(L"DownloadZipFile - error2");
    return bRead != FALSE;
  };
  const ReplyRead result = ReadReply(read, dwLength, kCapPackage, kBlock, [&](const BYTE* p, DWORD nRead) {
    if (pProgressBar) {
      Log(L"DownloadZipFile - step1");
      nTotal += nRead;
      // Example: with 200000 bytes announced and 50000 received so far, 50000 * 100 / 200000 gives
      // 25, shown as "25%".
      DWORD nPercent = dwPercentBase ? nTotal * 100 / dwPercentBase : 0;
      CString strText;
      strText.Format(L"%d%%", nPercent);
      progress.Show(nPercent, strText);
    }
    Log(L"DownloadZipFile - step2");
    Log(L"DownloadZipFile - step3");
    DWORD nWritten = 0;
    // A failed or partial write makes the sink return false, and that block is not counted in
    // nAllBytes.
    if (!::WriteFile(hFile, p, nRead, &nWritten, nullptr) || nWritten < nRead) {
      Log(L"DownloadZipFile - error1");
      return false;
    }
    nAllBytes += nRead;
    return true;
  });
  // Closed whatever the outcome, so the caller can move the file or leave it.
  target.Close();
  int nResult = 0;
  // Only a completed read is checked against the length. Any result other than kDone or kTooLarge
  // leaves nResult at 0.
  if (result == ReplyRead::kDone) {
    Log(L"DownloadZipFile - break");
    // A transfer cut short of its announced length is no package.
    nResult = ReachedLength(nAllBytes, dwLength, true) ? 1 : 0;
  } else if (result == ReplyRead::kTooLarge) {
    Log(TooLargeLogText(L"DownloadZipFile", kCapPackage));
    nResult = FW_RESULT_TOO_LARGE;
  }
  if (nResult == 1) Log(L"DownloadZipFile - exit");
  return nResult;
}

// Downloads a maker package into the entry's folder under its file name. A name that fails
// IsMakerPackageName is refused with -1 before any connection. Returns Open's codes,
// FW_RESULT_TOO_LARGE or -6 when the transfer fails (the entry is marked failed), -2 when the file
// cannot be put in place, and 1 on success.
int CMyFWLib::DownloadFirmwareFromMySite_WinInet(CFWEntryArray& arrFW, CFWEntry* pEntry) {
  LogFormat(L"DownloadFirmwareFromMySite_WinInet [%s]", pEntry->m_strFileName.GetString());
  if (!IsMakerPackageName(pEntry->m_strFileName)) return -1;
  CRawSession session(*this, L"DownloadFirmwareFromMySite_WinInet");
  int nResult = session.Open(MakerFileAddress(pEntry->m_strFileName));
  if (nResult != 1) return nResult;
  CString strFinal = pEntry->m_strFolder + pEntry->m_strFileName;
  CRunFile download;
  int nDone =
      DownloadZipFile(session.Url(), pEntry->m_strFolder, download, pEntry->m_pProgressBar, pEntry->m_pProgressText);
  // The address handle is released as soon as the body is read; the session handle goes with the
  // destructor.
  session.CloseUrl();
  if (nDone != 1) {
    Log(L"DownloadFirmwareFromMySite_WinInet - Error -> !bTransferSuccess");
    pEntry->m_nDownloadState = FW_DOWNLOAD_FAILED;
    return nDone == FW_RESULT_TOO_LARGE ? nDone : -6;
  }
  Log(L"DownloadFirmwareFromMySite_WinInet - Rename Zipfile");
  // The download only counts if the final file exists after the move. Only then is the entry
  // marked done and the same name in arrFW marked local.
  if (!download.PutInPlace(strFinal) || !FileExists(strFinal)) {
    LogFormat(L"CMyFWLib::DownloadFirmwareFromMySite_WinInet(): Exit --> File %s does not exist\n",
              strFinal.GetString());
    return -2;
  }
  pEntry->m_nDownloadState = FW_DOWNLOAD_DONE;
  MarkListedAsLocal(arrFW, pEntry->m_strFileName);
  Log(L"DownloadFirmwareFromMySite_WinInet - exit");
  return 1;
}

// Same steps as the maker download, but from the entry's own address, with IsPlainFileName as the
// name check and ForumTargetPath as the destination. A failed move is reported like a failed
// transfer, as -6.
int CMyFWLib::DownloadFirmware(CFWEntry* pEntry) {
  LogFormat(L"DownloadFirmware [%s]", pEntry->m_strFileName.GetString());
  if (!IsPlainFileName(pEntry->m_strFileName)) return -1;
  CRawSession session(*this, L"DownloadFirmware");
  int nResult = session.Open(pEntry->m_strURL);
  if (nResult != 1) return nResult;
  CRunFile download;
  int nDone =
      DownloadZipFile(session.Url(), pEntry->m_strFolder, download, pEntry->m_pProgressBar, pEntry->m_pProgressText);
  session.CloseUrl();
  if (nDone != 1 || !download.PutInPlace(ForumTargetPath(*pEntry))) {
    Log(L"DownloadFirmware - Error -> !bTransferSuccess");
    pEntry->m_nDownloadState = FW_DOWNLOAD_FAILED;
    return nDone == FW_RESULT_TOO_LARGE ? nDone : -6;
  }
  pEntry->m_nDownloadState = FW_DOWNLOAD_DONE;
  // Both network handles are released before the zip step runs.
  session.Close();
  // Kind 3 entries go through CreateFWZipFileOrvian2 and every other kind through CreateFWZipFile;
  // neither result is checked.
  if (pEntry->m_nKind == 3)
    CreateFWZipFileOrvian2(pEntry);
  else
    CreateFWZipFile(pEntry);
  Log(L"DownloadFirmware - exit");
  return 1;
}

// Looks the code up in the message table of WinINet.dll, which is only consulted when that module
// is already loaded. Line breaks are removed. A code with no text comes back as its decimal
// number, so 42 gives "42".
CString CMyFWLib::GetInternetErrorText(DWORD nError) {
  CString strText;
  HMODULE hWinInet = ::GetModuleHandleW(L"WinINet.dll");
  wchar_t* pszText = nullptr;
  if (hWinInet &&
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                       hWinInet, nError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr) &&
      pszText)
    strText = pszText;
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes FormatMessageW allocate the text with LocalAlloc, so it
  // is freed with LocalFree.
  if (pszText) ::LocalFree(pszText);
  strText.Replace(L"\r\n", L"");
  if (strText.IsEmpty()) strText.Format(L"%d", static_cast<int>(nError));
  return strText;
}

namespace {

// One GET over the internet session classes; the body goes to the copy (when given) and to
// onByte a byte at a time, and only when the status is 200. kStopped when onByte refused a
// byte (a line over its cap). Throws CInternetException.
ReplyRead FetchWithSession(const CString& strURL, CPageCopy* pCopy, const std::function<bool(BYTE)>& onByte) {
  DWORD dwService = 0;
  CString strServer, strObject;
  WORD nPort = 0;
  // An address that AfxParseURL cannot split into server, object and port becomes a thrown
  // invalid-URL exception, the same path as any other internet error.
  if (!AfxParseURL(strURL, dwService, strServer, strObject, nPort))
    throw CInternetException(ERROR_INTERNET_INVALID_URL);
  DWORD dwFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_DONT_CACHE;
  // Any address not starting with "http:" is requested with INTERNET_FLAG_SECURE.
  if (strURL.Left(5) != L"http:") dwFlags |= INTERNET_FLAG_SECURE;
  CInternetSession session(L"MySession", 1, INTERNET_OPEN_TYPE_PRECONFIG);
  // The request is declared after the connection, and both after the session. On return or throw
  // they are destroyed in reverse order: request, connection, session.
  std::unique_ptr<CHttpConnection> pConnection(session.GetHttpConnection(strServer, nPort, nullptr, nullptr));
  std::unique_ptr<CHttpFile> pFile(pConnection->OpenRequest(L"GET", strObject, nullptr, 1, nullptr, nullptr, dwFlags));
  pFile->SendRequest();
  DWORD dwStatus = 0;
  // A status other than 200 returns kDone with nothing fed to onByte or the copy, so callers see
  // an empty page read in full.
  if (!pFile->QueryInfoStatusCode(dwStatus) || dwStatus != kStatusOk) return ReplyRead::kDone;
  CHttpFile* pRead = pFile.get();
  const ResponseReader read = [pRead](void* p, DWORD n, DWORD& nRead) {
    // The reader always reports success; only the byte count that Read returns tells ReadPage how
    // much arrived.
    nRead = pRead->Read(p, n);
    return true;
  };
  return ReadPage(read, ContentLength(*pFile), kBlock, pCopy, onByte);
}

// The paragraph pass of GetFWArray2 over the page, into the merge.
int ReadParagraphs(const CMyFWLib& lib, const CString& strURL, CForumMerge& merge) {
  // Blocks are collected during the read and handed to the merge only after the whole page was
  // read. A page over its cap, or an internet error, therefore merges nothing.
  std::vector<LineBlock> blocks;
  CForumParagraphParser parser([&blocks](const LineBlock& lines) { blocks.push_back(lines); });
  CPageLines pageLines([&](const CString& strLine) { parser.ParseLine(strLine); });
  try {
    const ReplyRead result = FetchWithSession(strURL, nullptr, [&pageLines](BYTE b) { return pageLines.Feed(b); });
    if (result != ReplyRead::kDone) {
      lib.Log(PageTooLargeText(L"GetFWArray2", result));
      return -1;
    }
  } catch (CInternetException& e) {
    lib.LogFormat(L"GetFWArray2 -> Internet Error [%s]", CMyFWLib::GetInternetErrorText(e.m_dwError).GetString());
    return -1;
  }
  for (const LineBlock& lines : blocks) merge.Paragraph(lines);
  return 1;
}

}  // namespace

// Always returns 1. Over-cap pages and internet errors are only logged, and MergeListing runs
// afterwards in every case. The descriptions it asks for go through LoadDescriptionFromMySite with
// the caller's bUseWinInet.
int CMyFWLib::GetFWArrayFromMySite(const CString& strURL, CFWEntryArray& arrFW, int bUseWinInet) {
  Log(L"CCMyFWLib::GetFWArrayFromMySite() Begin..");
  CListingScanner scanner;
  try {
    const ReplyRead result = FetchWithSession(strURL, nullptr, [&scanner](BYTE b) { return scanner.Feed(b); });
    // A listing over its cap is no listing: nothing of it is merged.
    if (result != ReplyRead::kDone) {
      Log(PageTooLargeText(L"GetFWArrayFromMySite", result));
      scanner.Items().clear();
    }
  } catch (CInternetException& e) {
    LogFormat(L"GetFWArrayFromMySite -> Internet Error [%s]", GetInternetErrorText(e.m_dwError).GetString());
  }
  MergeListing(*this, strURL, scanner, arrFW, [this, bUseWinInet](const CString& strName, CString& strText) {
    return LoadDescriptionFromMySite(strName, strText, bUseWinInet);
  });
  Log(L"CCMyFWLib::GetFWArrayFromMySite() Exit..");
  return 1;
}

int CMyFWLib::GetFWArray(const CString& strURL, const CString& strDataFolder, CFWEntryArray& arrFW, int bUseWinInet,
                         int nKind) {
  // With bUseWinInet zero the work goes to V2GetFWArray and nothing below runs.
  if (!bUseWinInet) return V2GetFWArray(strURL, strDataFolder, arrFW, 0, nKind);
  // For kind 1 the list is rebuilt: it is emptied and refilled from the data folder before the
  // page's entries are merged in.
  if (nKind == 1) {
    arrFW.clear();
    GetFWArrayFromPC(strDataFolder, arrFW);
  }
  // Entries come from a page that was read whole: the blocks wait until its end.
  std::vector<LineBlock> blocks;
  CForumLineParser parser(
      false, [&blocks](const LineBlock& lines) { blocks.push_back(lines); },
      [this](const CString& strText) { Log(strText); });
  CPageLines pageLines([&](const CString& strLine) { parser.ParseLine(strLine); });
  try {
    CPageCopy copy(*this);
    const ReplyRead result = FetchWithSession(strURL, &copy, [&pageLines](BYTE b) { return pageLines.Feed(b); });
    if (result != ReplyRead::kDone) {
      Log(PageTooLargeText(L"GetFWArray", result));
      return -1;
    }
  } catch (CInternetException& e) {
    LogFormat(L"GetFWArray -> Internet Error [%s]", GetInternetErrorText(e.m_dwError).GetString());
    return -1;
  }
  // The class-library reader fetches no descriptions; both passes over the page share one cap.
  CForumMerge merge(*this, arrFW, nKind, DescriptionFetch());
  // Attachment blocks are merged before ReadParagraphs fetches the same address a second time for
  // its paragraph pass. The value returned is that second pass's result.
  for (const LineBlock& lines : blocks) merge.Attachment(lines);
  const int nResult = ReadParagraphs(*this, strURL, merge);
  merge.LogLeftOut(L"GetFWArray()");
  return nResult;
}

// Only the paragraph pass, with no attachment blocks and no local entries added.
int CMyFWLib::GetFWArray2(const CString& strURL, CFWEntryArray& arrFW, int nKind) {
  CForumMerge merge(*this, arrFW, nKind, DescriptionFetch());
  const int nResult = ReadParagraphs(*this, strURL, merge);
  merge.LogLeftOut(L"GetFWArray2()");
  return nResult;
}
