#pragma once
// The check and download run, written once over the two web transports.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/CString.h"
#include "updates/CMyProgUpdate.h"
#include "updates/FWProgress.h"
#include "updates/ReplyReading.h"

// What the run needs of a transport. Each request opens and closes its own handles.
class IProgTransport {
 public:
  virtual ~IProgTransport() = default;
  // 1, or the run's result when the transport cannot start.
  virtual int Begin() = 0;
  virtual void End() = 0;
  // 1 with the whole manifest, or the run's result.
  virtual int ReadManifest(const CString& strUrl, std::string& bytes) = 0;
  // False when the request failed; a length the server does not report counts as 0.
  virtual bool QuerySize(const CString& strUrl, bool bProgram, ULONGLONG& nSize) = 0;
  // The download's result (Download* of CMyProgUpdate), or kRequestFailed when its request
  // failed; CreatedFile tells from it whether the file at strPath is the download's own.
  virtual int Download(const CString& strUrl, const CString& strPath, CProgressCtrl* pBar, CWnd* pText,
                       ULONGLONG nTotal, ULONGLONG& nDone) = 0;
  // The run's result when the program package's download request fails.
  virtual int ProgramRequestFailed() const = 0;
  // A short file beside a package (its signature): 1 with its bytes, kNotThere when the
  // server has no such file, kDownloadTooLarge over the manifest's cap, or kFetchFailed
  // when the request or the read failed.
  virtual int ReadBeside(const CString& strUrl, std::string& bytes) = 0;

  // A failed request, a taken name and refused access leave no file of the download's.
  static bool CreatedFile(int nAnswer) {
    return nAnswer != 0 && nAnswer != PROGUPD_ACCESS_DENIED && nAnswer != kRequestFailed;
  }

  static constexpr int kRequestFailed = -1000;
  static constexpr int kNotThere = -1001;
  static constexpr int kFetchFailed = -2;
};

int RunUpdateCheck(CMyProgUpdate& engine, CProgUpdateJob& job, IProgTransport& transport);

// The engine's two transports (UseWinInet on and off); the engine must outlive them.
std::unique_ptr<IProgTransport> NewWinInetTransport(CMyProgUpdate& engine);
std::unique_ptr<IProgTransport> NewWinHttpTransport(CMyProgUpdate& engine);

constexpr DWORD kReadBlock = 4096;

// The progress of one download: p percent of the whole run, an empty text without a total.
// The WinINet variant moves the bar and sets the text again after every piece.
class CProgUpdateProgress {
 public:
  CProgUpdateProgress(CProgressCtrl* pBar, CWnd* pText, bool bWinInet)
      : m_display(pBar, pText), m_pBar(pBar), m_pText(pText), m_bWinInet(bWinInet) {}
  void Piece(ULONGLONG nDone, ULONGLONG nTotal);

 private:
  CDownloadProgress m_display;
  CProgressCtrl* m_pBar;
  CWnd* m_pText;
  bool m_bWinInet;
};

// A reply status that says the server has no such file (404, 410).
bool FileNotThere(DWORD dwStatus);
// ReadBeside's result for a whole-reply read.
int BesideResult(ReplyRead result);

// How a transfer of an announced length ended: kNoLength accepts any count.
bool TransferComplete(ULONGLONG nRead, DWORD nAnnounced);

// A download's result for a package over its cap (kCapPackage).
constexpr int kDownloadTooLarge = -4;

// Reads a response into a file it creates new (a taken name is left alone) in blocks of kReadBlock: 1
// complete, 0 the file could not be created, -255 access to it refused, -2 a failed read or
// a transfer short of its announced length, nShortWrite a short write, kDownloadTooLarge a
// package over its cap.
int CopyResponseToFile(const ResponseReader& read, DWORD nAnnounced, const CString& strPath,
                       CProgUpdateProgress& progress, ULONGLONG nTotal, ULONGLONG& nDone, int nShortWrite);

// Reads a whole manifest of at most kCapManifest: kDone, kTooLarge, or kReadFailed (also
// for one that stops short of its announced length).
ReplyRead ReadWholeResponse(const ResponseReader& read, DWORD nAnnounced, std::string& bytes);
