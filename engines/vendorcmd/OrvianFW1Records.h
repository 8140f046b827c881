#pragma once
// The parameter records of the Orvian ActionCam with firmware 1 to 1999: eight layouts
// (numbers 1 to 8) chosen by the firmware number, every word's field and conversion, and
// the names and order in which a read-back is compared.
#include <windows.h>

#include <array>

#include "engines/vendorcmd/VendorCmdFrame.h"

struct CameraInfo;
struct ProfileRecord;

constexpr CamRecordVersion ORVIAN_FW1_LAST_LAYOUT = 8;
constexpr int ORVIAN_FW1_MAX_WORDS = 38;

// The layout the camera's firmware number selects (1 without camera information).
CamRecordVersion OrvianFW1LayoutFor(const CameraInfo* pInfo);
// Words of a layout; numbers outside 1 to 8 count as 8.
int OrvianFW1WordCount(CamRecordVersion nLayout);

class COrvianFW1Records {
 public:
  COrvianFW1Records();

  // Zeroes the layout's buffer; its size in bytes.
  int ClearParamRecord(CamRecordVersion nLayout);
  // Builds the layout's record from the profile; layout 4 packs the custom gains by the
  // firmware number. Its size in bytes.
  int ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nFirmware);
  // Every field the layout carries, from the record; the others stay as they were.
  static void ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nFirmware);
  // The record last built for the layout against a read-back copy; 1 when equal.
  int LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const;

  INT32* Buffer(CamRecordVersion nLayout);
  const INT32* Buffer(CamRecordVersion nLayout) const;

 private:
  std::array<std::array<INT32, ORVIAN_FW1_MAX_WORDS>, ORVIAN_FW1_LAST_LAYOUT> m_buffers;
};
