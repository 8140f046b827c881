#pragma once
// "Photo Mode" of the Pirl2 camera: photo time stamp and frame size. Over the page the
// cursor is the arrow, whatever a control set before.
#include "pages/frames/CTrackedPage.h"

class CDlgPirl2FramePhoto : public CTrackedPage {
 public:
  explicit CDlgPirl2FramePhoto(const PageContext& ctx = PageContext());
  const MessageMap* GetMessageMap() const override;

 protected:
  // Other models' photo pages with the same frame pass their own template, and their own
  // tables where those differ.
  CDlgPirl2FramePhoto(const PageContext& ctx, UINT nIdTemplate);
  CDlgPirl2FramePhoto(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config);
  void OnMouseMove(UINT nFlags, CPoint point);
};

// The frame of a photo page: caption font and colour, hover timer 2.
SettingsPageConfig Pirl2PhotoPageConfig(std::vector<int> captions, std::vector<HoverEntry> hover);
