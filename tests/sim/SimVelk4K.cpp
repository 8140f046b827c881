/*
 * Runs the Velk 4K firmware on top of a SimWebcam. Make derives the firmware number and the file
 * layout from the version text, then stores a factory settings file stamped with the camera clock.
 * Two hooks tie the webcam to this object: after each committed write, OnCommitted acts on the
 * file's clock flag, format byte and reset byte. When a read opens, OnRead restamps the file with
 * the running clock. The layout decides the file size, whether values are ASCII digits or raw
 * bytes, and where the format and reset bytes sit.
 */
#include "sim/SimVelk4K.h"

#include <cstdio>
#include <cstring>

#include "platform/system/Clock.h"

namespace sim {

namespace {

constexpr long long k2004 = 2000004004, k2005 = 2000004005, k2508 = 2000005008;
// The stamp fills bytes 18 to 31 as YYYYMMDDhhmmss, the clock flag is byte 34 inside the marker
// written at 32, and the first group starts at 39.
constexpr size_t kStampAt = 18, kFlagAt = 34, kBodyAt = 39;

// Factory values of a file, group by group (a video mode, the photo mode, the camera).
// Layout 1 carries the seamless field after the loop field; layout 3 carries resolution
// and frame rate apart and the gyro field after the stabiliser.
std::vector<int> ModeValues(int nLayout, long long nFirmware) {
  const int nExposure = nFirmware >= k2004 ? 4 : 2;
  std::vector<int> head = nLayout == 3 ? std::vector<int>{0, nFirmware >= k2508 ? 5 : 3} : std::vector<int>{0};
  std::vector<int> v = head;
  const int mid[] = {1, 0, 1, 2, 1, nExposure, 0};  // format, rotate, quality, volume, LED, AE, stabiliser
  v.insert(v.end(), std::begin(mid), std::end(mid));
  if (nLayout == 3) v.push_back(0);                // gyro data
  v.push_back(3);                                  // clip length
  v.push_back(0);                                  // loop
  if (nLayout == 1) v.push_back(0);                // seamless
  const int tail[] = {0, 0, 0, 0, 0, 2, 0, 2, 1};  // time-lapse ... motion sensitivity
  v.insert(v.end(), std::begin(tail), std::end(tail));
  return v;
}

std::vector<int> PhotoValues(long long nFirmware) { return {0, 0, nFirmware >= k2004 ? 4 : 2, 0, 0, 0, 0, 2}; }

std::vector<int> CameraValues() { return {0, 2, 0, 1, 1, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0}; }

// The format byte is the first after the groups. Layout 1 has 20 values per mode, so 39 + 20 + 20
// + 8 + 18 + three "##" = 111; layout 2 has 19 per mode and ends at 109. Layout 3 (21 per mode,
// ending at 113) has no format byte, given as 0, and its reset byte is 114.
size_t FormatAt(int nLayout) { return nLayout == 1 ? 111 : nLayout == 2 ? 109 : 0; }
size_t ResetAt(int nLayout) { return nLayout == 1 ? 112 : nLayout == 2 ? 110 : 114; }

// Only the 14 digits are copied, not snprintf's NUL, so byte 32 keeps its marker.
void PutStamp(std::vector<BYTE>& file, const int* v) {
  char sz[32];
  snprintf(sz, sizeof(sz), "%04d%02d%02d%02d%02d%02d", v[0], v[1], v[2], v[3], v[4], v[5]);
  memcpy(file.data() + kStampAt, sz, 14);
}

// Any non-digit makes it return false, with v filled only up to that point.
bool ReadStamp(const std::vector<BYTE>& file, int* v) {
  static const int kWidths[6] = {4, 2, 2, 2, 2, 2};
  size_t at = kStampAt;
  for (int i = 0; i < 6; ++i) {
    v[i] = 0;
    for (int k = 0; k < kWidths[i]; ++k, ++at) {
      if (file[at] < '0' || file[at] > '9') return false;
      v[i] = v[i] * 10 + (file[at] - '0');
    }
  }
  return true;
}

ULONGLONG LocalFileTime() {
  SYSTEMTIME t;
  sys::Clock().LocalTime(&t);
  FILETIME ft;
  ::SystemTimeToFileTime(&t, &ft);
  return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

}  // namespace

long long SimVelk4K::Firmware(const std::string& strVersion) {
  long long nVersion = 0, nGroup = 0;
  for (char c : strVersion + ".") {
    if (c == '.') {
      nVersion = nVersion * 1000 + nGroup;
      nGroup = 0;
    } else {
      nGroup = nGroup * 10 + (c - '0');
    }
  }
  return nVersion;
}

int SimVelk4K::LayoutOf(long long nFirmware) {
  if (nFirmware < k2004) return 1;
  return nFirmware == k2004 || nFirmware >= k2508 ? 3 : 2;
}

std::shared_ptr<SimVelk4K> SimVelk4K::Make(const std::string& strVersion) {
  auto p = std::make_shared<SimVelk4K>();
  p->m_pCamera = SimWebcam::Make(WebcamModel::kVelk4K);
  p->m_pCamera->m_strVersion6373 = "VELK4K-QRAPP-FW-" + strVersion;
  p->m_nFirmware = Firmware(strVersion);
  p->m_nLayout = LayoutOf(p->m_nFirmware);
  // FactoryFile reads the firmware, the layout and the camera clock, so it runs only once all
  // three are set.
  p->m_pCamera->m_file = p->FactoryFile();
  // The camera is owned through m_pCamera, so a shared capture in its hooks would keep both alive;
  // once the SimVelk4K is gone the hooks do nothing.
  std::weak_ptr<SimVelk4K> weak = p;
  p->m_pCamera->m_onFileCommitted = [weak](SimWebcam& camera) {
    if (auto self = weak.lock()) self->OnCommitted(camera);
  };
  p->m_pCamera->m_onFileRead = [weak](SimWebcam& camera) {
    if (auto self = weak.lock()) self->OnRead(camera);
  };
  return p;
}

std::shared_ptr<SimVelk4K> SimVelk4K::Attach(SimWebcams& webcams, const std::string& strVersion) {
  auto p = Make(strVersion);
  webcams.Add(L"USB Camera", WebcamDevicePath(L"2aad", L"6373"), L"", p->m_pCamera);
  return p;
}

std::vector<BYTE> SimVelk4K::FactoryFile() const {
  // Layout 3 stores raw value bytes in 190 bytes; layouts 1 and 2 store '0' + value in 128,
  // zero-padded after the groups.
  const bool bRaw = m_nLayout == 3;
  std::vector<BYTE> file(bRaw ? 190 : 128, 0);
  const char head[] = "\"transID\":Velk3UI";
  memcpy(file.data(), head, sizeof(head) - 1);
  int clock[6];
  m_pCamera->CameraClock(clock);
  PutStamp(file, clock);
  memcpy(file.data() + 32, bRaw ? " #0####" : "  0####", 7);
  size_t at = kBodyAt;
  std::vector<int> mode2 = ModeValues(m_nLayout, m_nFirmware);
  // Mode 2 starts at 1080p with 120 fps: code 7 of the table from 2.0.4.8 on.
  if (m_nLayout == 2) mode2[0] = 7;
  const std::vector<int> groups[] = {ModeValues(m_nLayout, m_nFirmware), mode2, PhotoValues(m_nFirmware),
                                     CameraValues()};
  for (size_t g = 0; g < 4; ++g) {
    if (g) {
      file[at++] = '#';
      file[at++] = '#';
    }
    for (int v : groups[g]) file[at++] = static_cast<BYTE>(bRaw ? v : '0' + v);
  }
  return file;
}

void SimVelk4K::OnCommitted(SimWebcam& camera) {
  std::vector<BYTE>& file = camera.m_file;
  const bool bRaw = m_nLayout == 3;
  int stamp[6];
  // The stamp is taken only when the flag is set (byte 1 raw, '1' otherwise) and all 14 characters
  // are digits; the clock then runs from it, counted from now.
  if (file[kFlagAt] == (bRaw ? 1 : '1') && ReadStamp(file, stamp)) {
    std::copy(stamp, stamp + 6, camera.m_anClock);
    camera.m_bClockRuns = true;
    camera.m_nClockSetAt = LocalFileTime();
    camera.m_bClockTaken = true;
    ++m_nClockSets;
  }
  file[kFlagAt] = '0';
  const size_t nFormatAt = FormatAt(m_nLayout);
  if (nFormatAt && file[nFormatAt] == '1') {
    ++camera.m_nFormats;
    file[nFormatAt] = 0;
  }
  // A reset replaces the whole file with a fresh factory file stamped with the clock just set.
  if (file[ResetAt(m_nLayout)] == (bRaw ? 1 : '1')) {
    file = FactoryFile();
    ++m_nResets;
  }
  // Applied last, so a kept byte wins even over a reset; positions past the file are skipped.
  for (const auto& [nAt, nByte] : m_keepInstead)
    if (nAt < file.size()) file[nAt] = nByte;
}

void SimVelk4K::OnRead(SimWebcam& camera) const {
  // The file carries the running clock.
  if (camera.m_file.size() < kBodyAt || memcmp(camera.m_file.data(), "\"transID\"", 9) != 0) return;
  int clock[6];
  camera.CameraClock(clock);
  PutStamp(camera.m_file, clock);
}

}  // namespace sim
