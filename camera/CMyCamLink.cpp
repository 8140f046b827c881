#include "camera/CMyCamLink.h"

#include <cstddef>
#include <cstring>

#include "platform/system/Clock.h"
#include "platform/system/DeviceIo.h"

namespace {

constexpr UCHAR CAM_TARGET_ID = 1;
constexpr ULONG CAM_TIMEOUT_SECONDS = 15;
constexpr DWORD STATUS_POLL_MS = 100;
constexpr int STATUS_POLLS = 50;
constexpr INT32 FORMAT_V1 = 1;
constexpr INT32 FORMAT_V2 = 170;

DWORD ReplyWord(const BYTE* pReply, int nIndex) {
  const BYTE* p = pReply + 4 * nIndex;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
}

bool ReplyValid(const BYTE* pReply) { return ReplyWord(pReply, 0) == 16 && ReplyWord(pReply, 1) == 1; }

bool StatusReady(const BYTE* pReply) { return ReplyValid(pReply) && ReplyWord(pReply, 2) == 1; }

void PutLittleEndian(BYTE* p, INT32 nValue) {
  const UINT32 v = static_cast<UINT32>(nValue);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}

}  // namespace

HANDLE OpenCameraDrive(wchar_t cDrive) {
  wchar_t szPath[] = L"\\\\.\\X:";
  szPath[4] = cDrive;
  HANDLE h = sys::DeviceIo().Open(szPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

void CloseCameraDrive(HANDLE hDrive) {
  if (hDrive) sys::DeviceIo().Close(hDrive);
}

void PrepareCamCommand(CamPassThrough* pBlock, bool bDataIn, BYTE nClass, BYTE nOp, BYTE nKind, void* pData,
                       DWORD nLength) {
  memset(pBlock, 0, sizeof(*pBlock));
  SCSI_PASS_THROUGH_DIRECT& spt = pBlock->spt;
  spt.Length = sizeof(SCSI_PASS_THROUGH_DIRECT);
  spt.TargetId = CAM_TARGET_ID;
  spt.CdbLength = 16;
  spt.SenseInfoLength = CAM_SENSE_SIZE;
  spt.DataIn = bDataIn ? SCSI_IOCTL_DATA_IN : SCSI_IOCTL_DATA_OUT;
  spt.DataTransferLength = nLength;
  spt.TimeOutValue = CAM_TIMEOUT_SECONDS;
  spt.DataBuffer = pData;
  spt.SenseInfoOffset = offsetof(CamPassThrough, ucSense);
  spt.Cdb[0] = CAM_CDB_OPCODE;
  spt.Cdb[1] = CAM_CDB_SUBCODE;
  spt.Cdb[8] = static_cast<UCHAR>(nLength >> 8);
  spt.Cdb[9] = static_cast<UCHAR>(nLength);
  spt.Cdb[10] = nClass;
  spt.Cdb[11] = nOp;
  spt.Cdb[12] = nKind;
}

BOOL SendPassThrough(HANDLE hDrive, CamPassThrough* pBlock) {
  DWORD nReturned = 0;
  return sys::DeviceIo().Control(hDrive, IOCTL_SCSI_PASS_THROUGH_DIRECT, pBlock, sizeof(*pBlock), pBlock,
                                 sizeof(*pBlock), &nReturned);
}

int CMyCamLink::SendCommand(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  if (!SendPassThrough(hDrive, pBlock)) return 0;
  const SCSI_PASS_THROUGH_DIRECT& spt = pBlock->spt;
  if (spt.DataIn == SCSI_IOCTL_DATA_OUT || spt.Cdb[10] != CAM_CLASS_CONTROL) return 1;
  if (spt.SenseInfoLength != 0 || !ReplyValid(pReply)) return 0;
  if (spt.Cdb[11] != CAM_OP_STATUS || StatusReady(pReply)) return 1;

  // Busy: ask again until ready; a camera that never says so counts as ready in the end.
  for (int i = 0; i < STATUS_POLLS; ++i) {
    sys::Clock().Wait(STATUS_POLL_MS);
    pBlock->spt.SenseInfoLength = CAM_SENSE_SIZE;
    memset(pReply, 0, CAM_REPLY_SIZE);
    if (!SendPassThrough(hDrive, pBlock)) return 0;
    if (pBlock->spt.SenseInfoLength == 0 && StatusReady(pReply)) return 1;
  }
  return 1;
}

int CMyCamLink::Control(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply, BYTE nOp) {
  memset(pReply, 0, CAM_REPLY_SIZE);
  PrepareCamCommand(pBlock, true, CAM_CLASS_CONTROL, nOp, 0, pReply, CAM_REPLY_SIZE);
  return SendCommand(hDrive, pBlock, pReply);
}

int CMyCamLink::BeginTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  static const BYTE kOpening[] = {CAM_OP_STATUS, CAM_OP_OPEN_A, CAM_OP_OPEN_A, CAM_OP_OPEN_B};
  for (BYTE op : kOpening)
    if (!Control(hDrive, pBlock, pReply, op)) return 0;
  return 1;
}

int CMyCamLink::EndTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  static const BYTE kClosing[] = {CAM_OP_STATUS, CAM_OP_CLOSE};
  for (BYTE op : kClosing)
    if (!Control(hDrive, pBlock, pReply, op)) return 0;
  return 1;
}

int CMyCamLink::SendData(HANDLE hDrive, CamPassThrough* pBlock, bool bIn, BYTE nOp, BYTE nKind, void* pData,
                         DWORD nLength) {
  PrepareCamCommand(pBlock, bIn, CAM_CLASS_DATA, nOp, nKind, pData, nLength);
  return SendCommand(hDrive, pBlock, nullptr);
}

int CMyCamLink::Read(HANDLE hDrive, BYTE nKind, void* pData, DWORD nLength, bool bCheckRequestSense) {
  CamPassThrough block;
  BYTE reply[CAM_REPLY_SIZE];
  if (!BeginTransaction(hDrive, &block, reply)) return 0;
  memset(pData, 0, nLength);
  if (!SendData(hDrive, &block, true, CAM_OP_REQUEST, nKind, pData, nLength)) return 0;
  if (bCheckRequestSense && block.spt.SenseInfoLength != 0) return 0;
  if (!Control(hDrive, &block, reply, CAM_OP_STATUS)) return 0;
  memset(pData, 0, nLength);
  if (!SendData(hDrive, &block, true, CAM_OP_RESPONSE, nKind, pData, nLength) || block.spt.SenseInfoLength != 0)
    return 0;
  return EndTransaction(hDrive, &block, reply);
}

int CMyCamLink::Write(HANDLE hDrive, BYTE nKind, const void* pData, DWORD nLength, bool bFormat) {
  CamPassThrough block;
  BYTE reply[CAM_REPLY_SIZE];
  if (!BeginTransaction(hDrive, &block, reply)) return 0;
  // Data-out: the driver only reads from the buffer.
  if (!SendData(hDrive, &block, false, CAM_OP_WRITE, nKind, const_cast<void*>(pData), nLength) ||
      block.spt.SenseInfoLength != 0)
    return 0;
  const int nClosed = EndTransaction(hDrive, &block, reply);
  // The camera may already be busy formatting and miss the closing sequence.
  return bFormat ? 1 : nClosed;
}

int CMyCamLink::Link(HANDLE hDrive, char* pAnswer) {
  memset(pAnswer, 0, CAM_LINK_ANSWER_SIZE);
  return Read(hDrive, CAM_READ_LINK, pAnswer, CAM_LINK_ANSWER_SIZE, false);
}

int CMyCamLink::ReadDeviceInfo(HANDLE hDrive, BYTE* pBlock) {
  memset(pBlock, 0, CAM_DEVICE_INFO_SIZE);
  return Read(hDrive, CAM_READ_DEVICE_INFO, pBlock, CAM_DEVICE_INFO_SIZE, true);
}

int CMyCamLink::ReadValueBlock(HANDLE hDrive, INT32* pValues, int nSelector) {
  for (int i = 0; i < CAM_VALUE_COUNT; ++i) pValues[i] = 256;
  if (nSelector != 0) return 0;
  return Read(hDrive, CAM_READ_VALUES, pValues, CAM_VALUE_COUNT * sizeof(INT32), true);
}

int CMyCamLink::ReadParameters(HANDLE hDrive, void* pRecord, DWORD nLength) {
  return Read(hDrive, CAM_READ_PARAMETERS, pRecord, nLength, true);
}

int CMyCamLink::SetDateTime(HANDLE hDrive, const INT32* pDateTime) {
  BYTE data[24];
  for (int i = 0; i < 6; ++i) PutLittleEndian(data + 4 * i, pDateTime[i]);
  return Write(hDrive, CAM_WRITE_CLOCK, data, sizeof(data), false);
}

int CMyCamLink::WriteParameters(HANDLE hDrive, const void* pRecord, DWORD nLength) {
  return Write(hDrive, CAM_WRITE_PARAMETERS, pRecord, nLength, false);
}

int CMyCamLink::FormatCard(HANDLE hDrive) {
  BYTE data[4];
  PutLittleEndian(data, FORMAT_V1);
  return Write(hDrive, CAM_WRITE_FORMAT, data, sizeof(data), true);
}

int CMyCamLink::FormatCardV2(HANDLE hDrive) {
  BYTE data[4];
  PutLittleEndian(data, FORMAT_V2);
  return Write(hDrive, CAM_WRITE_FORMAT, data, sizeof(data), true);
}
