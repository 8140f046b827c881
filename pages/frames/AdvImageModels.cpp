// The advanced image pages of the #32, #32S and ZXQ1 side by side: what differs between
// them is only this data.
#include "res/pages_ids.h"
#include "pages/frames/CAdvImagePage.h"
#include "pages/frames/ZXQ1Firmware.h"

namespace {

using Gains = std::array<const wchar_t*, 3>;

// Each five-stop list pairs with the stop values Row places at every quarter of that slider's
// range, lowest first.
constexpr int kSharpStops[5] = {IDC_AI_SHARP_STOP1, IDC_AI_SHARP_STOP2, IDC_AI_SHARP_STOP3, IDC_AI_SHARP_STOP4,
                                IDC_AI_SHARP_STOP5};
constexpr int kExposureStops[5] = {IDC_P2_EXPO_DARKER, IDC_P2_EXPO_DARK, IDC_P2_EXPO_NORMAL, IDC_P2_EXPO_LIGHT,
                                   IDC_P2_EXPO_LIGHTER};
constexpr int kContrastStops[5] = {IDC_P2_CONTRAST_LOWEST, IDC_P2_CONTRAST_LOW, IDC_P2_CONTRAST_NORMAL,
                                   IDC_P2_CONTRAST_HIGH, IDC_P2_CONTRAST_HIGHEST};
constexpr int kSaturationStops[5] = {IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW, IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH,
                                     IDC_P2_SATUR_HIGHEST};
// Frame takes the first nColors ids, so a model may use at most nine; the three shown use 7, 9 and
// 8.
constexpr int kColorStops[] = {IDC_AI_COLOR_STOP1, IDC_AI_COLOR_STOP2, IDC_AI_COLOR_STOP3,
                               IDC_AI_COLOR_STOP4, IDC_AI_COLOR_STOP5, IDC_AI_COLOR_STOP6,
                               IDC_AI_COLOR_STOP7, IDC_AI_COLOR_STOP8, IDC_AI_COLOR_STOP9};
// Frame takes the first nWbStops ids, at most ten; each shown model's presets plus three custom
// sets match its count: 7+3, 5+3 and 5+3.
constexpr int kWbStops[] = {IDC_AI_WB_STOP1, IDC_AI_WB_STOP2, IDC_AI_WB_STOP3, IDC_AI_WB_STOP4, IDC_AI_WB_STOP5,
                            IDC_AI_WB_STOP6, IDC_AI_WB_STOP7, IDC_AI_WB_STOP8, IDC_AI_WB_STOP9, IDC_AI_WB_STOP10};
// The group captions every page has.
const std::vector<int> kCaptions = {IDC_P2_SHARP_CAPTION,    IDC_P2_EXPO_CAPTION,  IDC_P2_SATUR_CAPTION,
                                    IDC_P2_CONTRAST_CAPTION, IDC_P2_COLOR_CAPTION, IDC_P2_WB_CAPTION,
                                    IDC_P2_LOCK_CAPTION};

// A value slider from 0 to nMax, starting in the middle, with a stop at every quarter.
WBFrameValueRow Row(int nSlider, int nEdit, int nSpin, int nValue, int nRange, int nMax, const int (&stops)[5]) {
  // The seventh value, the start, is half the maximum; the eighth is 3 once nMax reaches 100, else
  // 2.
  WBFrameValueRow row = {nSlider, nEdit, nSpin, nValue, nRange, nMax, nMax / 2, nMax >= 100 ? 3 : 2, {}, {}};
  for (int k = 0; k < 5; ++k) {
    row.nStops[k] = stops[k];
    // Multiplying before dividing: nMax 100 gives 0, 25, 50, 75, 100; nMax 32 gives 0, 8, 16, 24,
    // 32.
    row.nStopValues[k] = nMax * k / 4;
  }
  return row;
}

// One model's data, which Frame expands into the page's WBFrameData.
struct Shape {
  UINT nTemplate;
  int nImageMax;  // sharpness, contrast and saturation
  // The exposure row's maximum, kept apart from nImageMax; on the #32S they are 32 and 200.
  int nExposureMax;
  size_t nColors;                  // colour stops
  size_t nWbStops;                 // "Auto", the presets and the three custom sets
  std::vector<Gains> presets;      // "Auto" first
  std::vector<int> extraCaptions;  // after kCaptions
};

// Value rows come out in the order sharpness, exposure, contrast, saturation, with exposure alone
// using nExposureMax; the colour and white-balance stop lists are cut to the shape's counts, and
// every model gets the same red, green and blue gain ids.
WBFrameData Frame(const Shape& s) {
  std::vector<int> captions = kCaptions;
  // Model captions follow the shared ones.
  captions.insert(captions.end(), s.extraCaptions.begin(), s.extraCaptions.end());
  return WBFrameData{
      s.nTemplate,
      {Row(IDC_P2_SHARP_SLIDER, IDC_P2_SHARP_EDIT, IDC_P2_SHARP_SPIN, IDC_P2_SHARP_VALUE, IDC_P2_SHARP_RANGE,
           s.nImageMax, kSharpStops),
       Row(IDC_P2_EXPO_SLIDER, IDC_P2_EXPO_EDIT, IDC_P2_EXPO_SPIN, IDC_P2_EXPO_VALUE, IDC_P2_EXPO_RANGE, s.nExposureMax,
           kExposureStops),
       Row(IDC_P2_CONTRAST_SLIDER, IDC_P2_CONTRAST_EDIT, IDC_P2_CONTRAST_SPIN, IDC_P2_CONTRAST_VALUE,
           IDC_P2_CONTRAST_RANGE, s.nImageMax, kContrastStops),
       Row(IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_EDIT, IDC_P2_SATUR_SPIN, IDC_P2_SATUR_VALUE, IDC_P2_SATUR_RANGE,
           s.nImageMax, kSaturationStops)},
      IDC_P2_COLOR_SLIDER,
      std::vector<int>(kColorStops, kColorStops + s.nColors),
      IDC_P2_WB_SLIDER,
      std::vector<int>(kWbStops, kWbStops + s.nWbStops),
      s.presets,
      captions,
      {IDC_P2_GAIN_RED_CAPTION, IDC_P2_GAIN_GREEN_CAPTION, IDC_P2_GAIN_BLUE_CAPTION},
      {IDC_P2_GAIN_RED_EDIT, IDC_P2_GAIN_GREEN_EDIT, IDC_P2_GAIN_BLUE_EDIT},
      {IDC_P2_GAIN_RED_SPIN, IDC_P2_GAIN_GREEN_SPIN, IDC_P2_GAIN_BLUE_SPIN},
      {IDC_P2_GAIN_RED_VALUE, IDC_P2_GAIN_GREEN_VALUE, IDC_P2_GAIN_BLUE_VALUE},
      IDC_P2_GAIN_RANGE,
  };
}

// Auto carries no gain texts. Each preset gives red, green and blue gains as text, green being 256
// in every preset shown here.
constexpr Gains kAuto = {nullptr, nullptr, nullptr};
constexpr Gains kSunny = {L"484", L"256", L"416"};
constexpr Gains kCloudy = {L"484", L"256", L"341"};
constexpr Gains kTungsten = {L"332", L"256", L"627"};
constexpr Gains kFluorescent = {L"370", L"256", L"577"};

using Tip = AdvImageTip;

// The tips of both the #32 and the #32S; the #32 adds its own.
const std::vector<Tip> kRa32STips = {
    {Tip::kText, IDC_AI_WB_STOP2, IDS_AI_HELP_WB_SUNNY, 0, nullptr},
    {Tip::kText, IDC_AI_WB_STOP3, IDS_AI_HELP_WB_CLOUDY, 0, nullptr},
    {Tip::kText, IDC_AI_WB_STOP4, IDS_AI_HELP_WB_TUNGSTEN, 0, nullptr},
    {Tip::kText, IDC_AI_WB_STOP5, IDS_AI_HELP_WB_FLUORESCENT, 0, nullptr},
    {Tip::kText, IDC_P2_LOCK_EXPOSURE, IDS_AI_HELP_LOCK_EXPOSURE, 0, nullptr},
    {Tip::kText, IDC_P2_LOCK_WB, IDS_AI_HELP_LOCK_WB, 0, nullptr},
    {Tip::kCustomLabels, 0, 0, 0, nullptr},
    {Tip::kValueLabels, 0, 0, 0, nullptr},
};

// The three #32 tips go in at index 4, after the four preset tips and before the lock tips, so the
// snow and diving stops follow fluorescent; the #32 list ends up with eleven tips.
std::vector<Tip> Ra32Tips() {
  std::vector<Tip> tips = kRa32STips;
  tips.insert(tips.begin() + 4, {{Tip::kText, IDC_AI_WB_STOP6, IDS_AI_HELP_WB_SNOW, 0, nullptr},
                                 {Tip::kText, IDC_AI_WB_STOP7, IDS_AI_HELP_WB_DIVING, 0, nullptr},
                                 {Tip::kText, IDC_P2_METERING_CAPTION, IDS_HELP_METERING, 0, nullptr}});
  return tips;
}

}  // namespace

namespace advimage {

// clang-format off
const AdvImageModel kRa32 = {
    Frame({IDD_RA32_ADVANCED, 100, 100, 7, 10,
           {kAuto, kSunny, kCloudy, kTungsten, kFluorescent, kSunny, kSunny},  // "Snow" and "Diving" as sunny
           {IDC_RA32_PRIORITY_CAPTION, IDC_P2_METERING_CAPTION}}),
    Ra32Tips(),
    false,
};

// Image max 200, exposure max 32, nine colour stops, eight white-balance stops, Auto and the first
// four presets the #32 also has, and no extra captions; the tips are kRa32STips, which the #32
// extends.
const AdvImageModel kRa32S = {
    Frame({IDD_RA32S_ADVANCED, 200, 32, 9, 8, {kAuto, kSunny, kCloudy, kTungsten, kFluorescent}, {}}),
    kRa32STips,
    false,
};

// Carries its own preset gains and tips; only its long-exposure tip sets the fourth and fifth
// fields, with kZXQ1LongExposureFirmware and a version text, where every other tip in this file
// has 0 and nullptr.
const AdvImageModel kZXQ1 = {
    Frame({IDD_ZXQ1_ADVANCED, 100, 32, 8, 8,
           {kAuto, {L"360", L"256", L"380"}, {L"440", L"256", L"340"}, {L"285", L"256", L"440"},
            {L"325", L"256", L"420"}},
           {IDC_P2_METERING_CAPTION}}),
    {
        {Tip::kText, IDC_AI_WB_STOP2, IDS_ZXQ1_HELP_WB_SUNNY, 0, nullptr},
        {Tip::kText, IDC_AI_WB_STOP3, IDS_ZXQ1_HELP_WB_CLOUDY, 0, nullptr},
        {Tip::kText, IDC_AI_WB_STOP4, IDS_ZXQ1_HELP_WB_TUNGSTEN, 0, nullptr},
        {Tip::kText, IDC_AI_WB_STOP5, IDS_ZXQ1_HELP_WB_FLUORESCENT, 0, nullptr},
        {Tip::kText, IDC_P2_LOCK_CAPTION, IDS_HELP_LOCK_MODE, 0, nullptr},
        {Tip::kText, IDC_P2_LOCK_EXPOSURE, IDS_ZXQ1_HELP_LOCK_EXPOSURE, 0, nullptr},
        {Tip::kText, IDC_P2_LOCK_WB, IDS_ZXQ1_HELP_LOCK_WB, 0, nullptr},
        {Tip::kText, IDC_P2_METERING_CAPTION, IDS_P2_HELP_METERING, 0, nullptr},
        {Tip::kWholeRect, IDC_P2_METERING_MULTI, 0, 0, nullptr},
        {Tip::kWholeRect, IDC_P2_METERING_CENTER, 0, 0, nullptr},
        {Tip::kWholeRect, IDC_P2_METERING_UPPER, 0, 0, nullptr},
        {Tip::kWholeRect, IDC_P2_METERING_BOTTOM, 0, 0, nullptr},
        {Tip::kText, IDC_ZXQ1_LONG_EXPOSURE, IDS_ZXQ1_HELP_LONG_EXPOSURE, kZXQ1LongExposureFirmware, L"v0.08"},
        {Tip::kCustomLabels, 0, 0, 0, nullptr},
        {Tip::kValueLabels, 0, 0, 0, nullptr},
    },
    true,
};
// clang-format on

}  // namespace advimage
