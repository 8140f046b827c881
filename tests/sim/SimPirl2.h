#pragma once
// The Pirl2 camera on top of the vendor-command camera: the tlcam answer, a device
// information text for each firmware it shipped with, and a parameter record of the
// length that firmware keeps (200 bytes, 204 from 1.0.11), which is also the only length
// it takes on a write.
#include <windows.h>

#include <string>
#include <vector>

#include "sim/SimCamera.h"

namespace sim {

extern const wchar_t* const kPirl2Vid;
extern const wchar_t* const kPirl2Pid;

// The firmware numbers of the preset: 1.0.10, 1.0.11, 1.0.12, 1.0.17, 1.0.18.
const std::vector<INT64>& Pirl2Firmwares();
int Pirl2RecordSize(INT64 nFirmware);
// "OP02_V1.0.10_20200115" for 1000010.
std::string Pirl2Description(INT64 nFirmware);

class SimPirl2Camera : public SimCamera {
 public:
  // The record starts as the magic word, then the given values one a word, the rest 0.
  explicit SimPirl2Camera(INT64 nFirmware, const std::vector<INT32>& values = {});

  INT32 Word(int n) const;
  void SetWord(int n, INT32 nValue);
  int WordCount() const { return static_cast<int>(m_record.size() / 4); }

  const INT64 m_nFirmware;

 protected:
  // Another tlcam camera with a record of words 0 to n-1: its description and record size.
  SimPirl2Camera(INT64 nFirmware, const std::string& strDescription, int nRecordSize, const std::vector<INT32>& values);
};

}  // namespace sim
