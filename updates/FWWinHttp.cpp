// The WinHTTP transport and the operations that use it: the maker's listing, descriptions
// and downloads, and the forum pages, descriptions and attachments.
#include <windows.h>
#include <winhttp.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/AfxParseURL.h"
#include "platform/CFile.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"
#include "updates/FWDownloadSteps.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/FWPaths.h"
#include "updates/FWProgress.h"
#include "updates/ReplyReading.h"

namespace {

// Size of each read from a response, for listings, pages and downloads.
constexpr DWORD kBlock = 1024;
constexpr DWORD kStatusOk = 200;

// The three handles of one transfer, closed when it goes away.
struct WinHttpTransfer {
  HINTERNET hSession = nullptr, hConnect = nullptr, hRequest = nullptr;
  // The destructor closes whatever is still open, so every early return releases the handles;
  // calling Close again is harmless because CloseWinHTTP nulls them.
  ~WinHttpTransfer() { Close(); }
  void Close() { CMyFWLib::CloseWinHTTP(hSession, hConnect, hRequest); }
  // A reader for the ReplyReading helpers that captures the request handle by value, so it is only
  // usable until Close.
  ResponseReader Reader() const {
    HINTERNET h = hRequest;
    return [h](void* p, DWORD n, DWORD& nRead) { return ::WinHttpReadData(h, p, n, &nRead) != FALSE; };
  }
};

}  // namespace

// Opens a session, connection and GET request for strURL without a proxy, sends it, waits for the
// response and reads its status. Returns 1 only for status 200 with all three handles open; any
// failure returns -1 with the handles closed and null. pdwStatus, when given, receives the status,
// or 0 if none was read.
int CMyFWLib::PrepareWinHTTP(const CString& strURL, HINTERNET& hSession, HINTERNET& hConnect, HINTERNET& hRequest,
                             DWORD* pdwStatus) const {
  if (pdwStatus) *pdwStatus = 0;
  LogFormat(L"CMyFWLib::PrepareWinHTTP [%s]", strURL.GetString());
  // Handles left from an earlier request are closed first, so the same references can be passed
  // again.
  CloseWinHTTP(hSession, hConnect, hRequest);
  bool bSecure = strURL.Left(6) == L"https:";
  // REFRESH asks WinHTTP not to serve a cached copy; SECURE is added only when the address starts
  // with "https:".
  DWORD dwFlags = WINHTTP_FLAG_REFRESH | (bSecure ? WINHTTP_FLAG_SECURE : 0);
  DWORD dwService = 0;
  CString strServer, strObject;
  WORD nPort = 0;
  if (!AfxParseURL(strURL, dwService, strServer, strObject, nPort)) {
    LogFormat(L"CCMyFWLib::PrepareWinHTTP() [Init]: AfxParseURL() Failed. sURL=%s\n", strURL.GetString());
    return -1;
  }
  // Every failure after parsing logs the system error code and leaves all handles closed and null.
  auto fail = [&](const wchar_t* pszFormat) {
    LogFormat(pszFormat, ::GetLastError());
    CloseWinHTTP(hSession, hConnect, hRequest);
    return -1;
  };
  hSession = ::WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
  if (!hSession) return fail(L"CCMyFWLib::PrepareWinHTTP() [Init]: WinHttpOpen() Failed. Error=%u\n");
  hConnect = ::WinHttpConnect(hSession, strServer, nPort, 0);
  if (!hConnect) return fail(L"CCMyFWLib::PrepareWinHTTP() [Create Connection]: WinHttpConnect() Failed. Error=%u\n");
  hRequest = ::WinHttpOpenRequest(hConnect, nullptr, strObject, nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, dwFlags);
  if (!hRequest) return fail(L"CCMyFWLib::PrepareWinHTTP() [Create Request]: WinHttpOpenRequest() Failed. Error=%u\n");
  if (!::WinHttpSendRequest(hRequest, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                            reinterpret_cast<DWORD_PTR>(this)))
    return fail(L"CCMyFWLib::PrepareWinHTTP() [Issue Request]: WinHttpSendRequest() Failed. Error=%u\n");
  if (!::WinHttpReceiveResponse(hRequest, nullptr))
    return fail(L"CCMyFWLib::PrepareWinHTTP() [Issue Request]: WinHttpReceiveResponse() Failed. Error=%u\n");
  DWORD dwStatus = 0, dwSize = sizeof(dwStatus);
  if (!::WinHttpQueryHeaders(hRequest, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &dwStatus, &dwSize, WINHTTP_NO_HEADER_INDEX))
    return fail(L"CCMyFWLib::PrepareWinHTTP() [Issue Request]: QueryStatusCode() Failed. Error=%u\n");
  if (pdwStatus) *pdwStatus = dwStatus;
  // An error page is no listing, description or package.
  if (dwStatus != kStatusOk) {
    LogFormat(L"CCMyFWLib::PrepareWinHTTP() [Issue Request]: Status code %u\n", dwStatus);
    CloseWinHTTP(hSession, hConnect, hRequest);
    return -1;
  }
  return 1;
}

// Content-Length as a number, or kNoLength when the header is absent or unreadable; a server may
// still send 0.
DWORD CMyFWLib::QueryFileSize(HINTERNET hRequest) {
  DWORD dwLength = 0, dwSize = sizeof(dwLength);
  if (!::WinHttpQueryHeaders(hRequest, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &dwLength, &dwSize, WINHTTP_NO_HEADER_INDEX))
    return kNoLength;
  return dwLength;
}

void CMyFWLib::CloseWinHTTP(HINTERNET& hSession, HINTERNET& hConnect, HINTERNET& hRequest) {
  // Closed in the reverse order of opening (request, connection, session); each is nulled, so a
  // second call closes nothing.
  for (HINTERNET* p : {&hRequest, &hConnect, &hSession}) {
    if (*p) ::WinHttpCloseHandle(*p);
    *p = nullptr;
  }
}

// With bUseWinInet set the WinInet reader does the work. Otherwise the listing page is copied
// through CPageCopy and fed byte by byte to the scanner, and arrFW is merged only when the page
// was read whole; the merge may fetch descriptions through LoadDescriptionFromMySite over WinHTTP.
int CMyFWLib::GetFWArrayFromMySite_WinHTTP(const CString& strURL, CFWEntryArray& arrFW, int bUseWinInet) {
  if (bUseWinInet) return GetFWArrayFromMySite(strURL, arrFW, bUseWinInet);
  WinHttpTransfer t;
  int nResult = PrepareWinHTTP(strURL, t.hSession, t.hConnect, t.hRequest);
  if (nResult != 1) return nResult;
  CPageCopy copy(*this);
  CListingScanner scanner;
  const ReplyRead result =
      ReadPage(t.Reader(), QueryFileSize(t.hRequest), kBlock, &copy, [&scanner](BYTE b) { return scanner.Feed(b); });
  if (result != ReplyRead::kDone) {
    // The error code is taken before Close, whose calls could replace it.
    DWORD dwError = ::GetLastError();
    t.Close();
    if (result == ReplyRead::kReadFailed)
      LogFormat(L"CCMyFWLib::GetFWArrayFromMySite_WinHTTP() [Read File]: WinHttpReadData() Failed. Error=%u\n",
                dwError);
    else
      Log(PageTooLargeText(L"GetFWArrayFromMySite_WinHTTP", result));
    return -1;
  }
  // Closed before the merge, which opens its own transfers for descriptions.
  t.Close();
  MergeListing(*this, strURL, scanner, arrFW, [this](const CString& strName, CString& strText) {
    return LoadDescriptionFromMySite(strName, strText, 0);
  });
  return 1;
}

// Fetches one description text from the maker's site: -1 when the request or read fails, the reply
// passes its cap or arrives cut short; 0 when the reply gives no length or a zero one; 1 with
// strText filled.
int CMyFWLib::LoadDescriptionFromMySite(const CString& strFileName, CString& strText, int bUseWinInet) {
  if (bUseWinInet) return LoadDescriptionFromMySite_WinInet(strFileName, strText);
  strText.Empty();
  LogFormat(L"LoadDescriptionFromMySite [%s]", strFileName.GetString());
  WinHttpTransfer t;
  int nResult = PrepareWinHTTP(MakerFileAddress(strFileName), t.hSession, t.hConnect, t.hRequest);
  if (nResult != 1) {
    LogFormat(L"CCMyFWLib::LoadDescriptionFromMySite(): PrepareWinHTTP() returned error --> %d\n", nResult);
    return -1;
  }
  DWORD dwLength = QueryFileSize(t.hRequest);
  // Without a usable length strText stays empty and 0 is returned rather than an error.
  if (dwLength == 0 || dwLength == kNoLength) {
    LogFormat(
        L"CCMyFWLib::LoadDescriptionFromMySite() [Issue Request]: QueryFileSize() Failed with return code = "
        L"%I64u. ..will exit\n",
        static_cast<ULONGLONG>(dwLength));
    return 0;
  }
  LogFormat(L"CCMyFWLib::LoadDescriptionFromMySite() [Issue Request]: QueryFileSize() --> Length of file = %I64u\n",
            static_cast<ULONGLONG>(dwLength));
  // The text may arrive in several pieces: read to its end, never past the cap.
  std::string buffer;
  // A failed read and a reply over kCapDescription both end with -1; any other outcome is judged
  // by the bytes collected.
  const ReplyRead result = ReadReplyBytes(t.Reader(), dwLength, kCapDescription, buffer);
  if (result == ReplyRead::kReadFailed) {
    DWORD dwError = ::GetLastError();
    t.Close();
    LogFormat(L"CMyFWLib::LoadDescriptionFromMySite() [Read File]: WinHttpReadData() Failed. Error=%u\n", dwError);
    return -1;
  }
  if (result == ReplyRead::kTooLarge) {
    Log(TooLargeLogText(L"LoadDescriptionFromMySite", kCapDescription));
    return -1;
  }
  // An empty reply is only logged: it still returns 1 with whatever DescriptionFromBytes makes of
  // no bytes.
  const DWORD nTotal = static_cast<DWORD>(buffer.size());
  if (nTotal == 0) Log(L"LoadDescriptionFromMySite - Error -> dwBytesRead = 0");
  // A text cut short of its length is not shown as if it were whole.
  if (nTotal > 0 && nTotal < dwLength) {
    LogFormat(L"CMyFWLib::LoadDescriptionFromMySite() [Read File]: %u of %u bytes\n", nTotal, dwLength);
    return -1;
  }
  strText = DescriptionFromBytes(buffer.data(), buffer.size());
  t.Close();
  Log(L"LoadDescriptionFromMySite - exit");
  return 1;
}

namespace {

// ReadToFile's outcome, which DownloadOverWinHttp turns into log lines and a result.
enum class Transfer { Done, ReadFailed, WriteFailed, TooLarge };

// Reads the response into an open file in blocks, moving the progress as it goes.
Transfer ReadToFile(const CMyFWLib& lib, WinHttpTransfer& t, CFile& file, DWORD dwLength, CDownloadProgress& progress,
                    ULONGLONG& nTotal, const wchar_t* pszWriteFailed) {
  // Each block is written, added to nTotal and shown as a percentage; a write exception makes the
  // callback return false, which comes back as kStopped.
  const ReplyRead result = ReadReply(t.Reader(), dwLength, kCapPackage, kBlock, [&](const BYTE* p, DWORD n) {
    try {
      file.Write(p, n);
    } catch (CFileException& e) {
      lib.LogFormat(pszWriteFailed, e.m_cause);
      return false;
    }
    nTotal += n;
    if (progress.HasBar()) {
      lib.Log(L"DownloadZipFile - step1");
      // Percent of the announced length, 0 without one; e.g. 3072 of 10240 bytes gives 307200 /
      // 10240 = 30.
      ULONGLONG p100 = dwLength > 0 ? nTotal * 100 / dwLength : 0;
      CString strText;
      strText.Format(L"%I64u%%", p100);
      progress.Show(static_cast<long long>(p100), strText);
    }
    return true;
  });
  // The four read outcomes map one to one; kTooLarge and any value outside the cases end as
  // TooLarge.
  switch (result) {
    case ReplyRead::kDone:
      return Transfer::Done;
    case ReplyRead::kReadFailed:
      return Transfer::ReadFailed;
    case ReplyRead::kStopped:
      return Transfer::WriteFailed;
    case ReplyRead::kTooLarge:
      break;
  }
  return Transfer::TooLarge;
}

// The operation name and log formats of one kind of download, so the maker and forum downloads
// share DownloadOverWinHttp.
struct DownloadTexts {
  const wchar_t* pszOperation;
  const wchar_t* pszNoLength;
  const wchar_t* pszLength;
  const wchar_t* pszFileName;
  const wchar_t* pszOpenFailed;
  const wchar_t* pszReadFailed;
  const wchar_t* pszWriteFailed;
};

const DownloadTexts kMakerTexts = {
    L"DownloadFirmwareFromMySite",
    L"CCMyFWLib::DownloadFirmwareFromMySite() [Issue Request]: QueryFileSize() Failed with return code = %I64u. "
    L"..Continuing\n",
    L"CCMyFWLib::DownloadFirmwareFromMySite() [Issue Request]: QueryFileSize() --> Length of file = %I64u\n",
    L"CMyFWLib::DownloadFirmwareFromMySite(): File Name= %s",
    L"CMyFWLib::DownloadFirmwareFromMySite(). Failed to open file: %s",
    L"CMyFWLib::DownloadFirmwareFromMySite() [Read File]: WinHttpReadData() Failed. Error=%u\n",
    L"CMyFWLib::DownloadFirmwareFromMySite():  Write file Failed. Error=%d\n",
};

const DownloadTexts kForumTexts = {
    L"V2DownloadFirmware",
    L"CCMyFWLib::V2DownloadFirmware() [Issue Request]: QueryFileSize() Failed with return code = %I64u. "
    L"..Continuing\n",
    L"CCMyFWLib::V2DownloadFirmware() [Issue Request]: QueryFileSize() --> Length of file = %I64u\n",
    L"CMyFWLib::V2DownloadFirmware(): File Name= %s",
    L"CMyFWLib::V2DownloadFirmware(). Failed to open file: %s",
    L"CMyFWLib::V2DownloadFirmware() [Read File]: WinHttpReadData() Failed. Error=%u\n",
    L"CMyFWLib::V2DownloadFirmware():  Write file Failed. Error=%d\n",
};

// -1 when the request or the file fails or a read or write fails, 0 when the transfer ended
// short of its announced length (or without one when bAcceptNoLength is false),
// FW_RESULT_TOO_LARGE for a package over its cap, 1 when it is complete. The download goes
// into a file of the run's own in the entry's folder, made once the server answered.
int DownloadOverWinHttp(const CMyFWLib& lib, const CString& strURL, CRunFile& download, const CFWEntry& entry,
                        const DownloadTexts& texts, bool bAcceptNoLength) {
  WinHttpTransfer t;
  int nResult = lib.PrepareWinHTTP(strURL, t.hSession, t.hConnect, t.hRequest);
  // -2 marks a failed request, apart from the -1 of a file or transfer failure.
  if (nResult != 1) return -2;
  DWORD dwLength = CMyFWLib::QueryFileSize(t.hRequest);
  // Only a length of 0 picks the no-length text; any other value, kNoLength included, is logged as
  // the length.
  lib.LogFormat(dwLength == 0 ? texts.pszNoLength : texts.pszLength, static_cast<ULONGLONG>(dwLength));
  if (!download.Create(entry.m_strFolder, kDownloadPrefix)) {
    lib.LogFormat(texts.pszOpenFailed, entry.m_strFolder.GetString());
    return -1;
  }
  lib.LogFormat(texts.pszFileName, download.Path().GetString());
  CFile file(download.Handle());  // writes only; the download keeps the handle
  CDownloadProgress progress(entry.m_pProgressBar, entry.m_pProgressText);
  ULONGLONG nTotal = 0;
  Transfer transfer = ReadToFile(lib, t, file, dwLength, progress, nTotal, texts.pszWriteFailed);
  DWORD dwError = ::GetLastError();
  // The run file is closed before the result is judged; the caller decides whether it is put in
  // place.
  download.Close();
  t.Close();
  if (transfer == Transfer::ReadFailed) lib.LogFormat(texts.pszReadFailed, dwError);
  if (transfer == Transfer::TooLarge) lib.Log(TooLargeLogText(texts.pszOperation, kCapPackage));
  // ReachedLength compares the bytes written with the announced length; with bAcceptNoLength a
  // reply without one can still count as complete.
  bool bComplete = transfer == Transfer::Done && ReachedLength(nTotal, dwLength, bAcceptNoLength);
  if (transfer == Transfer::TooLarge) return FW_RESULT_TOO_LARGE;
  return transfer != Transfer::Done ? -1 : bComplete ? 1 : 0;
}

}  // namespace

// Downloads the maker package named in pEntry: the name must pass IsMakerPackageName, the bytes go
// to a run file, and only a complete one is put in place as folder plus name. Returns -1 on a
// request, file or read failure, FW_RESULT_TOO_LARGE over the cap, -2 when incomplete or not in
// place, and 1 when done.
int CMyFWLib::DownloadFirmwareFromMySite(int bUseWinInet, CFWEntryArray& arrFW, CFWEntry* pEntry) {
  if (bUseWinInet) return DownloadFirmwareFromMySite_WinInet(arrFW, pEntry);
  LogFormat(L"DownloadFirmwareFromMySite [%s]", pEntry->m_strFileName.GetString());
  // The name is joined to the folder below, so a name failing this check is never used as a path.
  if (!IsMakerPackageName(pEntry->m_strFileName)) return -1;
  CString strFinal = pEntry->m_strFolder + pEntry->m_strFileName;
  CRunFile download;
  int nResult =
      DownloadOverWinHttp(*this, MakerFileAddress(pEntry->m_strFileName), download, *pEntry, kMakerTexts, false);
  if (nResult == -2) {
    Log(L"CCMyFWLib::DownloadFirmwareFromMySite(): PrepareWinHTTP() returned error --> -1\n");
    return -1;
  }
  if (nResult == -1 || nResult == FW_RESULT_TOO_LARGE) return nResult;
  if (nResult == 1) Log(L"DownloadFirmwareFromMySite - Rename Zipfile");
  // A short download (result 0) also ends here and returns -2, with the target path in the log.
  if (nResult != 1 || !download.PutInPlace(strFinal) || !FileExists(strFinal)) {
    LogFormat(L"CMyFWLib::DownloadFirmwareFromMySite(): Exit --> File %s does not exist\n", strFinal.GetString());
    return -2;
  }
  // The listing marks the entry local only once its file is in place.
  MarkListedAsLocal(arrFW, pEntry->m_strFileName);
  Log(L"DownloadFirmwareFromMySite - exit");
  return 1;
}

// Downloads a forum attachment to the path ForumTargetPath gives, then builds the firmware
// package, with the Orvian2 builder for kind 3. Returns 1, FW_RESULT_TOO_LARGE over the cap, or -1
// for any other failure or an incomplete download.
int CMyFWLib::V2DownloadFirmware(CFWEntry* pEntry) {
  LogFormat(L"CMyFWLib::V2DownloadFirmware [%s]", pEntry->m_strFileName.GetString());
  if (!IsPlainFileName(pEntry->m_strFileName)) return -1;
  // The package arrives in a file of its own and replaces an older one only when complete.
  CRunFile download;
  // true: a reply that announces no length may still count as whole.
  int nResult = DownloadOverWinHttp(*this, pEntry->m_strURL, download, *pEntry, kForumTexts, true);
  if (nResult == FW_RESULT_TOO_LARGE) return nResult;
  if (nResult != 1 || !download.PutInPlace(ForumTargetPath(*pEntry))) return -1;
  if (pEntry->m_nKind == 3)
    CreateFWZipFileOrvian2(pEntry);
  else
    CreateFWZipFile(pEntry);
  Log(L"DownloadFirmware - exit");
  return 1;
}

// Reads the forum page and merges its attachments into arrFW; kind 1 first resets arrFW to what
// GetFWArrayFromPC finds in strDataFolder. Returns -1 on a failed request, a failed read or any
// other incomplete read, else 1.
int CMyFWLib::V2GetFWArray(const CString& strURL, const CString& strDataFolder, CFWEntryArray& arrFW, int bUseWinInet,
                           int nKind) {
  if (nKind == 1) {
    arrFW.clear();
    GetFWArrayFromPC(strDataFolder, arrFW);
  }
  WinHttpTransfer t;
  if (PrepareWinHTTP(strURL, t.hSession, t.hConnect, t.hRequest) != 1) return -1;
  CPageCopy copy(*this);
  // Entries come from a page that was read whole: the blocks wait until its end.
  std::vector<LineBlock> blocks;
  // The parser hands each finished block of lines to the vector and its messages to the log.
  CForumLineParser parser(
      true, [&blocks](const LineBlock& lines) { blocks.push_back(lines); },
      [this](const CString& strText) { Log(strText); });
  CPageLines pageLines([&](const CString& strLine) { parser.ParseLine(strLine); });
  const ReplyRead result = ReadPage(t.Reader(), QueryFileSize(t.hRequest), kBlock, &copy,
                                    [&pageLines](BYTE b) { return pageLines.Feed(b); });
  if (result == ReplyRead::kReadFailed) {
    LogFormat(L"CCMyFWLib::V2GetFWArray() [Read File]: WinHttpReadData() Failed. Error=%u\n", ::GetLastError());
    return -1;
  }
  if (result != ReplyRead::kDone) {
    Log(PageTooLargeText(L"V2GetFWArray", result));
    return -1;
  }
  // With bUseWinInet a default DescriptionFetch is passed; otherwise descriptions come from
  // Orvian2Descriptions.
  CForumMerge merge(*this, arrFW, nKind, bUseWinInet ? DescriptionFetch() : Orvian2Descriptions(*this));
  // Merging starts only after the whole page was read, so a page cut short adds nothing to arrFW.
  for (const LineBlock& lines : blocks) merge.Attachment(lines);
  merge.LogLeftOut(L"CCMyFWLib::V2GetFWArray()");
  return 1;
}

// Fetches the description behind strLink: 0 when O2DescriptionAddress gives no address, -1 with
// strDescription empty on a failed request or read or a text past kCapDescription, and 1 with the
// text, its line breaks passed through FixLineBreaks.
int CMyFWLib::GetO2Description(const CString& strLink, CString& strDescription) {
  const CString strAddress = O2DescriptionAddress(strLink);
  // strDescription keeps its old value when there is no address.
  if (strAddress.IsEmpty()) return 0;
  Log(L"CCMyFWLib::GetO2Description() Begin..");
  strDescription.Empty();
  WinHttpTransfer t;
  if (PrepareWinHTTP(strAddress, t.hSession, t.hConnect, t.hRequest) != 1) return -1;
  const ReplyRead result =
      ReadReply(t.Reader(), QueryFileSize(t.hRequest), kCapDescription, kBlock, [&](const BYTE* p, DWORD n) {
        const char* pText = reinterpret_cast<const char*>(p);
        // Each block is cut at its first zero byte before conversion; later blocks are still
        // appended.
        strDescription += AnsiToWide(pText, static_cast<int>(strnlen(pText, n)));
        return true;
      });
  if (result != ReplyRead::kDone) {
    DWORD dwError = ::GetLastError();
    t.Close();
    strDescription.Empty();
    if (result == ReplyRead::kReadFailed)
      LogFormat(L"CCMyFWLib::GetO2Description() [Read File]: WinHttpReadData() Failed. Error=%u\n", dwError);
    else
      Log(TooLargeLogText(L"GetO2Description", kCapDescription));
    return -1;
  }
  FixLineBreaks(strDescription, false);
  t.Close();
  Log(L"CCMyFWLib::GetO2Description() Exit..");
  return 1;
}
