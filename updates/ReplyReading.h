#pragma once
// Reading the body of a web reply over either transport: pieces as they arrive, never more
// than the cap of its kind. The length a server announces is a hint, never a size to
// allocate: a server can announce anything and send something else.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/CString.h"

// What one reply may bring at the most, per kind; more is refused as no such file.
constexpr ULONGLONG kCapDescription = 64ULL << 10;  // a package's description text
constexpr ULONGLONG kCapManifest = 1ULL << 20;      // the program's update manifest
constexpr ULONGLONG kCapPage = 8ULL << 20;          // a listing or forum page
constexpr ULONGLONG kCapLine = 4ULL << 20;          // one line or text item of a page
constexpr ULONGLONG kCapPackage = 256ULL << 20;     // a firmware, program or language package

// A reply without a Content-Length.
constexpr DWORD kNoLength = 0xFFFFFFFF;

// One read call of a transport: false when it failed; 0 bytes read at the end of the body.
using ResponseReader = std::function<bool(void* pBuffer, DWORD nSize, DWORD& nRead)>;
// Takes one piece of the body; false stops the reading.
using PieceSink = std::function<bool(const BYTE* pData, DWORD nSize)>;

enum class ReplyRead {
  kDone,        // the body ended
  kReadFailed,  // a read call failed
  kTooLarge,    // the announced length or the body went past the cap
  kStopped,     // the sink stopped the reading
};

// Reads the body in pieces of up to nPiece bytes into onPiece until it ends. An announced
// length over the cap stops it before the first read; no byte past the cap is handed on.
// *pnRead (when given) gets the number of bytes handed on.
ReplyRead ReadReply(const ResponseReader& read, DWORD nAnnounced, ULONGLONG nCap, DWORD nPiece,
                    const PieceSink& onPiece, ULONGLONG* pnRead = nullptr);

// The whole body, the buffer growing as the bytes arrive.
ReplyRead ReadReplyBytes(const ResponseReader& read, DWORD nAnnounced, ULONGLONG nCap, std::string& bytes);

// The log line of a reply refused for its size: "<operation> - Error -> ...".
CString TooLargeLogText(const wchar_t* pszOperation, ULONGLONG nCap);
