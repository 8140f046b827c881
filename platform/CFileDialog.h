#pragma once
// The system's open and save dialogs. The filter uses "|" between its parts, as in
// "Text (*.txt)|*.txt|All Files (*.*)|*.*||". A caller may point m_ofn.lpstrFile at a
// larger buffer of its own (and set m_ofn.nMaxFile) before DoModal.
#include "platform/CWnd.h"

#include <commdlg.h>

#include <string>

class CFileDialog {
 public:
  CFileDialog(BOOL bOpenFileDialog, const wchar_t* pszDefExt = nullptr, const wchar_t* pszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* pszFilter = nullptr,
              CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK or IDCANCEL.
  virtual INT_PTR DoModal();

  // The chosen names: a position, then each full path in turn (the position becomes 0
  // after the last one).
  size_t GetStartPosition() const { return m_ofn.lpstrFile && m_ofn.lpstrFile[0] ? 1 : 0; }
  CString GetNextPathName(size_t& nPos) const;
  CString GetPathName() const { return m_ofn.lpstrFile ? CString(m_ofn.lpstrFile) : CString(); }

  OPENFILENAMEW m_ofn = {};

 private:
  BOOL m_bOpen;
  std::wstring m_strFilter;  // "|" turned into terminators
  std::wstring m_strDefExt;
  std::wstring m_fileBuffer;
};
