#pragma once
// The message box being built and run: measures the message, the captions and the icon,
// lays the controls out in pixels, writes an in-memory dialog template and runs it in a
// modal loop of its own.
#include <windows.h>

#include <memory>
#include <vector>

#include "core/CXDialogItem.h"
#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFont;

class CXDialogTemplate {
 public:
  // Box flags.
  enum { kFlagCheckAsk = 1, kFlagCheckTell = 2, kFlagCheckShow = 4, kFlagHasCancel = 8, kFlagSetOk = 0x10 };

  CXDialogTemplate(HWND hWndOwner, LPCWSTR pszText, LPCWSTR pszCaption, UINT nStyle, const MsgBoxParams& params,
                   CFont* pFont);
  virtual ~CXDialogTemplate();
  CXDialogTemplate(const CXDialogTemplate&) = delete;
  CXDialogTemplate& operator=(const CXDialogTemplate&) = delete;

  // Builds the template, runs the box and returns its result (-1 when the window failed,
  // 2 when the template memory failed).
  int Display();

  // The layout, for inspection: the box size and the controls in pixels.
  SIZE GetBoxSize() const { return m_sizeBox; }
  const std::vector<std::unique_ptr<CXDialogItem>>& GetItems() const { return m_items; }
  const CString& GetCaptionSlot(int nSlot) const { return m_strCaptions[nSlot]; }
  int GetDefaultId() const { return m_nDefaultId; }
  int GetFlags() const { return m_nFlags; }

  static INT_PTR CALLBACK MsgBoxDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  struct ButtonSpec {
    UINT nId;
    int nSlot;
  };

  CString LoadText(LPCWSTR pszTextOrId) const;
  void SetUpCaptions(const MsgBoxParams& params);
  void CreateBoxFont(CFont* pFont);
  void SetUpMetrics();
  void LoadBoxIcon(const MsgBoxParams& params);
  std::vector<ButtonSpec> SetButtons() const;
  std::vector<CString> CallerButtons(const MsgBoxParams& params) const;
  int TextWidth(HDC hdc, const CString& str) const;
  void Layout(const MsgBoxParams& params);
  void AddButtonRow(HDC hdc, const MsgBoxParams& params, int nRowTop, RECT* prcBox);
  HGLOBAL BuildTemplate() const;
  int RunLoop(HWND hDlg);

  // Dialog behaviour.
  BOOL OnInitDialog(HWND hDlg);
  void OnCommand(HWND hDlg, WPARAM wParam);
  void OnTimer(HWND hDlg, UINT_PTR nId);
  void StopAutoClose(HWND hDlg);
  void EnableButtons(HWND hDlg, BOOL bEnable);
  void EnableClose(HWND hDlg, BOOL bEnable);
  BOOL OnEraseBackground(HWND hDlg, HDC hdc);
  HBRUSH OnCtlColorStatic(HWND hCtl, HDC hdc);
  void EndBox(int nResult);
  static LRESULT CALLBACK IconWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

  std::vector<std::unique_ptr<CXDialogItem>> m_items;
  CString m_strMessage;
  CString m_strCaption;
  CString m_strCaptions[kXmbSlotCount];
  int m_nCaptionWidths[kXmbSlotCount] = {};
  CString m_strButtonList;
  CString m_strAnswerVendor;
  CString m_strAnswerSource;
  int m_nAnswerLine = 0;
  int m_nAutoCloseSeconds = 0;
  int m_nLockSeconds = 0;
  int m_nPosX = 0, m_nPosY = 0;
  unsigned m_nOptionBits = 0;
  HINSTANCE m_hStringModule = nullptr;
  XMessageBoxReportProc m_pfnReport = nullptr;
  DWORD m_nReportData = 0;
  int m_nHelpContextId = 0;
  COLORREF m_crText = static_cast<COLORREF>(-1);
  COLORREF m_crBack = static_cast<COLORREF>(-1);
  UINT m_nStyle = 0;
  HWND m_hWndOwner = nullptr;

  // Metrics in pixels.
  int m_nBaseX = 8, m_nBaseY = 16;
  int m_nButtonWidth = 0, m_nButtonHeight = 0, m_nTimeoutExtra = 0, m_nCheckHeight = 0;

  int m_nButtonSet = 0;
  int m_nDefaultButton = 1;  // place in the button row, 1-6
  int m_nDefaultId = IDOK;
  int m_nFlags = 0;
  int m_nResult = -1;
  bool m_bEnded = false;
  HICON m_hIcon = nullptr;
  SIZE m_sizeIcon = {};
  HFONT m_hFont = nullptr;
  HBRUSH m_hBrush = nullptr;
  CString m_strDefaultCaption;  // the default button's caption before the count
  RECT m_rcText = {};
  SIZE m_sizeBox = {};
};
