/*
 * Implements CString over std::wstring. It converts to and from the ANSI code page, and it formats
 * printf-style into a buffer that grows until the text fits. Its searching, slicing, editing and
 * trimming clamp or reject out-of-range positions instead of throwing. Searches answer int
 * positions, with -1 for none. LoadString looks in the resource module first and falls back to the
 * program module.
 */
#include "platform/CString.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/Afx.h"

namespace {
// Set used by the argument-less trims: space, tab, CR, LF, vertical tab and form feed.
const wchar_t kWhitespace[] = L" \t\r\n\v\f";

// wcschr also finds the terminator, so ch == 0 is ruled out explicitly; a null set matches
// nothing.
bool IsIn(wchar_t ch, const wchar_t* set) { return set && std::wcschr(set, ch) != nullptr && ch != 0; }
}  // namespace

// The first conversion call, with a zero-size buffer, returns the byte count; the second fills a
// string of exactly that size. An explicit length means no terminator is counted or copied.
std::string WideToAnsi(const wchar_t* psz, int nLength) {
  if (!psz) return std::string();
  if (nLength < 0) nLength = static_cast<int>(std::wcslen(psz));
  if (nLength == 0) return std::string();
  int n = WideCharToMultiByte(CP_ACP, 0, psz, nLength, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, psz, nLength, out.data(), n, nullptr, nullptr);
  return out;
}

// Uses the same two-pass sizing as WideToAnsi, here counting UTF-16 units.
CString AnsiToWide(const char* psz, int nLength) {
  if (!psz) return CString();
  if (nLength < 0) nLength = static_cast<int>(std::strlen(psz));
  if (nLength == 0) return CString();
  int n = MultiByteToWideChar(CP_ACP, 0, psz, nLength, nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, psz, nLength, out.data(), n);
  return CString(out);
}

CString::CString(const char* pszAnsi) : m_str(AnsiToWide(pszAnsi).str()) {}
// A negative length gives an empty string rather than reading up to a terminator.
CString::CString(const char* pchAnsi, int nLength) : m_str(AnsiToWide(pchAnsi, nLength < 0 ? 0 : nLength).str()) {}

std::string CString::ToAnsi() const { return WideToAnsi(m_str.c_str(), GetLength()); }

// Only grows the string, never shrinks it; std::wstring keeps a terminator slot past size(), so n
// characters plus the terminator fit.
wchar_t* CString::GetBuffer(int nMinLength) {
  if (nMinLength > GetLength()) m_str.resize(static_cast<size_t>(nMinLength));
  return m_str.data();
}

wchar_t* CString::GetBufferSetLength(int nLength) {
  m_str.resize(static_cast<size_t>(nLength < 0 ? 0 : nLength));
  return m_str.data();
}

// With -1 the length becomes the position of the first L'\0', e.g. a 260-slot buffer holding "abc"
// ends with length 3.
void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) nNewLength = static_cast<int>(std::wcslen(m_str.c_str()));
  m_str.resize(static_cast<size_t>(nNewLength));
}

void CString::FormatV(const wchar_t* pszFormat, va_list args) {
  if (!pszFormat) { m_str.clear(); return; }
  // msvcrt's own formatter: %s means a wide string in a wide format, as on Windows.
  std::vector<wchar_t> buf(256);
  for (;;) {
    va_list copy;
    // Each attempt consumes a va_list, so every retry formats from a fresh copy of args.
    va_copy(copy, args);
    int n = _vsnwprintf(buf.data(), buf.size() - 1, pszFormat, copy);
    va_end(copy);
    // _vsnwprintf returns -1 when the output exceeds the count and omits the terminator at exactly
    // the count, so only n < size-1 is accepted; e.g. a 300-character result fails at 256 and fits
    // at 512.
    if (n >= 0 && static_cast<size_t>(n) < buf.size() - 1) {
      m_str.assign(buf.data(), static_cast<size_t>(n));
      return;
    }
    // Stops growing past 16M characters and leaves the string empty.
    if (buf.size() > (1u << 24)) { m_str.clear(); return; }
    buf.resize(buf.size() * 2);
  }
}

void CString::Format(const wchar_t* pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

// An id missing from the string tables gives an empty format, and so an empty result.
void CString::Format(UINT nFormatId, ...) {
  CString fmt;
  fmt.LoadString(nFormatId);
  va_list args;
  va_start(args, nFormatId);
  FormatV(fmt, args);
  va_end(args);
}

// Formats into a separate string so the existing text stays, then appends.
void CString::AppendFormat(const wchar_t* pszFormat, ...) {
  CString more;
  va_list args;
  va_start(args, pszFormat);
  more.FormatV(pszFormat, args);
  va_end(args);
  m_str += more.m_str;
}

// nStart equal to the length answers -1 here, while the substring form accepts it, so an empty
// substring is found at the end.
int CString::Find(wchar_t ch, int nStart) const {
  if (nStart < 0 || nStart >= GetLength()) return -1;
  size_t p = m_str.find(ch, static_cast<size_t>(nStart));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const wchar_t* pszSub, int nStart) const {
  if (!pszSub || nStart < 0 || nStart > GetLength()) return -1;
  size_t p = m_str.find(pszSub, static_cast<size_t>(nStart));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t p = m_str.rfind(ch);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const wchar_t* pszCharSet) const {
  if (!pszCharSet) return -1;
  size_t p = m_str.find_first_of(pszCharSet);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

// substr clips a count past the end, e.g. "hello".Mid(3, 10) is "lo"; a negative start counts as
// 0.
CString CString::Mid(int nFirst, int nCount) const {
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  if (nFirst >= GetLength()) return CString();
  return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

// Takes the last nCount characters, e.g. "hello".Right(3) is "llo"; a count of at least the length
// returns a copy.
CString CString::Right(int nCount) const {
  if (nCount <= 0) return CString();
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

// Keeps the leading run of characters from the set, e.g. "123abc" with digits gives "123"; a null
// set gives an empty string.
CString CString::SpanIncluding(const wchar_t* pszCharSet) const {
  size_t p = pszCharSet ? m_str.find_first_not_of(pszCharSet) : 0;
  return p == std::wstring::npos ? *this : Left(static_cast<int>(p));
}

// Keeps the text before the first set character, e.g. "key=value" with "=" gives "key"; a null set
// keeps everything.
CString CString::SpanExcluding(const wchar_t* pszCharSet) const {
  size_t p = pszCharSet ? m_str.find_first_of(pszCharSet) : std::wstring::npos;
  return p == std::wstring::npos ? *this : Left(static_cast<int>(p));
}

// Runs of delimiters are skipped: "a,,b" with "," yields "a" (iStart 2), then "b" (iStart 5), then
// an empty string with iStart -1, which ends the loop.
CString CString::Tokenize(const wchar_t* pszTokens, int& iStart) const {
  if (iStart < 0 || iStart >= GetLength() || !pszTokens || !*pszTokens) {
    // An empty delimiter set returns the rest of the string once and moves iStart past the end.
    if (pszTokens && *pszTokens == 0 && iStart >= 0 && iStart < GetLength()) {
      CString all = Mid(iStart);
      iStart = GetLength() + 1;
      return all;
    }
    iStart = -1;
    return CString();
  }
  size_t begin = m_str.find_first_not_of(pszTokens, static_cast<size_t>(iStart));
  // Only delimiters remain: ends tokenizing the same way as running off the end.
  if (begin == std::wstring::npos) { iStart = -1; return CString(); }
  size_t end = m_str.find_first_of(pszTokens, begin);
  if (end == std::wstring::npos) end = m_str.size();
  iStart = static_cast<int>(end) + 1;
  return CString(m_str.substr(begin, end - begin));
}

int CString::Replace(wchar_t chOld, wchar_t chNew) {
  int n = 0;
  for (auto& c : m_str)
    if (c == chOld) { c = chNew; ++n; }
  return n;
}

// pos skips past the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa" and a count of
// 2 rather than looping; a null replacement deletes.
int CString::Replace(const wchar_t* pszOld, const wchar_t* pszNew) {
  if (!pszOld || !*pszOld) return 0;
  std::wstring from(pszOld), to(pszNew ? pszNew : L"");
  int n = 0;
  size_t pos = 0;
  while ((pos = m_str.find(from, pos)) != std::wstring::npos) {
    m_str.replace(pos, from.size(), to);
    pos += to.size();
    ++n;
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  size_t before = m_str.size();
  // Erase-remove: the count removed is the drop in size.
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, wchar_t ch) {
  // The index is clamped to [0, length]; the new length comes back.
  nIndex = std::clamp(nIndex, 0, GetLength());
  m_str.insert(static_cast<size_t>(nIndex), 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, const wchar_t* psz) {
  nIndex = std::clamp(nIndex, 0, GetLength());
  if (psz) m_str.insert(static_cast<size_t>(nIndex), psz);
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  // An index at or past the end changes nothing; erase clips a count that runs past the end.
  if (nIndex < GetLength() && nCount > 0) m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
  return GetLength();
}

// A null target set matches nothing, so nothing is trimmed.
CString& CString::TrimLeft(const wchar_t* pszTargets) {
  size_t p = 0;
  while (p < m_str.size() && IsIn(m_str[p], pszTargets)) ++p;
  m_str.erase(0, p);
  return *this;
}

CString& CString::TrimRight(const wchar_t* pszTargets) {
  size_t n = m_str.size();
  while (n > 0 && IsIn(m_str[n - 1], pszTargets)) --n;
  m_str.resize(n);
  return *this;
}

// Builds a one-character set; chTarget 0 trims nothing, because IsIn never matches the terminator.
CString& CString::TrimLeft(wchar_t chTarget) { wchar_t set[2] = {chTarget, 0}; return TrimLeft(set); }
CString& CString::TrimRight(wchar_t chTarget) { wchar_t set[2] = {chTarget, 0}; return TrimRight(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(const wchar_t* pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

CString& CString::MakeUpper() {
  // Converts in place over the whole stored length, embedded null characters included; empty
  // strings skip the call.
  if (!m_str.empty()) CharUpperBuffW(m_str.data(), static_cast<DWORD>(m_str.size()));
  return *this;
}

CString& CString::MakeLower() {
  if (!m_str.empty()) CharLowerBuffW(m_str.data(), static_cast<DWORD>(m_str.size()));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

// Only shortens; a negative length or one at or past the current length changes nothing.
void CString::Truncate(int nNewLength) {
  if (nNewLength >= 0 && nNewLength < GetLength()) m_str.resize(static_cast<size_t>(nNewLength));
}

// A null argument compares as the empty string.
int CString::Compare(const wchar_t* psz) const { return std::wcscmp(m_str.c_str(), psz ? psz : L""); }

int CString::CompareNoCase(const wchar_t* psz) const { return _wcsicmp(m_str.c_str(), psz ? psz : L""); }

BOOL CString::LoadString(UINT nId) {
  // A language library that lacks a text leaves the program's own in its place.
  HINSTANCE hResource = AfxGetResourceHandle();
  HINSTANCE hInstance = AfxGetInstanceHandle();
  // A second lookup runs only when the program module is a different module, so a miss is not
  // repeated against the same one.
  if (LoadString(hResource, nId)) return TRUE;
  return hResource != hInstance && LoadString(hInstance, nId);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nId) {
  const wchar_t* p = nullptr;
  // With a zero buffer size the call hands out the read-only resource text itself.
  int n = ::LoadStringW(hInstance, nId, reinterpret_cast<LPWSTR>(&p), 0);
  // A missing id leaves the string empty and answers FALSE.
  if (n <= 0 || !p) { m_str.clear(); return FALSE; }
  // The resource text has no terminator, so the returned length bounds the copy.
  m_str.assign(p, static_cast<size_t>(n));
  return TRUE;
}
