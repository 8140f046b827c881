#pragma once
// Helpers of the Velk pages that other pages and dialogs use too.
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "controls/CenterVertically.h"

// The "*" that marks the start-up choice of a "Rotate Image" caption, after leading blanks.
BOOL HasStartupMarker(const CString& strCaption);
void StripStartupMarker(CString& strCaption);

// The four "Rotate Image" choices of a page: the marker moved to choice nMarked (none for
// another value), and the choice that carries it (0 when none does).
void MarkStartupChoice(CWnd* pPage, const int (&anRotate)[4], int nMarked);
int MarkedStartupChoice(const CWnd* pPage, const int (&anRotate)[4]);
// The rotate choice that is the window h; -1 for none.
int RotateChoiceOf(const CWnd* pPage, const int (&anRotate)[4], HWND h);

// Puts the picture right behind the caption's drawn text, centred on it.
void PlaceWarningMark(CWnd* pPage, CWnd* pCaption, CWnd* pMark);
