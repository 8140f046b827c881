#pragma once
// The nine Velk pages of the second set, made as the main dialog makes them, in the window
// that stands in for the main dialog (VelkPageHost.h).
#include <memory>

#include "VelkPageHost.h"
#include "pages/velk/CDlgVelkV2CustomWB.h"
#include "pages/velk/CDlgVelkV2Frame1.h"
#include "pages/velk/CDlgVelkV2Frame2.h"
#include "pages/velk/CDlgVelkV2Photo1.h"
#include "pages/velk/CDlgVelkV2Photo2.h"
#include "pages/velk/CDlgVelkV2Vid1.h"
#include "pages/velk/CDlgVelkV2Vid2.h"

class VelkV2PageSet : public VelkPageHostSet {
 public:
  explicit VelkV2PageSet(long long nFirmware = 2033) : VelkPageHostSet(CAMERA_TYPE_ORVIANVELK, nFirmware) {
    Add(m_frame1, IDD_VELKV2_FRAME1);
    Add(m_frame2, IDD_VELKV2_FRAME2);
    Add(m_vid1[0], IDD_VELKV2_VID1);
    Add(m_vid2[0], IDD_VELKV2_VID2);
    Add(m_vid1[1], IDD_VELKV2_VID1);
    Add(m_vid2[1], IDD_VELKV2_VID2);
    Add(m_photo1, IDD_VELKV2_PHOTO1);
    Add(m_photo2, IDD_VELKV2_PHOTO2);
    Add(m_custom, IDD_VELKV2_CUSTOMWB);
    Finish();
  }
  ~VelkV2PageSet() { DestroyPages(); }

  // Pages() are in tab order: basic, misc, video 1, video 1 +, video 2, video 2 +, photo,
  // photo +, custom.

  // The camera's values as the main dialog remembers them after a read.
  void Remember() {
    for (CSettingsPage* p : Pages())
      for (HWND h = ::GetWindow(p->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ::SendMessageW(h, WM_TRACK_CHANGES, TRACK_REMEMBER, TRACK_COLOR_CHANGED);
  }
  // Text typed into an edit, as the keyboard puts it there.
  void Type(CWnd& page, int nId, const wchar_t* pszText) {
    HWND h = Item(page, nId);
    ::SetFocus(h);
    ::SendMessageW(h, EM_SETSEL, 0, -1);
    for (const wchar_t* p = pszText; *p; ++p) {
      MSG msg = {h, WM_CHAR, static_cast<WPARAM>(*p), 0, ::GetTickCount(), {0, 0}};
      if (!CWnd::WalkPreTranslateTree(&msg)) ::SendMessageW(h, WM_CHAR, msg.wParam, 0);
    }
    testsupport::PumpPending();
  }
  // A click on a label that notifies its clicks.
  void ClickLabel(CWnd& page, int nId) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(nId, STN_CLICKED), reinterpret_cast<LPARAM>(Item(page, nId)));
    testsupport::PumpPending();
  }

  CDlgVelkV2Frame1 m_frame1;
  CDlgVelkV2Frame2 m_frame2;
  CDlgVelkV2Vid1 m_vid1[2];
  CDlgVelkV2Vid2 m_vid2[2];
  CDlgVelkV2Photo1 m_photo1;
  CDlgVelkV2Photo2 m_photo2;
  CDlgVelkV2CustomWB m_custom;
};
