/*
 * Builds the five Pirl parameter layouts from one table that gives each parameter its profile
 * fields, transform and id in every layout, and picks a layout number from a firmware number. Each
 * layout is built once, on the first GetPirlLayout call; it keeps only the rows its layout uses,
 * sorted by id, each with its byte position in the record. Layout 1 uses a six-entry video-size
 * table and every other number uses the twelve-entry one.
 */
#include "engines/webcam/PirlLayouts.h"

#include <algorithm>
#include <iterator>

#include "camera/CameraInfo.h"

namespace {

using P = ParamTransform;
using R = ProfileRecord;

// Layouts are numbered 1 to kLayouts, and every per-layout array holds layout n at index n - 1.
constexpr int kLayouts = 5;

// A used parameter and its id in each layout; 0 where the layout lacks it.
struct PirlParam {
  const char* pszName;
  int R::*pField;
  // The second profile field is set only in the VideoSize and BothModes rows of this table and is
  // null in every Plain row.
  int R::*pField2;
  ParamTransform transform;
  // The id in each layout, at index layout - 1; 0 leaves the parameter out of that layout.
  WORD anIds[kLayouts];
};

// Rows are in table order, not id order, and MakeLayout sorts them; for example ViewAngle has no
// id in layouts 1 and 2, so those layouts get no row for it.
const PirlParam kParams[] = {
    {"ImageSize", &R::PhotoSize, nullptr, P::Plain, {1, 1, 1, 1, 1}},
    {"ImageQuality", &R::PhotoQuality, nullptr, P::Plain, {2, 2, 2, 2, 2}},
    {"ViewOsd", &R::PhotoOSD, nullptr, P::Plain, {3, 3, 3, 3, 3}},
    {"TimeLapse", &R::TimeLapse, nullptr, P::Plain, {4, 4, 4, 4, 4}},
    {"TimeLapseDuration", &R::TimeLapseLength, nullptr, P::Plain, {5, 5, 5, 5, 5}},
    {"DriverMode", &R::ShutterMode, nullptr, P::Plain, {6, 6, 6, 6, 6}},
    {"PhotoBurst", &R::PowerBurst, nullptr, P::Plain, {7, 7, 7, 7, 7}},
    {"VideoSize1", &R::VideoResolution1, &R::VideoFrameRate1, P::VideoSize, {8, 8, 8, 8, 8}},
    {"VideoSize2", &R::VideoResolution2, &R::VideoFrameRate2, P::VideoSize, {9, 9, 9, 9, 9}},
    {"ViewAngle", &R::VideoAOV1, &R::VideoAOV2, P::BothModes, {0, 0, 10, 10, 10}},
    {"VideoQuality", &R::VideoQuality1, nullptr, P::Plain, {10, 10, 11, 11, 11}},
    {"MediaFormat", &R::VideoFormat1, &R::VideoFormat2, P::BothModes, {0, 11, 12, 12, 12}},
    {"Sharpness", &R::ImgSharpness, nullptr, P::Plain, {0, 12, 13, 13, 13}},
    {"Saturation", &R::ImgSaturation, nullptr, P::Plain, {0, 13, 14, 14, 14}},
    {"AEMetering", &R::Metering, nullptr, P::Plain, {11, 14, 15, 15, 15}},
    {"AEMode", &R::ImgExposure, nullptr, P::Plain, {12, 15, 16, 16, 16}},
    {"VoiceRec", &R::AudioOnly1, nullptr, P::Plain, {13, 16, 17, 17, 17}},
    {"Ext_Mic", &R::ExternalMic, nullptr, P::Plain, {14, 17, 18, 18, 18}},
    {"VideoDist", &R::ImageStabilizer, nullptr, P::Plain, {15, 18, 19, 19, 19}},
    {"LoopRecord", &R::LoopRecord1, nullptr, P::Plain, {16, 19, 20, 20, 20}},
    {"RecordingLED", &R::RecordLED, nullptr, P::Plain, {17, 20, 21, 21, 21}},
    {"Seamless", &R::VideoLength1, nullptr, P::Plain, {18, 21, 22, 22, 22}},
    {"MotionDetect", &R::MotionDetect, nullptr, P::Plain, {40, 44, 45, 23, 23}},
    {"MD_Sensitivity", &R::MotionSensitivity, nullptr, P::Plain, {0, 0, 0, 24, 24}},
    {"MD_Timeout", &R::MotionTimeout, nullptr, P::Plain, {0, 0, 0, 25, 25}},
    {"InvertMode", &R::FlipVideo1, nullptr, P::Plain, {19, 22, 23, 26, 26}},
    {"WBMode", &R::ImgWhiteBal, nullptr, P::Plain, {20, 23, 24, 27, 27}},
    {"Lock3AMode", &R::AEAWBLock, nullptr, P::Plain, {0, 24, 25, 28, 28}},
    {"VideoOsd", &R::VideoOSD, nullptr, P::Plain, {21, 25, 26, 29, 29}},
    {"TV_FS", &R::VideoOutFullScreen, nullptr, P::Plain, {0, 0, 0, 0, 30}},
    {"SleepTime", &R::PowerOff, nullptr, P::Plain, {24, 28, 29, 32, 33}},
    {"DateStyle", &R::DateFormat, nullptr, P::Plain, {30, 34, 35, 38, 39}},
    {"Language", &R::OSDLanguage, nullptr, P::Plain, {31, 35, 36, 39, 40}},
    {"LightFreq", &R::Frequency, nullptr, P::Plain, {32, 36, 37, 40, 41}},
    {"DateStamp", &R::TimeStamp1, nullptr, P::Plain, {33, 37, 38, 41, 42}},
    {"TVMode", &R::VideoOut, nullptr, P::Plain, {44, 48, 49, 51, 52}},
    {"pwn_auto_rec", &R::PowerOnRecordExt, nullptr, P::Plain, {105, 107, 108, 112, 114}},
};

// The power-on auto-record byte has a place of its own; every other id sits at id - 1.
const int kAutoRecordPositions[kLayouts] = {106, 108, 110, 112, 112};
// Each length must be larger than every position its layout uses; in layout 5 the highest is 112,
// the auto-record row.
const int kRecordLengths[kLayouts] = {140, 140, 140, 144, 114};

// Firmware numbers from which a layout applies, newest first.
struct LayoutStart {
  long long nFirmware;
  int nLayout;
};
// The list is walked newest first and the first start at or below the firmware wins: 80 gives
// layout 4, 52 gives 2, and 51 falls through to layout 1.
const LayoutStart kLayoutStarts[] = {{90, 5}, {75, 4}, {53, 3}, {52, 2}};

ParamLayout MakeLayout(int nLayout) {
  // n is the column into anIds and into the per-layout arrays; MakeLayout is only called with 1 to
  // kLayouts.
  const int n = nLayout - 1;
  ParamLayout layout{nLayout, kRecordLengths[n], false, {}};
  for (const PirlParam& p : kParams) {
    const WORD nId = p.anIds[n];
    if (!nId) continue;
    // The auto-record row is found by its field pointer. In layout 1 its id 105 would sit at 104,
    // but it goes to 106 instead.
    const bool bAutoRecord = p.pField == &R::PowerOnRecordExt;
    layout.rows.push_back(
        {nId, p.pszName, p.pField, p.pField2, p.transform, bAutoRecord ? kAutoRecordPositions[n] : nId - 1});
  }
  // The camera is read and written in ascending id order.
  std::sort(layout.rows.begin(), layout.rows.end(), [](const ParamRow& a, const ParamRow& b) { return a.nId < b.nId; });
  // Every other row sits at nId - 1, so ImageSize with id 1 takes position 0.
  return layout;
}

// Each entry pairs a resolution with a frame rate; this shorter table is used only by layout 1.
const VideoSizeRow kVideoSizes6[] = {
    {PIRL_RES_1440P, VELK_FPS_30}, {PIRL_RES_1080P, VELK_FPS_60}, {PIRL_RES_1080P, VELK_FPS_30},
    {PIRL_RES_720P, VELK_FPS_120}, {PIRL_RES_720P, VELK_FPS_60},  {PIRL_RES_WVGA, VELK_FPS_240},
};
const VideoSizeRow kVideoSizes12[] = {
    {PIRL_RES_1440P, VELK_FPS_30}, {PIRL_RES_1080P, VELK_FPS_60}, {PIRL_RES_1080P, VELK_FPS_50},
    {PIRL_RES_1080P, VELK_FPS_48}, {PIRL_RES_1080P, VELK_FPS_30}, {PIRL_RES_1080P, VELK_FPS_25},
    {PIRL_RES_1080P, VELK_FPS_24}, {PIRL_RES_720P, VELK_FPS_120}, {PIRL_RES_720P, VELK_FPS_100},
    {PIRL_RES_720P, VELK_FPS_60},  {PIRL_RES_720P, VELK_FPS_50},  {PIRL_RES_WVGA, VELK_FPS_240},
};

}  // namespace

int PirlLayoutForFirmware(long long nFirmware) {
  for (const LayoutStart& s : kLayoutStarts)
    if (nFirmware >= s.nFirmware) return s.nLayout;
  // Firmware below 52, negatives included, gets layout 1.
  return 1;
}

int PirlLayoutForFirmware(const CameraInfo* pInfo) {
  // Without camera info the layout is 1.
  return pInfo ? PirlLayoutForFirmware(pInfo->nFirmwareVersion) : 1;
}

const ParamLayout& GetPirlLayout(int nLayout) {
  // The five layouts are built once, as function-local statics, and shared by reference; a number
  // outside 1 to 5 gets layout 1.
  static const ParamLayout kAll[] = {MakeLayout(1), MakeLayout(2), MakeLayout(3), MakeLayout(4), MakeLayout(5)};
  return kAll[nLayout >= 1 && nLayout <= kLayouts ? nLayout - 1 : 0];
}

const VideoSizeTable& GetPirlVideoSizes(int nLayout) {
  static const VideoSizeTable k6(kVideoSizes6, static_cast<int>(std::size(kVideoSizes6)));
  static const VideoSizeTable k12(kVideoSizes12, static_cast<int>(std::size(kVideoSizes12)));
  // Every number other than 1 gets the twelve-entry table, even one out of range.
  return nLayout == 1 ? k6 : k12;
}
