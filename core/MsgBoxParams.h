#pragma once
// The parameter block of XMessageBox. A plain structure: every engine begins with one and
// fills its captions once.
#include <windows.h>

// Style bits of XMessageBox beyond those of the system message box.
enum : UINT {
  XMB_BUTTON_SET_MASK = 0x0000000F,
  XMB_ICON_MASK = 0x000000F0,
  XMB_DEFBUTTON_MASK = 0x00000F00,
  XMB_SYSTEMMODAL = 0x00001000,
  XMB_HELP = 0x00004000,
  XMB_SETFOREGROUND = 0x00010000,
  XMB_TOPMOST = 0x00040000,
  XMB_DONT_ASK_AGAIN = 0x01000000,
  XMB_DONT_TELL_AGAIN = 0x02000000,
  XMB_DONT_SHOW_AGAIN = 0x04000000,
  XMB_CHECKBOX_MASK = 0x07000000,
  XMB_YES_TO_ALL = 0x08000000,
  XMB_NO_TO_ALL = 0x10000000,
  XMB_NO_CAPTION_LOOKUP = 0x20000000,
  XMB_NO_SOUND = 0x40000000,
};

// Button sets beyond the system's 0-6.
enum { XMB_CONTINUEABORT = 7, XMB_SKIPSKIPALLCANCEL = 8, XMB_IGNOREIGNOREALLCANCEL = 9 };

// Results beyond the system's button ids.
enum {
  XMB_IDSKIP = 14,
  XMB_IDSKIPALL = 15,
  XMB_IDIGNOREALL = 16,
  XMB_IDYESTOALL = 19,
  XMB_IDNOTOALL = 20,
  XMB_IDCUSTOM1 = 23,  // the caller's buttons: 23 to 26
  XMB_IDHELP = 300,
  XMB_IDREPORT = 301,
  XMB_IDCHECKBOX = 5555,
  XMB_IDICON = 1000,
  XMB_IDMESSAGE = 1001,
};
constexpr int XMB_TIMEOUT = static_cast<int>(0x80000000);  // with the default id: the time-out pressed it

// nOptionBits
enum : unsigned { XMB_OPT_RIGHT_ALIGN = 1, XMB_OPT_VISTA_LOOK = 2, XMB_OPT_NARROW = 4 };

// Caption slots, in this order; each has a built-in caption and a string id 9001-9019.
enum {
  XMB_SLOT_ABORT,
  XMB_SLOT_CANCEL,
  XMB_SLOT_CONTINUE,
  XMB_SLOT_DONT_ASK,
  XMB_SLOT_DONT_TELL,
  XMB_SLOT_DONT_SHOW,
  XMB_SLOT_HELP,
  XMB_SLOT_IGNORE,
  XMB_SLOT_IGNORE_ALL,
  XMB_SLOT_NO,
  XMB_SLOT_NO_TO_ALL,
  XMB_SLOT_OK,
  XMB_SLOT_REPORT,
  XMB_SLOT_RETRY,
  XMB_SLOT_SKIP,
  XMB_SLOT_SKIP_ALL,
  XMB_SLOT_TRY_AGAIN,
  XMB_SLOT_YES,
  XMB_SLOT_YES_TO_ALL,
  XMB_SLOT_COUNT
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
  wchar_t szOwnCaptions[XMB_SLOT_COUNT][MAX_PATH];  // empty entries keep the built-in caption
};
