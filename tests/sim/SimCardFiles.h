#pragma once
// The card-file seam with faults a real card or camera shows and a plain folder cannot:
// write protection, a card that fills up, files that read short or fail to read, files
// the camera holds so that they cannot be deleted. Every other call goes to the real files.
#include <functional>
#include <string>
#include <vector>

#include "platform/system/CardFiles.h"

namespace sim {

class SimCardFiles : public sys::ICardFiles {
 public:
  SimCardFiles();  // installed for the life of the object
  ~SimCardFiles() override;
  SimCardFiles(const SimCardFiles&) = delete;
  SimCardFiles& operator=(const SimCardFiles&) = delete;

  // Faults apply to paths below this folder (a drive root such as "N:\"); empty: all paths.
  std::wstring m_strCard;
  bool m_bWriteProtected = false;  // creating and deleting fail
  int m_nFullFromCreate = 0;       // the Nth creation (counted from 1) and later ones fail; 0: never
  std::wstring m_strShortRead;     // file name whose reads return at most m_nShortReadBytes
  DWORD m_nShortReadBytes = 0;
  std::wstring m_strReadFails;       // file name whose reads fail
  std::wstring m_strSeekFails;       // file name whose seeks fail
  std::vector<std::wstring> m_held;  // file names that cannot be deleted, renamed or renamed to (the camera holds them)
  std::wstring m_strUndeletable;     // files whose names start with this (any case) cannot be deleted
  int m_nMovesFailFrom = 0;          // the Nth rename (counted from 1) and later ones fail; 0: never
  // The next N creations (renames) of a new file on the card find a user's file of that name
  // there: it is made just before, holding kUserFile, and logged as "clash NAME".
  int m_nCreateClashes = 0;
  int m_nMoveClashes = 0;
  static constexpr const char* kUserFile = "a user's file";
  // Each file on the card that first hears of a name starting with one of these (any case)
  // finds a user's file of that name there, as if it had been on the card all along: it is
  // made just before the call, holding kUserFile, and logged as "clash NAME".
  std::vector<std::wstring> m_clashFirst;
  // Steps are every call on the card: creations, opens, reads, writes, flushes, closes,
  // deletions, renames, searches, attributes and folders.
  int m_nRefusedStep = 0;       // the Nth step (counted from 1) is refused; 0: none
  int m_nRefusedAgainStep = 0;  // a second step refused so; 0: none
  // The Nth step fails with this answer as if nothing had the name, whatever is there (a
  // flaky reader): "no such file" or "no such path"; 0: none.
  int m_nNoSuchStep = 0;
  DWORD m_dwNoSuchError = ERROR_FILE_NOT_FOUND;
  int m_nGoneFromStep = 0;  // the Nth step and every later one fail, as on a card pulled out; 0: never
  // At the Nth step the thread ends there and then, as at a power cut: nothing after it runs,
  // no clean-up either (see RunStopping); 0: never. With m_bTornWrite a write stopped or
  // refused so gets an odd number of its bytes onto the card first, as a power cut or a
  // failing card can leave them.
  int m_nStopAtStep = 0;
  bool m_bTornWrite = false;
  int m_nSteps = 0;
  // The kind of each step so far, in order ("write", "read", "attributes", "create", "move",
  // ...), and the number of the nth step of a kind (counted from 1; 0 when there is none).
  std::vector<std::wstring> m_steps;
  int StepOf(const wchar_t* pszKind, int nNth) const;
  void RunStopping(const std::function<void()>& work);

  // What happened on the card, in order: "create NAME", "delete NAME", "move FROM TO",
  // "make folder NAME", "remove folder NAME" (names without folder; refused ones end with
  // " refused"), "clash PATH" (the path below m_strCard).
  std::vector<std::wstring> m_log;
  int m_nCreates = 0;
  int m_nMoves = 0;

  HANDLE Open(const wchar_t* pszPath, DWORD dwAccess, DWORD dwShare, DWORD dwDisposition, DWORD dwFlags) override;
  BOOL Size(HANDLE hFile, LARGE_INTEGER* pSize) override;
  BOOL Seek(HANDLE hFile, LARGE_INTEGER nDistance, LARGE_INTEGER* pNew, DWORD nFrom) override;
  BOOL Read(HANDLE hFile, void* pBuf, DWORD nCount, DWORD* pnRead) override;
  BOOL Write(HANDLE hFile, const void* pBuf, DWORD nCount, DWORD* pnWritten) override;
  BOOL Flush(HANDLE hFile) override;
  BOOL Close(HANDLE hFile) override;
  BOOL Delete(const wchar_t* pszPath) override;
  BOOL Move(const wchar_t* pszFrom, const wchar_t* pszTo, DWORD dwFlags) override;
  HANDLE FindFirst(const wchar_t* pszPattern, WIN32_FIND_DATAW* pData) override;
  BOOL FindNext(HANDLE hFind, WIN32_FIND_DATAW* pData) override;
  BOOL FindClose(HANDLE hFind) override;
  BOOL Attributes(const wchar_t* pszPath, WIN32_FILE_ATTRIBUTE_DATA* pData) override;
  BOOL MakeFolder(const wchar_t* pszPath) override;
  BOOL RemoveFolder(const wchar_t* pszPath) override;

 private:
  bool OnCard(const std::wstring& strPath) const;
  bool IsOpenHere(HANDLE hFile) const;
  std::wstring NameOf(HANDLE hFile) const;
  bool IsHeld(const std::wstring& strName) const;
  void Clash(const std::wstring& strPath, int& nClashes);
  void ClashFirst(const std::wstring& strPath);
  void MakeUsersFile(const std::wstring& strPath);
  // Counts a step of this kind on the card; the error of a refused or failed step, else 0.
  DWORD Step(const wchar_t* pszKind);
  // A call on an open handle or a search counted as a step: false, with the step's error
  // set, when the step fails.
  bool HandleStep(HANDLE h, const wchar_t* pszKind);
  // A folder call passed on unless the card is write-protected, and logged.
  BOOL Logged(const wchar_t* pszWhat, const wchar_t* pszPath, const std::function<BOOL()>& real);
  sys::ICardFiles* m_pReal;
  std::vector<std::pair<HANDLE, std::wstring>> m_open;  // handles opened here, with their file names
  std::vector<HANDLE> m_finds;                          // searches of the card begun here
};

// The file name part of a path.
std::wstring FileNameOf(const std::wstring& strPath);

}  // namespace sim
