/*
 * Configures the shared white-balance frame for the Pirl2 advanced page. kData gives the template,
 * the sharpness, exposure, contrast and saturation rows with five stop values each (0 to 200 by
 * 50; exposure 0 to 32 by 8), and the nine colour and eight white-balance choices. It also gives
 * five rows of three preset gain texts with an all-null first row, the captions and the gain
 * controls. kHoverSteps is walked by FindHoverTip; here the lock caption has no text id and the
 * metering steps come before the lock boxes. Metering help adds a firmware note below
 * kPirl2MeteringFirmware.
 */
#include "pages/pirl2/CDlgPirl2FrameAdv.h"

#include "res/pages_ids.h"
#include "pages/frames/PageTools.h"

namespace {

// clang-format off
const WBFrameData kData = {
    IDD_PIRL2_ADVANCED,
    {
        {IDC_P2_SHARP_SLIDER, IDC_P2_SHARP_EDIT, IDC_P2_SHARP_SPIN, IDC_P2_SHARP_VALUE, IDC_P2_SHARP_RANGE, 200, 100, 3,
         {IDC_P2_SHARP_SUPER_SOFT, IDC_P2_SHARP_SOFT, IDC_P2_SHARP_NORMAL, IDC_P2_SHARP_HARD, IDC_P2_SHARP_SUPER_HARD},
         {0, 50, 100, 150, 200}},
        {IDC_P2_EXPO_SLIDER, IDC_P2_EXPO_EDIT, IDC_P2_EXPO_SPIN, IDC_P2_EXPO_VALUE, IDC_P2_EXPO_RANGE, 32, 16, 2,
         {IDC_P2_EXPO_DARKER, IDC_P2_EXPO_DARK, IDC_P2_EXPO_NORMAL, IDC_P2_EXPO_LIGHT, IDC_P2_EXPO_LIGHTER},
         {0, 8, 16, 24, 32}},
        {IDC_P2_CONTRAST_SLIDER, IDC_P2_CONTRAST_EDIT, IDC_P2_CONTRAST_SPIN, IDC_P2_CONTRAST_VALUE, IDC_P2_CONTRAST_RANGE, 200, 100, 3,
         {IDC_P2_CONTRAST_LOWEST, IDC_P2_CONTRAST_LOW, IDC_P2_CONTRAST_NORMAL, IDC_P2_CONTRAST_HIGH, IDC_P2_CONTRAST_HIGHEST},
         {0, 50, 100, 150, 200}},
        {IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_EDIT, IDC_P2_SATUR_SPIN, IDC_P2_SATUR_VALUE, IDC_P2_SATUR_RANGE, 200, 100, 3,
         {IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW, IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH, IDC_P2_SATUR_HIGHEST},
         {0, 50, 100, 150, 200}},
    },
    IDC_P2_COLOR_SLIDER,
    {IDC_P2_COLOR_NORMAL, IDC_P2_COLOR_MONO, IDC_P2_COLOR_SEPIA, IDC_P2_COLOR_VIVID, IDC_P2_COLOR_ROCK,
     IDC_P2_COLOR_COOL_GREEN, IDC_P2_COLOR_WARM_YELLOW, IDC_P2_COLOR_SKETCH, IDC_P2_COLOR_PENCIL},
    IDC_P2_WB_SLIDER,
    {IDC_P2_WB_AUTO, IDC_P2_WB_SUNNY, IDC_P2_WB_CLOUDY, IDC_P2_WB_TUNGSTEN, IDC_P2_WB_FLUORESCENT,
     IDC_P2_WB_CUSTOM1, IDC_P2_WB_CUSTOM2, IDC_P2_WB_CUSTOM3},
    {{nullptr, nullptr, nullptr}, {L"470", L"256", L"500"}, {L"560", L"256", L"440"}, {L"340", L"256", L"645"},
     {L"430", L"256", L"600"}},
    {IDC_P2_SHARP_CAPTION, IDC_P2_EXPO_CAPTION, IDC_P2_SATUR_CAPTION, IDC_P2_CONTRAST_CAPTION, IDC_P2_COLOR_CAPTION,
     IDC_P2_WB_CAPTION, IDC_P2_LOCK_CAPTION, IDC_P2_METERING_CAPTION},
    {IDC_P2_GAIN_RED_CAPTION, IDC_P2_GAIN_GREEN_CAPTION, IDC_P2_GAIN_BLUE_CAPTION},
    {IDC_P2_GAIN_RED_EDIT, IDC_P2_GAIN_GREEN_EDIT, IDC_P2_GAIN_BLUE_EDIT},
    {IDC_P2_GAIN_RED_SPIN, IDC_P2_GAIN_GREEN_SPIN, IDC_P2_GAIN_BLUE_SPIN},
    {IDC_P2_GAIN_RED_VALUE, IDC_P2_GAIN_GREEN_VALUE, IDC_P2_GAIN_BLUE_VALUE},
    IDC_P2_GAIN_RANGE,
};
// clang-format on

// clang-format off
const std::vector<WBHoverStep> kHoverSteps = {
    {WBHoverStep::kCaptions, {IDC_P2_WB_AUTO}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_WB_SUNNY}, IDS_P2_HELP_WB_SUNNY},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CLOUDY}, IDS_P2_HELP_WB_CLOUDY},
    {WBHoverStep::kCaptions, {IDC_P2_WB_TUNGSTEN}, IDS_P2_HELP_WB_TUNGSTEN},
    {WBHoverStep::kCaptions, {IDC_P2_WB_FLUORESCENT}, IDS_P2_HELP_WB_FLUORESCENT},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CUSTOM1}, IDS_P2_HELP_WB_SNOW},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CUSTOM2}, IDS_P2_HELP_WB_UNDERWATER},
    {WBHoverStep::kCaptions, {IDC_P2_SHARP_CAPTION, IDC_P2_SHARP_SLIDER, IDC_P2_SHARP_SUPER_SOFT, IDC_P2_SHARP_SOFT,
                              IDC_P2_SHARP_NORMAL, IDC_P2_SHARP_HARD, IDC_P2_SHARP_SUPER_HARD}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_SATUR_CAPTION, IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW,
                              IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH, IDC_P2_SATUR_HIGHEST}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_CAPTION}, 0},
    {WBHoverStep::kMeteringCaption, {IDC_P2_METERING_CAPTION}, IDS_P2_HELP_METERING},
    {WBHoverStep::kMeteringChoices, {IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER, IDC_P2_METERING_UPPER,
                                     IDC_P2_METERING_BOTTOM}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_EXPOSURE}, IDS_P2_HELP_LOCK_EXPOSURE},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_WB}, IDS_P2_HELP_LOCK_WB},
    {WBHoverStep::kCustomLabels, {}, 0},
    {WBHoverStep::kValueLabels, {}, 0},
};
// clang-format on

SettingsPageConfig Config() {
  // Only fonts, timer, hit test and captions are set; arrHover stays default because the tips come
  // from kHoverSteps.
  SettingsPageConfig c;
  c.nFonts = kPageFontsAdvanced;
  // Timer 3, as on the Orvian 1S advanced page; the basic and photo pages use 1 and 2.
  c.nHoverTimerId = 3;
  // Lowered captions on top of the visible-only test the other Pirl2 pages use.
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  // Captions are copied from kData, so the caption list has one source.
  c.arrCaptions.assign(std::begin(kData.captions), std::end(kData.captions));
  return c;
}

}  // namespace

// The frame receives the control table and the page settings in one call.
CDlgPirl2FrameAdv::CDlgPirl2FrameAdv(const PageContext& ctx) : CPirl2WBFrame(ctx, kData, Config()) {}

CString CDlgPirl2FrameAdv::MeteringCaptionNote() const {
  // From kPirl2MeteringFirmware on, the note is empty.
  if (GetFirmwareVersion() >= kPirl2MeteringFirmware) return CString();
  // Uses pages::FirmwareNote with its own string id, where the Orvian 1S page uses
  // pages::VersionNote; the header makes the choice tip return this same note.
  return pages::FirmwareNote(IDS_HELP_FIRMWARE_NOTE, L"1.00.12");
}

BOOL CDlgPirl2FrameAdv::FindHoverTip(POINT pt, RECT& rcHit, CString& strText) {
  // Tips come from this page's step table.
  return FindTipInSteps(kHoverSteps, pt, rcHit, strText);
}
