#pragma once
// Small file helpers for the files on a camera's card, shared by the camera identification
// and the engines that talk to a camera through files. Every call goes through the card-file
// seam of platform/system.
#include <string>

#include "platform/CString.h"

// The size of a file, or -1 when it cannot be opened or its size cannot be read.
long long GetFileSize64(const wchar_t* pszPath);

// Deletes every file matching the wildcard pattern ("X:\syscfg\TIME*.bin"); a file that
// cannot be deleted is skipped and not counted. Returns the number deleted.
int DeleteFilesByPattern(const wchar_t* pszPattern);

// "v" followed by the text: the version text the camera record keeps.
std::string MakeVersionText(const char* pszText);
