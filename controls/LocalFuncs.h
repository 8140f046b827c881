#pragma once
// Typed senders of the main dialog's command hub (WM_LOCALFUNCS), so that no caller packs
// a text or reads a structured answer by hand. Windows of the user-interface thread send
// and read the result; worker threads post.
#include "platform/CString.h"
#include "controls/KavrinMessages.h"

// The camera version kept by WM_SAVE_CAMERA_VERSION, read through the returned address.
struct SavedCameraVersion {
  long long nFirmwareVersion = 0;
  int nFirmwareDate = 0;  // yyyymmdd
  int nPackedDate = 0;
};

// Arguments of WM_REMOVE_DRIVE.
enum : int { REMOVE_DRIVE_QUERY = 0, REMOVE_DRIVE_IF_ALLOWED = 1, REMOVE_DRIVE_ALWAYS = 2 };

namespace msg {

inline LRESULT SendLocal(HWND hMain, WPARAM nCode, LPARAM lParam = 0) {
  return ::SendMessageW(hMain, WM_LOCALFUNCS, nCode, lParam);
}

inline BOOL PostLocal(HWND hMain, WPARAM nCode, LPARAM lParam = 0) {
  return ::PostMessageW(hMain, WM_LOCALFUNCS, nCode, lParam);
}

// Texts travel as the address of the sender's string; the hub copies them.
inline LRESULT SendLocalText(HWND hMain, WPARAM nCode, const CString& strText) {
  return SendLocal(hMain, nCode, reinterpret_cast<LPARAM>(&strText));
}

// Appends the line to the debug log while the log is on; the writer's result.
inline LRESULT WriteLog(HWND hMain, const CString& strText) { return SendLocalText(hMain, WM_WRITE_LOG, strText); }

// Restores and redraws the main window; bKeepCursor leaves the mouse where it is.
inline BOOL RefreshDialog(HWND hMain, BOOL bKeepCursor) {
  return PostLocal(hMain, WM_REFRESH_DIALOG, bKeepCursor ? 1 : 0);
}

inline const SavedCameraVersion* SaveCameraVersion(HWND hMain) {
  return reinterpret_cast<const SavedCameraVersion*>(SendLocal(hMain, WM_SAVE_CAMERA_VERSION));
}

// Selects the drive-list row whose key is the first character of the text.
inline LRESULT SelectDrive(HWND hMain, const CString& strDrive) {
  return SendLocalText(hMain, WM_SELECT_DRIVE, strDrive);
}

// lParam 0 after a page change, 1 comparison only, 2 after a custom gain edit.
inline LRESULT CheckModified(HWND hMain, int nMode) { return SendLocal(hMain, WM_CHECK_MODIFIED, nMode); }

inline int GetDriveCount(HWND hMain) { return static_cast<int>(SendLocal(hMain, WM_GET_DRIVE_COUNT)); }

inline int RemoveDrive(HWND hMain, int nMode) { return static_cast<int>(SendLocal(hMain, WM_REMOVE_DRIVE, nMode)); }

// 1 the program folder can be written, 0 not (Vista and later), -1 not (earlier systems).
inline int CheckProgFolder(HWND hMain) { return static_cast<int>(SendLocal(hMain, WM_CHECK_PROG_FOLDER)); }

// 0 hides the status overlay, 1 shows it again, any other id shows that string.
inline BOOL ShowStatusText(HWND hMain, UINT nStringId) {
  return static_cast<BOOL>(SendLocal(hMain, WM_SHOW_STATUS_TEXT, static_cast<LPARAM>(nStringId)));
}

inline LRESULT SelectCurrentTab(HWND hMain) { return SendLocal(hMain, WM_SELECT_CURRENT_TAB); }

}  // namespace msg
