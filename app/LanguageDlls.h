#pragma once
// Language libraries: resource-only libraries in the program folder that carry the
// program's string tables and dialog templates in another language. They are loaded as
// images of resources only; none of their code ever runs.
#include <memory>
#include <vector>

#include "platform/CString.h"

struct LanguageDllInfo {
  CString strName;         // the language's own name; what the Language setting stores
  CString strDisplayName;  // the name the "Select Language" list shows
  CString strFileName;     // without folder
  // Kept for the program update, which fills them from its manifest.
  CString strVersion;
  CString strNewVersion;
  CString strManifestValue;
  int bUpdate = 0;
};

using LanguageDllList = std::vector<std::unique_ptr<LanguageDllInfo>>;

// The version text "Vers. a.b.c.d" of a module's product version and its "InternalName"
// (empty when missing). Works on the program (null) and on libraries loaded as resources.
BOOL ReadModuleVersionInfo(HMODULE hModule, CString* pVersion, CString* pInternalName);

// The library version with its last group taken from the program version, so that a
// library differing only in its last group compares equal to the program.
CString GetVersionWithoutBuild(const CString& strProgramVersion, const CString& strLibraryVersion);

// The two bracketed names of a library's internal name: "[Deutsch] [German]". Names after
// a missing bracket stay empty.
void ParseLanguageNames(const CString& strInternalName, CString* pName, CString* pDisplayName);

// Every library of the pattern (a folder and a file pattern) whose version fits the program
// version, in the order the file system lists them.
LanguageDllList ScanLanguageFolder(const CString& strFolder, const CString& strPattern,
                                   const CString& strProgramVersion);

// The first record whose own or display name is exactly the name, or null.
const LanguageDllInfo* FindLanguage(const LanguageDllList& list, const CString& strName);

// TRUE for "English" and for a name whose record is itself named "English".
BOOL IsEnglishLanguageName(const LanguageDllList& list, const CString& strName);

// Line breaks of a text stored in the settings file: LF as form feed, CR as vertical tab.
CString EncodeLineBreaks(const CString& strText);
