// Which Velk 4K video options go together on each firmware: the rule tables, and the
// correcting, enabling and hiding of the page controls that follows from them.
#include <iterator>

#include "engines/webcam/CMySettingsVelk4K.h"
#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "pages/velk4k/CDlgVelk4K_Photo1.h"
#include "pages/velk4k/CDlgVelk4K_Vid2.h"

using namespace velk4k;
using namespace pagectl;

namespace {

// Medium allowed, narrow allowed, stabiliser allowed, lens-correction info type.
struct ModeCell {
  // Each of the first three fields is read as 0 or 1, and nInfo reaches the video-plus page
  // through SetLensCorrectionInfo.
  int nMedium, nNarrow, nStabilizer, nInfo;
};

// Firmware 2.0.4.8 to 2.0.5.7: by resolution and frame rate, cells for LDC on with the
// stabiliser on and off, then LDC off likewise.
struct ModeRow4 {
  // Cells are indexed by lens correction and stabiliser the way FindVideoModeRow computes it. LDC
  // 1 with stabiliser 1 is cell 0, LDC 0 with stabiliser 1 is cell 2, and LDC 0 with stabiliser 0
  // is cell 3.
  int nResolution, nFrameRate;
  ModeCell cells[4];
};
// The ten rows are table B's pairs in table B's order, so any pair valid on this firmware finds a
// row.
const ModeRow4 kRules2048[] = {
    {0, 3, {{0, 0, 1, 1}, {0, 0, 1, 2}, {0, 0, 1, 1}, {0, 0, 1, 4}}},
    {1, 3, {{0, 0, 1, 1}, {1, 1, 1, 2}, {0, 0, 1, 1}, {1, 0, 1, 4}}},
    {1, 2, {{1, 0, 0, 2}, {1, 0, 0, 2}, {1, 0, 0, 4}, {1, 0, 0, 4}}},
    {2, 3, {{0, 0, 1, 1}, {1, 1, 1, 2}, {0, 0, 1, 1}, {1, 1, 1, 4}}},
    {2, 2, {{1, 1, 0, 2}, {1, 1, 0, 2}, {1, 1, 0, 4}, {1, 1, 0, 4}}},
    {3, 3, {{0, 0, 1, 1}, {1, 1, 1, 2}, {0, 0, 1, 1}, {1, 1, 1, 4}}},
    {3, 2, {{0, 0, 1, 1}, {1, 1, 1, 2}, {0, 0, 1, 1}, {1, 1, 1, 4}}},
    {3, 1, {{0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 4}, {0, 0, 0, 4}}},
    {4, 1, {{0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 4}, {0, 0, 0, 4}}},
    {4, 0, {{0, 0, 0, 3}, {0, 0, 0, 3}, {0, 0, 0, 4}, {0, 0, 0, 4}}},
};

// From firmware 2.0.5.8: by resolution and a frame-rate range, cells for the stabiliser on
// and off.
struct ModeRow2 {
  // nRateFrom and nRateTo bound the frame-rate index inclusively, and the first row of the
  // resolution whose range holds the rate is used.
  int nResolution, nRateFrom, nRateTo;
  ModeCell cells[2];
};
// Cell 0 applies when the mode's stabiliser is 1, and cell 1 otherwise. Some table C pairs have no
// row, such as resolution 4 below rate 8 or any rate of resolution 5. GetVideoModeRules then uses
// its defaults.
const ModeRow2 kRules2508[] = {
    {0, 5, 5, {{1, 1, 1, 1}, {1, 1, 1, 4}}},   {0, 0, 4, {{1, 1, 1, 9}, {1, 1, 1, 9}}},
    {1, 5, 5, {{0, 0, 1, 1}, {1, 0, 1, 4}}},   {1, 0, 4, {{0, 0, 0, 9}, {1, 0, 0, 9}}},
    {1, 6, 6, {{1, 0, 0, 9}, {1, 0, 0, 9}}},   {1, 7, 7, {{1, 0, 0, 4}, {1, 0, 0, 4}}},
    {2, 5, 5, {{0, 0, 1, 1}, {1, 1, 1, 4}}},   {2, 0, 4, {{0, 0, 0, 9}, {1, 1, 0, 9}}},
    {2, 6, 6, {{1, 1, 0, 9}, {1, 1, 0, 9}}},   {2, 7, 7, {{1, 1, 0, 4}, {1, 1, 0, 4}}},
    {3, 5, 5, {{0, 0, 1, 1}, {1, 1, 1, 4}}},   {3, 0, 4, {{0, 0, 0, 9}, {1, 1, 0, 9}}},
    {3, 6, 6, {{0, 0, 0, 9}, {1, 1, 0, 9}}},   {3, 7, 7, {{0, 0, 1, 1}, {1, 1, 1, 4}}},
    {3, 8, 8, {{0, 0, 0, 9}, {0, 0, 0, 9}}},   {3, 9, 9, {{0, 0, 0, 4}, {0, 0, 0, 4}}},
    {4, 8, 8, {{0, 0, 0, 9}, {0, 0, 0, 9}}},   {4, 9, 9, {{0, 0, 0, 4}, {0, 0, 0, 4}}},
    {4, 10, 10, {{0, 0, 0, 4}, {0, 0, 0, 4}}},
};

// Slow motion: the pairs of 1080p at 120 fps and 720p at 120 or 240 fps, by firmware.
struct Pair {
  int nResolution, nFrameRate;
};
// Each list holds, as indexes into that firmware's video-size table, the pairs for which slow
// motion may stay on.
const Pair kSlowMotionEarly[] = {{2, 1}, {3, 0}, {3, 1}};
const Pair kSlowMotion2048[] = {{3, 1}, {4, 0}, {4, 1}};
const Pair kSlowMotion2508[] = {{3, 9}, {4, 9}, {4, 10}};

// Frame-rate indexes 8 to 10 map to the 100, 120 and 240 fps radios in kRatesLate, and gyro data
// is cleared at these rates.
bool HighFrameRate(int nFrameRate) { return nFrameRate >= 8 && nFrameRate <= 10; }

template <size_t N>
bool HasPair(const Pair (&pairs)[N], int nResolution, int nFrameRate) {
  for (const Pair& p : pairs)
    if (p.nResolution == nResolution && p.nFrameRate == nFrameRate) return true;
  return false;
}

// The firmware picks the list the same way it picks the video-size table: from kFirmware2508, from
// kFirmware2048, or earlier.
bool SlowMotionAllowed(long long nFirmware, int nResolution, int nFrameRate) {
  if (nFirmware >= kFirmware2508) return HasPair(kSlowMotion2508, nResolution, nFrameRate);
  if (nFirmware >= kFirmware2048) return HasPair(kSlowMotion2048, nResolution, nFrameRate);
  return HasPair(kSlowMotionEarly, nResolution, nFrameRate);
}

// The profile fields of one video mode.
struct ModeFields {
  // Member pointers to one mode's profile fields let a single set of rule functions serve both
  // modes.
  int ProfileRecord::*pResolution;
  int ProfileRecord::*pFrameRate;
  int ProfileRecord::*pStabilizer;
  int ProfileRecord::*pGyro;
  int ProfileRecord::*pFov;
  int ProfileRecord::*pLdc;
  int ProfileRecord::*pSlowMotion;
  int ProfileRecord::*pLoop;
  int ProfileRecord::*pLength;
  int ProfileRecord::*pSeamless;
  int ProfileRecord::*pLowLight;
  int ProfileRecord::*pMotion;
};
using R = ProfileRecord;
// Index 0 is mode 1 and index 1 is mode 2. ApplyModeRules tells the modes apart by address, so
// callers must pass elements of this array itself, never copies.
const ModeFields kModes[2] = {
    {&R::VideoResolution1, &R::VideoFrameRate1, &R::Video1_Stabilizer, &R::Video1_VideoSaveGyro, &R::VideoAOV1,
     &R::VideoLDC1, &R::Video1_SlowMotion, &R::LoopRecord1, &R::VideoLength1, &R::Video1_Seamless, &R::Video1_LowLight,
     &R::Video1_MotionDetect},
    {&R::VideoResolution2, &R::VideoFrameRate2, &R::Video2_Stabilizer, &R::Video2_VideoSaveGyro, &R::VideoAOV2,
     &R::VideoLDC2, &R::Video2_SlowMotion, &R::LoopRecord2, &R::VideoLength2, &R::Video2_Seamless, &R::Video2_LowLight,
     &R::Video2_MotionDetect},
};

// The frame-rate radios by frame-rate index of the late scheme; the early scheme uses the
// first four indexes of its own order.
const int kRatesLate[11] = {IDC_4K_FPS_5,  IDC_4K_FPS_10, IDC_4K_FPS_15,  IDC_4K_FPS_20,  IDC_4K_FPS_25, IDC_4K_FPS_30,
                            IDC_4K_FPS_50, IDC_4K_FPS_60, IDC_4K_FPS_100, IDC_4K_FPS_120, IDC_4K_FPS_240};
// Early frame-rate index 0 is the 240 fps radio and index 3 the 30 fps radio; the other seven
// radios of kRatesLate have no early index.
const int kRatesEarly[4] = {IDC_4K_FPS_240, IDC_4K_FPS_120, IDC_4K_FPS_60, IDC_4K_FPS_30};

// The photo modes that exclude one another, in the order they win, with their buttons
// other than "Off".
struct PhotoMode {
  // anIds has room for six buttons, and the unused slots stay zero and are skipped when buttons
  // are enabled.
  int ProfileRecord::*pField;
  int anIds[6];
};
// The first mode with a value above 0 wins. So a time-lapse beats a burst, which beats the delay
// timer, which beats a long exposure.
const PhotoMode kPhotoModes[] = {
    {&R::TimeLapse, {IDC_4K_PTL_3S, IDC_4K_PTL_5S, IDC_4K_PTL_10S, IDC_4K_PTL_30S, IDC_4K_PTL_1M}},
    {&R::PhotoBurst, {IDC_4K_BURST_3, IDC_4K_BURST_7, IDC_4K_BURST_15, IDC_4K_BURST_30}},
    {&R::ShutterMode, {IDC_4K_DELAY_2S, IDC_4K_DELAY_10S}},
    {&R::PhotoLongExpose,
     {IDC_4K_LONGEXP_1S, IDC_4K_LONGEXP_2S, IDC_4K_LONGEXP_5S, IDC_4K_LONGEXP_8S, IDC_4K_LONGEXP_30S,
      IDC_4K_LONGEXP_1M}},
};

// Frame rate, stabiliser, field of view and gyro data of one mode.
void ApplyModeRules(ProfileRecord& p, long long fw, const ModeFields& m, ModeState& st) {
  // These are references into p, so every correction below is made in the profile handed to
  // SetScreenDataFromProfile.
  int& nResolution = p.*m.pResolution;
  int& nFrameRate = p.*m.pFrameRate;
  int& nStabilizer = p.*m.pStabilizer;
  int& nFov = p.*m.pFov;
  int& nGyro = p.*m.pGyro;
  // A pair that is not a row of the firmware's table gets the resolution's default rate. On table
  // A, resolution 3 at rate 3 becomes rate 1, the first of that resolution's rows.
  if (CMySettingsVelk4K::FindVideoSizeCode(fw, nResolution, nFrameRate) < 0)
    nFrameRate = CMySettingsVelk4K::GetDefaultFrameRate(fw, nResolution);

  bool bStabilizer = false, bGyro = false;
  // Before kFirmware2048 the rules are fixed here. The stabiliser is allowed for the pairs (0,3),
  // (1,3), (2,2) and (2,3), and medium and narrow views together for the last three. Without them,
  // the field of view goes back to 0.
  if (fw < kFirmware2048) {
    bStabilizer = (nFrameRate == 3 && (nResolution == 0 || nResolution == 1)) ||
                  (nResolution == 2 && (nFrameRate == 2 || nFrameRate == 3));
    st.bMedium = st.bNarrow =
        (nResolution == 1 && nFrameRate == 3) || (nResolution == 2 && (nFrameRate == 2 || nFrameRate == 3));
    if (!st.bMedium) nFov = 0;
  } else {
    int nOne = 0, nMedium = 0, nNarrow = 0, nStab = 0, nGyroAllowed = 0;
    // Both rule sources fill the same outputs. Between kFirmware2048 and kFirmware2508, the lens
    // value read is VideoLDC1 for both modes, and gyro data is never allowed because nGyroAllowed
    // stays 0.
    if (fw < kFirmware2508) {
      nStab = CMySettingsVelk4K::FindVideoModeRow(p.VideoLDC1, nStabilizer, nResolution, nFrameRate, &nOne, &nMedium,
                                                  &nNarrow, &st.nInfo);
    } else {
      CMySettingsVelk4K::GetVideoModeRules(&m == &kModes[0] ? 1 : 2, &p, &nStab, &nGyroAllowed, &nOne, &nMedium,
                                           &nNarrow, &st.nInfo);
    }
    bStabilizer = nStab != 0;
    bGyro = nGyroAllowed != 0;
    st.bMedium = nMedium != 0;
    st.bNarrow = nNarrow != 0;
    // The view is lowered step by step. A value of 2 becomes 1 when narrow is not allowed, and a 1
    // becomes 0 when medium is not allowed. So 2 with neither allowed ends at 0.
    if (!st.bNarrow && nFov == 2) nFov = 1;
    if (!st.bMedium && nFov == 1) nFov = 0;
  }
  // A stabiliser that is not allowed is switched off and its On button disabled.
  if (!bStabilizer) nStabilizer = 0;
  st.bStabilizerOn = bStabilizer;
  // Before kFirmware2508 there is no gyro-data option, so its caption and both buttons are
  // disabled.
  if (fw < kFirmware2508) {
    st.bGyroOn = false;
    st.bGyroCaption = false;
    return;
  }
  if (!bGyro) nGyro = 0;
  st.bGyroOn = bGyro;
  // The stabiliser and gyro data exclude each other. A stabiliser that is on clears gyro data,
  // while gyro data that is on only disables the stabiliser's On button.
  if (nStabilizer == 1) {
    nGyro = 0;
    st.bGyroOn = false;
  } else if (nGyro == 1) {
    st.bStabilizerOn = false;
  }
  // Gyro data is also cleared at frame-rate indexes 8 to 10 and with any field of view other than
  // 0.
  if (HighFrameRate(nFrameRate) || nFov != 0) {
    nGyro = 0;
    st.bGyroOn = false;
  }
}

// Lens correction is one setting for both modes, possible only while neither mode
// stabilises, outputs gyro data or narrows the field of view.
void ApplyLensRules(ProfileRecord& p, long long fw, ModeState (&states)[2]) {
  // Before kFirmware2508 only the enable button is greyed, and the LDC values are kept.
  if (fw < kFirmware2508) {
    states[0].bLdcEnable = states[1].bLdcEnable = false;
    return;
  }
  bool bFree = true;
  // Lens correction is free only when the stabiliser, gyro data and field of view are all 0 in
  // both modes.
  for (const ModeFields& m : kModes) bFree = bFree && p.*m.pStabilizer == 0 && p.*m.pGyro == 0 && p.*m.pFov == 0;
  states[0].bLdcEnable = states[1].bLdcEnable = bFree;
  if (bFree) {
    // Both modes share one value, so LDC on in either mode turns it on in both, with mode 1 read
    // first.
    if (p.VideoLDC1 == 1)
      p.VideoLDC2 = 1;
    else if (p.VideoLDC2 == 1)
      p.VideoLDC1 = 1;
    return;
  }
  // Otherwise lens correction is off for both modes. A mode outputting gyro data also has its
  // field of view reset to 0 and its medium and narrow choices disabled.
  p.VideoLDC1 = p.VideoLDC2 = 0;
  for (int i = 0; i < 2; ++i) {
    if (p.*kModes[i].pGyro != 1) continue;
    p.*kModes[i].pFov = 0;
    states[i].bMedium = states[i].bNarrow = false;
  }
}

// Slow motion, loop recording and the exclusion of low light and the stabiliser.
void ApplyModeTail(ProfileRecord& p, long long fw, const ModeFields& m, ModeState& st) {
  // This runs after ApplyLensRules, on the frame rate that ApplyModeRules corrected.
  st.bSlowMotion = SlowMotionAllowed(fw, p.*m.pResolution, p.*m.pFrameRate);
  if (!st.bSlowMotion) p.*m.pSlowMotion = 0;
  const int nLength = p.*m.pLength;
  // Loop recording needs a file length of 1 to 3 with seamless off, so a length of 0 clears it.
  st.bLoop = nLength >= 1 && nLength <= 3 && p.*m.pSeamless == 0;
  if (!st.bLoop) p.*m.pLoop = 0;
  // The motion-detection sensitivity and timeout controls are enabled only while motion detection
  // is 1.
  st.bMotion = p.*m.pMotion == 1;
  st.bLowLightOn = true;
  // The stabiliser wins over low light. With the stabiliser on, low light is cleared before the
  // next test, so that test only fires when the stabiliser was already off, and then it just
  // disables the stabiliser's On button.
  if (p.*m.pStabilizer == 1) {
    p.*m.pLowLight = 0;
    st.bLowLightOn = false;
  }
  if (p.*m.pLowLight == 1) {
    p.*m.pStabilizer = 0;
    st.bStabilizerOn = false;
  }
}

// The photo modes exclude one another; a 30 s standby limits the time-lapse on old firmware.
// Returns the mode that won, or -1.
int ApplyPhotoRules(ProfileRecord& p, long long fw) {
  int nWinner = -1;
  // The loop stops at the first mode above 0, so the winner is the earliest one in kPhotoModes.
  for (int i = 0; i < static_cast<int>(std::size(kPhotoModes)) && nWinner < 0; ++i)
    if (p.*kPhotoModes[i].pField > 0) nWinner = i;
  // With no winner, nothing is cleared.
  for (int i = 0; i < static_cast<int>(std::size(kPhotoModes)); ++i)
    if (nWinner >= 0 && i != nWinner) p.*kPhotoModes[i].pField = 0;
  // On firmware below kFirmware2500, PowerOff 2 caps TimeLapse at 4, and EnablePhotoPage greys the
  // 1 min button under the same condition.
  if (fw < kFirmware2500 && p.PowerOff == 2 && p.TimeLapse >= 4) p.TimeLapse = 4;
  return nWinner;
}

}  // namespace

// Looks up the pair in kRules2048 and returns the cell's stabiliser permission, writing the other
// outputs through any non-null pointers. LDC or stabiliser values other than 0 and 1, or a pair
// with no row, return 0 and leave every output untouched.
int CMySettingsVelk4K::FindVideoModeRow(int nLdc, int nStabilizer, int nResolution, int nFrameRate, int* pnAlwaysOne,
                                        int* pnMedium, int* pnNarrow, int* pnInfoType) {
  if ((nLdc != 0 && nLdc != 1) || (nStabilizer != 0 && nStabilizer != 1)) return 0;
  for (const ModeRow4& row : kRules2048) {
    if (row.nResolution != nResolution || row.nFrameRate != nFrameRate) continue;
    const ModeCell& c = row.cells[(nLdc ? 0 : 2) + (nStabilizer ? 0 : 1)];
    if (pnAlwaysOne) *pnAlwaysOne = 1;
    if (pnMedium) *pnMedium = c.nMedium;
    if (pnNarrow) *pnNarrow = c.nNarrow;
    if (pnInfoType) *pnInfoType = c.nInfo;
    return c.nStabilizer;
  }
  return 0;
}

// Gives one mode's rules from kRules2508 and, unlike FindVideoModeRow, needs every pointer valid.
// The stabiliser and gyro start disallowed. With the mode's LDC at 1 the function stops there,
// leaving medium, narrow and info as the caller set them, which in ApplyModeRules means medium and
// narrow stay off.
void CMySettingsVelk4K::GetVideoModeRules(int nMode, const ProfileRecord* pProfile, int* pnStabilizer, int* pnGyro,
                                          int* pnAlwaysOne, int* pnMedium, int* pnNarrow, int* pnInfoType) {
  const ModeFields& m = kModes[nMode == 2 ? 1 : 0];
  const ProfileRecord& p = *pProfile;
  *pnStabilizer = *pnGyro = 0;
  if (p.*m.pLdc == 1) return;
  const int nResolution = p.*m.pResolution, nFrameRate = p.*m.pFrameRate, nStabilizer = p.*m.pStabilizer;
  for (const ModeRow2& row : kRules2508) {
    if (row.nResolution != nResolution || nFrameRate < row.nRateFrom || nFrameRate > row.nRateTo) continue;
    const ModeCell& c = row.cells[nStabilizer == 1 ? 0 : 1];
    *pnAlwaysOne = 1;
    *pnMedium = c.nMedium;
    *pnNarrow = c.nNarrow;
    // Any field of view other than 0 gives info 9 and keeps the stabiliser and gyro data
    // disallowed.
    if (p.*m.pFov != 0) {
      *pnInfoType = 9;
      return;
    }
    *pnInfoType = c.nInfo;
    // A stabiliser that is already on stays allowed whatever the cell says, and gyro data stays
    // disallowed.
    if (nStabilizer == 1) {
      *pnStabilizer = 1;
      return;
    }
    *pnStabilizer = c.nStabilizer;
    *pnGyro = !(p.*m.pGyro == 1 && HighFrameRate(nFrameRate));
    return;
  }
  *pnMedium = *pnNarrow = 1;
  *pnInfoType = 9;
  *pnGyro = 1;
}

// Enables or disables every control on every page, then resets the AE mode scale on the two
// video-plus pages and the photo page. When enabling, the video rules run again so that controls
// they forbid are disabled again.
void CMySettingsVelk4K::EnableAllFields(const CameraInfo* pInfo, BOOL bEnable, BOOL) {
  for (CWnd* pPage : Pages()) {
    EnableChildren(pPage, bEnable);
    // The pointer comparison guards the cast, so only the two mode pages are treated as
    // CDlgVelk4K_Vid2.
    if (pPage == m_pVid2Mode1 || pPage == m_pVid2Mode2) static_cast<CDlgVelk4K_Vid2*>(pPage)->SetAEModeScale();
    if (pPage == m_pPhoto1) m_pPhoto1->SetAEModeScale();
  }
  if (bEnable) EnableDisableFields(pInfo);
}

// Lens correction is one setting, so the LDC radios of the mode page holding the focus are copied
// to the other mode's page. The expression 3 - nMode maps 1 to 2 and 2 to 1. If neither page's LDC
// radio has the focus, nothing changes.
void CMySettingsVelk4K::CopyLensChoice() {
  const HWND hFocus = ::GetFocus();
  for (int nMode = 1; nMode <= 2; ++nMode) {
    CWnd* pFrom = VideoPlusPage(nMode);
    CWnd* pTo = VideoPlusPage(3 - nMode);
    if (!pFrom || !pTo) continue;
    if (hFocus != Ctrl(pFrom, IDC_4K_LDC_DISABLE) && hFocus != Ctrl(pFrom, IDC_4K_LDC_ENABLE)) continue;
    for (int nId : {IDC_4K_LDC_DISABLE, IDC_4K_LDC_ENABLE}) Check(pTo, nId, Checked(pFrom, nId));
    return;
  }
}

void CMySettingsVelk4K::EnableDisableFields(const CameraInfo* pInfo) {
  // Nothing happens without camera info, without a live first frame page, or with camera type 0.
  if (!m_pCameraInfo || !IsPage(m_pFrame1) || m_pCameraInfo->nCameraType == 0) return;
  // This runs before the pages are read, so both modes show the same lens choice when p is filled.
  CopyLensChoice();
  ProfileRecord p;
  // The firmware comes from pInfo, not from m_pCameraInfo. With a null pInfo it is 0, and the
  // earliest rules apply.
  p.FirmwareRevision = pInfo ? pInfo->nFirmwareVersion : 0;
  GetScreenDataFromProfile(&p);
  const long long fw = p.FirmwareRevision;

  ModeState states[2];
  // Order matters here. Both modes' rules run first because lens correction depends on the
  // stabiliser, gyro data and field of view of both modes, and the tail runs last on the values
  // the lens rules left.
  for (int i = 0; i < 2; ++i) ApplyModeRules(p, fw, kModes[i], states[i]);
  ApplyLensRules(p, fw, states);
  for (int i = 0; i < 2; ++i) ApplyModeTail(p, fw, kModes[i], states[i]);
  const int nPhotoMode = ApplyPhotoRules(p, fw);

  // p, corrected by all the rules, is passed to SetScreenDataFromProfile before any control is
  // enabled or disabled.
  SetScreenDataFromProfile(&p);
  // The Wi-Fi reset caption and buttons are hidden whatever the state.
  for (int nId : {IDC_4K_WIFIRESET_CAPTION, IDC_4K_WIFIRESET_NO, IDC_4K_WIFIRESET_YES}) Show(m_pFrame1, nId, false);
  for (int i = 0; i < 2; ++i) {
    EnableVideoPage(p, fw, i + 1, states[i]);
    EnableVideoPlusPage(i + 1, states[i]);
  }
  EnablePhotoPage(p, fw, nPhotoMode);
}

void CMySettingsVelk4K::EnableVideoPage(const ProfileRecord& p, long long fw, int nMode, const ModeState& st) {
  CWnd* pPage = VideoPage(nMode);
  if (!pPage) return;
  const ModeFields& m = kModes[nMode - 1];
  const int nResolution = p.*m.pResolution;
  // Frame rates are offered where they form a row of the firmware's table with the resolution.
  const bool bLate = fw >= kFirmware2508;
  // All eleven frame-rate radios are disabled first because the early scheme touches only four of
  // them, so the other seven stay disabled.
  for (int nId : kRatesLate) Enable(pPage, nId, false);
  const int* pIds = bLate ? kRatesLate : kRatesEarly;
  const int nRates = bLate ? 11 : 4;
  // f is the frame-rate index. On table A with resolution 2, the rows hold rates 3, 2 and 1, so
  // the 120, 60 and 30 fps radios are enabled and the 240 fps one is not.
  for (int f = 0; f < nRates; ++f) Enable(pPage, pIds[f], FindVideoSizeCode(fw, nResolution, f) >= 0);
  // These two resolution radios follow the firmware thresholds of tables B and C.
  Enable(pPage, IDC_4K_RES_2K7, fw >= kFirmware2048);
  Enable(pPage, IDC_4K_RES_WVGA, fw >= kFirmware2508);
  for (int nId : {IDC_4K_LOOP_OFF, IDC_4K_LOOP_ON}) Enable(pPage, nId, st.bLoop);
  Enable(pPage, IDC_4K_FOV_MEDIUM, st.bMedium);
  Enable(pPage, IDC_4K_FOV_NARROW, st.bNarrow);
  // Seamless video exists only before 2.0.4.4.
  const bool bSeamless = m_pCameraInfo && m_pCameraInfo->nFirmwareVersion < kFirmware2004;
  for (int nId : {IDC_4K_SEAMLESS_CAPTION, IDC_4K_SEAMLESS_OFF, IDC_4K_SEAMLESS_ON}) Show(pPage, nId, bSeamless);
}

void CMySettingsVelk4K::EnableVideoPlusPage(int nMode, const ModeState& st) {
  CWnd* pWnd = VideoPlusPage(nMode);
  if (!pWnd) return;
  // Slow motion follows the verdict ApplyModeTail reached.
  for (int nId : {IDC_4K_SLOMO_OFF, IDC_4K_SLOMO_ON}) Enable(pWnd, nId, st.bSlowMotion);
  for (int nId : {IDC_4K_SENS_CAPTION, IDC_4K_SENS_HIGH, IDC_4K_SENS_NORMAL, IDC_4K_SENS_LOW, IDC_4K_TIMEOUT_CAPTION,
                  IDC_4K_TIMEOUT_5S, IDC_4K_TIMEOUT_15S, IDC_4K_TIMEOUT_30S, IDC_4K_TIMEOUT_60S})
    Enable(pWnd, nId, st.bMotion);
  Enable(pWnd, IDC_4K_LDC_ENABLE, st.bLdcEnable);
  Enable(pWnd, IDC_4K_EIS_ON, st.bStabilizerOn);
  // The gyro caption and Off button follow bGyroCaption alone, while the On button also needs
  // bGyroOn.
  Enable(pWnd, IDC_4K_GYRO_CAPTION, st.bGyroCaption);
  Enable(pWnd, IDC_4K_GYRO_OFF, st.bGyroCaption);
  Enable(pWnd, IDC_4K_GYRO_ON, st.bGyroCaption && st.bGyroOn);
  Enable(pWnd, IDC_4K_LOWLIGHT_ON, st.bLowLightOn);
  // The mode picks its page from m_pVid2Mode1 or m_pVid2Mode2. That page is stored in its own
  // m_pVideo1Page or m_pVideo2Page member before it receives the lens-correction info type.
  CDlgVelk4K_Vid2* pPage = nMode == 1 ? m_pVid2Mode1 : m_pVid2Mode2;
  (nMode == 1 ? pPage->m_pVideo1Page : pPage->m_pVideo2Page) = pPage;
  pPage->SetLensCorrectionInfo(st.nInfo);
}

void CMySettingsVelk4K::EnablePhotoPage(const ProfileRecord& p, long long fw, int nPhotoMode) {
  CWnd* pPage = Page(kPhoto, 1);
  if (!pPage) return;
  // With no winning mode every photo-mode button is enabled; otherwise only the winner's buttons
  // are. Zero ids are skipped.
  for (int i = 0; i < static_cast<int>(std::size(kPhotoModes)); ++i)
    for (int nId : kPhotoModes[i].anIds)
      if (nId) Enable(pPage, nId, nPhotoMode < 0 || nPhotoMode == i);
  // The 1 min time-lapse button is greyed under the same condition ApplyPhotoRules uses to cap
  // TimeLapse at 4.
  if (fw < kFirmware2500 && p.PowerOff == 2) Enable(pPage, IDC_4K_PTL_1M, false);
}
