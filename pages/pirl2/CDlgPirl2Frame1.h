#pragma once
// "Basic" of the Pirl2 camera: twelve groups of choices, motion detection included. The
// page holds no values; the engine checks and reads the choices.
#include "pages/frames/CTrackedPage.h"

class CDlgPirl2Frame1 : public CTrackedPage {
 public:
  explicit CDlgPirl2Frame1(const PageContext& ctx = PageContext());

 protected:
  // Other models' basic pages with the same frame pass their own template and tables.
  CDlgPirl2Frame1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config);
};

// The frame of the Pirl2's pages and those built on them: the fonts of the page kind, the
// hover timer, captions in the model's colour and hit only while visible.
SettingsPageConfig Pirl2PageConfig(UINT nFonts, UINT nHoverTimerId, std::vector<int> captions,
                                   std::vector<HoverEntry> hover);
// A basic page: hover timer 1.
inline SettingsPageConfig Pirl2BasicPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover) {
  return Pirl2PageConfig(kPageFontsBasic, 1, std::move(captions), std::move(hover));
}
