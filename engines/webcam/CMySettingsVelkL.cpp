#include "engines/webcam/CMySettingsVelkL.h"

#include <climits>
#include <iterator>

#include "engines/webcam/PageControls.h"
#include "pages_ids.h"
#include "pages/velk/CDlgVelkL1Adv.h"
#include "pages/velk/CDlgVelkL1Frame1.h"
#include "pages/velk/CDlgVelkL1Frame2.h"
#include "pages/velk/CDlgVelkL1Photo.h"
#include "pages/velk/CDlgVelkL1Vid1.h"
#include "pages/velk/CDlgVelkL2CustomWB.h"
#include "pages/velk/CDlgVelkL2Frame1.h"
#include "pages/velk/CDlgVelkL2Frame2.h"
#include "pages/velk/CDlgVelkL2Photo1.h"
#include "pages/velk/CDlgVelkL2Photo2.h"
#include "pages/velk/CDlgVelkL2Vid1.h"
#include "pages/velk/CDlgVelkL2Vid2.h"

using namespace pagectl;
using radiogroups::Group;

namespace {

using R = ProfileRecord;

// The first set's own choices: three resolutions per mode and seven metering modes.
const Group kFirstOwnGroups[] = {
    {velkfirst::VID1, &R::VideoResolution1, nullptr, {IDC_L1_RES1_1080P, IDC_L1_RES1_720P, IDC_L1_RES1_WVGA}, 0},
    {velkfirst::VID1, &R::VideoResolution2, nullptr, {IDC_L1_RES2_1080P, IDC_L1_RES2_720P, IDC_L1_RES2_WVGA}, 0},
    {velkfirst::ADV,
     &R::Metering,
     nullptr,
     {IDC_V1_METERING_CENTER, IDC_V1_METERING_MULTI, IDC_V1_METERING_SPOT, IDC_V1_METERING_UPPER, IDC_V1_METERING_LOWER,
      IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT},
     1},
};

// The recording lights, cleared before a profile shows.
const int kOtherChoices[] = {IDC_V1_LED_OFF, IDC_V1_LED_TOP, IDC_V1_LED_REAR};

// The first set's frame rates by video-size table (nine-rate numbering).
const FrameRateRow kRatesA[] = {
    {VELKL_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELKL_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, -1}},
    {VELKL_RES_WVGA, {VELK_FPS_240, -1}},
};
const FrameRateRow kRatesB[] = {
    {VELKL_RES_1080P, {VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELKL_RES_720P, {VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
};
const FrameRateRow kRatesC[] = {
    {VELKL_RES_1080P, {VELK_FPS_240, VELK_FPS_60, VELK_FPS_50, VELK_FPS_48, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
    {VELKL_RES_720P,
     {VELK_FPS_240, VELK_FPS_120, VELK_FPS_100, VELK_FPS_60, VELK_FPS_50, VELK_FPS_30, VELK_FPS_25, VELK_FPS_24, -1}},
};

// The second set's own choices: two resolutions, eight frame rates and wide dynamic range.
const Group kModeOwnGroups[] = {
    {velkmodes::VID1, &R::VideoResolution1, &R::VideoResolution2, {IDC_L2_RES_1080P, IDC_L2_RES_720P}, 0},
    {velkmodes::VID1,
     &R::VideoFrameRate1,
     &R::VideoFrameRate2,
     {IDC_L2_FPS_120, IDC_L2_FPS_60, IDC_L2_FPS_30, IDC_L2_FPS_100, IDC_L2_FPS_50, IDC_L2_FPS_48, IDC_L2_FPS_25,
      IDC_L2_FPS_24},
     VELKL_FPS_30,
     VELKL_FPS_100},
    {velkmodes::VID1, &R::MovieWDR1, &R::MovieWDR2, {IDC_L2_WDR_OFF, IDC_L2_WDR_ON}, 0},
};
// 1080p has neither 120 nor 100 fps, 720p not 48 fps.
const FrameRateRow kModeRates[] = {
    {VELKL_RES_1080P, {VELKL_FPS_60, VELKL_FPS_30, VELKL_FPS_50, VELKL_FPS_48, VELKL_FPS_25, VELKL_FPS_24, -1}},
    {VELKL_RES_720P,
     {VELKL_FPS_120, VELKL_FPS_60, VELKL_FPS_30, VELKL_FPS_100, VELKL_FPS_50, VELKL_FPS_25, VELKL_FPS_24, -1}},
};

const VelkModelRules& Rules() {
  static const VelkModelRules kRules = {
      velkfirst::Groups(kFirstOwnGroups),
      kOtherChoices,
      std::size(kOtherChoices),
      true,  // the disconnect seconds go to 0 first
      0,     // two recording lights,
      0,     // the mirror rotations
      0,     // and the disconnect time buttons on every firmware
      0,
      -1,     // the WiFi start is always free
      false,  // the rules run without the basic page
      INT_MIN,
      true,  // the second set's sliders keep the values they cannot show
      velkmodes::Groups(kModeOwnGroups),
      Rates(kModeRates),
      true,  // the custom page last
      2012,
      2014,  // these firmware versions take the settings as they are
  };
  return kRules;
}

}  // namespace

CMySettingsVelkL::CMySettingsVelkL() : CVelkFamilyEngine(Rules()) {}

void CMySettingsVelkL::SetPages(const Pages& pages) { TakePages(Untyped(pages)); }

int CMySettingsVelkL::GetParamLayout() const {
  // The second set of 2012 and 2013 keeps the first set's photo page.
  if (HasSecondSetPages()) return HasFirstSetPhotoPage() ? 2 : 3;
  if (HasFirstSetPages()) return 1;
  return VelkLLayoutForFirmware(m_pCameraInfo);
}

VelkLSizeTable CMySettingsVelkL::GetSizeTable() const {
  // The second set's pages number their frame rates as the last table does.
  if (HasSecondSetPages()) return VelkLSizeTable::C;
  return VelkLSizeTableFor(m_pCameraInfo);
}

ParamContext CMySettingsVelkL::GetParamContext() const {
  ParamContext ctx;
  ctx.pLayout = &GetVelkLLayout(GetParamLayout());
  ctx.pVideoSizes = &GetVelkLVideoSizes(GetSizeTable());
  return ctx;
}

bool CMySettingsVelkL::FirmwareAsksSecondSet() const { return VelkLLayoutForFirmware(m_pCameraInfo) > 1; }

const VideoSizeTable& CMySettingsVelkL::RuleVideoSizes() const { return GetVelkLVideoSizes(GetSizeTable()); }

FrameRateTable CMySettingsVelkL::FirstSetRates() const {
  switch (GetSizeTable()) {
    case VelkLSizeTable::A:
      return Rates(kRatesA);
    case VelkLSizeTable::B:
      return Rates(kRatesB);
    default:
      return Rates(kRatesC);
  }
}

void CMySettingsVelkL::ArrangeOwnFirstSetChoices() {
  const bool bWvga = !FirmwareIn(2005, LLONG_MAX);
  for (int nId : {IDC_L1_RES1_WVGA, IDC_L1_RES2_WVGA}) Show(FirstSetPage(velkfirst::VID1), nId, bWvga);
  for (int nId : {IDC_L1_METERING_HIGHLIGHT, IDC_L1_METERING_LOWLIGHT})
    Enable(FirstSetPage(velkfirst::ADV), nId, !FirmwareIn(1, 2004));
}
