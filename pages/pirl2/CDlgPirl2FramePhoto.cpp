/*
 * Builds the Pirl2 photo page and the photo-page config that other models use, and forces the
 * arrow cursor over the page outside the current tip area. Three constructors let a model keep the
 * Pirl2 tables with its own template or pass its own tables.
 */
#include "pages/pirl2/CDlgPirl2FramePhoto.h"

#include "res/pages_ids.h"
#include "pages/pirl2/CDlgPirl2Frame1.h"

// Photo fonts and hover timer 2 on top of the common Pirl2 settings.
SettingsPageConfig Pirl2PhotoPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover) {
  return Pirl2PageConfig(kPageFontsPhoto, 2, std::move(captions), std::move(hover));
}

namespace {

SettingsPageConfig Config() {
  return Pirl2PhotoPageConfig({IDC_P2_PHOTOSIZE_CAPTION, IDC_P2_PHOTOSTAMP_CAPTION},
                              {
                                  {IDC_P2_PHOTOSTAMP_CAPTION, IDS_HELP_PHOTO_STAMP},
                                  {IDC_P2_PHOTOSIZE_CAPTION, IDS_O2_HELP_PHOTO_SIZE},
                              });
}

}  // namespace

CDlgPirl2FramePhoto::CDlgPirl2FramePhoto(const PageContext& ctx) : CDlgPirl2FramePhoto(ctx, IDD_PIRL2_PHOTO) {}

CDlgPirl2FramePhoto::CDlgPirl2FramePhoto(const PageContext& ctx, UINT nIdTemplate)
    : CTrackedPage(ctx, nIdTemplate, Config()) {}

CDlgPirl2FramePhoto::CDlgPirl2FramePhoto(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config)
    : CTrackedPage(ctx, nIdTemplate, std::move(config)) {}

const MessageMap* CDlgPirl2FramePhoto::GetMessageMap() const {
  // Built once and chained to CTrackedPage's map, adding only the mouse-move handler.
  static const MessageMap kMap(CTrackedPage::GetMessageMap(), {msg::MouseMove(&CDlgPirl2FramePhoto::OnMouseMove)});
  return &kMap;
}

void CDlgPirl2FramePhoto::OnMouseMove(UINT nFlags, CPoint point) {
  // The cursor is read in screen coordinates, the same ones GetWindowRect gives and m_rcTip is
  // tested in, instead of using point.
  POINT pt;
  ::GetCursorPos(&pt);
  RECT rcPage;
  GetWindowRect(&rcPage);
  // A control's own cursor (a hand over a link, a beam over text) must not linger here.
  if (!::PtInRect(&m_rcTip, pt) && ::PtInRect(&rcPage, pt)) ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // CSettingsPage's handler still runs after the cursor is set.
  CSettingsPage::OnMouseMove(nFlags, point);
}
