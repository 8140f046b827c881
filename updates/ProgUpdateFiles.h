#pragma once
// Files of an update run: package checks, hashes, the list file and scratch folders.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/CString.h"
#include "updates/PackageSignature.h"

constexpr wchar_t kUpdateListName[] = L"kUpdates.tmp";
constexpr wchar_t kProgramFileName[] = L"Kavrin.exe";

// Lower-case hex SHA-256 of a file's bytes; empty when the file cannot be read. With an
// open handle, the hash is taken from its start, and the handle is left at its start.
CString FileSha256(const CString& strPath);
CString HandleSha256(HANDLE hFile);
bool HandleSha256Digest(HANDLE hFile, Sha256Digest& digest);
// The hash is not empty and one of the list (in any letter case).
bool HashListed(const CString& strHash, const std::vector<CString>& arrHashes);

// The package open on hPackage (its signature already checked) is sound when it opens as a zip, every item of a size
// above 0 has a plain flattened name and extracts with its CRC-32 right into the scratch folder, and it holds
// strRequired (any letter case) whose file version equals strVersion.
// The scratch folder is a new one in strWorkParent.
bool VerifyPackage(HANDLE hPackage, const CString& strWorkParent, const CString& strRequired,
                   const CString& strVersion);

// An item's name without its folders (cut after the last '/' or '\').
CString FlattenedName(const CString& strItemName);

// Removes the files of a flat folder and the folder itself.
void RemoveFlatFolder(const CString& strFolder);
// A path in strFolder, prefix, 16 random hex digits, suffix, that nothing has; empty when
// none was found. Whoever uses it creates it new, so that a name taken meanwhile fails.
CString NewRandomName(const CString& strFolder, const wchar_t* pszPrefix, const wchar_t* pszSuffix);
// A new local name for a downloaded package in strFolder (ending with a backslash), of the
// form only download runs make: "kUpd", 16 lower-case hex digits, ".zip". Empty when none
// was found; the download creates it new, as with NewRandomName.
CString NewPackagePath(const CString& strFolder);
// Whether strPath is strFolder (in any letter case, ending with a backslash) followed by a
// name of the form NewPackagePath makes.
bool IsRunPackagePath(const CString& strPath, const CString& strFolder);
// Removes those of arrPaths that a download run made in strFolder (IsRunPackagePath), each
// with its signature beside it, through handles opened once. Any other path stays, and so
// does every path of arrKeep.
void RemoveRunPackages(const std::vector<CString>& arrPaths, const CString& strFolder,
                       const std::vector<CString>& arrKeep);
// A new, empty work folder in strParent (ending with a backslash); empty when none could
// be made. An existing folder is never reused.
CString NewWorkFolder(const CString& strParent);

// Writes a file, created with dwCreation (CREATE_ALWAYS replaces an older one): 1, 0 when
// it cannot be created, -1 when the write fails (the partly written file is removed).
int WriteWholeFile(const CString& strPath, const void* pData, size_t nSize, DWORD dwCreation = CREATE_ALWAYS);

// Writes the paths, CR LF between them, as 8-bit text into a new file that then replaces
// any older list; 1, or the run's -10 or -11 (the older list then stays as it was).
int WriteUpdateList(const CString& strPath, const std::vector<CString>& arrPaths);

// Reads the package paths of a list file: 1, 0 when there is no list file, or -1 to -3
// of InstallUpdates when it cannot be opened, positioned or read.
int ReadUpdateListFile(const CString& strPath, std::vector<CString>& arrPackages);
// The same from a list open on hList (at its end afterwards): 1, -2 or -3.
int ReadUpdateListHandle(HANDLE hList, std::vector<CString>& arrPackages);

// Opens an existing file for reading, shared with readers only, that can be deleted
// through the handle (RemoveThroughHandle); INVALID_HANDLE_VALUE when it cannot.
HANDLE OpenRemovable(const CString& strPath);
// Deletes the file open on hFile (OpenRemovable), a read-only one too; the name goes when
// the last handle closes. True when the system took the request.
bool RemoveThroughHandle(HANDLE hFile);

// The package paths of a list file's bytes: runs of CR and LF separate lines, empty lines
// are skipped, zero bytes dropped. The parsing entry point for outside input.
std::vector<CString> ParseUpdateListBuffer(const void* pData, size_t nSize);
