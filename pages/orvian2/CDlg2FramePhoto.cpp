/*
 * Builds the Orvian2 photo page with stamp, rotation, size and time-lapse radio rows. Each caption
 * has a help string that doesn't depend on firmware.
 */
#include "pages/orvian2/CDlg2FramePhoto.h"

#include "res/pages_ids.h"

namespace {

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  // Hit tests use the lowered caption area and count only visible captions.
  c.nHitTest = kCaptionLowered | kCaptionVisibleOnly;
  c.arrCaptions = {IDC_O2_PHOTO_STAMP_CAPTION, IDC_O2_PHOTO_ROTATE_CAPTION, IDC_O2_PHOTO_SIZE_CAPTION,
                   IDC_O2_LAPSE_CAPTION};
  return c;
}

// A help provider that ignores its firmware argument and loads a single string.
std::function<CString(LONGLONG)> Help(UINT nId) {
  return [nId](LONGLONG) { return LoadStrings({nId}); };
}

}  // namespace

CDlg2FramePhoto::CDlg2FramePhoto(const PageContext& ctx)
    : COrvian2RadioPage(
          ctx, IDD_O2_PHOTO, Config(),
          {IDC_O2_PHOTO_STAMP_CAPTION, IDC_O2_PHOTO_ROTATE_CAPTION, IDC_O2_PHOTO_SIZE_CAPTION, IDC_O2_LAPSE_CAPTION},
          {IDC_O2_PHOTO_STAMP_OFF, IDC_O2_PHOTO_STAMP_ON, IDC_O2_PHOTO_ROTATE_NO, IDC_O2_PHOTO_ROTATE_INVERTED,
           IDC_O2_PHOTO_ROTATE_LEFT, IDC_O2_PHOTO_ROTATE_RIGHT, IDC_O2_PHOTO_SIZE_1080, IDC_O2_PHOTO_SIZE_720,
           IDC_O2_PHOTO_SIZE_480, IDC_O2_LAPSE_OFF, IDC_O2_LAPSE_025, IDC_O2_LAPSE_05, IDC_O2_LAPSE_1, IDC_O2_LAPSE_2,
           IDC_O2_LAPSE_5, IDC_O2_LAPSE_10, IDC_O2_LAPSE_30, IDC_O2_LAPSE_60},
          {},
          {
              {IDC_O2_PHOTO_STAMP_CAPTION, Help(IDS_O2_HELP_PHOTO_STAMP)},
              {IDC_O2_PHOTO_ROTATE_CAPTION, Help(IDS_HELP_ROTATE_PHOTO)},
              {IDC_O2_PHOTO_SIZE_CAPTION, Help(IDS_O2_HELP_PHOTO_SIZE)},
              {IDC_O2_LAPSE_CAPTION, Help(IDS_HELP_TIME_LAPSE)},
          }) {}

// Sets the arrow cursor on every hover check before letting the radio-page base find the tip, so
// the cursor shape is reset even when no tip is found.
BOOL CDlg2FramePhoto::FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) {
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return COrvian2RadioPage::FindHoverTip(ptScreen, rcHit, strText);
}
