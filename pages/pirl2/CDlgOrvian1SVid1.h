#pragma once
// "Video 1" and "Video 2" of the Orvian 1S camera (one class, two pages): the Pirl2 video
// page's groups and bit-rate row on the Orvian 1S template, with wide dynamic range (from
// firmware 1.16) and clip lengths up to 15 minutes (from firmware 1.06).
#include "pages/pirl2/CDlgPirl2FrameVid1.h"

class CDlgOrvian1SVid1 : public CDlgPirl2FrameVid1 {
 public:
  explicit CDlgOrvian1SVid1(const PageContext& ctx = PageContext());

 protected:
  // A twin camera's video page: its template, tables and log name.
  CDlgOrvian1SVid1(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, const wchar_t* pszLogName);
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;
  CString GetHoverText(const HoverEntry& entry) override;
};

// The captions and hover table of the Orvian 1S video page.
SettingsPageConfig Orvian1SVideoPageConfig();
