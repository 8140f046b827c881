// The simulated Velk Plus: a Velk-family webcam whose version answer is "S" and a firmware
// number; it knows the parameter ids of its firmware's layout, each with a plausible value.
#include <vector>

#include "sim/SimWebcam.h"

namespace sim {

namespace {

// The ids of the layout of firmware 2012 and 2013 beyond the photo settings and video
// sizes, with the byte a fresh camera holds (image values unsigned around the middle).
struct PlusId {
  WORD nId;
  BYTE nValue;
};
const PlusId kMiddleIds[] = {
    {23, 0},    {24, 1},    {25, 2},    {28, 1},  {31, 0},    {32, 0},  {35, 2},  {41, 0},  {42, 0},  {43, 0},
    {44, 1},    {54, 0},    {67, 1},    {114, 1}, {115, 3},   {116, 0}, {117, 0}, {118, 0}, {119, 1}, {120, 0},
    {121, 0},   {122, 128}, {123, 128}, {124, 1}, {125, 128}, {126, 2}, {127, 0}, {128, 0}, {129, 1}, {130, 2},
    {131, 0},   {132, 0},   {133, 1},   {134, 1}, {135, 1},   {136, 0}, {137, 1}, {138, 0}, {139, 0}, {140, 128},
    {141, 128}, {142, 1},   {143, 1},   {144, 2}, {145, 0},   {146, 1}, {147, 0}, {148, 0}, {149, 0}, {150, 0},
    {151, 0},   {152, 1},   {153, 1},   {154, 0}, {155, 0},   {156, 0}, {157, 0},
};

}  // namespace

std::shared_ptr<SimWebcam> SimWebcam::MakeVelkPlus(const char* pszVersionAnswer) {
  const long long nFirmware = VelkFirmware(pszVersionAnswer);
  std::shared_ptr<SimWebcam> p;
  if (nFirmware >= 2014) {
    // The latest layout numbers like the Velk's, with a wide-dynamic-range id after each
    // mode's recording indicator.
    auto velk = MakeVelk("XI2033");
    p = MakeVelk("XI2033");
    p->m_params.clear();
    for (const auto& [nId, nValue] : velk->m_params)
      p->m_params[static_cast<WORD>(nId < 145 ? nId : nId <= 168 ? nId + 1 : nId + 2)] = nValue;
    p->m_params[145] = 1;  // mode 1 with wide dynamic range
    p->m_params[170] = 0;
  } else if (nFirmware >= 2012) {
    p = MakeVelk("XI2033");
    for (auto it = p->m_params.begin(); it != p->m_params.end();) it = it->first > 9 ? p->m_params.erase(it) : ++it;
    for (const PlusId& id : kMiddleIds) p->m_params[id.nId] = id.nValue;
  } else {
    // The early ids with the WiFi and recording-on-power ones; an answer without a number
    // comes from such an early camera.
    p = MakeVelk("XI2016");
  }
  p->m_strVersion = pszVersionAnswer;
  // From firmware 2008 on the camera takes two photo sizes, numbered 0 and 1.
  if (nFirmware == 0 || nFirmware >= 2008) p->m_params[1] = 0;
  // 1080p at 30 and 720p at 60 fps have the same codes in all three tables.
  p->m_params[8] = 3;
  p->m_params[9] = 8;
  return p;
}

}  // namespace sim
