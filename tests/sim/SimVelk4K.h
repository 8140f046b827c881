#pragma once
// The Velk 4K's firmware behind the simulated webcam: it serves its settings file in the
// layout of its firmware and acts on what a committed file asks: a clock flag sets its
// clock from the file's stamp (the clock then runs), a format request formats the card, a
// reset request brings back the factory file. It may keep a byte other than the one sent.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/SimWebcam.h"

namespace sim {

class SimVelk4K {
 public:
  // "2.0.4.4" and the like; the camera answers the version request with it.
  static std::shared_ptr<SimVelk4K> Make(const std::string& strVersion);
  // Adds the camera to the webcams, on the family's 6373 device path.
  static std::shared_ptr<SimVelk4K> Attach(SimWebcams& webcams, const std::string& strVersion);

  // 2000004004 for "2.0.4.4".
  static long long Firmware(const std::string& strVersion);
  // The file's layout on that firmware: 1, 2 or 3.
  static int LayoutOf(long long nFirmware);
  // The factory file of the firmware, with the camera clock's stamp.
  std::vector<BYTE> FactoryFile() const;

  std::shared_ptr<SimWebcam> m_pCamera;
  long long m_nFirmware = 0;
  int m_nLayout = 1;
  std::map<size_t, BYTE> m_keepInstead;  // file byte -> what the camera stores there
  int m_nResets = 0;
  int m_nClockSets = 0;

 private:
  void OnCommitted(SimWebcam& camera);
  void OnRead(SimWebcam& camera) const;
};

}  // namespace sim
