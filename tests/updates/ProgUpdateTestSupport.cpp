#include "updates/ProgUpdateTestSupport.h"

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "updates/UpdatesTestSupport.h"

namespace updatestest {

// Maps each plain file's name to its bytes and skips subfolders; a folder that cannot be listed
// gives an empty map. Two snapshots compare equal only when names and bytes all match.
std::map<std::wstring, std::string> FolderContents(const std::wstring& folder) {
  std::map<std::wstring, std::string> files;
  WIN32_FIND_DATAW fd;
  HANDLE h = ::FindFirstFileW((folder + L"\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files[fd.cFileName] = ReadFileBytes(folder + L"\\" + fd.cFileName);
  } while (::FindNextFileW(h, &fd));
  ::FindClose(h);
  return files;
}

// Deletes only the files FolderContents lists, so subfolders and their contents stay.
void ClearFolder(const std::wstring& folder) {
  for (const auto& file : FolderContents(folder)) ::DeleteFileW((folder + L"\\" + file.first).c_str());
}

std::wstring UpdateFolderAddress(const std::wstring& fault) { return ServerAddress(fault) + L"orvian/"; }

// A failed copy is not reported here.
UpdateFolders::UpdateFolders() {
  for (const wchar_t* pszName : {L"Kavrin.exe", L"Kavrin_de.dll", L"Kavrin_fr.dll"})
    ::CopyFileW(FixturePath(std::wstring(L"installed/") + pszName).c_str(), m_program.File(pszName).c_str(), FALSE);
}

void UpdateFolders::FillJob(CProgUpdateJob& job, int nMode, const std::wstring& manifest,
                            const std::wstring& fault) const {
  job.m_nMode = nMode;
  job.m_strBaseUrl = UpdateFolderAddress(fault).c_str();
  job.m_strManifestName = manifest.c_str();
  job.m_strLocalFolder = Data().c_str();
}

}  // namespace updatestest
