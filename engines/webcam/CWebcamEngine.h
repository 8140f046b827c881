#pragma once
// What the engines of the cameras set in webcam mode share: finding and binding the selected
// device, one parameter read or write, the camera clock, the card format, and reading and
// verified writing of a whole parameter layout. The engines differ only in their layouts.
#include <windows.h>

#include <memory>
#include <vector>

#include "camera/CMyCamLink.h"
#include "camera/CameraInfo.h"
#include "core/MsgBoxParams.h"
#include "engines/webcam/WebcamParams.h"
#include "platform/CString.h"
#include "platform/system/Webcams.h"

class CFont;

using WebcamFilter = std::unique_ptr<sys::IWebcamFilter>;

// The whole lead the camera clock is set ahead of the local time (100 ns units).
constexpr LONGLONG kWebcamClockLead = 8500000;
// The lead of the Velk 4K, whose clock request travels in its settings file.
constexpr LONGLONG kVelk4KClockLead = 17500000;

class CWebcamEngine {
 public:
  CWebcamEngine();

  // Device finding: the entry text is the device's position ("1" to "9") in the list.
  static bool IsEntryText(const CString& strEntry);
  static BOOL FindDevice(const CString& strEntry, const std::vector<CString>& devices, WebcamFilter* pFilter);

  // The local time plus the lead (100 ns units); without it when the conversion fails.
  static SYSTEMTIME LocalTimeAhead(LONGLONG nLead);

  static int ReadParam(sys::IWebcamFilter* pFilter, WORD nId, BYTE* pValue, int nDelay);
  static int WriteParam(sys::IWebcamFilter* pFilter, WORD nId, BYTE nValue, int nDelay);

  // Sets the camera clock to the local time plus the lead; binds the device when none is given.
  // The time sent goes into the record when one is given.
  int SetCameraClock(const CString& strEntry, const std::vector<CString>& devices, sys::IWebcamFilter* pFilter,
                     int nDelay, CameraInfo* pInfo = nullptr);
  // The camera's date and time into the record; 0 when the clock could not be read, and
  // then the record keeps the clock it had. Quiet without bShowMessages.
  int ReadCameraClock(const CString& strEntry, const std::vector<CString>& devices, CameraInfo* pInfo, int nDelay,
                      BOOL bShowMessages = TRUE);
  static int FormatCard(const CString& strEntry, const std::vector<CString>& devices, int nDelay, BOOL bCheckOnly);

  // Reads every id of the layout. The profile changes only when every id was read.
  int ReadLayout(const CString& strEntry, ProfileRecord* pProfile, const std::vector<CString>& devices, int nDelay,
                 const ParamContext& ctx);
  // Checks every value, sets the clock when the profile asks, writes every id, reads them
  // back and compares. 1 when the camera holds what was written.
  int WriteLayout(const CString& strEntry, const ProfileRecord* pProfile, const std::vector<CString>& devices,
                  int nDelay, CString* pDifferences, const ParamContext& ctx);

  // The layout's ids into a record (and the profile when given); 0 at the first failed read.
  static int ReadParams(sys::IWebcamFilter* pFilter, std::vector<BYTE>& record, ProfileRecord* pProfile,
                        const ParamContext& ctx, int nDelay);
  // Builds the record from the profile and sends it; returns the record length or 1 (as the
  // context says), or 0 at the first failed write with the index of the failed row in *pnFailedRow.
  static int WriteParams(sys::IWebcamFilter* pFilter, std::vector<BYTE>& record, const ProfileRecord& profile,
                         const ParamContext& ctx, int nDelay, size_t* pnFailedRow = nullptr);
  // 1 when the read-back record equals the written one; else the difference text.
  static int LogParamCompare(const ParamContext& ctx, const std::vector<BYTE>& written,
                             const std::vector<BYTE>& readBack, CString* pText);

  // The main window owns the message boxes from now on, in this font; nothing changes
  // while there is no main window.
  void TakeMainWindow(CFont* pFont);

  // The engine's message box: a string of the table, or a text.
  void ShowMessage(UINT nStringId);
  void ShowText(const CString& strText);
  // How many boxes the engine has shown: a caller that compares the count before and after
  // an operation knows whether the user has heard of its failure.
  int MessagesShown() const { return m_nMessagesShown; }

  // The record of a layout (cleared to its length by InitParamRecord).
  std::vector<BYTE>& Record(int nLayout);
  int InitParamRecord(const ParamLayout& layout);

  MsgBoxParams m_msgBoxParams;
  CMyCamLink m_camLink;
  HWND m_hParent = nullptr;                   // borrowed: the owner of the message boxes
  CFont* m_pFont = nullptr;                   // borrowed
  const CameraInfo* m_pCameraInfo = nullptr;  // borrowed: the main dialog's current camera

 private:
  // The names of the rows from the given one on, for the message of an unfinished write.
  static CString NamesFrom(const ParamLayout& layout, size_t nRow);

  static constexpr int kRecordSlots = 6;
  std::vector<BYTE> m_records[kRecordSlots];  // by layout number
  int m_nMessagesShown = 0;
};
