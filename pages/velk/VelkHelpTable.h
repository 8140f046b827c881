#pragma once
// The hover help of the first Velk pages and their Velk Plus twins as one table per page.
// A row whose conditions do not hold is passed over, so a control may have several rows
// that stand for each other: the first that holds gives the text. Rows marked for one twin
// are the differences between the two pages; all others serve both.
#include <array>
#include <climits>
#include <initializer_list>
#include <vector>

#include "pages/frames/CVelkPage.h"

struct VelkHelpRow {
  // How the cursor hits the control: its caption text, the text past a radio's box, the
  // whole window, or the box and text of a radio on a band centred on the text.
  enum Hit : unsigned char { kCaption, kBoxOffset, kWhole, kCentered };
  enum Twin : unsigned char { kBoth, kVelkOnly, kPlusOnly };

  int nCtrlId = 0;
  // Joined in order. A row without strings hides the tip where it is hit and ends the search.
  std::array<UINT, 4> anText = {};
  Hit hit = kCaption;
  Twin twin = kBoth;
  LONGLONG nFirmwareFrom = LLONG_MIN;  // the row holds for firmware numbers in this range
  LONGLONG nFirmwareTo = LLONG_MAX;
  int nOnlyWhileChecked = 0;  // the row holds only while this choice is checked
  UINT nFallbackId = 0;       // taken alone when the first string is empty or missing
  bool bTrimLeadingBreak = false;
  // A firmware note: string "Requires firmware v0.48 or greater" naming this version, added
  // for firmware numbers from nNoteFrom to nNoteTo.
  const wchar_t* pszNoteVersion = nullptr;
  LONGLONG nNoteFrom = 0, nNoteTo = 0;
  // A "Rotate Image" choice: the start-up help by whether this "Auto" choice is checked and
  // whether the hovered caption carries the marker.
  int nStartupAuto = 0;

  VelkHelpRow& Hits(Hit h) { return hit = h, *this; }
  VelkHelpRow& VelkOnly() { return twin = kVelkOnly, *this; }
  VelkHelpRow& PlusOnly() { return twin = kPlusOnly, *this; }
  VelkHelpRow& Firmware(LONGLONG nFrom, LONGLONG nTo) { return nFirmwareFrom = nFrom, nFirmwareTo = nTo, *this; }
  VelkHelpRow& OnlyWhile(int nChoice) { return nOnlyWhileChecked = nChoice, *this; }
  VelkHelpRow& Fallback(UINT nId) { return nFallbackId = nId, *this; }
  VelkHelpRow& TrimLeadingBreak() { return bTrimLeadingBreak = true, *this; }
  VelkHelpRow& Note(const wchar_t* pszVersion, LONGLONG nFrom, LONGLONG nTo) {
    return pszNoteVersion = pszVersion, nNoteFrom = nFrom, nNoteTo = nTo, *this;
  }
  VelkHelpRow& StartupChoice(int nAuto) { return nStartupAuto = nAuto, *this; }
};

VelkHelpRow HelpRow(int nCtrlId, std::initializer_list<UINT> texts);

// The row the cursor (screen) rests on for the Velk page or its Plus twin, while tool tips
// are on: TRUE with its text (empty for a row that hides the tip) and the area hit.
BOOL FindVelkHelp(CVelkPage& page, const std::vector<VelkHelpRow>& rows, bool bPlus, POINT ptScreen, RECT& rcHit,
                  CString& strText);
