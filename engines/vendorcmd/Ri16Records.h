#pragma once
// The parameter records of the #16 keychain camera: six layouts chosen by the firmware
// date (the two oldest without the magic word), every word's field and conversion, and the
// words a read-back is compared on.
#include <windows.h>

#include <array>

#include "engines/vendorcmd/VendorCmdFrame.h"

struct CameraInfo;
struct ProfileRecord;

constexpr int RI16_MAX_WORDS = 26;
constexpr INT64 RI16_HARDWARE_V3 = 3000;

// The layout the firmware date selects (0 without camera information).
CamRecordVersion Ri16LayoutFor(const CameraInfo* pInfo);
// Words of a layout; numbers outside the list count as layout 5.
int Ri16WordCount(CamRecordVersion nLayout);

class CRi16Records {
 public:
  CRi16Records();

  // Zeroes every buffer; the layout's size in bytes.
  int ClearParamRecord(CamRecordVersion nLayout);
  // Builds the layout's record from the profile (hardware version for the TV-out word);
  // its size in bytes.
  int ProfileToParams(const ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nHardware);
  // Every field the layout carries, from the record; the others stay as they were.
  static void ParamsToProfile(const INT32* pRecord, ProfileRecord* pProfile, CamRecordVersion nLayout, INT64 nHardware);
  // The record last built for the layout against a read-back copy; 1 when equal.
  int LogParamCompare(CamRecordVersion nLayout, const INT32* pRead, CString* pMismatch) const;

  INT32* Buffer(CamRecordVersion nLayout);
  const INT32* Buffer(CamRecordVersion nLayout) const;
  // The one buffer every layout is read into.
  INT32* ReadBuffer() { return m_read.data(); }

 private:
  std::array<std::array<INT32, RI16_MAX_WORDS>, 6> m_buffers;
  std::array<INT32, RI16_MAX_WORDS> m_read;
};
