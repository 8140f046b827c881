#pragma once
// The Velk's parameter layouts and video-size tables, chosen by its firmware.
#include "engines/webcam/WebcamParams.h"

struct CameraInfo;

// Resolution and frame-rate indexes of the Velk profile fields.
enum VelkResolution { VELK_RES_4K, VELK_RES_2K7, VELK_RES_1440P, VELK_RES_1080P, VELK_RES_720P, VELK_RES_WVGA };
enum VelkFrameRate {
  VELK_FPS_240,
  VELK_FPS_120,
  VELK_FPS_60,
  VELK_FPS_30,
  VELK_FPS_100,
  VELK_FPS_50,
  VELK_FPS_48,
  VELK_FPS_25,
  VELK_FPS_24
};

constexpr long long kVelkSecondSetFirmware = 2033;
// From this first firmware number on the first set's cameras use layout 2.
constexpr long long kVelkLayout2Firmware = 2016;

// 1, 2 or 3 by the firmware numbers; 1 without a record.
int VelkLayoutForFirmware(const CameraInfo* pInfo);
const ParamLayout& GetVelkLayout(int nLayout);
// 17 rows for firmware 0 or from 2033, 14 from 1065, else 12.
const VideoSizeTable& GetVelkVideoSizes(long long nFirmware);
