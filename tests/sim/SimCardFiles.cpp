#include "sim/SimCardFiles.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

namespace sim {
namespace {

bool SameText(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::wstring FileNameOf(const std::wstring& strPath) {
  const size_t n = strPath.find_last_of(L"\\/");
  return n == std::wstring::npos ? strPath : strPath.substr(n + 1);
}

SimCardFiles::SimCardFiles() : m_pReal(sys::SetCardFiles(this)) {}

SimCardFiles::~SimCardFiles() { sys::SetCardFiles(m_pReal); }

bool SimCardFiles::OnCard(const std::wstring& strPath) const {
  return m_strCard.empty() || _wcsnicmp(strPath.c_str(), m_strCard.c_str(), m_strCard.size()) == 0;
}

std::wstring SimCardFiles::NameOf(HANDLE hFile) const {
  for (const auto& [h, name] : m_open)
    if (h == hFile) return name;
  return std::wstring();
}

HANDLE SimCardFiles::Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  const bool bCreates = dwDisposition == CREATE_ALWAYS || dwDisposition == CREATE_NEW || dwDisposition == OPEN_ALWAYS ||
                        dwDisposition == TRUNCATE_EXISTING;
  if (bCreates && OnCard(strPath)) {
    if (dwDisposition == CREATE_NEW || dwDisposition == CREATE_ALWAYS) Clash(strPath, m_nCreateClashes);
    ++m_nCreates;
    DWORD dwError = 0;
    if (m_bWriteProtected) dwError = ERROR_WRITE_PROTECT;
    if (m_nFullFromCreate > 0 && m_nCreates >= m_nFullFromCreate) dwError = ERROR_DISK_FULL;
    if (const DWORD dwStep = Step()) dwError = dwStep;
    m_log.push_back(L"create " + FileNameOf(strPath) + (dwError ? L" refused" : L""));
    if (dwError) {
      ::SetLastError(dwError);
      return INVALID_HANDLE_VALUE;
    }
  }
  HANDLE h = m_pReal->Open(pszPath, dwAccess, dwShare, dwDisposition, dwFlags);
  if (h != INVALID_HANDLE_VALUE && OnCard(strPath)) m_open.emplace_back(h, FileNameOf(strPath));
  return h;
}

BOOL SimCardFiles::Size(HANDLE hFile, LARGE_INTEGER* pSize) { return m_pReal->Size(hFile, pSize); }

BOOL SimCardFiles::Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) {
  if (!m_strSeekFails.empty() && SameText(NameOf(hFile), m_strSeekFails)) {
    ::SetLastError(ERROR_SEEK);
    return FALSE;
  }
  return m_pReal->Seek(hFile, nDistance, pNew, nFrom);
}

BOOL SimCardFiles::Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) {
  const std::wstring strName = NameOf(hFile);
  if (!m_strReadFails.empty() && SameText(strName, m_strReadFails)) {
    ::SetLastError(ERROR_CRC);
    return FALSE;
  }
  if (!m_strShortRead.empty() && SameText(strName, m_strShortRead)) nCount = std::min(nCount, m_nShortReadBytes);
  return m_pReal->Read(hFile, pBuf, nCount, pnRead);
}

BOOL SimCardFiles::Close(HANDLE hFile) {
  m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [hFile](const auto& e) { return e.first == hFile; }),
               m_open.end());
  return m_pReal->Close(hFile);
}

BOOL SimCardFiles::Delete(const wchar_t* pszPath) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  if (!OnCard(strPath)) return m_pReal->Delete(pszPath);
  const std::wstring strName = FileNameOf(strPath);
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  if (IsHeld(strName)) dwError = ERROR_SHARING_VIOLATION;
  if (!m_strUndeletable.empty() && _wcsnicmp(strName.c_str(), m_strUndeletable.c_str(), m_strUndeletable.size()) == 0)
    dwError = ERROR_ACCESS_DENIED;
  if (const DWORD dwStep = Step()) dwError = dwStep;
  if (!dwError && !m_pReal->Delete(pszPath)) dwError = ::GetLastError();
  m_log.push_back(L"delete " + strName + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

BOOL SimCardFiles::Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) {
  const std::wstring strFrom = pszFrom ? pszFrom : L"", strTo = pszTo ? pszTo : L"";
  if (!OnCard(strFrom) && !OnCard(strTo)) return m_pReal->Move(pszFrom, pszTo, dwFlags);
  if (OnCard(strTo)) Clash(strTo, m_nMoveClashes);
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  if (IsHeld(FileNameOf(strFrom)) || IsHeld(FileNameOf(strTo))) dwError = ERROR_SHARING_VIOLATION;
  ++m_nMoves;
  if (m_nMovesFailFrom > 0 && m_nMoves >= m_nMovesFailFrom) dwError = ERROR_ACCESS_DENIED;
  if (const DWORD dwStep = Step()) dwError = dwStep;
  if (!dwError && !m_pReal->Move(pszFrom, pszTo, dwFlags)) dwError = ::GetLastError();
  m_log.push_back(L"move " + FileNameOf(strFrom) + L" " + FileNameOf(strTo) + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

void SimCardFiles::Clash(const std::wstring& strPath, int& nClashes) {
  if (nClashes <= 0) return;
  --nClashes;
  HANDLE h = m_pReal->Open(strPath.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD nWritten = 0;
  ::WriteFile(h, kUserFile, static_cast<DWORD>(strlen(kUserFile)), &nWritten, nullptr);
  m_pReal->Close(h);
  m_log.push_back(L"clash " + FileNameOf(strPath));
}

BOOL SimCardFiles::MakeFolder(const wchar_t* pszPath) {
  return Logged(L"make folder ", pszPath, [this, pszPath] { return m_pReal->MakeFolder(pszPath); });
}

BOOL SimCardFiles::RemoveFolder(const wchar_t* pszPath) {
  return Logged(L"remove folder ", pszPath, [this, pszPath] { return m_pReal->RemoveFolder(pszPath); });
}

BOOL SimCardFiles::Logged(const wchar_t* pszWhat, const wchar_t* pszPath, const std::function<BOOL()>& real) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  if (!OnCard(strPath)) return real();
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  if (const DWORD dwStep = Step()) dwError = dwStep;
  if (!dwError && !real()) dwError = ::GetLastError();
  m_log.push_back(pszWhat + FileNameOf(strPath) + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

DWORD SimCardFiles::Step() {
  ++m_nSteps;
  if (m_nStopAtStep > 0 && m_nSteps == m_nStopAtStep) ::ExitThread(0);
  if (m_nGoneFromStep > 0 && m_nSteps >= m_nGoneFromStep) return ERROR_DEVICE_REMOVED;
  return m_nSteps == m_nRefusedStep ? ERROR_ACCESS_DENIED : 0;
}

void SimCardFiles::RunStopping(const std::function<void()>& work) {
  HANDLE h = ::CreateThread(
      nullptr, 0,
      [](void* p) -> DWORD {
        (*static_cast<const std::function<void()>*>(p))();
        return 0;
      },
      const_cast<std::function<void()>*>(&work), 0, nullptr);
  if (!h) return;
  ::WaitForSingleObject(h, INFINITE);
  ::CloseHandle(h);
  for (const auto& [hFile, name] : m_open) m_pReal->Close(hFile);
  m_open.clear();
}

bool SimCardFiles::IsHeld(const std::wstring& strName) const {
  for (const std::wstring& held : m_held)
    if (SameText(held, strName)) return true;
  return false;
}

HANDLE SimCardFiles::FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) {
  return m_pReal->FindFirst(pszPattern, pData);
}
BOOL SimCardFiles::FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) { return m_pReal->FindNext(hFind, pData); }
BOOL SimCardFiles::FindClose(HANDLE hFind) { return m_pReal->FindClose(hFind); }
BOOL SimCardFiles::Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) {
  return m_pReal->Attributes(pszPath, pData);
}

}  // namespace sim
