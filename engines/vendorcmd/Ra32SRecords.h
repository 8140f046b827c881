#pragma once
// The parameter records of the #32S and #32S-D cameras (two layouts chosen by the firmware
// number; the second adds the file type after the codec and the power-button delay after
// the rotation) and the bit-rate rules of their video page.
#include <windows.h>

#include "engines/vendorcmd/VendorCmdFrame.h"
#include "platform/CString.h"

struct CameraInfo;
struct ProfileRecord;

constexpr int kRa32SWordsV1 = 38;  // 152 bytes
constexpr int kRa32SWordsV2 = 40;  // 160 bytes
// The second layout, the file type and the power-button choice start here.
constexpr INT64 kRa32SRecordV2Firmware = 1010016;

// Layout 1 without camera information or below firmware 1010016, else 2.
CamRecordVersion Ra32SRecordVersion(const CameraInfo* pInfo);
int Ra32SWordCount(CamRecordVersion nVersion);

// Words 1 onward from the profile (word 0 is the writer's), copied unchanged.
void Ra32SProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord);
// Only the fields of the layout change.
void Ra32SParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile);

namespace ra32s {

// The bit rate (Mbps) the firmware takes: 1 to 32 above 1010016, else 1 to 24.
int MaxVideoQuality(INT64 nFirmware);
// The text the bit-rate edit shows for the camera's own rate (bit rate 0); empty for a
// resolution the camera does not record.
CString DefaultQualityText(int nResolution, int nFrameRate, int nCodec, INT64 nFirmware);

}  // namespace ra32s
