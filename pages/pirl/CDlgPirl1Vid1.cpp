/*
 * Builds the Pirl video page on CVelkPage. Vid1Config names captions and hover entries, including
 * a not-implemented entry for each newer frame rate, and Vid1Buttons lists every choice of both
 * modes. OnInitPage keeps the second audio caption; OnPageFocus relabels and hides audio choices
 * by firmware and recolours the mode lines. GetHoverText picks help by firmware, and FindHoverTip
 * replaces the inherited search so entries flagged bCheckBox are hit over a choice's text measured
 * from its left edge.
 */
#include "pages/pirl/CDlgPirl1Vid1.h"

#include <algorithm>

#include "pages_ids.h"
#include "platform/CDataExchange.h"
#include "controls/CaptionHitTest.h"
#include "pages/pirl/PirlHelp.h"

namespace {

// Firmware numbers from which the page offers more.
constexpr LONGLONG kFrameRatesFirmware = 52;
// At 53 the narrow field of view gets its own help, at 75 the quality help adds the extreme
// warning, and from 82 audio offers four levels.
constexpr LONGLONG kNarrowFirmware = 53;
constexpr LONGLONG kExtremeFirmware = 75;
constexpr LONGLONG kVolumeFirmware = 82;

// The frame rates older firmware does not have, of both modes.
const int kNewFrameRates[] = {IDC_P1_FPS1_100, IDC_P1_FPS1_50, IDC_P1_FPS1_48, IDC_P1_FPS1_25, IDC_P1_FPS1_24,
                              IDC_P1_FPS2_100, IDC_P1_FPS2_50, IDC_P1_FPS2_48, IDC_P1_FPS2_25, IDC_P1_FPS2_24};

SettingsPageConfig Vid1Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_P1_AUDIO_CAPTION,    IDC_P1_STAB_CAPTION, IDC_P1_LOOP_CAPTION, IDC_P1_VIDOSD_CAPTION,
                   IDC_P1_FILETYPE_CAPTION, IDC_P1_RES1_CAPTION, IDC_P1_FPS1_CAPTION, IDC_P1_RES2_CAPTION,
                   IDC_P1_FPS2_CAPTION,     IDC_P1_VIDQ_CAPTION, IDC_P1_CLIP_CAPTION, IDC_P1_FOV_CAPTION};
  c.arrHover = {
      {IDC_P1_AUDIO_CAPTION, IDS_O2_HELP_AUDIO},
      {IDC_P1_STAB_CAPTION, IDS_P1_HELP_STABILIZER, IDS_P1_HELP_STAMP_WITH_STABILIZER},
      {IDC_P1_LOOP_CAPTION, IDS_HELP_LOOP_2035},
      {IDC_P1_VIDQ_CAPTION, IDS_P1_HELP_VIDEO_QUALITY},
      {IDC_P1_VIDQ_EXTREME, IDS_P1_HELP_EXTREME_WARNING},
      {IDC_P1_CLIP_CAPTION, IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_2035_2},
      {IDC_P1_FOV_CAPTION, IDS_P1_HELP_FOV},
      {IDC_P1_FOV_NARROW, IDS_P1_HELP_FOV_NARROW, 0, 0, 0, nullptr, TRUE},
      {IDC_P1_RES1_CAPTION, IDS_HELP_RESOLUTION},
      {IDC_P1_RES2_CAPTION, IDS_HELP_RESOLUTION},
      {IDC_P1_FPS1_CAPTION, IDS_HELP_FRAME_RATE, IDS_P1_HELP_FRAME_RATES_DISABLED},
      {IDC_P1_FPS2_CAPTION, IDS_HELP_FRAME_RATE, IDS_P1_HELP_FRAME_RATES_DISABLED},
  };
  // GetHoverText turns these entries into text only below firmware 52.
  for (int nId : kNewFrameRates) c.arrHover.push_back({nId, IDS_P1_HELP_NOT_IMPLEMENTED});
  c.arrHover.push_back({IDC_P1_VIDOSD_CAPTION, IDS_P1_HELP_VIDEO_OSD, IDS_P1_HELP_OSD_TV_ONLY});
  c.arrHover.push_back(
      {IDC_P1_FILETYPE_CAPTION, IDS_P1_HELP_FILE_TYPE, 0, kFrameRatesFirmware, IDS_HELP_NEEDS_FIRMWARE, L"0.52"});
  return c;
}

std::vector<int> Vid1Buttons() {
  return {IDC_P1_AUDIO_OFF,  IDC_P1_AUDIO_LOW,    IDC_P1_AUDIO_MEDIUM, IDC_P1_AUDIO_HIGH,   IDC_P1_STAB_OFF,
          IDC_P1_STAB_ON,    IDC_P1_LOOP_OFF,     IDC_P1_LOOP_ON,      IDC_P1_VIDOSD_OFF,   IDC_P1_VIDOSD_ON,
          IDC_P1_RES1_1440P, IDC_P1_RES1_1080P,   IDC_P1_RES1_720P,    IDC_P1_RES1_WVGA,    IDC_P1_FPS1_240,
          IDC_P1_FPS1_120,   IDC_P1_FPS1_60,      IDC_P1_FPS1_30,      IDC_P1_FPS1_100,     IDC_P1_FPS1_50,
          IDC_P1_FPS1_48,    IDC_P1_FPS1_25,      IDC_P1_FPS1_24,      IDC_P1_RES2_1440P,   IDC_P1_RES2_1080P,
          IDC_P1_RES2_720P,  IDC_P1_RES2_WVGA,    IDC_P1_FPS2_240,     IDC_P1_FPS2_120,     IDC_P1_FPS2_60,
          IDC_P1_FPS2_30,    IDC_P1_FPS2_100,     IDC_P1_FPS2_50,      IDC_P1_FPS2_48,      IDC_P1_FPS2_25,
          IDC_P1_FPS2_24,    IDC_P1_VIDQ_NORMAL,  IDC_P1_VIDQ_FINE,    IDC_P1_VIDQ_SUPER,   IDC_P1_VIDQ_EXTREME,
          IDC_P1_CLIP_1M,    IDC_P1_CLIP_3M,      IDC_P1_CLIP_5M,      IDC_P1_CLIP_10M,     IDC_P1_CLIP_15M,
          IDC_P1_CLIP_MAX,   IDC_P1_FILETYPE_MOV, IDC_P1_FILETYPE_MP4, IDC_P1_FILETYPE_AVI, IDC_P1_FOV_WIDE,
          IDC_P1_FOV_NARROW};
}

// The height of the control's text in its font.
int TextHeight(CWnd* pCtrl) {
  const CString strText = pCtrl->GetWindowText();
  HDC hdc = ::GetDC(pCtrl->m_hWnd);
  // The control's own font is selected so the extent matches what it draws, and the previous
  // object is put back before the DC is released.
  HGDIOBJ hOld = ::SelectObject(hdc, reinterpret_cast<HFONT>(pCtrl->SendMessage(WM_GETFONT)));
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(hdc, strText, strText.GetLength(), &size);
  ::SelectObject(hdc, hOld);
  ::ReleaseDC(pCtrl->m_hWnd, hdc);
  return size.cy;
}

bool IsNewFrameRate(int nId) {
  return std::find(std::begin(kNewFrameRates), std::end(kNewFrameRates), nId) != std::end(kNewFrameRates);
}

}  // namespace

CDlgPirl1Vid1::CDlgPirl1Vid1(const PageContext& ctx) : CVelkPage(ctx, IDD_PIRL1_VID1, Vid1Config(), Vid1Buttons()) {}

const MessageMap* CDlgPirl1Vid1::GetMessageMap() const {
  static const MessageMap map(CVelkPage::GetMessageMap(), {msg::Message<WM_PAGE_FOCUS>(&CDlgPirl1Vid1::OnPageFocus)});
  return &map;
}

void CDlgPirl1Vid1::DoDataExchange(CDataExchange* pDX) {
  CVelkPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_P1_MODE1_LINE, m_lineMode1);
  DDX_Control(pDX, IDC_P1_MODE2_LINE, m_lineMode2);
}

// This runs before OnPageFocus can replace the text with On, so newer firmware gets the template
// caption back.
void CDlgPirl1Vid1::OnInitPage() { GetDlgItem(IDC_P1_AUDIO_LOW)->GetWindowText(m_strAudioLowCaption); }

LRESULT CDlgPirl1Vid1::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // Without a model colour the lines keep their colour but are still redrawn.
  if (m_pModelColor) m_lineMode1.m_clrText = m_lineMode2.m_clrText = *m_pModelColor;
  m_lineMode1.Invalidate();
  m_lineMode2.Invalidate();
  // Older firmware records sound or none: the second choice reads "On".
  const bool bVolume = GetFirmwareVersion() >= kVolumeFirmware;
  CString strLow = m_strAudioLowCaption;
  // Firmware 0 or 81 shows On and hides medium and high. Firmware 82 and up restore the saved
  // caption and show all four choices.
  if (!bVolume) strLow = JoinedHelp({IDS_P1_AUDIO_ON});
  CWnd* pLow = GetDlgItem(IDC_P1_AUDIO_LOW);
  pLow->SetWindowText(strLow);
  pLow->Invalidate();
  ShowControl(IDC_P1_AUDIO_MEDIUM, bVolume);
  ShowControl(IDC_P1_AUDIO_HIGH, bVolume);
  return CSettingsPage::OnPageFocus(wParam, lParam);
}

CString CDlgPirl1Vid1::GetHoverText(const HoverEntry& entry) {
  const LONGLONG v = GetFirmwareVersion();
  // Firmware 0 gets the newest quality and field-of-view texts, but the audio and new-frame-rate
  // cases compare it as old.
  const bool bUnread = v == 0;
  switch (entry.nCtrlId) {
    case IDC_P1_AUDIO_CAPTION:
      return JoinedHelp({v >= kVolumeFirmware ? IDS_O2_HELP_AUDIO : IDS_P1_HELP_AUDIO_ON_OFF});
    case IDC_P1_VIDQ_CAPTION:
      if (bUnread || v >= kExtremeFirmware) return JoinedHelp({IDS_P1_HELP_VIDEO_QUALITY, IDS_P1_HELP_EXTREME_WARNING});
      return JoinedHelp({IDS_P1_HELP_VIDEO_QUALITY});
    case IDC_P1_VIDQ_EXTREME: {
      CString strText = JoinedHelp({IDS_P1_HELP_EXTREME_WARNING});
      // A leading line break in the warning is dropped so this standalone tip does not open with
      // an empty line.
      if (!strText.IsEmpty() && strText[0] == L'\n') strText.Delete(0, 1);
      return strText;
    }
    case IDC_P1_FOV_CAPTION: {
      CString strText = JoinedHelp({IDS_P1_HELP_FOV});
      // Firmware 52 gets the field-of-view help plus the 0.53 note; 0 or 53 and up get the
      // narrow-view help instead.
      return strText + (bUnread || v >= kNarrowFirmware ? JoinedHelp({IDS_P1_HELP_FOV_NARROW}) : FirmwareNote(L"0.53"));
    }
    case IDC_P1_FOV_NARROW:
      return bUnread || v >= kNarrowFirmware ? JoinedHelp({IDS_P1_HELP_FOV_NARROW}) : CString();
    default:
      break;
  }
  if (IsNewFrameRate(entry.nCtrlId)) return v < kFrameRatesFirmware ? NotImplementedHelp() : CString();
  return CVelkPage::GetHoverText(entry);
}

BOOL CDlgPirl1Vid1::IsCursorOverChoiceFromLeft(int nId, POINT pt, RECT* pRect) {
  CWnd* pCtrl = GetDlgItem(nId);
  // Returns FALSE without writing pRect when the control is missing, hidden or has no text, or
  // when tips are off.
  if (!pCtrl || !IsShowToolTips() || !pCtrl->IsWindowVisible() || pCtrl->GetWindowText().IsEmpty()) return FALSE;
  RECT rcWnd;
  pCtrl->GetWindowRect(&rcWnd);
  ::OffsetRect(&rcWnd, 0, 2);
  // The right end where the button draws its text ends, found from inside the control.
  const POINT ptInside = {(rcWnd.left + rcWnd.right) / 2, (rcWnd.top + rcWnd.bottom) / 2};
  RECT rc = rcWnd;
  // Only the right edge of this rectangle, where the text ends, is kept; left, top and bottom are
  // set below.
  IsCursorOverCaption(pCtrl, ptInside, &rc, kCaptionLowered);
  rc.left = rcWnd.left;
  const int nHeight = rcWnd.bottom - rcWnd.top;
  // For example, a 20-pixel control with 16-pixel text gives nText 12 and a band from its top plus
  // 4 to top plus 16, counted after the 2-pixel shift.
  const int nText = std::min<int>(TextHeight(pCtrl), nHeight) - 4;
  rc.top = rcWnd.top + (nHeight - nText) / 2;
  rc.bottom = rc.top + nText;
  *pRect = rc;
  return ::PtInRect(&rc, pt);
}

BOOL CDlgPirl1Vid1::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  strText.Empty();
  if (!IsShowToolTips()) return FALSE;
  // Entries are tried in arrHover order and the first hit wins, even if its text is empty.
  // bCheckBox entries use the left-edge choice test, and the others use IsCursorOverText.
  for (const HoverEntry& entry : GetConfig().arrHover) {
    CWnd* pCtrl = GetDlgItem(entry.nCtrlId);
    const BOOL bHit = entry.bCheckBox ? IsCursorOverChoiceFromLeft(entry.nCtrlId, ptScreen, &rcHit)
                                      : pCtrl && IsCursorOverText(pCtrl, &ptScreen, &rcHit);
    if (bHit) {
      strText = GetHoverText(entry);
      return TRUE;
    }
  }
  return FALSE;
}
