#pragma once
// "Basic" of the Pirl2 camera: twelve groups of choices, motion detection included. The
// page holds no values; the engine checks and reads the choices.
#include "ui/pages/first/CTrackedPage.h"

class CDlgPirl2Frame1 : public CTrackedPage {
 public:
  CDlgPirl2Frame1();

 protected:
  // Other models' basic pages with the same frame pass their own template and tables.
  CDlgPirl2Frame1(UINT nIdTemplate, SettingsPageConfig config);
};

// The frame of a basic page: caption font and colour, hover timer 1, captions hit only
// while visible.
SettingsPageConfig Pirl2BasicPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover);
