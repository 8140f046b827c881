#pragma once
// Whether the cursor rests on the drawn text of a caption, not merely on its window:
// the hover help of pages and dialogs shows only there.
#include "platform/CWnd.h"

enum : UINT {
  kCaptionLowered = 0x01,         // the window rectangle counts 2 px lower; no "|" allowance
  kCaptionVisibleOnly = 0x02,     // hidden controls are never hit
  kCaptionCheckBoxOffset = 0x08,  // the text starts 18 px right (past a check box)
  kCaptionWholeRect = 0x10,       // the whole window rectangle, no text test
  kCaptionNarrowButton = 0x20,    // lowered: a button's area is narrowed to the text height
};

// TRUE when pt (screen) lies on the caption text; *pRect receives the area tested.
BOOL IsCursorOverCaption(CWnd* pCtrl, POINT pt, RECT* pRect, UINT nFlags);
