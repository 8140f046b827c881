/*
 * Configures the shared white-balance frame for the Orvian 1S advanced page from two tables. kData
 * gives the frame its template and the sharpness, exposure, contrast and saturation rows, each
 * with five stop values (0 to 100 by 25; exposure 0 to 32 by 8). It also gives the eight colour
 * and eight white-balance choices, five rows of three preset gain texts whose first row is all
 * null, the captions, and the red, green and blue gain controls. kHoverSteps is the table
 * FindHoverTip walks for tips. The two metering overrides blank the firmware note once the camera
 * reaches kOrvian1SMeteringFirmware.
 */
#include "pages/pirl2/CDlgOrvian1SAdvanced.h"

#include <iterator>

#include "res/pages_ids.h"
#include "pages/pirl2/Orvian1SHelp.h"

namespace {

// clang-format off
const WBFrameData kData = {
    IDD_ORVIAN1S_ADVANCED,
    {
        {IDC_P2_SHARP_SLIDER, IDC_P2_SHARP_EDIT, IDC_P2_SHARP_SPIN, IDC_P2_SHARP_VALUE, IDC_P2_SHARP_RANGE, 100, 50, 3,
         {IDC_P2_SHARP_SUPER_SOFT, IDC_P2_SHARP_SOFT, IDC_P2_SHARP_NORMAL, IDC_P2_SHARP_HARD, IDC_P2_SHARP_SUPER_HARD},
         {0, 25, 50, 75, 100}},
        {IDC_P2_EXPO_SLIDER, IDC_P2_EXPO_EDIT, IDC_P2_EXPO_SPIN, IDC_P2_EXPO_VALUE, IDC_P2_EXPO_RANGE, 32, 16, 2,
         {IDC_P2_EXPO_DARKER, IDC_P2_EXPO_DARK, IDC_P2_EXPO_NORMAL, IDC_P2_EXPO_LIGHT, IDC_P2_EXPO_LIGHTER},
         {0, 8, 16, 24, 32}},
        {IDC_P2_CONTRAST_SLIDER, IDC_P2_CONTRAST_EDIT, IDC_P2_CONTRAST_SPIN, IDC_P2_CONTRAST_VALUE, IDC_P2_CONTRAST_RANGE, 100, 50, 3,
         {IDC_P2_CONTRAST_LOWEST, IDC_P2_CONTRAST_LOW, IDC_P2_CONTRAST_NORMAL, IDC_P2_CONTRAST_HIGH, IDC_P2_CONTRAST_HIGHEST},
         {0, 25, 50, 75, 100}},
        {IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_EDIT, IDC_P2_SATUR_SPIN, IDC_P2_SATUR_VALUE, IDC_P2_SATUR_RANGE, 100, 50, 3,
         {IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW, IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH, IDC_P2_SATUR_HIGHEST},
         {0, 25, 50, 75, 100}},
    },
    IDC_P2_COLOR_SLIDER,
    {IDC_O1S_COLOR_NORMAL, IDC_O1S_COLOR_MONO, IDC_O1S_COLOR_SEPIA, IDC_O1S_COLOR_COOL, IDC_O1S_COLOR_COOLER,
     IDC_O1S_COLOR_WARM, IDC_O1S_COLOR_WARMER, IDC_O1S_COLOR_VIVID},
    IDC_P2_WB_SLIDER,
    {IDC_P2_WB_AUTO, IDC_P2_WB_SUNNY, IDC_P2_WB_CLOUDY, IDC_P2_WB_TUNGSTEN, IDC_P2_WB_FLUORESCENT,
     IDC_P2_WB_CUSTOM1, IDC_P2_WB_CUSTOM2, IDC_P2_WB_CUSTOM3},
    {{nullptr, nullptr, nullptr}, {L"360", L"256", L"380"}, {L"440", L"256", L"340"}, {L"285", L"256", L"440"},
     {L"325", L"256", L"420"}},
    {IDC_P2_SHARP_CAPTION, IDC_P2_EXPO_CAPTION, IDC_P2_SATUR_CAPTION, IDC_P2_CONTRAST_CAPTION, IDC_P2_COLOR_CAPTION,
     IDC_P2_WB_CAPTION, IDC_P2_LOCK_CAPTION, IDC_P2_METERING_CAPTION},
    {IDC_P2_GAIN_RED_CAPTION, IDC_P2_GAIN_GREEN_CAPTION, IDC_P2_GAIN_BLUE_CAPTION},
    {IDC_P2_GAIN_RED_EDIT, IDC_P2_GAIN_GREEN_EDIT, IDC_P2_GAIN_BLUE_EDIT},
    {IDC_P2_GAIN_RED_SPIN, IDC_P2_GAIN_GREEN_SPIN, IDC_P2_GAIN_BLUE_SPIN},
    {IDC_P2_GAIN_RED_VALUE, IDC_P2_GAIN_GREEN_VALUE, IDC_P2_GAIN_BLUE_VALUE},
    IDC_P2_GAIN_RANGE,
};

// Unlike the Pirl2 page, the lock caption has help and the lock boxes come before metering; the
// texts are this camera's own strings (translations go by string id).
const std::vector<WBHoverStep> kHoverSteps = {
    {WBHoverStep::kCaptions, {IDC_P2_WB_AUTO}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_WB_SUNNY}, IDS_O1S_HELP_WB_SUNNY},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CLOUDY}, IDS_O1S_HELP_WB_CLOUDY},
    {WBHoverStep::kCaptions, {IDC_P2_WB_TUNGSTEN}, IDS_O1S_HELP_WB_TUNGSTEN},
    {WBHoverStep::kCaptions, {IDC_P2_WB_FLUORESCENT}, IDS_O1S_HELP_WB_FLUORESCENT},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CUSTOM1}, IDS_O1S_HELP_WB_SNOW},
    {WBHoverStep::kCaptions, {IDC_P2_WB_CUSTOM2}, IDS_O1S_HELP_WB_UNDERWATER},
    {WBHoverStep::kCaptions, {IDC_P2_SHARP_CAPTION, IDC_P2_SHARP_SLIDER, IDC_P2_SHARP_SUPER_SOFT, IDC_P2_SHARP_SOFT,
                              IDC_P2_SHARP_NORMAL, IDC_P2_SHARP_HARD, IDC_P2_SHARP_SUPER_HARD}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_SATUR_CAPTION, IDC_P2_SATUR_SLIDER, IDC_P2_SATUR_LOWEST, IDC_P2_SATUR_LOW,
                              IDC_P2_SATUR_NORMAL, IDC_P2_SATUR_HIGH, IDC_P2_SATUR_HIGHEST}, 0},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_CAPTION}, IDS_HELP_LOCK_MODE},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_EXPOSURE}, IDS_O1S_HELP_LOCK_EXPOSURE},
    {WBHoverStep::kCaptions, {IDC_P2_LOCK_WB}, IDS_O1S_HELP_LOCK_WB},
    {WBHoverStep::kMeteringCaption, {IDC_P2_METERING_CAPTION}, IDS_P2_HELP_METERING},
    {WBHoverStep::kMeteringChoices, {IDC_P2_METERING_MULTI, IDC_P2_METERING_CENTER, IDC_P2_METERING_UPPER,
                                     IDC_P2_METERING_BOTTOM}, 0},
    {WBHoverStep::kCustomLabels, {}, 0},
    {WBHoverStep::kValueLabels, {}, 0},
};
// clang-format on

SettingsPageConfig Config() {
  // Only fonts, timer, hit-test flags and captions are set, so arrHover stays default-constructed
  // and the hover help comes from kHoverSteps instead.
  SettingsPageConfig c;
  c.nFonts = kPageFontsAdvanced;
  // Timer 3, where the basic pages use 1 and the photo pages 2.
  c.nHoverTimerId = 3;
  // Adds kCaptionLowered to the visible-only test that Pirl2PageConfig sets for the other Pirl2
  // pages.
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  // The caption list is copied from kData.captions, so the eight captions are named in one place
  // and an edit to kData changes both.
  c.arrCaptions.assign(std::begin(kData.captions), std::end(kData.captions));
  return c;
}

}  // namespace

// The frame receives the control table and the page settings in the same call.
CDlgOrvian1SAdvanced::CDlgOrvian1SAdvanced(const PageContext& ctx) : CPirl2WBFrame(ctx, kData, Config()) {}

CString CDlgOrvian1SAdvanced::MeteringCaptionNote() const {
  // At or past kOrvian1SMeteringFirmware the note is empty, so the caption's help stands alone.
  if (GetFirmwareVersion() >= kOrvian1SMeteringFirmware) return CString();
  // Older firmware: the note string with v1.08 filled in.
  return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_NOTE, L"v1.08");
}

CString CDlgOrvian1SAdvanced::MeteringChoiceTip() const {
  // Same threshold as the caption note, but the choices get IDS_HELP_NEEDS_FIRMWARE_VERSION rather
  // than the caption's note string.
  if (GetFirmwareVersion() >= kOrvian1SMeteringFirmware) return CString();
  return pages::VersionNote(IDS_HELP_NEEDS_FIRMWARE_VERSION, L"v1.08");
}

BOOL CDlgOrvian1SAdvanced::FindHoverTip(POINT pt, RECT& rcHit, CString& strText) {
  // The tip comes from walking this page's step table, not from arrHover, which Config leaves
  // unset.
  return FindTipInSteps(kHoverSteps, pt, rcHit, strText);
}
