#include "pages/orvian/CDlgFrame3.h"

#include "pages_ids.h"
#include "platform/CDataExchange.h"

namespace {

// The same 0.48 threshold as on the basic page.
constexpr LONGLONG kSplitSettings = 48;

SettingsPageConfig Config() {
  SettingsPageConfig c;
  c.nFonts = kPageFontsPhoto;
  c.nHoverTimerId = 2;
  c.nHitTest = kCaptionVisibleOnly;
  c.arrCaptions = {IDC_F1_FPS1_CAPTION, IDC_F1_RES1_CAPTION, IDC_F1_FOV1_CAPTION, IDC_F1_FLIP1_CAPTION,
                   IDC_F1_FPS2_CAPTION, IDC_F1_RES2_CAPTION, IDC_F1_FOV2_CAPTION, IDC_F1_FLIP2_CAPTION};
  const UINT kNote = IDS_HELP_NEEDS_FIRMWARE;
  // The flip captions use their own flip note instead of the shared note, and the mode lines get
  // hover help although they are not captions.
  c.arrHover = {
      {IDC_F1_RES1_CAPTION, IDS_HELP_RESOLUTION},
      {IDC_F1_RES2_CAPTION, IDS_HELP_RESOLUTION},
      {IDC_F1_FPS1_CAPTION, IDS_HELP_FRAME_RATE},
      {IDC_F1_FPS2_CAPTION, IDS_HELP_FRAME_RATE},
      {IDC_F1_MODE1_LINE, IDS_HELP_F1_MODE1},
      {IDC_F1_MODE2_LINE, IDS_HELP_F1_MODE2},
      {IDC_F1_FLIP1_CAPTION, IDS_HELP_VIDEO_FLIP, 0, kSplitSettings, IDS_HELP_F1_FLIP_NOTE},
      {IDC_F1_FLIP2_CAPTION, IDS_HELP_VIDEO_FLIP, 0, kSplitSettings, IDS_HELP_F1_FLIP_NOTE},
      {IDC_F1_FOV1_CAPTION, IDS_HELP_F1_FOV, 0, kSplitSettings, kNote},
      {IDC_F1_FOV2_CAPTION, IDS_HELP_F1_FOV, 0, kSplitSettings, kNote},
  };
  return c;
}

}  // namespace

CDlgFrame3::CDlgFrame3(const PageContext& ctx) : COrvianFW1Page(ctx, IDD_ORVIAN_FW1_VIDEO, Config()) {}

const MessageMap* CDlgFrame3::GetMessageMap() const {
  static const MessageMap map(COrvianFW1Page::GetMessageMap(), {msg::Message<WM_PAGE_FOCUS>(&CDlgFrame3::OnPageFocus)});
  return &map;
}

void CDlgFrame3::DoDataExchange(CDataExchange* pDX) {
  // The mode lines draw themselves; the tracked controls take the rest.
  DDX_Control(pDX, IDC_F1_MODE1_LINE, m_lineMode1);
  DDX_Control(pDX, IDC_F1_MODE2_LINE, m_lineMode2);
  COrvianFW1Page::DoDataExchange(pDX);
}

LRESULT CDlgFrame3::OnPageFocus(WPARAM wParam, LPARAM lParam) {
  // The colour changes only when a model colour is set; both lines are repainted either way.
  if (m_pModelColor) m_lineMode1.m_clrText = m_lineMode2.m_clrText = *m_pModelColor;
  m_lineMode1.Invalidate();
  m_lineMode2.Invalidate();
  // Passes on to the settings-page handler, not to the firmware-1 page's.
  return CSettingsPage::OnPageFocus(wParam, lParam);
}
