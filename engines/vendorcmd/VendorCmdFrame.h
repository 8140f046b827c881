#pragma once
// What the seven engines of the cameras driven by vendor commands share: the message-box
// block, the camera link, the owner of their boxes, opening a camera with the family's link
// answer, reading, writing (with the camera clock) and formatting, the compare text, held
// values and enabling every control of the model's pages.
#include <windows.h>

#include <functional>
#include <vector>

#include "app/ProfileRecord.h"
#include "camera/CMyCamLink.h"
#include "core/MsgBoxParams.h"
#include "platform/CString.h"

class CFont;
class CWnd;

// The magic word at the start of every parameter record.
constexpr UINT32 CAM_PARAM_MAGIC = 0xCD78AB90;

// The layout number of a camera's parameter record.
using CamRecordVersion = int;

// The two families of these cameras: they answer the link differently and format the card
// with different commands.
enum class CamFamily { EasyPicTech, Tlcam };

// A setting's screen value set aside while a rule forces the setting to another value.
struct HeldValueGroup {
  INT32 bHeld = 0;
  INT32 bRequest = 0;
  INT32 nValue1 = 0;
  INT32 nValue2 = 0;
};

// The fields a held group keeps: one or two of the profile.
struct HeldFields {
  int ProfileRecord::*pFirst;
  int ProfileRecord::*pSecond;
};

// The first screen value of a group that is about to be forced is kept: only a group whose
// request flag is set takes the screen's value(s).
void RememberFieldValue(HeldValueGroup& group, const ProfileRecord& screen, HeldFields fields);
// A held group gives its value(s) back into the screen profile and is released; false
// when nothing was held (the caller then shows nothing).
bool RestoreFieldValue(HeldValueGroup& group, ProfileRecord& screen, HeldFields fields);
// Forgets what the group holds, as Init does.
inline void ReleaseHeldValue(HeldValueGroup& group) { group.bHeld = group.bRequest = 0; }

// The record an engine built for a write: its bytes, or none when the layout number has
// no layout.
struct CamRecordImage {
  const void* pData = nullptr;
  DWORD nSize = 0;
};

class CVendorCmdFrame {
 public:
  explicit CVendorCmdFrame(CamFamily family);

  // Copies the texts of the ten message-box buttons into the block.
  void LoadButtonCaptions();
  // Forgets the last focus and, when the program's main window exists, takes it as the
  // owner of the boxes with the fonts the main dialog passes.
  void InitFrame(CFont* pFont, CFont* pFont2, void* pExtra);

  // Reads nSize bytes of the record into pRecord; beforeRead runs on the open drive first.
  // 1 when read, 0 after a message or a failed read (no message).
  int ReadCameraRecord(const wchar_t* pszDrive, void* pRecord, DWORD nSize,
                       const std::function<void(HANDLE)>& beforeRead = nullptr);
  // Sets the clock when nTimeSync is 1, writes the record that build returns and reads it
  // back into readBack (zeros where the read-back failed). 1 when written and read back,
  // 0 after a message or when the read-back failed, -1 when build gave no layout.
  int WriteCameraRecord(const wchar_t* pszDrive, int nTimeSync, const std::function<CamRecordImage()>& build,
                        std::vector<BYTE>& readBack);
  // The family's card-format command; 1 when the camera took it.
  int FormatCard(const wchar_t* pszDrive);

  // The engine's message: a string of the table in the program's exclamation box.
  void ShowMessage(UINT nStringId);

  // Every direct child of the page, when it is a window, enabled or disabled.
  static void EnablePageChildren(CWnd* pPage, BOOL bEnable);

  // The local time plus 0.85 s, as year, month, day, hour, minute, second.
  static void ClockWithLead(INT32 dateTime[6]);

  // The tlcam engines' debug log: lines go to it only once the settings reader has given
  // them a folder.
  void SetLogFolder(const CString& strFolder) { m_strLogFolder = strFolder; }
  void WriteDebugLine(const CString& strText) const;

  MsgBoxParams m_msgBoxParams;
  CMyCamLink m_camLink;
  HWND m_hParent = nullptr;   // borrowed
  CFont* m_pFont = nullptr;   // borrowed
  CFont* m_pFont2 = nullptr;  // borrowed; kept for the main dialog, not read here
  void* m_pExtra = nullptr;   // borrowed; kept for the main dialog, not read here
  HWND m_hLastFocus = nullptr;
  CString m_strLogFolder;

 private:
  // Steps shared by every operation: the drive opened and the link answer checked.
  HANDLE OpenCamera(const wchar_t* pszDrive);

  CamFamily m_family;
};

// The compare text of a write: one entry per differing parameter, ten to a line.
class CParamCompareText {
 public:
  void AddNumber(const wchar_t* pszName, INT32 nWritten, INT32 nRead);
  void AddNumber(int nNumber, INT32 nWritten, INT32 nRead);
  // A packed red-green-blue gain word; starts a new line and the count of the line anew.
  void AddGains(const wchar_t* pszName, UINT32 nWritten, UINT32 nRead);
  // Text values: the short form counts like a number, the long one always starts a line.
  void AddText(const wchar_t* pszName, const CString& strWritten, const CString& strRead);
  void AddLongText(const wchar_t* pszName, const CString& strWritten, const CString& strRead);

  // Hands the text to the caller (when it asked) and returns 1 when nothing differed.
  int Finish(CString* pMismatch) const;
  const CString& Text() const { return m_strText; }

 private:
  // The separator in front of the next counted entry, or the header when it is the first.
  const wchar_t* NextSeparator();
  bool AtStart() const { return m_strText.GetLength() < 2; }

  CString m_strText;
  int m_nCounter = 0;
};

// The frame's own comparison: words 1 to n-1 by number.
int CompareRecordWords(const INT32* pWritten, const INT32* pRead, int nWords, CString* pMismatch);
