#pragma once
// The program's private window messages and the command codes of the main dialog's hub.
#include <windows.h>

// Every window talks to the main dialog through this one: wParam a command code,
// lParam its argument, the result is the message result.
constexpr UINT WM_LOCALFUNCS = WM_USER + 0x68;

// Command codes of WM_LOCALFUNCS.
constexpr WPARAM WM_REFRESH_DIALOG = 1125;
constexpr WPARAM WM_WRITE_LOG = 1130;
constexpr WPARAM WM_SAVE_CAMERA_VERSION = 1131;
constexpr WPARAM WM_UPDATE_CONTROLS = 1132;
constexpr WPARAM WM_SELECT_DRIVE = 1133;
constexpr WPARAM WM_CHECK_MODIFIED = 1135;
constexpr WPARAM WM_GET_DRIVE_COUNT = 1136;
constexpr WPARAM WM_SHOW_PREPARE = 1137;
constexpr WPARAM WM_REMOVE_DRIVE = 1138;
constexpr WPARAM WM_GET_FW_LISTS = 1139;
constexpr WPARAM WM_GET_LOCAL_FW_LIST = 1140;
constexpr WPARAM WM_DOWNLOAD_FW = 1141;
constexpr WPARAM WM_INSTALL_FW = 1142;
constexpr WPARAM WM_PROG_UPDATE_DOWNLOAD = 1143;
constexpr WPARAM WM_PROG_UPDATE_INSTALL = 1144;
constexpr WPARAM WM_PROG_VERSION_RESULT = 1145;
constexpr WPARAM WM_FW_LISTS_READY = 1146;
constexpr WPARAM WM_CHECK_PROG_FOLDER = 1148;
constexpr WPARAM WM_FORMAT_CARD = 1149;
constexpr WPARAM WM_SAVE_CAMERA_SETTINGS = 1151;
constexpr WPARAM WM_RESTORE_CAMERA_SETTINGS = 1152;
constexpr WPARAM WM_SHOW_STATUS_TEXT = 1153;
constexpr WPARAM WM_SELECT_CURRENT_TAB = 1154;

// From the main window to the open modal dialog: wParam 1 arrived, 0 removed; lParam the drive text.
constexpr UINT WM_DRIVE_CHANGED = WM_USER + 100;
// To the tracking controls (CMyButton, CMyStatic, CMyEdit): wParam a TRACK_ code.
constexpr UINT WM_TRACK_CHANGES = WM_USER + 102;
// From the main window to a page whose tab was selected: wParam 0 restore, 1 remember lParam.
constexpr UINT WM_PAGE_FOCUS = WM_USER + 105;
// From CMyListCtrl to its parent: wParam the row or -1, lParam 1 for a right click.
constexpr UINT WM_ITEMSELECTED = WM_USER + 110;
// From the main window to the visible page.
constexpr UINT WM_MAINDLG_MOVESIZE = WM_USER + 131;
constexpr UINT WM_SHOWTOOLTIPS_CHANGED = WM_USER + 132;

// WM_TRACK_CHANGES codes. Texts travel as the address of a CString.
enum TrackCode : WPARAM {
  TRACK_RESET = 0,
  TRACK_REMEMBER = 1,            // lParam: colour of a modified value
  TRACK_SET_COLOR = 2,           // lParam: normal colour
  TRACK_SET_DISABLED_COLOR = 3,  // lParam: disabled colour
  TRACK_SET_TEXT = 4,            // lParam: CString*
  TRACK_SET_SAVED_TEXT = 5,      // lParam: CString*
  TRACK_GET_SAVED_TEXT = 6,      // result: CString* of the control
  TRACK_SET_COMPARE_MODE = 10,
  TRACK_SET_COMPARE1 = 11,
  TRACK_SET_COMPARE2 = 12,
  TRACK_GET_COMPARE1 = 13,
  TRACK_GET_COMPARE2 = 14,
  TRACK_COMPARE_EQUAL = 15,
  TRACK_GET_SAVED = 254,
  TRACK_IS_MODIFIED = 255,
  TRACK_GET_TEXT_WIDTH = 999,
};

// The colours the main dialog gives the tracking controls after loading values.
constexpr COLORREF TRACK_COLOR_NORMAL = RGB(0, 0, 0);
constexpr COLORREF TRACK_COLOR_DISABLED = RGB(139, 136, 120);
constexpr COLORREF TRACK_COLOR_CHANGED = RGB(0, 128, 0);
