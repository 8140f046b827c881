#pragma once
// The Velk Plus parameter layouts and video-size tables, chosen by its two firmware numbers.
#include "engines/webcam/VelkLayouts.h"
#include "engines/webcam/WebcamParams.h"

struct CameraInfo;

// Resolution indexes of the Velk Plus profile fields.
enum VelkLResolution { VELKL_RES_1080P, VELKL_RES_720P, VELKL_RES_WVGA };
// The frame-rate numbering of the later pages (table C); tables A and B number the rates as
// the Velk does (VelkFrameRate).
enum VelkLFrameRate {
  VELKL_FPS_120,
  VELKL_FPS_60,
  VELKL_FPS_30,
  VELKL_FPS_100,
  VELKL_FPS_50,
  VELKL_FPS_48,
  VELKL_FPS_25,
  VELKL_FPS_24
};

enum class VelkLSizeTable { A, B, C };

// 1, 2 or 3 by the firmware numbers; 1 without a record.
int VelkLLayoutForFirmware(const CameraInfo* pInfo);
const ParamLayout& GetVelkLLayout(int nLayout);
VelkLSizeTable VelkLSizeTableFor(const CameraInfo* pInfo);
const VideoSizeTable& GetVelkLVideoSizes(VelkLSizeTable table);
