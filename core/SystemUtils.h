#pragma once
// Small system helpers: the write test of a folder, the Windows version test, system error
// texts and the splitting of ';'-separated lists.
#include <windows.h>

#include <vector>

#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFileException;
class CFont;

// 1 when the probe file Kavrin.tmp could be created in the folder (which ends with a path
// separator); otherwise 0 on Windows Vista or later and -1 before.
int IsFolderWritable(const CString& strFolder);

// A Windows NT platform with a major version above 5.
bool IsVistaOrLater();

// The system's text for an error code without its line end, or "Unknown error code ...".
CString GetSystemErrorText(DWORD dwError);

// Shows "Disk Error: (cause) system text" and the file name in an XMessageBox with the
// application's name as caption; returns 1.
int ShowDiskError(HWND hWndOwner, const MsgBoxParams* pParams, CFont* pFont, const CFileException* pException,
                  const CString& strFileName);

// Appends the pieces of strText between ';' separators to *pArray and empties strText.
void SplitAtSemicolons(CString& strText, std::vector<CString>* pArray);
