#pragma once
// The frame of the Velk pages: the settings page with its captions and choices bound to the
// program's tracking controls, and the current camera.
#include <memory>
#include <vector>

#include "camera/CameraInfo.h"
#include "controls/CMyButton.h"
#include "controls/CMyStatic.h"
#include "controls/CSettingsPage.h"

class CVelkPage : public CSettingsPage {
 public:
  CVelkPage(const PageContext& ctx, UINT nIdTemplate, SettingsPageConfig config, std::vector<int> arrButtons);

  // The camera whose model colour and firmware the page shows; borrowed.
  void SetCameraInfo(const CameraInfo* pInfo);
  const CameraInfo* m_pCameraInfo = nullptr;

  void DoDataExchange(CDataExchange* pDX) override;

  // The check state of a choice, 0 when the page has no such control.
  int IsChecked(int nId) const;
  void ShowControl(int nId, bool bShow);

 protected:
  // The warning mark: hovering it while shown explains the flags, 1 and 2, it stands for.
  int m_nWarningMark = 0;
  const int* m_pnWarningFlags = nullptr;
  BOOL FindHoverTip(POINT ptScreen, RECT& rcHit, CString& strText) override;

 private:
  std::vector<int> m_arrButtons;
  std::vector<std::unique_ptr<CMyStatic>> m_captions;
  std::vector<std::unique_ptr<CMyButton>> m_buttons;
};
