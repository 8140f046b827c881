#pragma once
// "Basic Settings" of the #16 keychain camera. Cameras of hardware revision 3 and later have
// no "Off" for TV output: the TV row is arranged by the hardware version, and two help texts
// follow it too.
#include "camera/CameraInfo.h"
#include "pages/frames/CTrackedPage.h"

class CDlgFrameA1 : public CTrackedPage {
 public:
  explicit CDlgFrameA1(const PageContext& ctx = PageContext());

  const MessageMap* GetMessageMap() const override;

  // Places the TV-output row for the camera's hardware version; positions come from the
  // current rectangles, so it can run any number of times, also after scaling.
  void ArrangeByFirmware();
  // 0 while no camera is identified or the camera reports none.
  INT64 HardwareVersion() const { return m_pCameraInfo ? m_pCameraInfo->nHardwareVersion : 0; }

  const CameraInfo* m_pCameraInfo = nullptr;  // borrowed from the main dialog
  CString m_strDisplayModeText;
  CString m_strAspectRatioText;

 protected:
  void OnInitPage() override;
  void OnFontsSet() override;
  CString GetHoverText(const HoverEntry& entry) override;
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
};
