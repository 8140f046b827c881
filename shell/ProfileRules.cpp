/*
 * Fits profile values to camera firmware whose value codes differ, and works out the profile
 * buttons' states and the model colour. Most per-model adjusters compare the camera's firmware C
 * with the profile's firmware P against one threshold. They rewrite fields through Remap over a
 * ValueStep table only when C and P fall on opposite sides of it. AdjustProfileForFirmware and
 * AdjustSavedProfileForNewFirmware reach a model's code only through the hooks of the record
 * FindModelRules returns. The saved-profile path runs the model's saved-profile hook first and the
 * general fitting second, both on the same record, so the second sees the first one's changes.
 */
#include "shell/ProfileRules.h"

#include <climits>

#include "res/app_ids.h"
#include "shell/ModelRules.h"

namespace {

// One step of a value mapping: values from nFirst to nLast become nTo.
struct ValueStep {
  // Both bounds are inclusive, and steps are tried in array order, so the first step whose range
  // holds the value wins.
  int nFirst;
  int nLast;
  int nTo;
};
// Because INT_MIN is the sentinel, a caller cannot ask for INT_MIN itself as a real fallback
// result.
constexpr int kKeep = INT_MIN;  // a fallback that leaves unmatched values alone

// Returns nTo of the first matching step, otherwise nFallback, or nValue unchanged when the
// fallback is kKeep. With kDelayDown: 3 falls in {2,3} and gives 1, 7 falls in {5,INT_MAX} and
// gives 2, and 0 matches nothing and stays 0.
template <size_t N>
int Remap(int nValue, const ValueStep (&steps)[N], int nFallback = kKeep) {
  for (const ValueStep& s : steps)
    if (nValue >= s.nFirst && nValue <= s.nLast) return s.nTo;
  return nFallback == kKeep ? nValue : nFallback;
}

// Upper limits on the profile firmware P that the adjusters accept; a P outside 1..limit leaves
// the profile untouched.
constexpr long long kMaxShortVersion = 9999;
constexpr long long kMaxVersion = 999999999999LL;

// Orvian ActionCam: the external power-off delay got more choices from firmware 2035 on.
constexpr long long kOrvianDelayFirmware = 2035;
// Going up, only 2 moves (to 4); every other value keeps.
constexpr ValueStep kDelayUp[] = {{2, 2, 4}};
// Going down, 4 becomes 2, 2 and 3 become 1, and 5 and up become 2; 0, 1 and negatives keep.
constexpr ValueStep kDelayDown[] = {{4, 4, 2}, {2, 3, 1}, {5, INT_MAX, 2}};

// Velk 4K: resolution and frame-rate codes changed twice.
constexpr long long kVelk4KFirst = 2000004005LL;
constexpr long long kVelk4KSecond = 2000005002LL;
// Resolutions from a profile at or before the first threshold: 0 stays 0, 1–2 give 1, 3 gives 2, 4
// and up give 3.
constexpr ValueStep kVelk4KResolutionOld[] = {{0, 0, 0}, {1, 2, 1}, {3, 3, 2}, {4, INT_MAX, 3}};
// From a profile between the two thresholds only 5 moves, to 4.
constexpr ValueStep kVelk4KResolutionMid[] = {{5, 5, 4}};
// Rule A and rule B are each other's inverse on the three listed codes; anything else gets the
// fallback passed at the call.
constexpr ValueStep kFrameRateA[] = {{10, 10, 0}, {9, 9, 1}, {7, 7, 2}};
constexpr ValueStep kFrameRateB[] = {{0, 0, 10}, {1, 1, 9}, {2, 2, 7}};

// #32S: video quality 24 became 32.
constexpr long long kRa32SQualityFirmware = 1010017;
// Upgrading turns 24 into 32; downgrading turns every value from 25 up (32 included) into 24.
constexpr ValueStep kQualityUp[] = {{24, 24, 32}};
constexpr ValueStep kQualityDown[] = {{25, INT_MAX, 24}};

// Orvian 1S: fewer flip choices before firmware 1007.
constexpr long long kOrvian1SFlipFirmware = 1007;
// 4 becomes 0, and 2, 3 and everything from 5 up become 1; 0 and 1 keep.
constexpr ValueStep kFlipDown[] = {{4, 4, 0}, {2, 3, 1}, {5, INT_MAX, 1}};

// Orvian ActionCam firmware 27 counts video lengths from one higher.
constexpr long long kOrvianLengthFirmware = 27;
// Image values equal to this are cleared to 0 in saved ActionCam profiles.
constexpr int kNeutralImageValue = 128;

// Applies the same rule to both frame-rate fields, so the two streams stay in one code set.
void ApplyFrameRates(ProfileRecord* p, int (*rule)(int)) {
  p->VideoFrameRate1 = rule(p->VideoFrameRate1);
  p->VideoFrameRate2 = rule(p->VideoFrameRate2);
}

// Unmatched resolutions keep their value because Remap is called without a fallback.
template <size_t N>
void RemapResolutions(ProfileRecord* p, const ValueStep (&steps)[N]) {
  p->VideoResolution1 = Remap(p->VideoResolution1, steps);
  p->VideoResolution2 = Remap(p->VideoResolution2, steps);
}

}  // namespace

// Unlisted codes become 3 (A) or 5 (B), e.g. FrameRateRuleA(8) gives 3 and FrameRateRuleB(3) gives
// 5.
int FrameRateRuleA(int nValue) { return Remap(nValue, kFrameRateA, 3); }
int FrameRateRuleB(int nValue) { return Remap(nValue, kFrameRateB, 5); }

// Example: C=2040, P=2030 takes the first branch, so a delay of 2 becomes 4 and FirmwareRevision
// becomes 2040. With C and P on the same side of 2035, FirmwareRevision is not touched either.
void AdjustOrvianProfile(long long C, long long P, ProfileRecord* p) {
  if (P < 1 || P > kMaxShortVersion) return;
  if (C >= kOrvianDelayFirmware && P < kOrvianDelayFirmware) {
    p->FirmwareRevision = C;
    p->PowerOffExtDelay = Remap(p->PowerOffExtDelay, kDelayUp);
  } else if (C < kOrvianDelayFirmware && P >= kOrvianDelayFirmware) {
    p->FirmwareRevision = C;
    p->PowerOffExtDelay = Remap(p->PowerOffExtDelay, kDelayDown);
  }
}

// Only P in 1..9999 and C up to 1064 are looked at, and P is not compared further. Every
// resolution below 2 is raised by 2, e.g. 0 gives 2 and 1 gives 3.
void AdjustVelkProfile(long long C, long long P, ProfileRecord* p) {
  if (P < 1 || P > kMaxShortVersion || C > 1064) return;
  if (p->VideoResolution1 < 2) p->VideoResolution1 += 2;
  if (p->VideoResolution2 < 2) p->VideoResolution2 += 2;
}

void AdjustVelk4KProfile(long long C, long long P, ProfileRecord* p) {
  if (P < 1 || P > kMaxVersion) return;
  // Branch order matters: with C past the second threshold, a P at or before the first gets the
  // full old table and a P between the two gets only the middle step, both with frame-rate rule A.
  // Example: C=2000006000 with P=2000004000 takes the first branch.
  if (C > kVelk4KSecond && P <= kVelk4KFirst) {
    RemapResolutions(p, kVelk4KResolutionOld);
    ApplyFrameRates(p, FrameRateRuleA);
  } else if (C > kVelk4KSecond && P <= kVelk4KSecond) {
    RemapResolutions(p, kVelk4KResolutionMid);
    ApplyFrameRates(p, FrameRateRuleA);
  } else if (C <= kVelk4KSecond && P > kVelk4KSecond) {
    // A newer profile on an older camera only has its frame rates mapped back; resolutions keep.
    ApplyFrameRates(p, FrameRateRuleB);
  }
}

void AdjustRa32SProfile(long long C, long long P, ProfileRecord* p) {
  if (P < 1 || P > kMaxVersion) return;
  if (C >= kRa32SQualityFirmware && P < kRa32SQualityFirmware)
    p->VideoQuality1 = Remap(p->VideoQuality1, kQualityUp);
  else if (C < kRa32SQualityFirmware && P >= kRa32SQualityFirmware)
    p->VideoQuality1 = Remap(p->VideoQuality1, kQualityDown);
}

// Only the downgrade direction is mapped here; an older profile on newer firmware keeps its flip
// value.
void AdjustOrvian1SProfile(long long C, long long P, ProfileRecord* p) {
  if (P != C && P >= kOrvian1SFlipFirmware && C < kOrvian1SFlipFirmware)
    p->FlipVideo1 = Remap(p->FlipVideo1, kFlipDown);
}

// Lengths shift by one in each direction across firmware 27, e.g. saved 26 on camera 27 adds 1 to
// both.
void AdjustSavedOrvianProfile(long long nCameraFirmware, long long nSavedFirmware, ProfileRecord* p) {
  if (nCameraFirmware >= kOrvianLengthFirmware && nSavedFirmware < kOrvianLengthFirmware) {
    ++p->VideoLength1;
    ++p->VideoLength2;
  } else if (nCameraFirmware < kOrvianLengthFirmware && nSavedFirmware >= kOrvianLengthFirmware &&
             p->VideoLength1 > 0) {
    --p->VideoLength1;
    --p->VideoLength2;
  }
  // Runs on every call whatever the firmware, so neutral image values are cleared even when
  // lengths do not move.
  for (int* pValue : {&p->ImgSharpness, &p->ImgExposure, &p->ImgContrast, &p->ImgSaturation})
    if (*pValue == kNeutralImageValue) *pValue = 0;
}

void AdjustProfileForFirmware(int nCameraType, long long nCameraFirmware, long long nProfileFirmware,
                              ProfileRecord* pProfile) {
  if (nCameraFirmware < 1) return;
  const ModelRules* pRules = FindModelRules(nCameraType);
  // A model without rules or without the hook leaves the profile as it is.
  if (pRules && pRules->AdjustProfile) pRules->AdjustProfile(nCameraFirmware, nProfileFirmware, pProfile);
}

void AdjustSavedProfileForNewFirmware(int nCameraType, long long nSavedFirmware, long long nCameraFirmware,
                                      ProfileRecord* p) {
  const ModelRules* pRules = FindModelRules(nCameraType);
  // The model flag gates the general fitting as well, not only the saved-profile hook.
  if (nSavedFirmware <= 0 || !pRules || !pRules->bAdjustsSavedProfile) return;
  if (pRules->AdjustSavedProfile) pRules->AdjustSavedProfile(nCameraFirmware, nSavedFirmware, p);
  // Runs after the model hook with the saved firmware as the profile firmware, so it fits values
  // the hook has already shifted.
  AdjustProfileForFirmware(nCameraType, nCameraFirmware, nSavedFirmware, p);
}

// Two cursors pair the enabled entries in order. With working entries 0 and 2 enabled and saved
// entries 1 and 3 enabled, working[0] takes saved[1] and working[2] takes saved[3].
void CarryCustomWBGains(const WBGainEntry* pSaved, WBGainEntry* pWorking) {
  int nNext = 0;
  for (int i = 0; i < kWbGainTableSize; ++i) {
    // Entries whose enabled is anything but 1 are skipped and keep their gains.
    if (pWorking[i].enabled != 1) continue;
    while (nNext < kWbGainTableSize && pSaved[nNext].enabled != 1) ++nNext;
    // Once the saved entries are used up, the remaining enabled working entries keep their gains.
    if (nNext >= kWbGainTableSize) return;
    pWorking[i].r = pSaved[nNext].r;
    pWorking[i].g = pSaved[nNext].g;
    pWorking[i].b = pSaved[nNext].b;
    ++nNext;
  }
}

void ToInternalProfileName(CString& strName) {
  CString strTranslated;
  strTranslated.LoadString(IDS_CAMERA_VALUES);
  // Only an exact match with the loaded caption is replaced.
  if (strName == strTranslated) strName = kProfileCameraValues;
}

ProfileButtonStates EnableProfileButtonsRule(int nCameraType, bool bHasEngine, bool bComboEnabled, bool bHasSelection,
                                             const CString& strSelectedText) {
  ProfileButtonStates states;
  // An unknown model or no engine leaves all three buttons off.
  if (!IsKnownModel(nCameraType) || !bHasEngine) return states;
  states.bCreate = true;
  // The entry may carry the modified marker; the live profile stays what it is with it.
  CString strName = strSelectedText;
  CString strMarker;
  strMarker.LoadString(IDS_PROFILE_MODIFIED);
  // Replace removes every occurrence of the marker; the step is skipped when the string resource
  // loads empty.
  if (!strMarker.IsEmpty()) strName.Replace(strMarker, L"");
  ToInternalProfileName(strName);
  // Delete and Save share one condition, so they are always enabled together.
  const bool bStored = bComboEnabled && bHasSelection && strName != kProfileCameraValues;
  states.bDelete = bStored;
  states.bSave = bStored;
  return states;
}

int FallbackCameraType(const CameraInfo& info, const ProgramSettings& settings) {
  // A camera that reports a type or a configuration kind gets no fallback.
  if (info.nCameraType != CAMERA_TYPE_NONE || info.nConfigKind != CONFIG_KIND_NONE) return CAMERA_TYPE_NONE;
  if (info.nLastCameraType >= 1) return info.nLastCameraType;
  if (settings.StartupCameraMan >= 1) return settings.StartupCameraMan;
  // Returned even when it is below 1, since it is the last choice.
  return settings.StartupCamera;
}

COLORREF ModelColor(const CameraInfo& info, const ProgramSettings& settings) {
  // A webcam configuration without a camera type is looked up by its kind instead.
  const bool bWebcamKind = info.nCameraType == CAMERA_TYPE_NONE && IsWebcamModel(info.nConfigKind);
  const ModelRules* pRules = FindModelRules(bWebcamKind ? info.nConfigKind : info.nCameraType);
  if (!pRules) {
    // A drive whose kind names a model only provisionally draws in the colour of the model
    // whose pages stand.
    pRules = FindModelRules(info.nLastCameraType >= 1        ? info.nLastCameraType
                            : settings.StartupCameraMan >= 1 ? settings.StartupCameraMan
                                                             : settings.StartupCamera);
  }
  // The colour is read from settings through the model's pointer to member, so it follows the
  // user's stored colours.
  return pRules ? static_cast<COLORREF>(settings.*(pRules->pColor)) : kCameraColorNone;
}
