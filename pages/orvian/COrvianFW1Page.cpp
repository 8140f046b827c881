/*
 * Builds hover text for the first firmware line of the Orvian pages. A firmware note is appended
 * when the camera's firmware lacks the entry's feature.
 */
#include "pages/orvian/COrvianFW1Page.h"

#include "pages/frames/PageTools.h"

namespace {

constexpr LONGLONG kFirstRelease = 1000;
constexpr LONGLONG kLastEarlyRelease = 1003;

}  // namespace

bool COrvianFW1Page::LacksFeature(LONGLONG nFirmware, LONGLONG nBound) {
  if (nFirmware < nBound) return true;
  // Releases 1000..1003 lack features whose bound is below 1000. With bound 900, firmware 1002
  // lacks the feature and 1004 has it.
  return nBound < kFirstRelease && nFirmware >= kFirstRelease && nFirmware <= kLastEarlyRelease;
}

CString COrvianFW1Page::GetHoverText(const HoverEntry& entry) {
  CString strText = pages::LoadText(entry.nTextId);
  if (entry.nTextId2) strText += pages::LoadText(entry.nTextId2);
  // The note is added only to non-empty text with a note id.
  if (strText.IsEmpty() || !entry.nNoteId || !LacksFeature(GetFirmwareVersion(), entry.nMinFirmware)) return strText;
  return strText + (entry.pszNoteVersion ? pages::FirmwareNote(entry.nNoteId, entry.pszNoteVersion)
                                         : pages::LoadText(entry.nNoteId));
}
