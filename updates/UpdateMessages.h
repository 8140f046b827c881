#pragma once
// The messages of the program update: one table for a failed download run, the start-up
// check's failure, and the boxes they are shown in.
#include <windows.h>

#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFont;

// The text with its first "$" replaced by the value; without a "$", a blank and the value
// are appended.
CString FillFirstDollar(const CString& strText, const CString& strValue);

// The message of a failed download run (a negative result).
CString UpdateErrorText(int nCode);

// The start-up check's failure: the connection text for -2, the too-large text for a reply
// over its cap, else the undefined-error text.
CString VersionCheckFailureText(int nCode);

// A string-table text, and one with its first "$" filled.
CString LoadUpdateText(UINT nStringId);
CString LoadFilled(UINT nStringId, const CString& strValue);

// An XMessageBox with the program's name as caption and the exclamation icon.
int ShowUpdateMessage(HWND hWndOwner, const CString& strText, const MsgBoxParams* pParams, CFont* pFont);
