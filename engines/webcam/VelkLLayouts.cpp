/*
 * Builds the Velk Plus parameter layouts, mostly from the Velk ones, and picks a layout and a
 * video-size table by firmware. Layout 1 is a renumbered copy of the Velk layout 2. Layout 2 joins
 * the Velk layout 1's first nine rows to its own id table. Layout 3 shifts the Velk layout 3's
 * higher ids to make room for two wide-dynamic-range ids. Layouts and tables are built once in
 * function-local statics and returned by reference, so callers may keep the references. The layout
 * choice goes by the higher of the two firmware numbers; the size table goes by whether either
 * number falls in a range.
 */
#include "engines/webcam/VelkLLayouts.h"

#include <algorithm>
#include <iterator>

#include "camera/CameraInfo.h"
#include "engines/webcam/VelkLayouts.h"

namespace {

using P = ParamTransform;
using R = ProfileRecord;

// Expands to a row with one profile field, no second field and the Plain transform, which is the
// form of every row this file adds.
#define ROW(id, name, field) \
  { id, name, &R::field, nullptr, P::Plain }

// True when the current or the last firmware number lies in nLow to nHigh, both ends included. For
// 2003 and 2010, both the 1 to 2004 test and the 2005 to 2011 test hold, so the caller's order of
// tests decides.
bool EitherIn(const CameraInfo* pInfo, long long nLow, long long nHigh) {
  for (long long n : {pInfo->nFirmwareVersion, pInfo->nLastFirmwareVersion})
    if (n >= nLow && n <= nHigh) return true;
  return false;
}

// The first layout is the Velk's second one (ids up to 67 at id - 1, 114 to 118 at id - 2).
ParamLayout MakeLayout1() {
  // A copy of the Velk layout 2, with its rows and its record length of 118, filed under this
  // family's number 1.
  ParamLayout layout = GetVelkLayout(2);
  layout.nLayout = 1;
  return layout;
}

// Ids 10 on of the layout of firmware 2012 and 2013: one id a setting and video mode.
const ParamRow kMiddleRows[] = {
    ROW(23, "MotionDetect", MotionDetect),
    ROW(24, "MD_Sensitivity", MotionSensitivity),
    ROW(25, "MD_Timeout", MotionTimeout),
    ROW(28, "G_Sensor", GSensor1),
    ROW(31, "VideoOsd", VideoOSD),
    ROW(32, "TV_FS", VideoOutFullScreen),
    ROW(35, "SleepTime", PowerOff),
    ROW(41, "DateStyle", DateFormat),
    ROW(42, "Language", OSDLanguage),
    ROW(43, "LightFreq", Frequency),
    ROW(44, "DateStamp", TimeStamp1),
    ROW(54, "TVMode", VideoOut),
    ROW(67, "SoundControl", Beeper),
    ROW(114, "adapt_out_delay", PowerOffExtDelay),
    ROW(115, "delay_time", PowerOffExtDelayTime),
    ROW(116, "Wifi_Auto_On", WiFiAuto1),
    ROW(117, "WiFi_While_Recording", WiFiKeepConnect1),
    ROW(118, "ViewAngle1", VideoAOV1),
    ROW(119, "VideoQuality1", VideoQuality1),
    ROW(120, "Lock3AMode1", Video1_AE_AWB_Lock),
    ROW(121, "WBMode1", Video1_White_Balance),
    ROW(122, "Sharpness1", Video1_Sharpness),
    ROW(123, "Saturation1", Video1_Saturation),
    ROW(124, "AEMetering1", Video1_AE_Metering),
    ROW(125, "AEMode1", Video1_Exposure),
    ROW(126, "VoiceRec1", AudioOnly1),
    ROW(127, "Ext_Mic1", Video1_Ext_Mic),
    ROW(128, "VideoDist1", Video1_Stabilizer),
    ROW(129, "LoopRecord1", LoopRecord1),
    ROW(130, "Seamless1", VideoLength1),
    ROW(131, "InvertMode1", FlipVideo1),
    ROW(132, "Auto_Flip1", AutoFlip1),
    ROW(133, "VideoStampMode1", TimeStamp1),
    ROW(134, "MediaFormat1", VideoFormat1),
    ROW(135, "RecordingLED1", Video1_Recording_LED),
    ROW(136, "WDRMode1", MovieWDR1),
    ROW(137, "ViewAngle2", VideoAOV2),
    ROW(138, "VideoQuality2", VideoQuality2),
    ROW(139, "Lock3AMode2", Video2_AE_AWB_Lock),
    ROW(140, "WBMode2", Video2_White_Balance),
    ROW(141, "Sharpness2", Video2_Sharpness),
    ROW(142, "Saturation2", Video2_Saturation),
    ROW(143, "AEMetering2", Video2_AE_Metering),
    ROW(144, "AEMode2", Video2_Exposure),
    ROW(145, "VoiceRec2", AudioOnly2),
    ROW(146, "Ext_Mic2", Video2_Ext_Mic),
    ROW(147, "VideoDist2", Video2_Stabilizer),
    ROW(148, "LoopRecord2", LoopRecord2),
    ROW(149, "Seamless2", VideoLength2),
    ROW(150, "InvertMode2", FlipVideo2),
    ROW(151, "Auto_Flip2", Video2_Auto_Flip),
    ROW(152, "VideoStampMode2", TimeStamp2),
    ROW(153, "MediaFormat2", VideoFormat2),
    ROW(154, "RecordingLED2", Video2_Recording_LED),
    ROW(155, "ImageWBMode", ImgWhiteBal),
    ROW(156, "WDRMode2", MovieWDR2),
    ROW(157, "pwn_auto_rec", PowerOnRecordExt),
};

ParamLayout MakeLayout2() {
  const ParamLayout& velk = GetVelkLayout(1);
  // The Velk layout's first nine rows are ids 1 to 9 because WithPhotoAndVideoSizes inserts them
  // at the front. The ids from 23 on then come from kMiddleRows, in id order.
  std::vector<ParamRow> rows(velk.rows.begin(), velk.rows.begin() + 9);  // ids 1 to 9
  rows.insert(rows.end(), std::begin(kMiddleRows), std::end(kMiddleRows));
  // Layout 2 has a record length of 158 and false in the third field.
  return {2, 158, false, rows};
}

// The Plus numbers its latest ids as the Velk's latest layout does, with a wide-dynamic-range
// id after each mode's recording indicator: the Velk's ids 145 to 168 move up by one, the
// ones after by two.
ParamLayout MakeLayout3() {
  ParamLayout layout = GetVelkLayout(3);
  layout.nLayout = 3;
  layout.nRecordLength = 204;
  // The shift runs before the two new rows are pushed, so they keep their ids. For example, 145
  // becomes 146, 168 becomes 169, 169 becomes 171 and 186 becomes 188, which leaves 145 and 170
  // free.
  for (ParamRow& row : layout.rows)
    if (row.nId >= 145) row.nId = static_cast<WORD>(row.nId + (row.nId <= 168 ? 1 : 2));
  layout.rows.push_back(ROW(145, "WDRMode1", MovieWDR1));
  layout.rows.push_back(ROW(170, "WDRMode2", MovieWDR2));
  // The pushed rows sit at the end of the vector, so the sort is what puts ids 145 and 170 back in
  // id order.
  std::sort(layout.rows.begin(), layout.rows.end(), [](const ParamRow& a, const ParamRow& b) { return a.nId < b.nId; });
  return layout;
}

#undef ROW

// Eleven rows: 720p stops at 50 fps, and WVGA at 240 fps is the last row.
const VideoSizeRow kTableA[] = {
    {VELKL_RES_1080P, VELK_FPS_60}, {VELKL_RES_1080P, VELK_FPS_50}, {VELKL_RES_1080P, VELK_FPS_48},
    {VELKL_RES_1080P, VELK_FPS_30}, {VELKL_RES_1080P, VELK_FPS_25}, {VELKL_RES_1080P, VELK_FPS_24},
    {VELKL_RES_720P, VELK_FPS_120}, {VELKL_RES_720P, VELK_FPS_100}, {VELKL_RES_720P, VELK_FPS_60},
    {VELKL_RES_720P, VELK_FPS_50},  {VELKL_RES_WVGA, VELK_FPS_240},
};
// Thirteen rows: table A without WVGA, with 720p at 30, 25 and 24 fps added.
const VideoSizeRow kTableB[] = {
    {VELKL_RES_1080P, VELK_FPS_60}, {VELKL_RES_1080P, VELK_FPS_50}, {VELKL_RES_1080P, VELK_FPS_48},
    {VELKL_RES_1080P, VELK_FPS_30}, {VELKL_RES_1080P, VELK_FPS_25}, {VELKL_RES_1080P, VELK_FPS_24},
    {VELKL_RES_720P, VELK_FPS_120}, {VELKL_RES_720P, VELK_FPS_100}, {VELKL_RES_720P, VELK_FPS_60},
    {VELKL_RES_720P, VELK_FPS_50},  {VELKL_RES_720P, VELK_FPS_30},  {VELKL_RES_720P, VELK_FPS_25},
    {VELKL_RES_720P, VELK_FPS_24},
};
// The same resolutions and rates as table B, written in the VelkLFrameRate numbering.
const VideoSizeRow kTableC[] = {
    {VELKL_RES_1080P, VELKL_FPS_60}, {VELKL_RES_1080P, VELKL_FPS_50}, {VELKL_RES_1080P, VELKL_FPS_48},
    {VELKL_RES_1080P, VELKL_FPS_30}, {VELKL_RES_1080P, VELKL_FPS_25}, {VELKL_RES_1080P, VELKL_FPS_24},
    {VELKL_RES_720P, VELKL_FPS_120}, {VELKL_RES_720P, VELKL_FPS_100}, {VELKL_RES_720P, VELKL_FPS_60},
    {VELKL_RES_720P, VELKL_FPS_50},  {VELKL_RES_720P, VELKL_FPS_30},  {VELKL_RES_720P, VELKL_FPS_25},
    {VELKL_RES_720P, VELKL_FPS_24},
};

}  // namespace

int VelkLLayoutForFirmware(const CameraInfo* pInfo) {
  if (!pInfo) return 1;
  const long long nHigher = std::max(pInfo->nFirmwareVersion, pInfo->nLastFirmwareVersion);
  // Both numbers count, so current firmware 2011 with last firmware 2013 gives layout 2, and 2015
  // in either number gives layout 3.
  return nHigher >= 2014 ? 3 : nHigher >= 2012 ? 2 : 1;
}

const ParamLayout& GetVelkLLayout(int nLayout) {
  static const ParamLayout kLayouts[] = {MakeLayout1(), MakeLayout2(), MakeLayout3()};
  // Any number outside 1 to 3 falls back to layout 1 rather than failing.
  return kLayouts[nLayout >= 1 && nLayout <= 3 ? nLayout - 1 : 0];
}

VelkLSizeTable VelkLSizeTableFor(const CameraInfo* pInfo) {
  // The A test runs first, so it wins when both ranges match. A null record, or two numbers
  // outside 1 to 2011 (both zero included), gives table C.
  if (pInfo && EitherIn(pInfo, 1, 2004)) return VelkLSizeTable::A;
  if (pInfo && EitherIn(pInfo, 2005, 2011)) return VelkLSizeTable::B;
  return VelkLSizeTable::C;
}

const VideoSizeTable& GetVelkLVideoSizes(VelkLSizeTable table) {
  // The counts 11, 13 and 13 must match the array lengths; a row added to a table needs its count
  // raised here.
  static const VideoSizeTable kA(kTableA, 11), kB(kTableB, 13), kC(kTableC, 13);
  return table == VelkLSizeTable::A ? kA : table == VelkLSizeTable::B ? kB : kC;
}
