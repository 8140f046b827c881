// The simulated Pirl: the ids each firmware knows and the values a fresh camera holds; and
// the webcams listed beside it whose version cannot be read.

#include "sim/SimWebcam.h"

namespace sim {
namespace {

constexpr int kLayouts = 5;

// The highest id and the first firmware of each layout.
const WORD kLastIds[kLayouts] = {118, 119, 120, 112, 114};
const long long kLayoutFrom[kLayouts] = {0, 52, 53, 75, 90};

// A setting with its id per layout (0: not there) and the value a fresh camera holds,
// per layout where the video-size tables differ.
struct FreshValue {
  WORD anIds[kLayouts];
  BYTE anValues[kLayouts];
};
const FreshValue kFresh[] = {
    {{1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}},            // photo size 1920x1080
    {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}},            // photo quality "Fine"
    {{8, 8, 8, 8, 8}, {2, 4, 4, 4, 4}},            // mode I 1080p 30 fps
    {{9, 9, 9, 9, 9}, {4, 9, 9, 9, 9}},            // mode II 720p 60 fps
    {{10, 10, 11, 11, 11}, {1, 1, 1, 1, 1}},       // video quality "Fine"
    {{0, 11, 12, 12, 12}, {0, 1, 1, 1, 1}},        // media format
    {{0, 12, 13, 13, 13}, {0, 1, 1, 2, 2}},        // sharpness
    {{0, 13, 14, 14, 14}, {0, 6, 6, 6, 6}},        // saturation
    {{11, 14, 15, 15, 15}, {1, 1, 1, 1, 1}},       // metering "Multi-Spot"
    {{12, 15, 16, 16, 16}, {6, 6, 6, 6, 6}},       // exposure
    {{13, 16, 17, 17, 17}, {1, 1, 1, 2, 2}},       // audio
    {{17, 20, 21, 21, 21}, {1, 1, 1, 1, 1}},       // recording indicator
    {{18, 21, 22, 22, 22}, {2, 2, 2, 2, 2}},       // clip length 5 minutes
    {{0, 0, 0, 24, 24}, {0, 0, 0, 1, 1}},          // motion sensitivity
    {{0, 0, 0, 25, 25}, {0, 0, 0, 2, 2}},          // motion timeout
    {{24, 28, 29, 32, 33}, {2, 2, 2, 2, 2}},       // standby 1 minute
    {{31, 35, 36, 39, 40}, {1, 1, 1, 1, 1}},       // language
    {{33, 37, 38, 41, 42}, {1, 1, 1, 1, 1}},       // date stamp
    {{105, 107, 108, 112, 114}, {1, 1, 1, 1, 1}},  // recording on external power
};

int LayoutOf(long long nFirmware) {
  int n = 0;
  while (n + 1 < kLayouts && nFirmware >= kLayoutFrom[n + 1]) ++n;
  return n;
}

}  // namespace

std::shared_ptr<SimWebcam> SimWebcam::MakePirl(const char* pszVersionAnswer) {
  auto p = std::make_shared<SimWebcam>();
  p->m_strVersion = pszVersionAnswer;
  p->m_bKnownIdsOnly = true;
  const int n = LayoutOf(PirlFirmware(pszVersionAnswer));
  for (WORD nId = 1; nId <= kLastIds[n]; ++nId) p->m_params[nId] = 0;
  for (const FreshValue& f : kFresh)
    if (f.anIds[n]) p->m_params[f.anIds[n]] = f.anValues[n];
  return p;
}

std::shared_ptr<SimWebcam> SimWebcam::MakeWithoutVersion(WebcamModel model) {
  auto p = Make(model);
  p->m_nFailSelector = model == WebcamModel::kVelk4K ? 27 : 14;
  return p;
}

}  // namespace sim
