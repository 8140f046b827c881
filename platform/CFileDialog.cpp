/*
 * Wraps the system open and save dialogs. The constructor fills m_ofn with pointers into its own
 * filter, extension and name buffers, DoModal shows the dialog, and GetNextPathName walks the
 * names the dialog wrote back.
 */
#include "platform/CFileDialog.h"

#include <algorithm>
#include <cwchar>

namespace {
constexpr DWORD kDefaultBuffer = MAX_PATH * 4;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const wchar_t* pszDefExt, const wchar_t* pszFileName, DWORD dwFlags,
                         const wchar_t* pszFilter, CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog), m_fileBuffer(kDefaultBuffer, L'\0') {
  if (pszFilter) {
    m_strFilter = pszFilter;
    // The system wants the parts split by terminators and the list ended by an extra one: A|*.a||
    // becomes A, *.a, an empty part, then the added terminator.
    for (wchar_t& c : m_strFilter)
      if (c == L'|') c = L'\0';
    m_strFilter += L'\0';
  }
  if (pszDefExt) m_strDefExt = pszDefExt;
  // At most kDefaultBuffer - 1 characters are copied, so the zero after them stays.
  if (pszFileName) m_fileBuffer.replace(0, std::min<size_t>(wcslen(pszFileName), kDefaultBuffer - 1), pszFileName);
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  m_ofn.lpstrFilter = m_strFilter.empty() ? nullptr : m_strFilter.c_str();
  m_ofn.lpstrFile = m_fileBuffer.data();
  m_ofn.nMaxFile = kDefaultBuffer;
  m_ofn.lpstrDefExt = m_strDefExt.empty() ? nullptr : m_strDefExt.c_str();
  m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
  const BOOL bOk = m_bOpen ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
  return bOk ? IDOK : IDCANCEL;
}

CString CFileDialog::GetNextPathName(size_t& nPos) const {
  const wchar_t* pBuf = m_ofn.lpstrFile;
  if (!pBuf || nPos == 0) return CString();
  // One name: the full path. Several: the folder, then each name, each ending in a 0.
  const size_t nFolder = wcslen(pBuf);
  // A single choice has nothing after the first terminator.
  if (pBuf[nFolder + 1] == L'\0') {
    nPos = 0;
    return CString(pBuf);
  }
  // Position 1 means the first name, just after the folder; later positions are offsets into the
  // buffer.
  size_t nName = nPos == 1 ? nFolder + 1 : nPos;
  CString strPath(pBuf);
  if (strPath.GetLength() > 0 && strPath[strPath.GetLength() - 1] != L'\\') strPath += L'\\';
  strPath += pBuf + nName;
  const size_t nNext = nName + wcslen(pBuf + nName) + 1;
  // Example: the buffer C:\dir, a.txt, b.txt gives C:\dir\a.txt with position 13, then
  // C:\dir\b.txt with 0 at the closing empty name.
  nPos = pBuf[nNext] ? nNext : 0;
  return strPath;
}
