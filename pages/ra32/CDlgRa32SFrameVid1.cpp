/*
 * Reuses CDlgRa32FrameVid1 on the IDD_RA32S_VID1 template, starting its bit-rate row at the narrow
 * maximum. After the base init it sets the range and fallback from the camera's firmware. The
 * quality caption's help gets a note that matches that range.
 */
#include "pages/ra32/CDlgRa32SFrameVid1.h"

#include "pages_ids.h"
#include "pages/ra32/Ra32Pages.h"
#include "pages/ra32/Ra32SPages.h"

// The row starts at kNarrowQualityMax with fallback QualityFallback(0), the values for firmware
// below kWideQualityFirmware, until SetQualityRange runs.
CDlgRa32SFrameVid1::CDlgRa32SFrameVid1(const PageContext& ctx)
    : CDlgRa32FrameVid1(
          ctx, IDD_RA32S_VID1, ra32spages::VideoConfig(), ra32spages::VideoButtons(),
          ra32pages::QualityRow(L"CDlgRa32SFrameVid1", ra32spages::kNarrowQualityMax, ra32spages::QualityFallback(0))) {
}

void CDlgRa32SFrameVid1::OnInitPage() {
  CDlgRa32FrameVid1::OnInitPage();
  SetQualityRange();
}

// Firmware at or past kWideQualityFirmware gives a maximum of 32 and a fallback of 16; older
// firmware gives 24 and 10.
void CDlgRa32SFrameVid1::SetQualityRange() {
  const LONGLONG nFirmware = GetFirmwareVersion();
  m_quality.SetRange(ra32spages::MaxVideoQuality(nFirmware), ra32spages::QualityFallback(nFirmware));
}

CString CDlgRa32SFrameVid1::GetHoverText(const HoverEntry& entry) {
  CString strText = CDlgRa32FrameVid1::GetHoverText(entry);
  // Other captions, and an empty help text, pass through unchanged.
  if (entry.nCtrlId != IDC_R32S_QUALITY_CAPTION || strText.IsEmpty()) return strText;
  // The note tells the range the edit takes.
  const bool bWide = ra32spages::MaxVideoQuality(GetFirmwareVersion()) == ra32spages::kWideQualityMax;
  CString strNote;
  strNote.LoadString(bWide ? IDS_HELP_BITRATE_RANGE : IDS_R32S_HELP_BITRATE_24);
  return strText + strNote;
}
