/*
 * Finds the hover help of a Velk page from a table of rows. FindVelkHelp walks the rows in order
 * and takes the first whose control exists, whose conditions hold (RowHolds) and whose area the
 * cursor is in (IsRowHit). The text comes either from the start-up marker rule (StartupChoiceText)
 * or from the row's joined strings with an optional firmware note (JoinedText). HelpRow builds a
 * row that the chained setters in the header then adjust.
 */
#include "pages/velk/VelkHelpTable.h"

#include <algorithm>

#include "pages_ids.h"
#include "controls/KavrinMessages.h"
#include "controls/TrackChanges.h"
#include "pages/frames/VelkPageHelpers.h"

namespace {

// Pixels by which the hit area moves down when the page's flags carry kCaptionLowered.
constexpr int kLowered = 2;
// The band of a centred choice is this much lower than its text.
constexpr int kCenteredShrink = 4;

// Both ends count, so a row with equal bounds holds for that one firmware number only.
bool InRange(LONGLONG n, LONGLONG nFrom, LONGLONG nTo) { return n >= nFrom && n <= nTo; }

// A radio hit from its box to the end of its text, on a band centred across the text.
BOOL IsCursorOverCenteredChoice(CWnd* pCtrl, POINT pt, RECT* pRect, UINT nFlags) {
  // With kCaptionVisibleOnly set, a hidden control is never hit.
  if ((nFlags & kCaptionVisibleOnly) && !pCtrl->IsWindowVisible()) return FALSE;
  const CString strText = pCtrl->GetWindowText();
  if (strText.IsEmpty()) return FALSE;
  RECT rc;
  pCtrl->GetWindowRect(&rc);
  // pRect gets the whole, possibly lowered, window rect first, so a miss still reports that rect.
  if (nFlags & kCaptionLowered) ::OffsetRect(&rc, 0, kLowered);
  *pRect = rc;
  if (!::PtInRect(&rc, pt)) return FALSE;
  SIZE size = {};
  HDC hDC = ::GetDC(pCtrl->m_hWnd);
  // The text is measured in the control's own font, so the band follows the font the page set.
  HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(pCtrl->SendMessage(WM_GETFONT)));
  ::GetTextExtentPoint32W(hDC, strText, strText.GetLength(), &size);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(pCtrl->m_hWnd, hDC);
  // Example: a window 20 high with text 16 high gives a band of 12, starting (20-12)/2 = 4 below
  // the top.
  const int nHeight = rc.bottom - rc.top;
  const int nBand = std::min<int>(size.cy, nHeight) - kCenteredShrink;
  // The right edge drops the width the control reports for TRACK_GET_TEXT_WIDTH and adds the
  // measured width, so the hit ends where the drawn text ends.
  rc.right = rc.right - static_cast<LONG>(SendTrackChanges(pCtrl->m_hWnd, TRACK_GET_TEXT_WIDTH)) + size.cx;
  rc.top += (nHeight - nBand) / 2;
  rc.bottom = rc.top + nBand;
  *pRect = rc;
  return ::PtInRect(&rc, pt);
}

// A row marked kVelkOnly is skipped on the Plus twin and one marked kPlusOnly on the Velk page.
// The default firmware range LLONG_MIN to LLONG_MAX holds for any number, and nOnlyWhileChecked of
// 0 sets no condition.
bool RowHolds(CVelkPage& page, const VelkHelpRow& row, bool bPlus) {
  if (row.twin == (bPlus ? VelkHelpRow::kVelkOnly : VelkHelpRow::kPlusOnly)) return false;
  if (!InRange(page.GetFirmwareVersion(), row.nFirmwareFrom, row.nFirmwareTo)) return false;
  return !row.nOnlyWhileChecked || page.IsChecked(row.nOnlyWhileChecked) == BST_CHECKED;
}

BOOL IsRowHit(CVelkPage& page, CWnd* pCtrl, const VelkHelpRow& row, POINT pt, RECT& rcHit) {
  // kCaptionVisibleOnly is always added to the page's hit-test flags, so hidden controls never
  // match.
  const UINT nFlags = page.GetConfig().nHitTest | kCaptionVisibleOnly;
  switch (row.hit) {
    case VelkHelpRow::kWhole:
      return IsCursorOverCaption(pCtrl, pt, &rcHit, nFlags | kCaptionWholeRect);
    case VelkHelpRow::kBoxOffset:
      return IsCursorOverCaption(pCtrl, pt, &rcHit, nFlags | kCaptionCheckBoxOffset);
    case VelkHelpRow::kCentered:
      return IsCursorOverCenteredChoice(pCtrl, pt, &rcHit, nFlags);
    default:
      return IsCursorOverCaption(pCtrl, pt, &rcHit, nFlags);
  }
}

// With "Auto" checked the first pair of strings, else the second; of a pair the first
// when the hovered caption carries the start-up marker.
CString StartupChoiceText(CVelkPage& page, const VelkHelpRow& row, CWnd* pCtrl) {
  // Index = 0 or 2 for Auto checked or not, plus 0 or 1 for marked or not. Example: Auto unchecked
  // and caption unmarked picks anText[3].
  const bool bAuto = page.IsChecked(row.nStartupAuto) == BST_CHECKED;
  const bool bMarked = HasStartupMarker(pCtrl->GetWindowText()) != FALSE;
  CString strText;
  strText.LoadString(row.anText[(bAuto ? 0 : 2) + (bMarked ? 0 : 1)]);
  return strText;
}

CString JoinedText(CVelkPage& page, const VelkHelpRow& row) {
  CString strText, strPart;
  // Only when a fallback is set: if the first string is missing or empty, the fallback is returned
  // alone, with no note and no trim.
  if (row.nFallbackId && (!strText.LoadString(row.anText[0]) || strText.IsEmpty())) {
    strText.LoadString(row.nFallbackId);
    return strText;
  }
  // Needed because the test above may have loaded the first string, which the loop would otherwise
  // add twice.
  strText.Empty();
  for (UINT nId : row.anText)
    if (nId && strPart.LoadString(nId)) strText += strPart;
  if (row.pszNoteVersion && InRange(page.GetFirmwareVersion(), row.nNoteFrom, row.nNoteTo) &&
      strPart.LoadString(IDS_HELP_NEEDS_FIRMWARE)) {
    // Example: with pszNoteVersion L"1.2" the note's "0.48" becomes "1.2". The note is added after
    // all four strings.
    strPart.Replace(L"0.48", row.pszNoteVersion);
    strText += strPart;
  }
  // Trimming runs after the note is added, so it touches only the joined start.
  if (row.bTrimLeadingBreak) strText.TrimLeft(L"\n");
  return strText;
}

}  // namespace

// Texts past the fourth are dropped, and unused slots stay 0, which the join skips.
VelkHelpRow HelpRow(int nCtrlId, std::initializer_list<UINT> texts) {
  VelkHelpRow row;
  row.nCtrlId = nCtrlId;
  std::copy_n(texts.begin(), std::min(texts.size(), row.anText.size()), row.anText.begin());
  return row;
}

BOOL FindVelkHelp(CVelkPage& page, const std::vector<VelkHelpRow>& rows, bool bPlus, POINT ptScreen, RECT& rcHit,
                  CString& strText) {
  // Cleared first so a FALSE result always leaves strText empty.
  strText.Empty();
  if (!page.IsShowToolTips()) return FALSE;
  for (const VelkHelpRow& row : rows) {
    CWnd* pCtrl = page.GetDlgItem(row.nCtrlId);
    // Order decides: the first row that exists, holds and is hit wins, so earlier rows shadow
    // later rows for the same control.
    if (!pCtrl || !RowHolds(page, row, bPlus) || !IsRowHit(page, pCtrl, row, ptScreen, rcHit)) continue;
    strText = row.nStartupAuto ? StartupChoiceText(page, row, pCtrl) : JoinedText(page, row);
    return TRUE;
  }
  return FALSE;
}
