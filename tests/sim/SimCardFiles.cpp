/*
 * Wraps the card-file seam that was in place while this object lives. Calls on paths outside
 * m_strCard go straight through; calls on the card are each counted as a step, meet the configured
 * faults, and creations, deletions, renames and folder changes are logged. Handles opened and
 * searches begun on the card are kept in m_open and m_finds, so that later handle calls are
 * counted as steps only for them. In each method the fault checks run in a fixed order, the step's
 * error overrides earlier ones, and the real call runs only when no error is set.
 */
#include "sim/SimCardFiles.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

namespace sim {
namespace {

// Whole-name comparison that ignores case, used for the file-name fault switches and for held
// names.
bool SameText(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::wstring FileNameOf(const std::wstring& strPath) {
  // Splits at the last backslash or slash, so "N:\DCIM\A.JPG" gives "A.JPG"; a path with neither
  // comes back whole, and a trailing separator gives an empty name.
  const size_t n = strPath.find_last_of(L"\\/");
  return n == std::wstring::npos ? strPath : strPath.substr(n + 1);
}

// Installing itself returns the seam that was in place, kept as m_pReal for passing calls on and
// put back by the destructor.
SimCardFiles::SimCardFiles() : m_pReal(sys::SetCardFiles(this)) {}

SimCardFiles::~SimCardFiles() { sys::SetCardFiles(m_pReal); }

bool SimCardFiles::OnCard(const std::wstring& strPath) const {
  // Case-insensitive prefix match on the raw text: with m_strCard "N:\", "n:\x.jpg" is on the
  // card; an empty m_strCard puts every path on the card.
  return m_strCard.empty() || _wcsnicmp(strPath.c_str(), m_strCard.c_str(), m_strCard.size()) == 0;
}

std::wstring SimCardFiles::NameOf(HANDLE hFile) const {
  // Handles not opened on the card give an empty name, which never matches the name switches since
  // those are checked non-empty first.
  for (const auto& [h, name] : m_open)
    if (h == hFile) return name;
  return std::wstring();
}

HANDLE SimCardFiles::Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  if (!OnCard(strPath)) return m_pReal->Open(pszPath, dwAccess, dwShare, dwDisposition, dwFlags);
  // ClashFirst runs before any fault check, so the user's file appears even when the call is then
  // refused.
  ClashFirst(strPath);
  // OPEN_ALWAYS and TRUNCATE_EXISTING also count toward m_nCreates and the full-card check, but
  // only CREATE_NEW and CREATE_ALWAYS take a clash.
  const bool bCreates = dwDisposition == CREATE_ALWAYS || dwDisposition == CREATE_NEW || dwDisposition == OPEN_ALWAYS ||
                        dwDisposition == TRUNCATE_EXISTING;
  DWORD dwError = 0;
  if (bCreates) {
    if (dwDisposition == CREATE_NEW || dwDisposition == CREATE_ALWAYS) Clash(strPath, m_nCreateClashes);
    ++m_nCreates;
    if (m_bWriteProtected) dwError = ERROR_WRITE_PROTECT;
    // With m_nFullFromCreate 3 the third creation and every later one fail; the full-card error
    // replaces write protection.
    if (m_nFullFromCreate > 0 && m_nCreates >= m_nFullFromCreate) dwError = ERROR_DISK_FULL;
  }
  // The step is counted whether or not an earlier fault already set an error, and its own error
  // wins.
  if (const DWORD dwStep = Step(bCreates ? L"create" : L"open")) dwError = dwStep;
  if (bCreates) m_log.push_back(L"create " + FileNameOf(strPath) + (dwError ? L" refused" : L""));
  if (dwError) {
    ::SetLastError(dwError);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = m_pReal->Open(pszPath, dwAccess, dwShare, dwDisposition, dwFlags);
  // Only successful opens on the card are tracked, so handle faults and name switches apply to
  // those handles alone.
  if (h != INVALID_HANDLE_VALUE) m_open.emplace_back(h, FileNameOf(strPath));
  return h;
}

bool SimCardFiles::IsOpenHere(HANDLE hFile) const {
  for (const auto& entry : m_open)
    if (entry.first == hFile) return true;
  // Search handles count as well, so FindNext and FindClose are stepped too.
  return std::find(m_finds.begin(), m_finds.end(), hFile) != m_finds.end();
}

bool SimCardFiles::HandleStep(HANDLE h, const wchar_t* pszKind) {
  // Handles not opened here pass with no step counted and no error.
  if (!IsOpenHere(h)) return true;
  const DWORD dwError = Step(pszKind);
  if (dwError) ::SetLastError(dwError);
  return dwError == 0;
}

BOOL SimCardFiles::Size(HANDLE hFile, LARGE_INTEGER* pSize) {
  return HandleStep(hFile, L"size") ? m_pReal->Size(hFile, pSize) : FALSE;
}

BOOL SimCardFiles::Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) {
  if (!HandleStep(hFile, L"seek")) return FALSE;
  if (!m_strSeekFails.empty() && SameText(NameOf(hFile), m_strSeekFails)) {
    ::SetLastError(ERROR_SEEK);
    return FALSE;
  }
  return m_pReal->Seek(hFile, nDistance, pNew, nFrom);
}

BOOL SimCardFiles::Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) {
  if (!HandleStep(hFile, L"read")) return FALSE;
  const std::wstring strName = NameOf(hFile);
  if (!m_strReadFails.empty() && SameText(strName, m_strReadFails)) {
    ::SetLastError(ERROR_CRC);
    return FALSE;
  }
  // Caps the request: a 4096-byte read with m_nShortReadBytes 100 asks the real seam for 100, and
  // the returned count shows the shortfall.
  if (!m_strShortRead.empty() && SameText(strName, m_strShortRead)) nCount = std::min(nCount, m_nShortReadBytes);
  return m_pReal->Read(hFile, pBuf, nCount, pnRead);
}

BOOL SimCardFiles::Write(HANDLE hFile, const void* pBuf, DWORD nCount, DWORD* pnWritten) {
  // m_nSteps + 1 is the number the coming write step will get, so this asks whether that step will
  // end the thread or be refused.
  const bool bCut =
      m_nStopAtStep == m_nSteps + 1 || m_nRefusedStep == m_nSteps + 1 || m_nRefusedAgainStep == m_nSteps + 1;
  if (IsOpenHere(hFile) && m_bTornWrite && bCut && nCount > 1) {
    // Half of it, made odd: the card got part of a character.
    DWORD nTorn = (nCount / 2) | 1;
    if (nTorn >= nCount) nTorn = nCount - 1;
    DWORD nDone = 0;
    // The torn bytes reach the real file before the step is counted, so they stay on the card even
    // when the step then ends the thread or refuses the write.
    m_pReal->Write(hFile, pBuf, nTorn, &nDone);
  }
  if (!HandleStep(hFile, L"write")) return FALSE;
  return m_pReal->Write(hFile, pBuf, nCount, pnWritten);
}

BOOL SimCardFiles::Flush(HANDLE hFile) { return HandleStep(hFile, L"flush") ? m_pReal->Flush(hFile) : FALSE; }

BOOL SimCardFiles::Close(HANDLE hFile) {
  // The handle goes whatever the card does.
  const bool bOk = HandleStep(hFile, L"close");
  // The handle is dropped from tracking and closed on the real seam even when the close step
  // failed; the caller still sees FALSE.
  m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [hFile](const auto& e) { return e.first == hFile; }),
               m_open.end());
  m_pReal->Close(hFile);
  return bOk ? TRUE : FALSE;
}

BOOL SimCardFiles::Delete(const wchar_t* pszPath) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  if (!OnCard(strPath)) return m_pReal->Delete(pszPath);
  ClashFirst(strPath);
  const std::wstring strName = FileNameOf(strPath);
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  // Precedence: a held name beats write protection, an undeletable prefix beats both, and a step
  // error beats all.
  if (IsHeld(strName)) dwError = ERROR_SHARING_VIOLATION;
  if (!m_strUndeletable.empty() && _wcsnicmp(strName.c_str(), m_strUndeletable.c_str(), m_strUndeletable.size()) == 0)
    dwError = ERROR_ACCESS_DENIED;
  if (const DWORD dwStep = Step(L"delete")) dwError = dwStep;
  // The real deletion runs only when no fault fired; if it fails itself, its error is taken and
  // the entry is logged as refused too.
  if (!dwError && !m_pReal->Delete(pszPath)) dwError = ::GetLastError();
  m_log.push_back(L"delete " + strName + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

BOOL SimCardFiles::Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) {
  const std::wstring strFrom = pszFrom ? pszFrom : L"", strTo = pszTo ? pszTo : L"";
  // A rename is on the card if either end is, so moving a file off the card is still stepped and
  // logged.
  if (!OnCard(strFrom) && !OnCard(strTo)) return m_pReal->Move(pszFrom, pszTo, dwFlags);
  if (OnCard(strFrom)) ClashFirst(strFrom);
  if (OnCard(strTo)) ClashFirst(strTo);
  if (OnCard(strTo)) Clash(strTo, m_nMoveClashes);
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  if (IsHeld(FileNameOf(strFrom)) || IsHeld(FileNameOf(strTo))) dwError = ERROR_SHARING_VIOLATION;
  // Counted before the step, so a rename refused for another reason still advances toward
  // m_nMovesFailFrom.
  ++m_nMoves;
  if (m_nMovesFailFrom > 0 && m_nMoves >= m_nMovesFailFrom) dwError = ERROR_ACCESS_DENIED;
  if (const DWORD dwStep = Step(L"move")) dwError = dwStep;
  if (!dwError && !m_pReal->Move(pszFrom, pszTo, dwFlags)) dwError = ::GetLastError();
  m_log.push_back(L"move " + FileNameOf(strFrom) + L" " + FileNameOf(strTo) + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

void SimCardFiles::Clash(const std::wstring& strPath, int& nClashes) {
  if (nClashes <= 0) return;
  --nClashes;
  MakeUsersFile(strPath);
}

void SimCardFiles::ClashFirst(const std::wstring& strPath) {
  const std::wstring strName = FileNameOf(strPath);
  // Names with wildcards are search patterns rather than files, so they never make a clash.
  if (strName.find_first_of(L"?*") != std::wstring::npos) return;
  for (auto it = m_clashFirst.begin(); it != m_clashFirst.end(); ++it) {
    // Each entry is a case-insensitive prefix of the name; the first match is erased so that entry
    // makes only one file.
    if (_wcsnicmp(strName.c_str(), it->c_str(), it->size()) != 0) continue;
    m_clashFirst.erase(it);
    MakeUsersFile(strPath);
    return;
  }
}

void SimCardFiles::MakeUsersFile(const std::wstring& strPath) {
  // CREATE_NEW leaves a file that already exists untouched and logs nothing.
  HANDLE h = m_pReal->Open(strPath.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD nWritten = 0;
  m_pReal->Write(h, kUserFile, static_cast<DWORD>(strlen(kUserFile)), &nWritten);
  m_pReal->Close(h);
  // Logs the path below the card: with m_strCard "N:\", "N:\DCIM\A.JPG" logs "clash DCIM\A.JPG".
  m_log.push_back(L"clash " + (OnCard(strPath) ? strPath.substr(m_strCard.size()) : strPath));
}

int SimCardFiles::StepOf(const wchar_t* pszKind, int nNth) const {
  for (size_t i = 0; i < m_steps.size(); ++i)
    if (m_steps[i] == pszKind && --nNth == 0) return static_cast<int>(i) + 1;
  return 0;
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
  ClashFirst(strPath);
  DWORD dwError = m_bWriteProtected ? ERROR_WRITE_PROTECT : 0;
  // The step kind follows the first letter of the log prefix, "make folder " or "remove folder ".
  if (const DWORD dwStep = Step(pszWhat[0] == L'm' ? L"make folder" : L"remove folder")) dwError = dwStep;
  if (!dwError && !real()) dwError = ::GetLastError();
  m_log.push_back(pszWhat + FileNameOf(strPath) + (dwError ? L" refused" : L""));
  if (dwError) ::SetLastError(dwError);
  return dwError ? FALSE : TRUE;
}

DWORD SimCardFiles::Step(const wchar_t* pszKind) {
  ++m_nSteps;
  m_steps.push_back(pszKind);
  // ExitThread ends the calling thread without unwinding, so no destructor or clean-up after this
  // point runs; used from inside RunStopping.
  if (m_nStopAtStep > 0 && m_nSteps == m_nStopAtStep) ::ExitThread(0);
  // Checked before the other step faults, so once the card is gone refusals and no-such answers
  // are hidden.
  if (m_nGoneFromStep > 0 && m_nSteps >= m_nGoneFromStep) return ERROR_DEVICE_REMOVED;
  if (m_nSteps == m_nNoSuchStep) return m_dwNoSuchError;
  return m_nSteps == m_nRefusedStep || m_nSteps == m_nRefusedAgainStep ? ERROR_ACCESS_DENIED : 0;
}

void SimCardFiles::RunStopping(const std::function<void()>& work) {
  // The thread gets the std::function's address; the infinite wait below keeps it alive for the
  // whole run.
  HANDLE h = ::CreateThread(
      nullptr, 0,
      [](void* p) -> DWORD {
        (*static_cast<const std::function<void()>*>(p))();
        return 0;
      },
      const_cast<std::function<void()>*>(&work), 0, nullptr);
  // When no thread can be made, work never runs and nothing is cleaned up.
  if (!h) return;
  ::WaitForSingleObject(h, INFINITE);
  ::CloseHandle(h);
  // Handles the stopped work left open are closed on the real seam directly, with no steps
  // counted.
  for (const auto& [hFile, name] : m_open) m_pReal->Close(hFile);
  m_open.clear();
  for (HANDLE hFind : m_finds) m_pReal->FindClose(hFind);
  m_finds.clear();
}

bool SimCardFiles::IsHeld(const std::wstring& strName) const {
  for (const std::wstring& held : m_held)
    if (SameText(held, strName)) return true;
  return false;
}

HANDLE SimCardFiles::FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) {
  if (!OnCard(pszPattern ? pszPattern : L"")) return m_pReal->FindFirst(pszPattern, pData);
  // A search takes no clash and ignores write protection; only its step can fail it.
  if (const DWORD dwError = Step(L"find")) {
    ::SetLastError(dwError);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = m_pReal->FindFirst(pszPattern, pData);
  if (h != INVALID_HANDLE_VALUE) m_finds.push_back(h);
  return h;
}

BOOL SimCardFiles::FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) {
  return HandleStep(hFind, L"find next") ? m_pReal->FindNext(hFind, pData) : FALSE;
}

BOOL SimCardFiles::FindClose(HANDLE hFind) {
  const bool bOk = HandleStep(hFind, L"find close");
  m_finds.erase(std::remove(m_finds.begin(), m_finds.end(), hFind), m_finds.end());
  const BOOL bClosed = m_pReal->FindClose(hFind);
  // A failed step still ends the search, but the caller then gets FALSE whatever the real close
  // answered.
  return bOk ? bClosed : FALSE;
}

BOOL SimCardFiles::Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) {
  const std::wstring strPath = pszPath ? pszPath : L"";
  if (!OnCard(strPath)) return m_pReal->Attributes(pszPath, pData);
  ClashFirst(strPath);
  if (const DWORD dwError = Step(L"attributes")) {
    ::SetLastError(dwError);
    return FALSE;
  }
  return m_pReal->Attributes(pszPath, pData);
}

}  // namespace sim
