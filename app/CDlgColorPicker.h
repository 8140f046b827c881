#pragma once
// "Color settings": the display colour of each camera model. The opener fills the model
// colours, the camera record, fonts and scale, runs the dialog and takes the colours back
// only after OK; every change goes to a working copy until then.
#include "camera/CameraInfo.h"
#include "platform/CDialogEx.h"
#include "platform/CSpinButtonCtrl.h"
#include "controls/CColorPickerCtrl.h"
#include "controls/CMyEdit.h"
#include "controls/LayoutOwner.h"

class CFont;

class CDlgColorPicker : public CDialogEx, public LayoutOwner {
 public:
  static constexpr int kModelCount = 13;
  // The models in the order of both colour arrays.
  enum : int {
    MODEL_RI16,
    MODEL_RA32,
    MODEL_RA32S,
    MODEL_VELK5M,
    MODEL_VELK4K,
    MODEL_ORVIAN,
    MODEL_ORVIAN2,
    MODEL_PIRL,
    MODEL_PIRL2,
    MODEL_1S,
    MODEL_ZXQ1,
    MODEL_VELK,
    MODEL_VELKL,
  };
  explicit CDlgColorPicker(CWnd* pParent = nullptr);
  ~CDlgColorPicker() override;

  // Set by the opener before the modal run.
  const CameraInfo* m_pCameraInfo = nullptr;  // borrowed: the current camera
  COLORREF m_crModel[kModelCount] = {};       // in; the working colours after OK
  CFont* m_pFont = nullptr;                   // borrowed: the main window's base font
  CFont* m_pFontTitle = nullptr;              // borrowed: the main window's caption font
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;

  COLORREF m_crWork[kModelCount] = {};

  CColorPickerCtrl m_pickHex;
  CColorPickerCtrl m_pickBar;
  CMyEdit m_editRed, m_editGreen, m_editBlue;
  CSpinButtonCtrl m_spinRed, m_spinGreen, m_spinBlue;

  BOOL OnInitDialog() override;
  const MessageMap* GetMessageMap() const override;

  // The checked model; "Orvian" when none is.
  int GetSelectedModel() const;
  void SelectModel();
  void ShowColor(BOOL bFromBar);
  void ReadSpins();
  void SetFonts();
  void SetUpLayoutHelper();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnBnClickedPick();
  void OnBnClickedPick2();
  void OnEnChangeRGB(UINT nId);
  void OnModelRadio(UINT nId);
  void OnBnClickedReset();
  void OnBnClickedDefault();
  void OnBnClickedOk();

 private:
  void RedrawSamples();
};
