#pragma once
// "Advanced Settings": the program settings that should normally stay as they are (the
// camera shown at start, safe removal, the firmware server and download service, the USB
// time-outs). The opener fills the value members, runs the dialog and takes them back
// only after OK; the dialog touches nothing but its members and its controls. Hover help
// over the group captions shows whatever the tool-tip setting says.
#include "platform/CDialogEx.h"
#include "controls/CMyEdit.h"
#include "controls/CTipWnd.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgAdvSettings : public CDialogEx, public LayoutOwner {
 public:
  explicit CDlgAdvSettings(CWnd* pParent = nullptr);
  ~CDlgAdvSettings() override;

  // Set by the opener before the modal run.
  COLORREF m_crCaption = 0;       // the current camera's colour, for the group captions
  CFont* m_pFont = nullptr;       // borrowed: the main window's base font
  CFont* m_pFontTitle = nullptr;  // borrowed: the main window's bold italic caption font
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  // The values; read back by the opener only after IDOK.
  int m_nStartupCameraMan = 0;
  int m_nSafelyRemoveDevice = 1;
  int m_nRa32Timeout1 = 1000;
  int m_nRa32Timeout2 = 2000;
  int m_nVelk5MTimeout1 = 1000;
  int m_nVelk5MTimeout2 = 2000;
  int m_nVelk4KTimeout = 10;
  int m_nO2Timeout1 = 1000;
  int m_nO2Timeout2 = 2000;
  int m_nPirlTimeout = 10;
  int m_nVelkTimeout = 10;
  int m_nUseWinInet = 1;
  int m_nFWServer = 1;

  CTipWnd m_wndTip;
  RECT m_rcTip = {0, 0, 0, 0};  // screen rectangle of the caption whose help shows
  UINT_PTR m_nTipTimer = 0;

  static constexpr UINT_PTR kTipTimerId = 4;
  static constexpr int kTimeoutCount = 9;
  CMyEdit m_editTimeout[kTimeoutCount];  // in the order of the time-out table

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

  void SetUpLayoutHelper();
  void SetFonts();
  BOOL IsCursorOverText(CWnd* pCtrl, POINT pt, RECT* pRect);
  void ShowTip(const RECT& rcHot, const CString& strText);
  void HideTip();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnBnClickedDefault();
  void OnBnClickedOk();
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnNcMouseMove(UINT nHitTest, CPoint point);
  void OnTimer(UINT_PTR nIdEvent);

 private:
  // The help text of the caption under the cursor (screen point); empty for none.
  CString FindHoverText(POINT pt, RECT& rcHot);
  void ShowValues();
};
