/*
 * Builds the Orvian2 video page as a COrvian2RadioPage. Config supplies the fonts, hover timer,
 * hit-test flags and caption list, and the constructor binds those captions and every radio choice
 * by id. Each caption is paired with its hover text: Help wraps a fixed string, while clip length,
 * resolution, frame rate and WDR call static methods that choose text by firmware number.
 * OnInitPage puts the maximum label on the longest clip button and keeps its template text.
 */
#include "pages/orvian2/CDlg2FrameVid1.h"

#include "res/pages_ids.h"

namespace {

constexpr LONGLONG kClipLimitLast = 2012999;  // firmware that still cuts fast clips at 10 minutes
// WdrTip leaves this number out of both older-text checks even though it lies below kSecondFirst,
// so 2000000 gets the general WDR help without the double-WDR lines.
constexpr LONGLONG kNewerClass = 2000000;
constexpr LONGLONG kSecondFirst = 2000002;
constexpr LONGLONG kSecondLast = 2000004;
constexpr LONGLONG kDoubleFirst = 2000005;
constexpr LONGLONG kDoubleLast = 2000007;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsVideo;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_O2_AUDIO_CAPTION, IDC_O2_VIDEO_STAMP_CAPTION, IDC_O2_VIDEO_ROTATE_CAPTION, IDC_O2_LOOP_CAPTION,
                   IDC_O2_CODEC_CAPTION, IDC_O2_BITRATE_CAPTION,     IDC_O2_CLIP_CAPTION,         IDC_O2_RES_CAPTION,
                   IDC_O2_RATE_CAPTION,  IDC_O2_WDR_CAPTION,         IDC_O2_QUALITY_CAPTION};
  return c;
}

// The firmware argument is ignored, so the tip reads the same on every firmware.
std::function<CString(LONGLONG)> Help(UINT nId) {
  return [nId](LONGLONG) { return LoadStrings({nId}); };
}

// Firmware 0 lies outside the range, so only 1 to 2012999 add the reduced-clip note; 2013000 and
// above add none.
bool ClipsCut(LONGLONG nFirmware) { return nFirmware >= 1 && nFirmware <= kClipLimitLast; }

}  // namespace

// Config() is built twice, once as the page setup and once only for its caption list, so the bound
// captions are exactly the ones the setup names.
CDlg2FrameVid1::CDlg2FrameVid1(const PageContext& ctx)
    : COrvian2RadioPage(ctx, IDD_O2_VIDEO, Config(), Config().arrCaptions,
                        {IDC_O2_AUDIO_OFF,
                         IDC_O2_AUDIO_LOW,
                         IDC_O2_AUDIO_MEDIUM,
                         IDC_O2_AUDIO_HIGH,
                         IDC_O2_VIDEO_STAMP_OFF,
                         IDC_O2_VIDEO_STAMP_ON,
                         IDC_O2_VIDEO_ROTATE_NO,
                         IDC_O2_VIDEO_ROTATE_INVERTED,
                         IDC_O2_VIDEO_ROTATE_LEFT,
                         IDC_O2_VIDEO_ROTATE_RIGHT,
                         IDC_O2_LOOP_OFF,
                         IDC_O2_LOOP_ON,
                         IDC_O2_CODEC_HEVC,
                         IDC_O2_CODEC_AVC,
                         IDC_O2_BITRATE_CBR,
                         IDC_O2_BITRATE_VBR,
                         IDC_O2_CLIP_3,
                         IDC_O2_CLIP_5,
                         IDC_O2_CLIP_10,
                         IDC_O2_CLIP_20,
                         IDC_O2_RES_1080,
                         IDC_O2_RES_720,
                         IDC_O2_RES_480,
                         IDC_O2_RATE_120,
                         IDC_O2_RATE_60,
                         IDC_O2_RATE_30,
                         IDC_O2_RATE_100,
                         IDC_O2_RATE_50,
                         IDC_O2_RATE_25,
                         IDC_O2_WDR_OFF,
                         IDC_O2_WDR_ON,
                         IDC_O2_WDR_DOUBLE,
                         IDC_O2_QUALITY_LOWEST,
                         IDC_O2_QUALITY_LOWER,
                         IDC_O2_QUALITY_LOW,
                         IDC_O2_QUALITY_STANDARD,
                         IDC_O2_QUALITY_HIGH,
                         IDC_O2_QUALITY_HIGHER,
                         IDC_O2_QUALITY_HIGHEST},
                        {},
                        {
                            {IDC_O2_AUDIO_CAPTION, Help(IDS_O2_HELP_AUDIO)},
                            {IDC_O2_VIDEO_STAMP_CAPTION, Help(IDS_O2_HELP_VIDEO_STAMP)},
                            {IDC_O2_VIDEO_ROTATE_CAPTION, Help(IDS_HELP_ROTATE_VIDEO)},
                            {IDC_O2_CODEC_CAPTION, Help(IDS_HELP_CODEC)},
                            {IDC_O2_LOOP_CAPTION, Help(IDS_O2_HELP_LOOP)},
                            {IDC_O2_QUALITY_CAPTION, Help(IDS_O2_HELP_DATA_RATE)},
                            {IDC_O2_CLIP_CAPTION, &CDlg2FrameVid1::ClipLengthTip},
                            {IDC_O2_RES_CAPTION, &CDlg2FrameVid1::ResolutionTip},
                            {IDC_O2_RATE_CAPTION, &CDlg2FrameVid1::FrameRateTip},
                            {IDC_O2_WDR_CAPTION, &CDlg2FrameVid1::WdrTip},
                            {IDC_O2_BITRATE_CAPTION, Help(IDS_HELP_BIT_RATE)},
                        }) {}

// Without the longest-clip button nothing is saved and m_strClipLengthCaption stays empty; the
// template text must be read before SetWindowText overwrites it.
void CDlg2FrameVid1::OnInitPage() {
  CWnd* pLongest = GetDlgItem(IDC_O2_CLIP_20);
  if (!pLongest) return;
  pLongest->GetWindowText(m_strClipLengthCaption);
  CString strMax;
  strMax.LoadString(IDS_CLIP_LENGTH_MAX);  // empty when the language library lacks it
  pLongest->SetWindowText(strMax);
}

// For example, firmware 2012000 gets the length and loop help plus the reduced-clip note, while 0
// gets only the first two.
CString CDlg2FrameVid1::ClipLengthTip(LONGLONG nFirmware) {
  return LoadStrings({IDS_HELP_CLIP_LENGTH, IDS_HELP_CLIP_LOOP}) +
         (ClipsCut(nFirmware) ? LoadStrings({IDS_HELP_CLIP_REDUCED}) : CString());
}

CString CDlg2FrameVid1::ResolutionTip(LONGLONG nFirmware) {
  return LoadStrings({IDS_O2_HELP_RESOLUTION}) + (ClipsCut(nFirmware) ? LoadStrings({IDS_HELP_CLIP_REDUCED}) : CString());
}

CString CDlg2FrameVid1::FrameRateTip(LONGLONG nFirmware) {
  return LoadStrings({IDS_O2_HELP_FRAME_RATE, IDS_HELP_FRAME_RATE_MORE}) +
         (ClipsCut(nFirmware) ? LoadStrings({IDS_HELP_CLIP_REDUCED}) : CString());
}

// The checks run in order: 0 or 1999999 stop at the old text, 2000003 gets the second text, and
// 2000000, 2000006 or 2013000 reach the general help with its use line. Of these, only 2000006,
// inside 2000005 to 2000007, adds the double-WDR lines.
CString CDlg2FrameVid1::WdrTip(LONGLONG nFirmware) {
  if (nFirmware < kSecondFirst && nFirmware != kNewerClass) return LoadStrings({IDS_HELP_WDR_OLD});
  if (nFirmware <= kSecondLast && nFirmware != kNewerClass) return LoadStrings({IDS_HELP_WDR_SECOND});
  CString str = LoadStrings({IDS_O2_HELP_WDR}) + L"\n" + LoadStrings({IDS_HELP_WDR_USE});
  if (nFirmware >= kDoubleFirst && nFirmware <= kDoubleLast)
    str += L"\n" + LoadStrings({IDS_HELP_WDR_DOUBLE, IDS_HELP_WDR_DOUBLE_MORE});
  return str;
}
