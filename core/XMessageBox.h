#pragma once
// The program's message box: the system message box's styles and results, with captions
// from the string table, a timed default answer, locked buttons, extra buttons, a check box
// whose answer can be stored, and Ctrl+C copying of the whole box.
#include <windows.h>

#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFont;

// Text and caption are texts or string ids below 0x10000 (MAKEINTRESOURCE); a null caption
// reads "Error", a null owner is the last active popup of the active window, a null block
// means all defaults, a null font the system's message font.
int XMessageBox(HWND hWndOwner, LPCWSTR pszText, LPCWSTR pszCaption = nullptr, UINT nStyle = MB_OK | MB_ICONEXCLAMATION,
                const MsgBoxParams* pParams = nullptr, CFont* pFont = nullptr);

// Fills ten caption slots from strings 2001-2010 of the current resource module.
void LoadMessageBoxButtonTexts(MsgBoxParams* pParams);

// Stored don't-ask-again answers, under HKEY_CURRENT_USER.
int CheckDontAskAgain(const wchar_t* pszVendor, const wchar_t* pszSource, int nLine);
DWORD ReadDontAskAnswer(const wchar_t* pszVendor, const wchar_t* pszValueName);
void WriteDontAskAnswer(DWORD dwAnswer, const wchar_t* pszVendor, const wchar_t* pszValueName);
// Disguises the source text in place (it cannot be turned back).
void EncodeDontAskValueName(wchar_t* pszSource);
// "Software\<vendor>\<program file name>\XMessageBox" ("Software\<program file name>\..."
// without a vendor).
CString DontAskKeyPath(const wchar_t* pszVendor);
// The value name of a stored answer: the encoded source (at most 490 characters) and the line.
CString DontAskValueName(const wchar_t* pszSource, int nLine);

bool IsVistaOrLaterForMsgBox();

// Ctrl+C on a box: TRUE for the C key (the box's text went to the clipboard when it opened).
BOOL CopyMessageToClipboard(HWND hWndBox, WPARAM nKey);
BOOL SetClipboardText(const wchar_t* pszText);
