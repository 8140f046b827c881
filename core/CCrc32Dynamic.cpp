#include "core/CCrc32Dynamic.h"

#include <zlib.h>

#include <vector>

namespace {
constexpr DWORD kPolynomial = 0xEDB88320;
constexpr DWORD kBlockSize = 4096;
// The 4096-byte blocks come out of a read-ahead buffer: one system call per block costs
// more than the checksum itself.
constexpr DWORD kReadAhead = 64 * kBlockSize;
}  // namespace

CCrc32Dynamic::~CCrc32Dynamic() { FreeTable(); }

void CCrc32Dynamic::BuildTable() {
  FreeTable();
  m_pdwCrc32Table = new DWORD[256];
  for (DWORD i = 0; i < 256; ++i) {
    DWORD v = i;
    for (int bit = 0; bit < 8; ++bit) v = (v & 1) ? (v >> 1) ^ kPolynomial : v >> 1;
    m_pdwCrc32Table[i] = v;
  }
}

void CCrc32Dynamic::FreeTable() {
  delete[] m_pdwCrc32Table;
  m_pdwCrc32Table = nullptr;
}

DWORD CCrc32Dynamic::CalcFileCrc32(const wchar_t* pszFileName, DWORD* pdwCrc32) const {
  *pdwCrc32 = 0;
  if (!m_pdwCrc32Table) return ERROR_CRC;

  HANDLE h = ::CreateFileW(pszFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return ::GetLastError();

  // zlib's CRC-32 is the same checksum, computed several bytes at a time.
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<BYTE> buffer(kReadAhead);
  DWORD nRead = 0, dwError = 0;
  for (;;) {
    if (!::ReadFile(h, buffer.data(), kReadAhead, &nRead, nullptr)) {
      // A failed read is no end of file: a shorter file's CRC would pass for the whole.
      dwError = ::GetLastError();
      if (dwError == ERROR_SUCCESS) dwError = ERROR_READ_FAULT;
      break;
    }
    if (nRead == 0) break;
    for (DWORD nPos = 0; nPos < nRead; nPos += kBlockSize)
      crc = crc32(crc, buffer.data() + nPos, nRead - nPos < kBlockSize ? nRead - nPos : kBlockSize);
  }
  ::CloseHandle(h);
  if (dwError == ERROR_SUCCESS) *pdwCrc32 = static_cast<DWORD>(crc);
  return dwError;
}

DWORD CCrc32Dynamic::Continue(DWORD dwCrc32, const void* pBytes, size_t nBytes) {
  uLong crc = dwCrc32;
  const BYTE* p = static_cast<const BYTE*>(pBytes);
  while (nBytes > 0) {
    const uInt nPiece = nBytes > (1u << 30) ? (1u << 30) : static_cast<uInt>(nBytes);
    crc = crc32(crc, p, nPiece);
    p += nPiece;
    nBytes -= nPiece;
  }
  return static_cast<DWORD>(crc);
}
