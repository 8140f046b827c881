#pragma once
// The parameter records of the ZXQ1 camera, chosen by the firmware number: the first is the
// Orvian 1S's version-3 record, the second adds long exposure at the end, the third also
// has wide dynamic range after each video mode's file format (the Orvian 1S's version 4
// with long exposure at the end). Also the bit rate the camera records at by default.
#include <windows.h>

#include "engines/vendorcmd/VendorCmdFrame.h"
#include "pages/frames/ZXQ1Firmware.h"

struct CameraInfo;
struct ProfileRecord;

constexpr int kZXQ1Layouts = 3;

// Layout 3 without camera information.
CamRecordVersion ZXQ1RecordVersion(INT64 nFirmware);
CamRecordVersion ZXQ1RecordVersion(const CameraInfo* pInfo);
// Words of a layout (magic included): 56, 57, 59; 0 for a number without a layout.
int ZXQ1WordCount(CamRecordVersion nVersion);
constexpr int kZXQ1MaxWords = 59;

// Words 1 onward from the profile (word 0 is the writer's), copied unchanged.
void ZXQ1ProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord);
// Only the fields of the layout change.
void ZXQ1ParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile);

namespace zxq1 {

// Mbit/s by resolution code, frame-rate code and codec number (1 H.264, 2 H.265); 22 for
// a triple the camera does not record.
int DefaultVideoQuality(int nResolution, int nFrameRate, int nCodecNumber);

}  // namespace zxq1
