#pragma once
// The #16 keychain camera on top of the vendor-command camera: "MicroDVR" descriptions with
// firmware date, version, build word and hardware revision, a record of the size its
// firmware date keeps, and read-backs that give -1 from a word on (every word, or what lies
// beyond the record the camera keeps).
#include <windows.h>

#include <string>
#include <vector>

#include "sim/SimCamera.h"

namespace sim {

// The USB ids such a camera shows.
extern const wchar_t* const kRi16Vid;
extern const wchar_t* const kRi16Pid;

struct Ri16Firmware {
  INT32 nDate;              // yyyymmdd
  int nVersion;             // 29 for "V0.29"
  const char* pszHardware;  // "" or "3.0"
  const char* pszBuild;     // the build word, "MOV" or "AVI"
};

// The dates on both sides of every place where the record layout changes.
const std::vector<INT32>& Ri16BoundaryDates();
// The record size (bytes) of the layout that a firmware date selects.
int Ri16RecordSize(INT32 nDate);
// "MicroDVR MOV 05/12/2013 V0.68-HW3.0".
std::string Ri16Description(const Ri16Firmware& fw);

class SimRi16Camera : public SimCamera {
 public:
  // The record starts with the magic word where the layout has one, then the values, one a
  // word, the rest 0.
  explicit SimRi16Camera(const Ri16Firmware& fw, const std::vector<INT32>& values = {});

  BOOL Control(DWORD dwCode, void* pIn, DWORD nInSize, void* pOut, DWORD nOutSize, DWORD* pnReturned) override;

  INT32 Word(int n) const;
  int WordCount() const { return static_cast<int>(m_record.size() / 4); }

  const Ri16Firmware m_fw;
  // Read-backs of the record give -1 from this word on (0: every word; -1: none).
  int m_nMinusOneFrom = -1;
};

}  // namespace sim
