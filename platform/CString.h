#pragma once
// UTF-16 string in the shape the program's code expects, over std::wstring.
// 8-bit text converts through the ANSI code page.
#include <windows.h>

#include <cstdarg>
#include <string>

class CString {
 public:
  CString() = default;
  CString(const wchar_t* psz) : m_str(psz ? psz : L"") {}
  CString(const wchar_t* pch, int nLength) : m_str(pch ? std::wstring(pch, nLength > 0 ? nLength : 0) : std::wstring()) {}
  CString(wchar_t ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
  CString(const std::wstring& s) : m_str(s) {}
  explicit CString(const char* pszAnsi);
  CString(const char* pchAnsi, int nLength);

  // Access
  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  wchar_t GetAt(int i) const { return m_str.at(static_cast<size_t>(i)); }
  void SetAt(int i, wchar_t ch) { m_str.at(static_cast<size_t>(i)) = ch; }
  wchar_t operator[](int i) const { return GetAt(i); }
  operator const wchar_t*() const { return m_str.c_str(); }
  const wchar_t* GetString() const { return m_str.c_str(); }
  const std::wstring& str() const { return m_str; }

  // Raw buffer for system calls: GetBuffer(n) gives room for n characters plus the
  // terminator; ReleaseBuffer(-1) takes the length from the terminator.
  wchar_t* GetBuffer(int nMinLength = 0);
  wchar_t* GetBufferSetLength(int nLength);
  void ReleaseBuffer(int nNewLength = -1);

  // Assignment and concatenation
  CString& operator=(const wchar_t* psz) { m_str = psz ? psz : L""; return *this; }
  CString& operator=(wchar_t ch) { m_str.assign(1, ch); return *this; }
  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(const wchar_t* psz) { if (psz) m_str += psz; return *this; }
  CString& operator+=(wchar_t ch) { m_str += ch; return *this; }
  void Append(const wchar_t* psz, int nLength) { if (psz && nLength > 0) m_str.append(psz, nLength); }
  void AppendChar(wchar_t ch) { m_str += ch; }

  // Formatting with the Windows printf rules (%s is a wide string).
  void Format(const wchar_t* pszFormat, ...);
  void FormatV(const wchar_t* pszFormat, va_list args);
  void AppendFormat(const wchar_t* pszFormat, ...);
  void Format(UINT nFormatId, ...);

  // Searching (positions are zero-based; -1 when not found)
  int Find(wchar_t ch, int nStart = 0) const;
  int Find(const wchar_t* pszSub, int nStart = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* pszCharSet) const;

  // Extraction
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString SpanIncluding(const wchar_t* pszCharSet) const;
  CString SpanExcluding(const wchar_t* pszCharSet) const;
  CString Tokenize(const wchar_t* pszTokens, int& iStart) const;

  // Changing
  int Replace(wchar_t chOld, wchar_t chNew);
  int Replace(const wchar_t* pszOld, const wchar_t* pszNew);
  int Remove(wchar_t ch);
  int Insert(int nIndex, wchar_t ch);
  int Insert(int nIndex, const wchar_t* psz);
  int Delete(int nIndex, int nCount = 1);
  CString& Trim();
  CString& Trim(wchar_t chTarget);
  CString& Trim(const wchar_t* pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t chTarget);
  CString& TrimLeft(const wchar_t* pszTargets);
  CString& TrimRight();
  CString& TrimRight(wchar_t chTarget);
  CString& TrimRight(const wchar_t* pszTargets);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  void Truncate(int nNewLength);

  // Comparison
  int Compare(const wchar_t* psz) const;
  int CompareNoCase(const wchar_t* psz) const;

  // String table of the current resource module, then of the program; FALSE (and empty)
  // when neither has the text. The form with a module looks in that module only.
  BOOL LoadString(UINT nId);
  BOOL LoadString(HINSTANCE hInstance, UINT nId);

  // The text in the ANSI code page (what the debug log and 8-bit files hold).
  std::string ToAnsi() const;

 private:
  std::wstring m_str;
};

inline CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
inline CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
inline CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }

// 8-bit text: conversion helpers through the ANSI code page.
std::string WideToAnsi(const wchar_t* psz, int nLength = -1);
CString AnsiToWide(const char* psz, int nLength = -1);
