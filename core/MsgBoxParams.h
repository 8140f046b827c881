#pragma once
// The parameter block of XMessageBox. A plain structure: every engine begins with one and
// fills its captions once.
#include <windows.h>

// Style bits of XMessageBox beyond those of the system message box.
enum : UINT {
  kXmbButtonSetMask = 0x0000000F,
  kXmbIconMask = 0x000000F0,
  kXmbDefButtonMask = 0x00000F00,
  kXmbSystemModal = 0x00001000,
  kXmbHelp = 0x00004000,
  kXmbSetForeground = 0x00010000,
  kXmbTopMost = 0x00040000,
  kXmbDontAskAgain = 0x01000000,
  kXmbDontTellAgain = 0x02000000,
  kXmbDontShowAgain = 0x04000000,
  kXmbCheckBoxMask = 0x07000000,
  kXmbYesToAll = 0x08000000,
  kXmbNoToAll = 0x10000000,
  kXmbNoCaptionLookup = 0x20000000,
  kXmbNoSound = 0x40000000,
};

// Button sets beyond the system's 0-6.
enum { kXmbContinueAbort = 7, kXmbSkipSkipAllCancel = 8, kXmbIgnoreIgnoreAllCancel = 9 };

// Results beyond the system's button ids.
enum {
  kXmbIdSkip = 14,
  kXmbIdSkipAll = 15,
  kXmbIdIgnoreAll = 16,
  kXmbIdYesToAll = 19,
  kXmbIdNoToAll = 20,
  kXmbIdCustom1 = 23,  // the caller's buttons: 23 to 26
  kXmbIdHelp = 300,
  kXmbIdReport = 301,
  kXmbIdCheckBox = 5555,
  kXmbIdIcon = 1000,
  kXmbIdMessage = 1001,
};
constexpr int kXmbTimeout = static_cast<int>(0x80000000);  // with the default id: the time-out pressed it

// nOptionBits
enum : unsigned { kXmbOptRightAlign = 1, kXmbOptVistaLook = 2, kXmbOptNarrow = 4 };

// Caption slots, in this order; each has a built-in caption and a string id 9001-9019.
enum {
  kXmbSlotAbort,
  kXmbSlotCancel,
  kXmbSlotContinue,
  kXmbSlotDontAsk,
  kXmbSlotDontTell,
  kXmbSlotDontShow,
  kXmbSlotHelp,
  kXmbSlotIgnore,
  kXmbSlotIgnoreAll,
  kXmbSlotNo,
  kXmbSlotNoToAll,
  kXmbSlotOk,
  kXmbSlotReport,
  kXmbSlotRetry,
  kXmbSlotSkip,
  kXmbSlotSkipAll,
  kXmbSlotTryAgain,
  kXmbSlotYes,
  kXmbSlotYesToAll,
  kXmbSlotCount
};

using XMessageBoxReportProc = void(CALLBACK*)(LPCWSTR pszMessage, DWORD dwReportData);

struct MsgBoxParams {
  MsgBoxParams() {
    ZeroMemory(this, sizeof(*this));
    crTextColor = crBackColor = static_cast<COLORREF>(-1);
  }

  int nHelpContextId;     // context of the Help button; 0: keyword search without a key
  int nAutoCloseSeconds;  // the default button is pressed after this; 1000 or more counts as 10
  int nLockSeconds;       // all buttons disabled this long; 1000 or more counts as 10
  int nPosX;              // screen position, used when nPosX or nPosY is not 0
  int nPosY;
  unsigned nOptionBits;     // XMB_OPT_*
  HINSTANCE hStringModule;  // string ids of texts and captions 9001-9019; null: the program file
  HINSTANCE hIconModule;    // icon of nIconResId or szIconResName; null: the program file
  int nIconResId;
  wchar_t szIconResName[MAX_PATH];
  int nButtonListStringId;         // the caller's captions separated by "\n"
  wchar_t szButtonList[MAX_PATH];  // used when the string id gives none
  int nReportCaptionStringId;
  wchar_t szReportCaption[MAX_PATH];
  wchar_t szAnswerStoreVendor[MAX_PATH];  // registry key part of stored answers; may be empty
  const wchar_t* pszAnswerSource;         // with nAnswerLine, names the stored answer; null: none
  int nAnswerLine;
  DWORD nReportData;
  XMessageBoxReportProc pfnReport;  // null: no Report button
  COLORREF crTextColor;             // -1: the window text colour
  COLORREF crBackColor;             // -1: none (the window colour with the Vista look)
  int bUseOwnCaptions;
  wchar_t szOwnCaptions[kXmbSlotCount][MAX_PATH];  // empty entries keep the built-in caption
};
