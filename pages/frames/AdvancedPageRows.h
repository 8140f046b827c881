#pragma once
// Pieces of an advanced image page that do not depend on one camera: a value row (slider,
// stop labels, value edit with spin, value label), a gain row (caption, edit, spin, saved
// value label), the "*" marker of a modified custom white-balance set, and the tip placed
// to the left of its caption.
#include "platform/CFont.h"
#include "platform/CWnd.h"
#include "controls/CTipWnd.h"

namespace advrows {

struct ValueRow {
  int nCaption, nSlider, nEdit, nSpin, nValue, nRange;
  int nStops[3];  // the top, middle and bottom stop labels
};

struct GainRow {
  int nCaption, nEdit, nSpin, nValue;
};

// The stop labels in the normal font, the one at the position (if any) bold; the value
// label's current text; the spin at the position (the caller guards its edit handler).
void ShowValueRow(CWnd& page, const ValueRow& row, const int (&stopPositions)[3], CFont* pFont, CFont* pFontBold);

// The label shows the edit's saved value while the edit's text differs from it; a disabled
// edit hides it.
void ShowSavedGainLabel(CWnd* pEdit, CWnd* pLabel);
// A gain edit whose text is not a number from 100 to 999 gets its saved text back ("256"
// without one).
void RestoreInvalidGain(CWnd* pEdit);
bool IsValidGain(const CString& strText);

// Puts the marker right after the stop label's text and shows it when bShow.
void PlaceMarker(CWnd& page, CWnd* pStop, CWnd* pMarker, CFont* pFontBold, bool bShow);

// Shows the tip with its right edge at the caption's left edge, half its height lower.
void ShowTipLeft(CWnd& page, CTipWnd& tip, const RECT& rcCaptionScreen, const CString& strText);

CString TrackText(CWnd* pCtrl, WPARAM nCode);
void SetTrackText(CWnd* pCtrl, WPARAM nCode, const CString& strText);

}  // namespace advrows
