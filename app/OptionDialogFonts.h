#pragma once
// The fonts of the option dialogs: the main window's base font on the dialog and every
// child, then its caption font on the dialog's captions.
#include "platform/CWnd.h"

class CFont;

// Either font may be null: that font is then left as it is.
void SetOptionDialogFonts(CWnd* pDlg, CFont* pFont, CFont* pFontTitle, const UINT* pCaptionIds, size_t nCaptions);
