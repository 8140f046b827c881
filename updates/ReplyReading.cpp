/*
 * ReadReply calls the transport's reader in a loop into one reusable buffer and checks the cap
 * before each piece reaches the sink. ReadReplyBytes collects the pieces into a string, and
 * TooLargeLogText formats the refusal line.
 */
#include "updates/ReplyReading.h"

#include <vector>

ReplyRead ReadReply(const ResponseReader& read, DWORD nAnnounced, ULONGLONG nCap, DWORD nPiece,
                    const PieceSink& onPiece, ULONGLONG* pnRead) {
  ULONGLONG nTotal = 0;
  auto done = [&](ReplyRead result) {
    if (pnRead) *pnRead = nTotal;
    return result;
  };
  // A reply without a Content-Length skips this test and is limited only by the per-piece check.
  if (nAnnounced != kNoLength && nAnnounced > nCap) return done(ReplyRead::kTooLarge);
  std::vector<BYTE> buffer(nPiece);
  for (;;) {
    DWORD nRead = 0;
    if (!read(buffer.data(), nPiece, nRead)) return done(ReplyRead::kReadFailed);
    if (nRead == 0) return done(ReplyRead::kDone);
    if (nRead > nPiece) return done(ReplyRead::kReadFailed);
    // nTotal never exceeds nCap, so the subtraction cannot wrap. Example: cap 1048576, nTotal
    // 1048000, read 4096; only 576 bytes remain, so the result is kTooLarge and nothing of that
    // piece is handed on.
    if (nRead > nCap - nTotal) return done(ReplyRead::kTooLarge);
    if (!onPiece(buffer.data(), nRead)) return done(ReplyRead::kStopped);
    // A piece the sink refused is not counted in *pnRead.
    nTotal += nRead;
  }
}

ReplyRead ReadReplyBytes(const ResponseReader& read, DWORD nAnnounced, ULONGLONG nCap, std::string& bytes) {
  constexpr DWORD kPiece = 4096;
  return ReadReply(read, nAnnounced, nCap, kPiece, [&bytes](const BYTE* p, DWORD n) {
    bytes.append(reinterpret_cast<const char*>(p), n);
    return true;
  });
}

CString TooLargeLogText(const wchar_t* pszOperation, ULONGLONG nCap) {
  CString str;
  str.Format(L"%s - Error -> the reply is larger than %I64u bytes, more than any such file: not read", pszOperation,
             nCap);
  return str;
}
