#pragma once
// The parameter records of the Orvian 1S camera (five layouts chosen by the firmware
// number, each the one before with fields inserted) and the frame rates it records at
// each resolution. The version-3 layout also serves a later camera of the same family.
#include <windows.h>

#include "engines/vendorcmd/Pirl2Records.h"
#include "engines/vendorcmd/VendorCmdFrame.h"

struct CameraInfo;
struct ProfileRecord;

constexpr int kOrvian1SLayouts = 5;

// Layout 5 without camera information, 1 below firmware 1006 (and for a negative number).
CamRecordVersion Orvian1SRecordVersion(const CameraInfo* pInfo);
CamRecordVersion Orvian1SRecordVersion(INT64 nFirmware);
// Words of a layout (magic included); 0 for a number without a layout.
int Orvian1SWordCount(CamRecordVersion nVersion);
constexpr int kOrvian1SMaxWords = 59;

// Words 1 onward from the profile (word 0 is the writer's), copied unchanged.
void Orvian1SProfileToParams(CamRecordVersion nVersion, const ProfileRecord& profile, INT32* pRecord);
// Only the fields of the layout change.
void Orvian1SParamsToProfile(CamRecordVersion nVersion, const INT32* pRecord, ProfileRecord* pProfile);

namespace orvian1s {

// Unlike the Pirl2, the Orvian 1S records 1440p at 60 and 50 fps too.
const tlcam::FrameRateRules& Rates();

}  // namespace orvian1s
