/*
 * Defines the three Velk parameter layouts, which map camera parameter ids and names to profile
 * fields and a value transform, and the Velk video-size tables. Every layout starts with the same
 * ids 1 to 9. Layouts 1 and 2 share one early table and differ only in their last ids. Layout 3
 * renumbers most ids, splits the video settings per mode and adds signed image values and custom
 * white-balance gains. Layouts and tables live in function-local statics built on first use and
 * returned by reference. The layout choice reads both firmware numbers, and the size table reads
 * one number passed in.
 */
#include "engines/webcam/VelkLayouts.h"

#include "camera/CameraInfo.h"

namespace {

using P = ParamTransform;
using R = ProfileRecord;

// A row for one field copied as it is, with no second field.
#define ROW(id, name, field) \
  { id, name, &R::field, nullptr, P::Plain }
// Like ROW but with the Signed transform, used for the layout 3 image values that can go below
// zero.
#define SIGNED(id, name, field) \
  { id, name, &R::field, nullptr, P::Signed }

// Ids 1 to 9, the photo settings and the video sizes, are the same in every layout.
std::vector<ParamRow> WithPhotoAndVideoSizes(std::vector<ParamRow> rows) {
  // Inserted at the front, so rows 0 to 8 of every layout are ids 1 to 9. GetVelkLLayout's layout
  // 2 copies exactly these nine rows. Ids 8 and 9 each carry a resolution and a frame rate through
  // the VideoSize transform.
  rows.insert(rows.begin(), {
                                ROW(1, "ImageSize", PhotoSize),
                                ROW(2, "ImageQuality", PhotoQuality),
                                ROW(3, "ViewOsd", PhotoOSD),
                                ROW(4, "TimeLapse", TimeLapse),
                                ROW(5, "TimeLapseDuration", TimeLapseLength),
                                ROW(6, "DriverMode", ShutterMode),
                                ROW(7, "PhotoBurst", PowerBurst),
                                {8, "VideoSize1", &R::VideoResolution1, &R::VideoFrameRate1, P::VideoSize},
                                {9, "VideoSize2", &R::VideoResolution2, &R::VideoFrameRate2, P::VideoSize},
                            });
  return rows;
}

// Ids 1 to 67 and 114, 115 are the same in layouts 1 and 2.
std::vector<ParamRow> EarlyRows() {
  // Ids 10 and 12 hold a field for each mode with the BothModes transform; every other early row
  // has a single field. Ids missing from the list, such as 33 and 34, get no row.
  return WithPhotoAndVideoSizes({
      {10, "ViewAngle", &R::VideoAOV1, &R::VideoAOV2, P::BothModes},
      ROW(11, "VideoQuality", VideoQuality1),
      {12, "MediaFormat", &R::VideoFormat1, &R::VideoFormat2, P::BothModes},
      ROW(13, "Sharpness", ImgSharpness),
      ROW(14, "Saturation", ImgSaturation),
      ROW(15, "AEMetering", Metering),
      ROW(16, "AEMode", ImgExposure),
      ROW(17, "VoiceRec", AudioOnly1),
      ROW(18, "Ext_Mic", ExternalMic),
      ROW(19, "VideoDist", ImageStabilizer),
      ROW(20, "LoopRecord", LoopRecord1),
      ROW(21, "RecordingLED", RecordLED),
      ROW(22, "Seamless", VideoLength1),
      ROW(23, "MotionDetect", MotionDetect),
      ROW(24, "MD_Sensitivity", MotionSensitivity),
      ROW(25, "MD_Timeout", MotionTimeout),
      ROW(26, "InvertMode", FlipVideo1),
      ROW(27, "Auto_Flip", AutoFlip1),
      ROW(28, "G_Sensor", GSensor1),
      ROW(29, "WBMode", ImgWhiteBal),
      ROW(30, "Lock3AMode", AEAWBLock),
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
  });
}

ParamLayout MakeLayout1() {
  // Record length 116 and true in the third field. Id 116 carries the power-on recording flag.
  ParamLayout layout{1, 116, true, EarlyRows()};
  layout.rows.push_back(ROW(116, "pwn_auto_rec", PowerOnRecordExt));
  return layout;
}

ParamLayout MakeLayout2() {
  // The same early rows as layout 1, with the two WiFi ids at 116 and 117; the power-on recording
  // flag moves to 118 and the record length becomes 118.
  ParamLayout layout{2, 118, true, EarlyRows()};
  layout.rows.push_back(ROW(116, "Wifi_Auto_On", WiFiAuto1));
  layout.rows.push_back(ROW(117, "WiFi_While_Recording", WiFiKeepConnect1));
  layout.rows.push_back(ROW(118, "pwn_auto_rec", PowerOnRecordExt));
  return layout;
}

ParamLayout MakeLayout3() {
  // Record length 200 and false in the third field. Most ids after 9 sit one higher than in the
  // early layouts (MotionDetect is 24, not 23), id 45 carries PhotoStamp, each video mode has its
  // own block, and the custom white-balance gains take ids 177 to 185 in red, green, blue triples.
  return {3, 200, false,
          WithPhotoAndVideoSizes({
              ROW(24, "MotionDetect", MotionDetect),
              ROW(25, "MD_Sensitivity", MotionSensitivity),
              ROW(26, "MD_Timeout", MotionTimeout),
              ROW(29, "G_Sensor", GSensor1),
              ROW(32, "VideoOsd", VideoOSD),
              ROW(33, "TV_FS", VideoOutFullScreen),
              ROW(36, "SleepTime", PowerOff),
              ROW(42, "DateStyle", DateFormat),
              ROW(43, "Language", OSDLanguage),
              ROW(44, "LightFreq", Frequency),
              ROW(45, "DateStamp", PhotoStamp),
              ROW(55, "TVMode", VideoOut),
              ROW(68, "SoundControl", Beeper),
              ROW(114, "adapt_out_delay", PowerOffExtDelay),
              ROW(115, "delay_time", PowerOffExtDelayTime),
              ROW(116, "Wifi_Auto_On", WiFiAuto1),
              ROW(117, "WiFi_While_Recording", WiFiKeepConnect1),
              ROW(122, "ViewAngle1", VideoAOV1),
              ROW(123, "VideoQuality1", VideoQuality1),
              ROW(124, "Lock3AMode1", Video1_AE_AWB_Lock),
              ROW(125, "WBMode1", Video1_White_Balance),
              SIGNED(129, "Sharpness_value1", Video1_Sharpness),
              SIGNED(130, "Saturation_value1", Video1_Saturation),
              SIGNED(131, "Contrast_value1", Video1_Contrast),
              ROW(132, "AEMetering1", Video1_AE_Metering),
              SIGNED(134, "Exposure_value1", Video1_Exposure),
              ROW(135, "VoiceRec1", AudioOnly1),
              ROW(136, "Ext_Mic1", Video1_Ext_Mic),
              ROW(137, "VideoDist1", Video1_Stabilizer),
              ROW(138, "LoopRecord1", LoopRecord1),
              ROW(139, "Seamless1", VideoLength1),
              ROW(140, "InvertMode1", FlipVideo1),
              ROW(141, "Auto_Flip1", AutoFlip1),
              ROW(142, "VideoStampMode1", TimeStamp1),
              ROW(143, "MediaFormat1", VideoFormat1),
              ROW(144, "RecordingLED1", Video1_Recording_LED),
              ROW(145, "VideoEffect1", Video1_Effect),
              ROW(146, "ViewAngle2", VideoAOV2),
              ROW(147, "VideoQuality2", VideoQuality2),
              ROW(148, "Lock3AMode2", Video2_AE_AWB_Lock),
              ROW(149, "WBMode2", Video2_White_Balance),
              SIGNED(153, "Sharpness_value2", Video2_Sharpness),
              SIGNED(154, "Saturation_value2", Video2_Saturation),
              SIGNED(155, "Contrast_value2", Video2_Contrast),
              ROW(156, "AEMetering2", Video2_AE_Metering),
              SIGNED(158, "Exposure_value2", Video2_Exposure),
              ROW(159, "VoiceRec2", AudioOnly2),
              ROW(160, "Ext_Mic2", Video2_Ext_Mic),
              ROW(161, "VideoDist2", Video2_Stabilizer),
              ROW(162, "LoopRecord2", LoopRecord2),
              ROW(163, "Seamless2", VideoLength2),
              ROW(164, "InvertMode2", FlipVideo2),
              ROW(165, "Auto_Flip2", Video2_Auto_Flip),
              ROW(166, "VideoStampMode2", TimeStamp2),
              ROW(167, "MediaFormat2", VideoFormat2),
              ROW(168, "RecordingLED2", Video2_Recording_LED),
              ROW(169, "VideoEffect2", Video2_Effect),
              ROW(170, "ImageWBMode", ImgWhiteBal),
              SIGNED(171, "ImageSharpness_val", ImgSharpness),
              SIGNED(172, "ImageSaturation_val", ImgSaturation),
              SIGNED(173, "ImageContrast_val", ImgContrast),
              ROW(174, "ImageAEMetering", Metering),
              SIGNED(175, "Image_Exposure_val", ImgExposure),
              ROW(176, "ImageEffect", ImgColorSetting),
              ROW(177, "customer_wb1_rgain", ImgWhiteBalRed1),
              ROW(178, "customer_wb1_ggain", ImgWhiteBalGreen1),
              ROW(179, "customer_wb1_bgain", ImgWhiteBalBlue1),
              ROW(180, "customer_wb2_rgain", ImgWhiteBalRed2),
              ROW(181, "customer_wb2_ggain", ImgWhiteBalGreen2),
              ROW(182, "customer_wb2_bgain", ImgWhiteBalBlue2),
              ROW(183, "customer_wb3_rgain", ImgWhiteBalRed3),
              ROW(184, "customer_wb3_ggain", ImgWhiteBalGreen3),
              ROW(185, "customer_wb3_bgain", ImgWhiteBalBlue3),
              ROW(186, "pwn_auto_rec", PowerOnRecordExt),
          })};
}

#undef ROW
#undef SIGNED

// Seventeen rows; index 16 is WVGA at 240 fps, which the 14-row table copies.
const VideoSizeRow kVideoSizes17[] = {
    {VELK_RES_4K, VELK_FPS_24},    {VELK_RES_2K7, VELK_FPS_30},   {VELK_RES_1440P, VELK_FPS_30},
    {VELK_RES_1080P, VELK_FPS_60}, {VELK_RES_1080P, VELK_FPS_50}, {VELK_RES_1080P, VELK_FPS_48},
    {VELK_RES_1080P, VELK_FPS_30}, {VELK_RES_1080P, VELK_FPS_25}, {VELK_RES_1080P, VELK_FPS_24},
    {VELK_RES_720P, VELK_FPS_120}, {VELK_RES_720P, VELK_FPS_100}, {VELK_RES_720P, VELK_FPS_60},
    {VELK_RES_720P, VELK_FPS_50},  {VELK_RES_720P, VELK_FPS_30},  {VELK_RES_720P, VELK_FPS_25},
    {VELK_RES_720P, VELK_FPS_24},  {VELK_RES_WVGA, VELK_FPS_240},
};
// Twelve rows: 1440p is the largest, and 720p stops at 50 fps.
const VideoSizeRow kVideoSizes12[] = {
    {VELK_RES_1440P, VELK_FPS_30}, {VELK_RES_1080P, VELK_FPS_60}, {VELK_RES_1080P, VELK_FPS_50},
    {VELK_RES_1080P, VELK_FPS_48}, {VELK_RES_1080P, VELK_FPS_30}, {VELK_RES_1080P, VELK_FPS_25},
    {VELK_RES_1080P, VELK_FPS_24}, {VELK_RES_720P, VELK_FPS_120}, {VELK_RES_720P, VELK_FPS_100},
    {VELK_RES_720P, VELK_FPS_60},  {VELK_RES_720P, VELK_FPS_50},  {VELK_RES_WVGA, VELK_FPS_240},
};

}  // namespace

int VelkLayoutForFirmware(const CameraInfo* pInfo) {
  if (!pInfo) return 1;
  // Either firmware number reaching kVelkSecondSetFirmware gives layout 3. Below that, only the
  // current number is compared with kVelkLayout2Firmware.
  if (pInfo->nFirmwareVersion >= kVelkSecondSetFirmware || pInfo->nLastFirmwareVersion >= kVelkSecondSetFirmware)
    return 3;
  return pInfo->nFirmwareVersion < kVelkLayout2Firmware ? 1 : 2;
}

const ParamLayout& GetVelkLayout(int nLayout) {
  static const ParamLayout kLayouts[] = {MakeLayout1(), MakeLayout2(), MakeLayout3()};
  // Any number outside 1 to 3 falls back to layout 1.
  return kLayouts[nLayout >= 1 && nLayout <= 3 ? nLayout - 1 : 0];
}

const VideoSizeTable& GetVelkVideoSizes(long long nFirmware) {
  // The 14-row table is the 17-row one without 720p at 30, 25 and 24 fps.
  static const std::vector<VideoSizeRow> rows14 = [] {
    // Indexes 0 to 12 run from 4K through 720p at 50 fps; adding index 16 makes 14 rows.
    std::vector<VideoSizeRow> rows(kVideoSizes17, kVideoSizes17 + 13);
    rows.push_back(kVideoSizes17[16]);
    return rows;
  }();
  // rows14 is initialised on the line above, before k14 takes its data pointer, and both are
  // static, so the pointer stays valid.
  static const VideoSizeTable k17(kVideoSizes17, 17), k14(rows14.data(), 14), k12(kVideoSizes12, 12);
  // Firmware 0 or 2033 and above gives the 17-row table, 1065 to 2032 the 14-row table, and
  // anything else the 12-row table. For example, 1100 gives 14 rows and 900 gives 12.
  if (nFirmware == 0 || nFirmware >= 2033) return k17;
  return nFirmware >= 1065 ? k14 : k12;
}
