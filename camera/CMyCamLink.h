#pragma once
// The vendor command set of the cameras that take commands through SCSI pass-through:
// every exchange is framed by an opening and a closing sequence of control commands,
// and the camera's status is polled until it is ready. Also the identification of the
// camera behind a drive letter. Operations return 1 for success, 0 for failure, and
// never show a message.
#include <windows.h>
#include <winioctl.h>
#include <ntddscsi.h>

#include "camera/CameraInfo.h"

// The block sent with IOCTL_SCSI_PASS_THROUGH_DIRECT: the structure of this build, then
// the sense area. Input and output of the request are the whole block.
struct CamPassThrough {
  SCSI_PASS_THROUGH_DIRECT spt;
  ULONG nFiller;
  UCHAR ucSense[32];
};

// Sizes of the camera's exchanges.
constexpr DWORD kCamReplySize = 16;
constexpr DWORD kCamLinkAnswerSize = 12;
constexpr DWORD kCamDeviceInfoSize = 112;
constexpr int kCamValueCount = 33;
constexpr DWORD kCamSenseSize = 24;

// Command block bytes of the vendor set.
constexpr BYTE kCamCdbOpcode = 0xC5;
constexpr BYTE kCamCdbSubcode = 0x07;
constexpr BYTE kCamClassControl = 0xFF;
constexpr BYTE kCamClassData = 0x02;

// Operation codes (command block byte 11).
enum : BYTE {
  kCamOpRequest = 1,   // data: first phase of a read
  kCamOpResponse = 2,  // data: second phase of a read, carries the data
  kCamOpWrite = 3,     // data: host to camera
  kCamOpOpenA = 3,     // control: opening sequence
  kCamOpStatus = 4,    // control
  kCamOpOpenB = 5,     // control: opening sequence
  kCamOpClose = 6      // control: closing sequence
};

// Kinds (command block byte 12) of reads and of writes.
enum : BYTE { kCamReadLink = 0, kCamReadDeviceInfo = 1, kCamReadParameters = 2, kCamReadValues = 3 };
enum : BYTE { kCamWriteClock = 0, kCamWriteParameters = 1, kCamWriteFormat = 2 };

// "\\.\X:" opened for reading and writing; null when it fails. Close with CloseCameraDrive.
HANDLE OpenCameraDrive(wchar_t cDrive);
void CloseCameraDrive(HANDLE hDrive);

class CMyCamLink {
 public:
  // One command; for control commands pReply is the 16-byte reply, checked and (for
  // status) polled until the camera is ready. Data commands leave the sense check to
  // the caller.
  int SendCommand(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply);
  int BeginTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply);
  int EndTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply);

  int Link(HANDLE hDrive, char* pAnswer /* kCamLinkAnswerSize bytes */);
  int ReadDeviceInfo(HANDLE hDrive, BYTE* pBlock /* kCamDeviceInfoSize bytes */);
  int ReadValueBlock(HANDLE hDrive, INT32* pValues /* kCamValueCount values */, int nSelector);
  int ReadParameters(HANDLE hDrive, void* pRecord, DWORD nLength);
  int SetDateTime(HANDLE hDrive, const INT32* pDateTime /* year, month, day, hour, minute, second */);
  int WriteParameters(HANDLE hDrive, const void* pRecord, DWORD nLength);
  int FormatCard(HANDLE hDrive);
  int FormatCardV2(HANDLE hDrive);

  // Tells which camera sits behind the drive letter; a letter below 'A' only clears.
  void IdentifyCamera(wchar_t cDrive, CameraInfo& info);

 private:
  int Control(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply, BYTE nOp);
  int Read(HANDLE hDrive, BYTE nKind, void* pData, DWORD nLength, bool bCheckRequestSense);
  int Write(HANDLE hDrive, BYTE nKind, const void* pData, DWORD nLength, bool bFormat);
  int SendData(HANDLE hDrive, CamPassThrough* pBlock, bool bIn, BYTE nOp, BYTE nKind, void* pData, DWORD nLength);
};

// Fills a pass-through block for one vendor command (zeroed first).
void PrepareCamCommand(CamPassThrough* pBlock, bool bDataIn, BYTE nClass, BYTE nOp, BYTE nKind, void* pData,
                       DWORD nLength);
// Sends the block; FALSE when the request itself fails.
BOOL SendPassThrough(HANDLE hDrive, CamPassThrough* pBlock);
