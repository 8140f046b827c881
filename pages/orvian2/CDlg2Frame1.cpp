/*
 * Builds the Orvian2 basic-settings page by handing the shared radio-page base a fixed
 * configuration, the ids of its captions, radio buttons and specially fonted labels, and one help
 * provider per hover entry. Each provider receives the camera firmware. Most providers ignore it
 * and load fixed strings, while LensTip adds a firmware note for firmware below kLensFirmware.
 */
#include "pages/orvian2/CDlg2Frame1.h"

#include "res/pages_ids.h"

namespace {

// Firmware numbers below this bound, other than zero, get the firmware note in LensTip.
constexpr LONGLONG kLensFirmware = 2005000;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsBasic;
  // Hover timer id 1; the misc and photo pages use 2 and the advanced page uses 3.
  c.nHoverTimerId = 1;
  c.nHitTest = kCaptionVisibleOnly;
  // The captions of the first rows grow upward on a small font; the others keep their place.
  c.arrCaptions = {IDC_O2_DATE_CAPTION,    IDC_O2_SYNC_CAPTION,    IDC_O2_LENS_CAPTION,
                   IDC_O2_LED_CAPTION,     IDC_O2_POWERON_CAPTION, IDC_O2_STANDBY_CAPTION,
                   IDC_O2_AUTOREC_CAPTION, IDC_O2_USB_CAPTION,     IDC_O2_FREQ_CAPTION};
  // The TV and button captions use the title font and the TV note uses the small one; the same
  // four ids form the constructor's third list.
  c.arrFonts = {{IDC_O2_TV_CAPTION, kPageFontTitle},
                {IDC_O2_BUTTON_ON_CAPTION, kPageFontTitle},
                {IDC_O2_BUTTON_OFF_CAPTION, kPageFontTitle},
                {IDC_O2_TV_NOTE, kPageFontSmall}};
  return c;
}

// Makes a help provider that ignores the firmware and loads nId, then nMore when it is non-zero,
// so the default of 0 means a single string.
std::function<CString(LONGLONG)> Help(UINT nId, UINT nMore = 0) {
  return [nId, nMore](LONGLONG) { return nMore ? LoadStrings({nId, nMore}) : LoadStrings({nId}); };
}

}  // namespace

// The lists are, in order: captions, radio buttons, the four title- or small-font labels, and
// hover entries. The four auto-record options are the only entries given a third TRUE field.
// LensTip, a static member, is the only provider here that reads the firmware.
CDlg2Frame1::CDlg2Frame1(const PageContext& ctx)
    : COrvian2RadioPage(
          ctx, IDD_O2_FRAME1, Config(),
          {IDC_O2_SYNC_CAPTION, IDC_O2_LENS_CAPTION, IDC_O2_FREQ_CAPTION, IDC_O2_LED_CAPTION, IDC_O2_USB_CAPTION,
           IDC_O2_TV_CAPTION, IDC_O2_TV_NOTE, IDC_O2_DATE_CAPTION, IDC_O2_POWERON_CAPTION, IDC_O2_STANDBY_CAPTION,
           IDC_O2_AUTOREC_CAPTION, IDC_O2_BUTTON_ON_CAPTION, IDC_O2_BUTTON_OFF_CAPTION},
          {IDC_O2_SYNC_NO,        IDC_O2_SYNC_YES,         IDC_O2_LENS_A,         IDC_O2_LENS_B,
           IDC_O2_LENS_C,         IDC_O2_FREQ_50,          IDC_O2_FREQ_60,        IDC_O2_LED_OFF,
           IDC_O2_LED_ON,         IDC_O2_USB_DISABLE,      IDC_O2_USB_ENABLE,     IDC_O2_TV_NTSC,
           IDC_O2_TV_PAL,         IDC_O2_DATE_YMD,         IDC_O2_DATE_DMY,       IDC_O2_DATE_MDY,
           IDC_O2_POWERON_VIDEO1, IDC_O2_POWERON_VIDEO2,   IDC_O2_POWERON_PHOTO,  IDC_O2_STANDBY_OFF,
           IDC_O2_STANDBY_30S,    IDC_O2_STANDBY_1M,       IDC_O2_STANDBY_2M,     IDC_O2_AUTOREC_OFF,
           IDC_O2_AUTOREC_BUTTON, IDC_O2_AUTOREC_EXTERNAL, IDC_O2_AUTOREC_BOTH,   IDC_O2_BUTTON_ON_DELAY,
           IDC_O2_BUTTON_ON_FAST, IDC_O2_BUTTON_OFF_DELAY, IDC_O2_BUTTON_OFF_FAST},
          {IDC_O2_TV_CAPTION, IDC_O2_BUTTON_ON_CAPTION, IDC_O2_BUTTON_OFF_CAPTION, IDC_O2_TV_NOTE},
          {
              {IDC_O2_DATE_CAPTION, Help(IDS_O2_HELP_DATE_FORMAT)},
              {IDC_O2_SYNC_CAPTION, Help(IDS_HELP_SYNC_TIME)},
              {IDC_O2_LENS_CAPTION, &CDlg2Frame1::LensTip},
              {IDC_O2_LED_CAPTION, Help(IDS_HELP_LED)},
              {IDC_O2_POWERON_CAPTION, Help(IDS_HELP_POWER_ON_DEFAULT)},
              {IDC_O2_STANDBY_CAPTION, Help(IDS_O2_HELP_STANDBY)},
              {IDC_O2_USB_CAPTION, Help(IDS_HELP_USB_CHARGING, IDS_HELP_USB_CHARGING_MORE)},
              {IDC_O2_AUTOREC_CAPTION, Help(IDS_O2_HELP_AUTO_RECORD)},
              {IDC_O2_AUTOREC_OFF, Help(IDS_HELP_AUTO_OFF), TRUE},
              {IDC_O2_AUTOREC_BUTTON, Help(IDS_HELP_AUTO_BUTTON), TRUE},
              {IDC_O2_AUTOREC_EXTERNAL, Help(IDS_HELP_AUTO_EXTERNAL), TRUE},
              {IDC_O2_AUTOREC_BOTH, Help(IDS_HELP_AUTO_BOTH), TRUE},
              {IDC_O2_FREQ_CAPTION, Help(IDS_O2_HELP_FREQUENCY)},
              {IDC_O2_TV_CAPTION, Help(IDS_O2_HELP_TV_OUT)},
              {IDC_O2_TV_NOTE, Help(IDS_HELP_DISPLAY_MODE)},
              {IDC_O2_BUTTON_ON_CAPTION, Help(IDS_HELP_BUTTON_ON, IDS_HELP_BUTTON_DELAY)},
              {IDC_O2_BUTTON_OFF_CAPTION, Help(IDS_HELP_BUTTON_OFF, IDS_HELP_BUTTON_DELAY)},
          }) {}

// For example, firmware 2004999 gets the lens help plus the note, while 2005000 and above get only
// the help. Zero also gets no note.
CString CDlg2Frame1::LensTip(LONGLONG nFirmware) {
  CString str = LoadStrings({IDS_O2_HELP_LENS, IDS_HELP_LENS_MORE});
  if (nFirmware != 0 && nFirmware < kLensFirmware) {
    CString strNote = LoadStrings({IDS_HELP_FIRMWARE_NOTE});
    // The shared firmware-note string names 0.48; here that text is rewritten to name 2.05 before
    // it is appended.
    strNote.Replace(L"0.48", L"2.05");
    str += strNote;
  }
  return str;
}
