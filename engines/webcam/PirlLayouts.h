#pragma once
// The Pirl's five parameter layouts and its two video-size tables, chosen by its firmware.
#include "engines/webcam/VelkLayouts.h"
#include "engines/webcam/WebcamParams.h"

struct CameraInfo;

// Resolution indexes of the Pirl profile fields; frame rates use the Velk's indexes.
enum PirlResolution { PIRL_RES_1440P, PIRL_RES_1080P, PIRL_RES_720P, PIRL_RES_WVGA };

// 1 to 5 by the firmware number; 1 without a record.
int PirlLayoutForFirmware(const CameraInfo* pInfo);
int PirlLayoutForFirmware(long long nFirmware);
const ParamLayout& GetPirlLayout(int nLayout);
// Six rows for layout 1, twelve for the others.
const VideoSizeTable& GetPirlVideoSizes(int nLayout);
