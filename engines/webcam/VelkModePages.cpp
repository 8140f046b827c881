/*
 * Moves profile values to and from the shared page family of the later Velk models. A shared table
 * of radio groups is joined with each engine's own rows by Groups, and ShowGroups and ReadGroups
 * walk that table once per video mode the group has. The disconnect row, the rotation and lights
 * of each video page, and the enabling rules handle the controls that a plain radio group cannot.
 * The nine custom white-balance gains live in three places: the profile, the custom page's edits
 * and each image page's own arrays. The gain functions copy them between those places, and every
 * path goes through the kGains table so that the indexes agree. PageSet::At gives null for any
 * page that is not shown, and each function checks for that or passes it through.
 */
#include "engines/webcam/VelkModePages.h"

#include <iterator>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CVelkImagePage.h"

using namespace pagectl;
using radiogroups::Group;

namespace velkmodes {

namespace {

using R = ProfileRecord;

// The groups of every engine of the family; resolutions, frame rates and the rest of an
// engine's own choices are its own rows.
const Group kShared[] = {
    {FRAME1, &R::TimeSync, nullptr, {IDC_V2_SYNC_NO, IDC_V2_SYNC_YES}, 1},
    {FRAME1, &R::Frequency, nullptr, {IDC_V2_FREQ_50, IDC_V2_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, nullptr, {IDC_V2_TVOUT_NTSC, IDC_V2_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, nullptr, {IDC_V2_TVFULL_NORMAL, IDC_V2_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, nullptr, {IDC_V2_DATEFMT_YMD, IDC_V2_DATEFMT_MDY, IDC_V2_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     nullptr,
     {IDC_V2_STANDBY_OFF, IDC_V2_STANDBY_30S, IDC_V2_STANDBY_1M, IDC_V2_STANDBY_3M, IDC_V2_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, nullptr, {IDC_V2_AUTOREC_OFF, IDC_V2_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     nullptr,
     {IDC_V2_LANG_EN, IDC_V2_LANG_DE, IDC_V2_LANG_FR, IDC_V2_LANG_ES, IDC_V2_LANG_IT, IDC_V2_LANG_RU},
     0},
    {FRAME1, &R::VideoOSD, nullptr, {IDC_V2_VIDOSD_OFF, IDC_V2_VIDOSD_ON}, 0},
    {FRAME1, &R::PhotoOSD, nullptr, {IDC_V2_PHOTOOSD_OFF, IDC_V2_PHOTOOSD_ON}, 0},
    {FRAME2, &R::MotionDetect, nullptr, {IDC_V2_MOTION_OFF, IDC_V2_MOTION_ON}, 0},
    {FRAME2,
     &R::MotionSensitivity,
     nullptr,
     {IDC_V2_SENSITIVITY_HIGH, IDC_V2_SENSITIVITY_NORMAL, IDC_V2_SENSITIVITY_LOW},
     1},
    {FRAME2,
     &R::MotionTimeout,
     nullptr,
     {IDC_V2_TIMEOUT_5S, IDC_V2_TIMEOUT_15S, IDC_V2_TIMEOUT_30S, IDC_V2_TIMEOUT_60S, IDC_V2_TIMEOUT_3M,
      IDC_V2_TIMEOUT_5M},
     2},
    {FRAME2,
     &R::GSensor1,
     nullptr,
     {IDC_V2_GSENSOR_OFF, IDC_V2_GSENSOR_LOW, IDC_V2_GSENSOR_MEDIUM, IDC_V2_GSENSOR_HIGH},
     0},
    {FRAME2, &R::WiFiAuto1, nullptr, {IDC_V2_WIFIAUTO_OFF, IDC_V2_WIFIAUTO_ON}, 0},
    {FRAME2, &R::WiFiKeepConnect1, nullptr, {IDC_V2_WIFIKEEP_OFF, IDC_V2_WIFIKEEP_ON}, 0},
    {FRAME2, &R::Beeper, nullptr, {IDC_V2_BEEPER_OFF, IDC_V2_BEEPER_ON}, 0},
    {VID1,
     &R::AudioOnly1,
     &R::AudioOnly2,
     {IDC_V2_AUDIO_OFF, IDC_V2_AUDIO_LOW, IDC_V2_AUDIO_MEDIUM, IDC_V2_AUDIO_HIGH},
     2},
    {VID1, &R::Video1_Stabilizer, &R::Video2_Stabilizer, {IDC_V2_STAB_OFF, IDC_V2_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, &R::LoopRecord2, {IDC_V2_LOOP_OFF, IDC_V2_LOOP_ON}, 0},
    {VID1, &R::Video1_Ext_Mic, &R::Video2_Ext_Mic, {IDC_V2_EXTMIC_DISABLE, IDC_V2_EXTMIC_ENABLE}, 0},
    {VID1, &R::VideoFormat1, &R::VideoFormat2, {IDC_V2_FILETYPE_MOV, IDC_V2_FILETYPE_MP4}, 1},
    {VID1,
     &R::VideoQuality1,
     &R::VideoQuality2,
     {IDC_V2_VIDQ_SUPER, IDC_V2_VIDQ_FINE, IDC_V2_VIDQ_NORMAL, IDC_V2_VIDQ_EXTREME},
     2},
    {VID1,
     &R::VideoLength1,
     &R::VideoLength2,
     {IDC_V2_CLIP_1M, IDC_V2_CLIP_3M, IDC_V2_CLIP_5M, IDC_V2_CLIP_10M, IDC_V2_CLIP_15M, IDC_V2_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, &R::VideoAOV2, {IDC_V2_FOV_WIDE, IDC_V2_FOV_NARROW}, 0},
    {VID1, &R::TimeStamp1, &R::TimeStamp2, {IDC_V2_STAMP_OFF, IDC_V2_STAMP_DATE, IDC_V2_STAMP_DATETIME}, 0},
    {VID2,
     &R::Video1_AE_Metering,
     &R::Video2_AE_Metering,
     {IDC_V2_METERING_CENTER, IDC_V2_METERING_MULTI, IDC_V2_METERING_SPOT, IDC_V2_METERING_UPPER, IDC_V2_METERING_LOWER,
      IDC_V2_METERING_HIGHLIGHT, IDC_V2_METERING_LOWLIGHT},
     1},
    {PHOTO1, &R::PhotoStamp, nullptr, {IDC_V2_STAMP_OFF, IDC_V2_STAMP_DATE, IDC_V2_STAMP_DATETIME}, 0},
    {PHOTO1,
     &R::PhotoSize,
     nullptr,
     {IDC_V2_PHOTOSIZE_2704, IDC_V2_PHOTOSIZE_2048, IDC_V2_PHOTOSIZE_1600, IDC_V2_PHOTOSIZE_1920,
      IDC_V2_PHOTOSIZE_1280},
     3},
    {PHOTO1, &R::PhotoQuality, nullptr, {IDC_V2_PHOTOQ_SUPER, IDC_V2_PHOTOQ_FINE, IDC_V2_PHOTOQ_NORMAL}, 2},
    {PHOTO1,
     &R::TimeLapse,
     nullptr,
     {IDC_V2_TLAPSE_OFF, IDC_V2_TLAPSE_3S, IDC_V2_TLAPSE_5S, IDC_V2_TLAPSE_10S, IDC_V2_TLAPSE_30S, IDC_V2_TLAPSE_1M},
     0},
    {PHOTO1,
     &R::TimeLapseLength,
     nullptr,
     {IDC_V2_TLDUR_UNLIMITED, IDC_V2_TLDUR_5M, IDC_V2_TLDUR_10M, IDC_V2_TLDUR_15M, IDC_V2_TLDUR_20M, IDC_V2_TLDUR_30M,
      IDC_V2_TLDUR_60M},
     0},
    {PHOTO1, &R::PowerBurst, nullptr, {IDC_V2_BURST_OFF, IDC_V2_BURST_3, IDC_V2_BURST_5, IDC_V2_BURST_10}, 0},
    {PHOTO1,
     &R::ShutterMode,
     nullptr,
     {IDC_V2_SHUTTER_OFF, IDC_V2_SHUTTER_2S, IDC_V2_SHUTTER_10S, IDC_V2_SHUTTER_DOUBLE},
     0},
    {PHOTO2,
     &R::Metering,
     nullptr,
     {IDC_V2_METERING_CENTER, IDC_V2_METERING_MULTI, IDC_V2_METERING_SPOT, IDC_V2_METERING_UPPER, IDC_V2_METERING_LOWER,
      IDC_V2_METERING_HIGHLIGHT, IDC_V2_METERING_LOWLIGHT},
     1},
};

// The custom gains in the order of the image pages' arrays: red, green, blue of sets 1 to 3,
// each with its edit and the value label that shows the remembered gain.
struct CustomGain {
  // Control ids of the gain's edit box and of the label beside it that shows the remembered value.
  int nEdit, nLabel;
  // The profile field that holds this gain, applied to a record as p.*pField.
  int R::*pField;
};
// Indexed as [colour][set]: row 0 is red, row 1 green and row 2 blue, and column k is custom set
// k+1. Column k therefore lines up with element k of an image page's m_nCustomGainR, G and B
// arrays.
const CustomGain kGains[3][3] = {
    {{IDC_V2_CWB1_RED_EDIT, IDC_V2_CWB1_RED_VALUE, &R::ImgWhiteBalRed1},
     {IDC_V2_CWB2_RED_EDIT, IDC_V2_CWB2_RED_VALUE, &R::ImgWhiteBalRed2},
     {IDC_V2_CWB3_RED_EDIT, IDC_V2_CWB3_RED_VALUE, &R::ImgWhiteBalRed3}},
    {{IDC_V2_CWB1_GREEN_EDIT, IDC_V2_CWB1_GREEN_VALUE, &R::ImgWhiteBalGreen1},
     {IDC_V2_CWB2_GREEN_EDIT, IDC_V2_CWB2_GREEN_VALUE, &R::ImgWhiteBalGreen2},
     {IDC_V2_CWB3_GREEN_EDIT, IDC_V2_CWB3_GREEN_VALUE, &R::ImgWhiteBalGreen3}},
    {{IDC_V2_CWB1_BLUE_EDIT, IDC_V2_CWB1_BLUE_VALUE, &R::ImgWhiteBalBlue1},
     {IDC_V2_CWB2_BLUE_EDIT, IDC_V2_CWB2_BLUE_VALUE, &R::ImgWhiteBalBlue2},
     {IDC_V2_CWB3_BLUE_EDIT, IDC_V2_CWB3_BLUE_VALUE, &R::ImgWhiteBalBlue3}},
};

// The button at index n stands for flip value n (0 to 3). Automatic rotation is a separate
// checkbox, IDC_V2_ROTATE_AUTO, and is not part of this array.
const int kRotateIds[] = {IDC_V2_ROTATE_NO, IDC_V2_ROTATE_INVERTED, IDC_V2_ROTATE_MIRROR_H, IDC_V2_ROTATE_MIRROR_V};
// The button at index n stands for PowerOffExtDelayTime n, so the eight buttons cover stored times
// 0 to 7.
const int kPowerOffTimes[] = {IDC_V2_DISCONNECT_2S,  IDC_V2_DISCONNECT_5S,  IDC_V2_DISCONNECT_10S,
                              IDC_V2_DISCONNECT_30S, IDC_V2_DISCONNECT_60S, IDC_V2_DISCONNECT_2M,
                              IDC_V2_DISCONNECT_5M,  IDC_V2_DISCONNECT_10M};

}  // namespace

// Each slider has three profile fields, picked by Slider::Field for mode 1, mode 2 or the photo
// page. The signed image values use -128 to 127, while white balance runs 0 to 8 and the colour
// effect 0 to 7.
const Slider kSliders[6] = {
    {IDC_V2_SHARP_SLIDER, &R::Video1_Sharpness, &R::Video2_Sharpness, &R::ImgSharpness, -128, 127},
    {IDC_V2_CONTRAST_SLIDER, &R::Video1_Contrast, &R::Video2_Contrast, &R::ImgContrast, -128, 127},
    {IDC_V2_EXPOSURE_SLIDER, &R::Video1_Exposure, &R::Video2_Exposure, &R::ImgExposure, -128, 127},
    {IDC_V2_SATURATION_SLIDER, &R::Video1_Saturation, &R::Video2_Saturation, &R::ImgSaturation, -128, 127},
    {IDC_V2_WB_SLIDER, &R::Video1_White_Balance, &R::Video2_White_Balance, &R::ImgWhiteBal, 0, 8},
    {IDC_V2_COLOR_SLIDER, &R::Video1_Effect, &R::Video2_Effect, &R::ImgColorSetting, 0, 7},
};

// Gives null both for a page or mode index out of range and, through IsPage, for a slot whose page
// is not shown. Callers can therefore test the result instead of the array.
CWnd* PageSet::At(int nPage, int nMode) const {
  CWnd* p = nPage >= 0 && nPage < kPageCount && (nMode == 0 || nMode == 1) ? apPages[nPage][nMode] : nullptr;
  return IsPage(p) ? p : nullptr;
}

// Index 0 and 1 give the VID2 page of mode 1 and mode 2, and any index of 2 or more gives the
// PHOTO2 page. The cast relies on those slots holding CVelkImagePage objects. A negative index
// goes to At with an invalid mode and gives null.
CVelkImagePage* PageSet::ImagePage(int nIndex) const {
  return static_cast<CVelkImagePage*>(nIndex < 2 ? At(VID2, nIndex) : At(PHOTO2, 0));
}

// Mode 0 selects the first field; any other value selects the second. This lets the read functions
// assign through one expression for either mode.
int& Mode(ProfileRecord& p, int R::*pMode1, int R::*pMode2, int nMode) { return p.*(nMode == 0 ? pMode1 : pMode2); }

// The shared groups come first, then the engine's nOwn rows. The header's template overload takes
// the count from an array.
GroupTable Groups(const Group* pOwn, std::size_t nOwn) { return {kShared, std::size(kShared), pOwn, nOwn}; }

// Groups with a second field are shown on both video modes' pages, each from its own field. Each
// group is cleared before its value is shown, so no check from an earlier profile is left behind.
void ShowGroups(const PageSet& pages, const GroupTable& groups, const ProfileRecord& p) {
  groups.ForEach([&](const Group& g) {
    for (int nMode = 0; nMode < g.Modes(); ++nMode) {
      CWnd* pPage = pages.At(g.nPage, nMode);
      radiogroups::Clear(pPage, g);
      radiogroups::Show(pPage, g, p.*g.Field(nMode));
    }
  });
}

// A group whose page is not shown for a mode is skipped, so that field keeps the value already in
// p.
void ReadGroups(const PageSet& pages, const GroupTable& groups, ProfileRecord& p) {
  groups.ForEach([&](const Group& g) {
    for (int nMode = 0; nMode < g.Modes(); ++nMode)
      if (CWnd* pPage = pages.At(g.nPage, nMode)) p.*g.Field(nMode) = radiogroups::Read(pPage, g);
  });
}

// All ten disconnect buttons are unchecked first, then exactly one is checked. A delay of 2 picks
// battery. A delay of 1 with a time from 0 to 7 picks that time's button, for example time 3 picks
// IDC_V2_DISCONNECT_30S. Any other case, including a delay of 1 with an out-of-range time, falls
// back to immediate.
void ShowPowerOff(const CWnd* pFrame1, const ProfileRecord& p) {
  if (!pFrame1) return;
  for (int nId : kPowerOffTimes) Check(pFrame1, nId, false);
  for (int nId : {IDC_V2_DISCONNECT_IMMEDIATE, IDC_V2_DISCONNECT_BATTERY}) Check(pFrame1, nId, false);
  const int nTime = p.PowerOffExtDelayTime;
  int nId = IDC_V2_DISCONNECT_IMMEDIATE;
  if (p.PowerOffExtDelay == 2) nId = IDC_V2_DISCONNECT_BATTERY;
  if (p.PowerOffExtDelay == 1 && nTime >= 0 && nTime < static_cast<int>(std::size(kPowerOffTimes)))
    nId = kPowerOffTimes[nTime];
  Check(pFrame1, nId, true);
}

// When no time button is checked, the delay is 0. When several are checked, the last one in the
// scan sets the delay to 1 and stores its index as the time.
void ReadPowerOff(const CWnd* pFrame1, ProfileRecord& p) {
  if (!pFrame1) return;
  if (Checked(pFrame1, IDC_V2_DISCONNECT_BATTERY)) {
    p.PowerOffExtDelay = 2;  // the time stays
    return;
  }
  p.PowerOffExtDelay = 0;  // "Immediate" keeps the time too
  for (int i = 0; i < static_cast<int>(std::size(kPowerOffTimes)); ++i)
    if (Checked(pFrame1, kPowerOffTimes[i])) {
      p.PowerOffExtDelay = 1;
      p.PowerOffExtDelayTime = i;
    }
}

// The lights come from the mode's LED field. The rotation buttons are cleared, and the auto box is
// checked only when the auto field is 1. Only when auto is off is a rotation button checked: flip
// values outside 0 to 3 check the first button. The start-up marker always gets the raw flip value
// and is then applied by SetStartupMarker.
void ShowVideoMode(CDlgVelkV2Vid1* pPage, int nMode, const ProfileRecord& p) {
  if (!pPage) return;
  ShowTwoLeds(pPage, IDC_V2_LED_REAR, IDC_V2_LED_TOP, IDC_V2_LED_OFF,
              nMode == 0 ? p.Video1_Recording_LED : p.Video2_Recording_LED);
  const int nFlip = nMode == 0 ? p.FlipVideo1 : p.FlipVideo2;
  const int nAuto = nMode == 0 ? p.AutoFlip1 : p.Video2_Auto_Flip;
  for (int nId : kRotateIds) Check(pPage, nId, false);
  Check(pPage, IDC_V2_ROTATE_AUTO, nAuto == 1);
  if (nAuto != 1) Check(pPage, kRotateIds[nFlip >= 0 && nFlip <= 3 ? nFlip : 0], true);
  pPage->m_nStartupMarker = nFlip;
  pPage->SetStartupMarker();
}

// When auto is checked, the flip value comes from the page's start-up marker instead of the
// buttons. Otherwise buttons 1 to 3 are scanned and the highest checked one wins. With none
// checked the value stays 0, so button 0 never needs to be read.
void ReadVideoMode(const CDlgVelkV2Vid1* pPage, int nMode, ProfileRecord& p) {
  if (!pPage) return;
  Mode(p, &R::Video1_Recording_LED, &R::Video2_Recording_LED, nMode) =
      ReadTwoLeds(pPage, IDC_V2_LED_REAR, IDC_V2_LED_TOP);
  int nFlip = 0, nAuto = 0;
  if (Checked(pPage, IDC_V2_ROTATE_AUTO)) {
    nAuto = 1;
    nFlip = pPage->GetStartupMarkerIndex();
  } else {
    for (int i = 1; i < 4; ++i)
      if (Checked(pPage, kRotateIds[i])) nFlip = i;
  }
  Mode(p, &R::FlipVideo1, &R::FlipVideo2, nMode) = nFlip;
  Mode(p, &R::AutoFlip1, &R::Video2_Auto_Flip, nMode) = nAuto;
}

// Sensitivity and timeout follow motion detection being 1 or more. The G-sensor caption and group
// follow loop recording being exactly 1. Find must locate these fields in the table, and the
// shared rows hold all three.
void EnableFrame2(const CWnd* pFrame2, const GroupTable& groups, const ProfileRecord& p) {
  if (!pFrame2) return;
  for (auto pField : {&R::MotionSensitivity, &R::MotionTimeout})
    radiogroups::Enable(pFrame2, groups.Find(pField), p.MotionDetect >= 1);
  Enable(pFrame2, IDC_V2_GSENSOR_CAPTION, p.LoopRecord1 == 1);
  radiogroups::Enable(pFrame2, groups.Find(&R::GSensor1), p.LoopRecord1 == 1);
}

// Both mode slots are visited for every page. For pages without a mode-2 page, At gives null
// there.
void EnableAll(const PageSet& pages, bool bEnable) {
  for (int nPage = 0; nPage < kPageCount; ++nPage)
    for (int nMode = 0; nMode < 2; ++nMode) EnableChildren(pages.At(nPage, nMode), bEnable);
}

// Copies the profile's nine gains into the page's arrays: kGains row 0 fills red, row 1 green and
// row 2 blue, at column k.
void GainsToImagePage(CVelkImagePage* pPage, const ProfileRecord& p) {
  if (!pPage) return;
  for (int k = 0; k < 3; ++k) {
    pPage->m_nCustomGainR[k] = p.*kGains[0][k].pField;
    pPage->m_nCustomGainG[k] = p.*kGains[1][k].pField;
    pPage->m_nCustomGainB[k] = p.*kGains[2][k].pField;
  }
}

// The reverse of GainsToImagePage, with the same index mapping.
void ImagePageGains(const CVelkImagePage* pPage, ProfileRecord& p) {
  if (!pPage) return;
  for (int k = 0; k < 3; ++k) {
    p.*kGains[0][k].pField = pPage->m_nCustomGainR[k];
    p.*kGains[1][k].pField = pPage->m_nCustomGainG[k];
    p.*kGains[2][k].pField = pPage->m_nCustomGainB[k];
  }
}

// Parses each of the nine edits with EditNumber straight into its profile field.
void ReadCustomGains(const CWnd* pCustom, ProfileRecord& p) {
  if (!pCustom) return;
  for (const auto& colour : kGains)
    for (const CustomGain& gain : colour) p.*gain.pField = EditNumber(pCustom, gain.nEdit);
}

// Copies the custom page's current edits, not the profile, into all three image pages, so those
// pages see values that are not yet saved. Nothing happens without a custom page, and image pages
// that are not shown are skipped one by one.
void CustomGainsToImagePages(const PageSet& pages) {
  CWnd* pCustom = pages.At(CUSTOM, 0);
  if (!pCustom) return;
  for (int nIndex = 0; nIndex < 3; ++nIndex) {
    CVelkImagePage* pPage = pages.ImagePage(nIndex);
    if (!pPage) continue;
    for (int k = 0; k < 3; ++k) {
      pPage->m_nCustomGainR[k] = EditNumber(pCustom, kGains[0][k].nEdit);
      pPage->m_nCustomGainG[k] = EditNumber(pCustom, kGains[1][k].nEdit);
      pPage->m_nCustomGainB[k] = EditNumber(pCustom, kGains[2][k].nEdit);
    }
  }
}

// Each gain is written as decimal text into its edit, for example 128 becomes "128". The value
// label is blanked first only when bClearLabels is set.
void ShowCustomGains(const CWnd* pCustom, const ProfileRecord& p, bool bClearLabels) {
  if (!pCustom) return;
  for (const auto& colour : kGains)
    for (const CustomGain& gain : colour) {
      if (bClearLabels) ::SetWindowTextW(Ctrl(pCustom, gain.nLabel), L"");
      CString strText;
      strText.Format(L"%d", p.*gain.pField);
      ::SetWindowTextW(Ctrl(pCustom, gain.nEdit), strText);
    }
}

}  // namespace velkmodes
