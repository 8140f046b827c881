#include "engines/webcam/CMySettingsVelk.h"

#include <iterator>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelk1Adv.h"
#include "pages/velk/CDlgVelk1Frame1.h"
#include "pages/velk/CDlgVelk1Frame2.h"
#include "pages/velk/CDlgVelk1Photo.h"
#include "pages/velk/CDlgVelk1Vid1.h"
#include "pages/velk/CDlgVelkV2CustomWB.h"
#include "pages/velk/CDlgVelkV2Frame1.h"
#include "pages/velk/CDlgVelkV2Frame2.h"
#include "pages/velk/CDlgVelkV2Photo1.h"
#include "pages/velk/CDlgVelkV2Photo2.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CDlgVelkV2Vid2.h"

using namespace pagectl;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

constexpr long long kLateFrameRatesFirmware = 1065;

// The first set's own choices: six resolutions per mode and five metering modes.
const Group kFirstOwnGroups[] = {
    {velkfirst::VID1,
     &R::VideoResolution1,
     nullptr,
     {IDC_V1_RES1_4K, IDC_V1_RES1_2K7, IDC_V1_RES1_1440P, IDC_V1_RES1_1080P, IDC_V1_RES1_720P, IDC_V1_RES1_WVGA},
     0},
    {velkfirst::VID1,
     &R::VideoResolution2,
     nullptr,
     {IDC_V1_RES2_4K, IDC_V1_RES2_2K7, IDC_V1_RES2_1440P, IDC_V1_RES2_1080P, IDC_V1_RES2_720P, IDC_V1_RES2_WVGA},
     0},
    {velkfirst::ADV,
     &R::Metering,
     nullptr,
     {IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT, IDC_V1_METERING_UPPER,
      IDC_V1_METERING_LOWER},
     1},
};

// Choices the first set's rules name beyond the radio groups.
const int kOtherChoices[] = {IDC_V1_LED_OFF,
                             IDC_V1_LED_ON,
                             IDC_V1_LED_TOP,
                             IDC_V1_LED_REAR,
                             IDC_V1_ROTATE_NO,
                             IDC_V1_ROTATE_INVERTED,
                             IDC_V1_ROTATE_AUTO,
                             IDC_V1_ROTATE_MIRROR_H,
                             IDC_V1_ROTATE_MIRROR_V,
                             IDC_V1_DISCONNECT_IMMEDIATE,
                             IDC_V1_DISCONNECT_BATTERY,
                             IDC_V1_DISCONNECT_TIMEOUT};

const FrameRateRow kRatesEarly[] = {
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};
const FrameRateRow kRatesLate[] = {
    {VELK_RES_4K, {VELK_FPS_24, -1}},
    {VELK_RES_2K7, {VELK_FPS_30, -1}},
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};

// The second set's own choices: six resolutions and nine frame rates.
const Group kModeOwnGroups[] = {
    {velkmodes::VID1,
     &R::VideoResolution1,
     &R::VideoResolution2,
     {IDC_V2_RES_4K, IDC_V2_RES_2K7, IDC_V2_RES_1440P, IDC_V2_RES_1080P, IDC_V2_RES_720P, IDC_V2_RES_WVGA},
     0},
    {velkmodes::VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_V2_FPS_240, IDC_V2_FPS_120, IDC_V2_FPS_60, IDC_V2_FPS_30, IDC_V2_FPS_100, IDC_V2_FPS_50, IDC_V2_FPS_48,
      IDC_V2_FPS_25, IDC_V2_FPS_24},
     3},
};
const FrameRateRow kModeRates[] = {
    {VELK_RES_4K, {VELK_FPS_24, -1}},
    {VELK_RES_2K7, {VELK_FPS_30, -1}},
    {VELK_RES_1440P, {VELK_FPS_30, -1}},
    {VELK_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELK_RES_WVGA, {VELK_FPS_240, -1}},
};

const VelkModelRules& Rules() {
  static const VelkModelRules kRules = {
      velkfirst::Groups(kFirstOwnGroups),
      kOtherChoices,
      std::size(kOtherChoices),
      false,  // the disconnect seconds keep their value until the profile's shows
      1087,   // two recording lights
      2016,   // the mirror rotations
      1055,   // the disconnect time buttons
      2016,
      2022,  // the WiFi start follows recording on external power
      true,  // the rules wait for the basic page
      VELK_RES_1440P,
      false,  // sliders show what they can
      velkmodes::Groups(kModeOwnGroups),
      Rates(kModeRates),
      false,  // the custom page first
      0,
      -1,  // never frozen
  };
  return kRules;
}

bool EarlyFrameRates(long long nFirmware) { return nFirmware >= 1 && nFirmware < kLateFrameRatesFirmware; }

}  // namespace

CMySettingsVelk::CMySettingsVelk() : CVelkFamilyEngine(Rules()) {}

void CMySettingsVelk::SetPages(const Pages& pages) { TakePages(Untyped(pages)); }

int CMySettingsVelk::GetParamLayout() const {
  if (UsesSecondSet()) return 3;
  // The first set's pages carry layouts 1 and 2, told apart by the first firmware number
  // alone: a later second number does not make an older camera take layout 2's ids.
  return Firmware() < kVelkLayout2Firmware ? 1 : 2;
}

ParamContext CMySettingsVelk::GetParamContext() const {
  ParamContext ctx;
  ctx.pLayout = &GetVelkLayout(GetParamLayout());
  ctx.pVideoSizes = &GetVelkVideoSizes(Firmware());
  ctx.bWriteReportsLength = true;
  return ctx;
}

bool CMySettingsVelk::FirmwareAsksSecondSet() const { return VelkLayoutForFirmware(m_pCameraInfo) == 3; }

const VideoSizeTable& CMySettingsVelk::RuleVideoSizes() const {
  return GetVelkVideoSizes(UsesSecondSet() ? kVelkSecondSetFirmware : Firmware());
}

FrameRateTable CMySettingsVelk::FirstSetRates() const {
  return EarlyFrameRates(Firmware()) ? Rates(kRatesEarly) : Rates(kRatesLate);
}

void CMySettingsVelk::ArrangeOwnFirstSetChoices() {
  // The early firmware has neither 4K nor 2.7K.
  const bool bLargeSizes = !EarlyFrameRates(Firmware());
  for (int nId : {IDC_V1_RES1_4K, IDC_V1_RES1_2K7, IDC_V1_RES2_4K, IDC_V1_RES2_2K7})
    Enable(FirstSetPage(velkfirst::VID1), nId, bLargeSizes);
}
