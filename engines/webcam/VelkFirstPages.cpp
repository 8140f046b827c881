/*
 * Holds what every Velk model's first set shares: the radio-group rows, which Groups joins with a
 * model's own rows, and the id arrays for timed disconnects and rotation, which the engine indexes
 * by the record's values. ArrangePowerOffRow switches the power-off row between its button form
 * and its seconds form. The engine decides the form and passes it in; this code then shows,
 * enables and moves controls by it.
 */
#include "engines/webcam/VelkFirstPages.h"

#include <iterator>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"

using namespace pagectl;
using radiogroups::Group;

namespace velkfirst {

namespace {

using R = ProfileRecord;

// The groups of every model's first set; resolutions and metering are a model's own rows.
const Group kShared[] = {
    {FRAME1, &R::TimeSync, nullptr, {IDC_V1_SYNC_NO, IDC_V1_SYNC_YES}, 1},
    {FRAME1, &R::TimeStamp1, nullptr, {IDC_V1_STAMP_OFF, IDC_V1_STAMP_DATE, IDC_V1_STAMP_DATETIME}, 0},
    {FRAME1, &R::Frequency, nullptr, {IDC_V1_FREQ_50, IDC_V1_FREQ_60}, 0},
    {FRAME1, &R::VideoOut, nullptr, {IDC_V1_TVOUT_NTSC, IDC_V1_TVOUT_PAL}, 0},
    {FRAME1, &R::VideoOutFullScreen, nullptr, {IDC_V1_TVFULL_NORMAL, IDC_V1_TVFULL_FULL}, 0},
    {FRAME1, &R::DateFormat, nullptr, {IDC_V1_DATEFMT_YMD, IDC_V1_DATEFMT_MDY, IDC_V1_DATEFMT_DMY}, 0},
    {FRAME1,
     &R::PowerOff,
     nullptr,
     {IDC_V1_STANDBY_OFF, IDC_V1_STANDBY_30S, IDC_V1_STANDBY_1M, IDC_V1_STANDBY_3M, IDC_V1_STANDBY_5M},
     0},
    {FRAME1, &R::PowerOnRecordExt, nullptr, {IDC_V1_AUTOREC_OFF, IDC_V1_AUTOREC_ON}, 0},
    {FRAME1,
     &R::OSDLanguage,
     nullptr,
     {IDC_V1_LANG_EN, IDC_V1_LANG_DE, IDC_V1_LANG_FR, IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU},
     0},
    {FRAME2, &R::MotionDetect, nullptr, {IDC_V1_MOTION_OFF, IDC_V1_MOTION_ON}, 0},
    {FRAME2,
     &R::MotionSensitivity,
     nullptr,
     {IDC_V1_SENSITIVITY_HIGH, IDC_V1_SENSITIVITY_NORMAL, IDC_V1_SENSITIVITY_LOW},
     1},
    {FRAME2,
     &R::MotionTimeout,
     nullptr,
     {IDC_V1_TIMEOUT_5S, IDC_V1_TIMEOUT_15S, IDC_V1_TIMEOUT_30S, IDC_V1_TIMEOUT_60S, IDC_V1_TIMEOUT_3M,
      IDC_V1_TIMEOUT_5M},
     2},
    {FRAME2,
     &R::GSensor1,
     nullptr,
     {IDC_V1_GSENSOR_OFF, IDC_V1_GSENSOR_LOW, IDC_V1_GSENSOR_MEDIUM, IDC_V1_GSENSOR_HIGH},
     0},
    {FRAME2, &R::WiFiAuto1, nullptr, {IDC_V1_WIFIAUTO_OFF, IDC_V1_WIFIAUTO_ON}, 0},
    {FRAME2, &R::WiFiKeepConnect1, nullptr, {IDC_V1_WIFIKEEP_OFF, IDC_V1_WIFIKEEP_ON}, 0},
    {FRAME2, &R::Beeper, nullptr, {IDC_V1_BEEPER_OFF, IDC_V1_BEEPER_ON}, 0},
    {FRAME2, &R::ExternalMic, nullptr, {IDC_V1_EXTMIC_DISABLE, IDC_V1_EXTMIC_ENABLE}, 0},
    {VID1, &R::AudioOnly1, nullptr, {IDC_V1_AUDIO_OFF, IDC_V1_AUDIO_LOW, IDC_V1_AUDIO_MEDIUM, IDC_V1_AUDIO_HIGH}, 2},
    {VID1, &R::ImageStabilizer, nullptr, {IDC_V1_STAB_OFF, IDC_V1_STAB_ON}, 0},
    {VID1, &R::LoopRecord1, nullptr, {IDC_V1_LOOP_OFF, IDC_V1_LOOP_ON}, 0},
    {VID1, &R::VideoOSD, nullptr, {IDC_V1_VIDOSD_OFF, IDC_V1_VIDOSD_ON}, 0},
    {VID1, &R::VideoFormat1, nullptr, {IDC_V1_FILETYPE_MOV, IDC_V1_FILETYPE_MP4}, 1},
    {VID1,
     &R::VideoFrameRate1,
     nullptr,
     {IDC_V1_FPS1_240, IDC_V1_FPS1_120, IDC_V1_FPS1_60, IDC_V1_FPS1_30, IDC_V1_FPS1_100, IDC_V1_FPS1_50, IDC_V1_FPS1_48,
      IDC_V1_FPS1_25, IDC_V1_FPS1_24},
     3},
    {VID1,
     &R::VideoFrameRate2,
     nullptr,
     {IDC_V1_FPS2_240, IDC_V1_FPS2_120, IDC_V1_FPS2_60, IDC_V1_FPS2_30, IDC_V1_FPS2_100, IDC_V1_FPS2_50, IDC_V1_FPS2_48,
      IDC_V1_FPS2_25, IDC_V1_FPS2_24},
     3},
    {VID1,
     &R::VideoQuality1,
     nullptr,
     {IDC_V1_VIDQ_SUPER, IDC_V1_VIDQ_FINE, IDC_V1_VIDQ_NORMAL, IDC_V1_VIDQ_EXTREME},
     2},
    {VID1,
     &R::VideoLength1,
     nullptr,
     {IDC_V1_CLIP_1M, IDC_V1_CLIP_3M, IDC_V1_CLIP_5M, IDC_V1_CLIP_10M, IDC_V1_CLIP_15M, IDC_V1_CLIP_MAX},
     5},
    {VID1, &R::VideoAOV1, nullptr, {IDC_V1_FOV_WIDE, IDC_V1_FOV_NARROW}, 0},
    {PHOTO,
     &R::PhotoSize,
     nullptr,
     {IDC_V1_PHOTOSIZE_2704, IDC_V1_PHOTOSIZE_2048, IDC_V1_PHOTOSIZE_1600, IDC_V1_PHOTOSIZE_1920,
      IDC_V1_PHOTOSIZE_1280},
     3},
    {PHOTO, &R::PhotoQuality, nullptr, {IDC_V1_PHOTOQ_SUPER, IDC_V1_PHOTOQ_FINE, IDC_V1_PHOTOQ_NORMAL}, 2},
    {PHOTO,
     &R::TimeLapse,
     nullptr,
     {IDC_V1_TLAPSE_OFF, IDC_V1_TLAPSE_3S, IDC_V1_TLAPSE_5S, IDC_V1_TLAPSE_10S, IDC_V1_TLAPSE_30S, IDC_V1_TLAPSE_1M},
     0},
    {PHOTO,
     &R::TimeLapseLength,
     nullptr,
     {IDC_V1_TLDUR_UNLIMITED, IDC_V1_TLDUR_5M, IDC_V1_TLDUR_10M, IDC_V1_TLDUR_15M, IDC_V1_TLDUR_20M, IDC_V1_TLDUR_30M,
      IDC_V1_TLDUR_60M},
     0},
    {PHOTO, &R::PowerBurst, nullptr, {IDC_V1_BURST_OFF, IDC_V1_BURST_3, IDC_V1_BURST_5, IDC_V1_BURST_10}, 0},
    {PHOTO,
     &R::ShutterMode,
     nullptr,
     {IDC_V1_SHUTTER_OFF, IDC_V1_SHUTTER_2S, IDC_V1_SHUTTER_10S, IDC_V1_SHUTTER_WAIT},
     0},
    {PHOTO, &R::PhotoOSD, nullptr, {IDC_V1_PHOTOOSD_OFF, IDC_V1_PHOTOOSD_ON}, 0},
};

}  // namespace

// The table lists the shared rows first, then the nOwn rows at pOwn.
radiogroups::GroupTable Groups(const Group* pOwn, std::size_t nOwn) {
  return {kShared, std::size(kShared), pOwn, nOwn};
}

// Index i is the stored PowerOffExtDelayTime in button form, so times run from 0 to 7; the engine
// checks that range before indexing.
const int kPowerOffTimes[8] = {IDC_V1_DISCONNECT_2S,  IDC_V1_DISCONNECT_5S,  IDC_V1_DISCONNECT_10S,
                               IDC_V1_DISCONNECT_30S, IDC_V1_DISCONNECT_60S, IDC_V1_DISCONNECT_2M,
                               IDC_V1_DISCONNECT_5M,  IDC_V1_DISCONNECT_10M};
// The index is the stored FlipVideo1. Firmware below the mirror threshold uses only the first two
// entries, no flip and inverted.
const int kRotateIds[4] = {IDC_V1_ROTATE_NO, IDC_V1_ROTATE_INVERTED, IDC_V1_ROTATE_MIRROR_H, IDC_V1_ROTATE_MIRROR_V};

// Shows either the eight time buttons or the legacy timeout, seconds, spin and max controls, never
// both. The seconds controls are enabled only for a timed disconnect (PowerOffExtDelay 1),
// whichever form is visible.
void ArrangePowerOffRow(CWnd* pPage, bool bTimes, const ProfileRecord& p) {
  for (int nId : kPowerOffTimes) Show(pPage, nId, bTimes);
  for (int nId : {IDC_V1_DISCONNECT_TIMEOUT, IDC_V1_DISCONNECT_SECONDS, IDC_V1_DISCONNECT_SPIN, IDC_V1_DISCONNECT_MAX})
    Show(pPage, nId, !bTimes);
  for (int nId : {IDC_V1_DISCONNECT_SECONDS, IDC_V1_DISCONNECT_SPIN, IDC_V1_DISCONNECT_MAX})
    Enable(pPage, nId, p.PowerOffExtDelay == 1);

  // The language block follows the row's height: caption, then its two rows of choices.
  const int anRows[3] = {bTimes ? IDC_V1_ROW_TIMES1 : IDC_V1_ROW_LEGACY1,
                         bTimes ? IDC_V1_ROW_TIMES2 : IDC_V1_ROW_LEGACY2,
                         bTimes ? IDC_V1_ROW_TIMES3 : IDC_V1_ROW_LEGACY3};
  // Zero marks an empty slot and is skipped, so row 0 moves only the caption.
  const int anBlock[3][3] = {{IDC_V1_LANG_CAPTION, 0, 0},
                             {IDC_V1_LANG_EN, IDC_V1_LANG_DE, IDC_V1_LANG_FR},
                             {IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU}};
  // Each block row takes the top of its reference row for the chosen form. Only the vertical
  // position changes; left, width and height stay.
  for (int r = 0; r < 3; ++r) {
    RECT rcRow;
    ::GetWindowRect(Ctrl(pPage, anRows[r]), &rcRow);
    for (int nId : anBlock[r]) {
      HWND h = nId ? Ctrl(pPage, nId) : nullptr;
      if (!h) continue;
      // Screen rectangles are shifted by the gap between tops: with a row top at 300 and a choice
      // top at 280, the choice moves down 20.
      RECT rc;
      ::GetWindowRect(h, &rc);
      ::OffsetRect(&rc, 0, rcRow.top - rc.top);
      // MoveWindow takes a child's position in the page's client coordinates, so the screen
      // rectangle is converted first.
      pPage->ScreenToClient(&rc);
      ::MoveWindow(h, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    }
  }
  // The three choices of the second language row are marked for a full repaint with background
  // erase after the moves.
  for (int nId : {IDC_V1_LANG_ES, IDC_V1_LANG_IT, IDC_V1_LANG_RU}) ::InvalidateRect(Ctrl(pPage, nId), nullptr, TRUE);
}

}  // namespace velkfirst
