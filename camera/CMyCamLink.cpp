/*
 * Runs the vendor command set through IOCTL_SCSI_PASS_THROUGH_DIRECT. Each public read or write is
 * one transaction: BeginTransaction's four control commands, the data commands, then
 * EndTransaction's two. A read has a request phase, a status check, and a response phase that
 * carries the data. One CamPassThrough block is refilled by PrepareCamCommand for every step, and
 * SendCommand checks control replies and polls status. A failing step returns 0 at once without
 * sending the closing sequence.
 */
#include "camera/CMyCamLink.h"

#include <cstddef>
#include <cstring>

#include "platform/system/Clock.h"
#include "platform/system/DeviceIo.h"

namespace {

constexpr UCHAR kCamTargetId = 1;
// Per-command timeout handed to the driver in TimeOutValue.
constexpr ULONG kCamTimeoutSeconds = 15;
constexpr DWORD kStatusPollMs = 100;
// Status polling: up to 50 waits of 100 ms, about five seconds of waiting before a busy camera is
// taken as ready.
constexpr int kStatusPolls = 50;
constexpr INT32 kFormatV1 = 1;
// The 4-byte payloads of FormatCard and FormatCardV2.
constexpr INT32 kFormatV2 = 170;

// Little-endian 32-bit word at nIndex; index 2 reads bytes 8-11. The top byte is widened to DWORD
// before the shift so bit 31 is not shifted through a signed int.
DWORD ReplyWord(const BYTE* pReply, int nIndex) {
  const BYTE* p = pReply + 4 * nIndex;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
}

bool ReplyValid(const BYTE* pReply) { return ReplyWord(pReply, 0) == 16 && ReplyWord(pReply, 1) == 1; }

bool StatusReady(const BYTE* pReply) { return ReplyValid(pReply) && ReplyWord(pReply, 2) == 1; }

// Stores the two's-complement bits low byte first, so -1 becomes FF FF FF FF and 170 becomes AA 00
// 00 00.
void PutLittleEndian(BYTE* p, INT32 nValue) {
  const UINT32 v = static_cast<UINT32>(nValue);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}

}  // namespace

HANDLE OpenCameraDrive(wchar_t cDrive) {
  // The drive letter goes into index 4, the X. A failed open is turned into nullptr so callers
  // test only one value.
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
  // Zeroing leaves the unused CDB bytes and nFiller at 0.
  memset(pBlock, 0, sizeof(*pBlock));
  SCSI_PASS_THROUGH_DIRECT& spt = pBlock->spt;
  spt.Length = sizeof(SCSI_PASS_THROUGH_DIRECT);
  spt.TargetId = kCamTargetId;
  spt.CdbLength = 16;
  // The driver rewrites SenseInfoLength with the number of sense bytes it returned, so callers
  // test it for zero after each send.
  spt.SenseInfoLength = kCamSenseSize;
  spt.DataIn = bDataIn ? SCSI_IOCTL_DATA_IN : SCSI_IOCTL_DATA_OUT;
  spt.DataTransferLength = nLength;
  spt.TimeOutValue = kCamTimeoutSeconds;
  spt.DataBuffer = pData;
  // Sense data lands inside the block itself, which is why the whole block is both input and
  // output.
  spt.SenseInfoOffset = offsetof(CamPassThrough, ucSense);
  spt.Cdb[0] = kCamCdbOpcode;
  spt.Cdb[1] = kCamCdbSubcode;
  // Transfer length in CDB bytes 8-9, high byte first; 112 becomes 00 70.
  spt.Cdb[8] = static_cast<UCHAR>(nLength >> 8);
  spt.Cdb[9] = static_cast<UCHAR>(nLength);
  spt.Cdb[10] = nClass;
  spt.Cdb[11] = nOp;
  spt.Cdb[12] = nKind;
}

// nReturned is discarded; only whether the request succeeded counts.
BOOL SendPassThrough(HANDLE hDrive, CamPassThrough* pBlock) {
  DWORD nReturned = 0;
  return sys::DeviceIo().Control(hDrive, IOCTL_SCSI_PASS_THROUGH_DIRECT, pBlock, sizeof(*pBlock), pBlock,
                                 sizeof(*pBlock), &nReturned);
}

// Data-out and data commands return 1 right after the send, and their sense is left to the caller.
// pReply is null for data commands and is never read for them, because the class check returns
// first. A control command fails on sense data or a bad reply; non-status controls and an
// already-ready status return 1.
int CMyCamLink::SendCommand(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  if (!SendPassThrough(hDrive, pBlock)) return 0;
  const SCSI_PASS_THROUGH_DIRECT& spt = pBlock->spt;
  if (spt.DataIn == SCSI_IOCTL_DATA_OUT || spt.Cdb[10] != kCamClassControl) return 1;
  if (spt.SenseInfoLength != 0 || !ReplyValid(pReply)) return 0;
  if (spt.Cdb[11] != kCamOpStatus || StatusReady(pReply)) return 1;

  // Busy: ask again until ready; a camera that never says so counts as ready in the end.
  for (int i = 0; i < kStatusPolls; ++i) {
    sys::Clock().Wait(kStatusPollMs);
    // The previous send rewrote SenseInfoLength. The reply is zeroed so a stale ready word cannot
    // pass.
    pBlock->spt.SenseInfoLength = kCamSenseSize;
    memset(pReply, 0, kCamReplySize);
    if (!SendPassThrough(hDrive, pBlock)) return 0;
    if (pBlock->spt.SenseInfoLength == 0 && StatusReady(pReply)) return 1;
  }
  return 1;
}

// Each control command is a 16-byte data-in into pReply with kind 0.
int CMyCamLink::Control(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply, BYTE nOp) {
  memset(pReply, 0, kCamReplySize);
  PrepareCamCommand(pBlock, true, kCamClassControl, nOp, 0, pReply, kCamReplySize);
  return SendCommand(hDrive, pBlock, pReply);
}

int CMyCamLink::BeginTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  // Status, open A twice, then open B; the first failure ends the sequence with 0.
  static const BYTE kOpening[] = {kCamOpStatus, kCamOpOpenA, kCamOpOpenA, kCamOpOpenB};
  for (BYTE op : kOpening)
    if (!Control(hDrive, pBlock, pReply, op)) return 0;
  return 1;
}

int CMyCamLink::EndTransaction(HANDLE hDrive, CamPassThrough* pBlock, BYTE* pReply) {
  static const BYTE kClosing[] = {kCamOpStatus, kCamOpClose};
  for (BYTE op : kClosing)
    if (!Control(hDrive, pBlock, pReply, op)) return 0;
  return 1;
}

int CMyCamLink::SendData(HANDLE hDrive, CamPassThrough* pBlock, bool bIn, BYTE nOp, BYTE nKind, void* pData,
                         DWORD nLength) {
  // SendCommand is given a null reply, which it does not read for the data class.
  PrepareCamCommand(pBlock, bIn, kCamClassData, nOp, nKind, pData, nLength);
  return SendCommand(hDrive, pBlock, nullptr);
}

// pData is zeroed before each data phase, so a short response leaves zeros. bCheckRequestSense
// makes sense data on the request phase fatal; Link passes false. Sense data on the response phase
// is fatal in every case.
int CMyCamLink::Read(HANDLE hDrive, BYTE nKind, void* pData, DWORD nLength, bool bCheckRequestSense) {
  CamPassThrough block;
  BYTE reply[kCamReplySize];
  if (!BeginTransaction(hDrive, &block, reply)) return 0;
  memset(pData, 0, nLength);
  if (!SendData(hDrive, &block, true, kCamOpRequest, nKind, pData, nLength)) return 0;
  if (bCheckRequestSense && block.spt.SenseInfoLength != 0) return 0;
  if (!Control(hDrive, &block, reply, kCamOpStatus)) return 0;
  memset(pData, 0, nLength);
  if (!SendData(hDrive, &block, true, kCamOpResponse, nKind, pData, nLength) || block.spt.SenseInfoLength != 0)
    return 0;
  return EndTransaction(hDrive, &block, reply);
}

int CMyCamLink::Write(HANDLE hDrive, BYTE nKind, const void* pData, DWORD nLength, bool bFormat) {
  CamPassThrough block;
  BYTE reply[kCamReplySize];
  if (!BeginTransaction(hDrive, &block, reply)) return 0;
  // Data-out: the driver only reads from the buffer.
  if (!SendData(hDrive, &block, false, kCamOpWrite, nKind, const_cast<void*>(pData), nLength) ||
      block.spt.SenseInfoLength != 0)
    return 0;
  // Opening and data failures still return 0 for a format write; only the closing result is
  // ignored.
  const int nClosed = EndTransaction(hDrive, &block, reply);
  // The camera may already be busy formatting and miss the closing sequence.
  return bFormat ? 1 : nClosed;
}

int CMyCamLink::Link(HANDLE hDrive, char* pAnswer) {
  // Cleared here because Read zeroes the buffer only after a successful opening sequence.
  memset(pAnswer, 0, kCamLinkAnswerSize);
  return Read(hDrive, kCamReadLink, pAnswer, kCamLinkAnswerSize, false);
}

int CMyCamLink::ReadDeviceInfo(HANDLE hDrive, BYTE* pBlock) {
  memset(pBlock, 0, kCamDeviceInfoSize);
  return Read(hDrive, kCamReadDeviceInfo, pBlock, kCamDeviceInfoSize, true);
}

int CMyCamLink::ReadValueBlock(HANDLE hDrive, INT32* pValues, int nSelector) {
  // Every value starts at 256. A nonzero selector returns 0 with the values untouched. A failed
  // opening also leaves them at 256; otherwise Read zeroes them first.
  for (int i = 0; i < kCamValueCount; ++i) pValues[i] = 256;
  if (nSelector != 0) return 0;
  return Read(hDrive, kCamReadValues, pValues, kCamValueCount * sizeof(INT32), true);
}

int CMyCamLink::ReadParameters(HANDLE hDrive, void* pRecord, DWORD nLength) {
  return Read(hDrive, kCamReadParameters, pRecord, nLength, true);
}

int CMyCamLink::SetDateTime(HANDLE hDrive, const INT32* pDateTime) {
  BYTE data[24];
  // Six values of four bytes each, little-endian, in the order given in the header: 24 bytes.
  for (int i = 0; i < 6; ++i) PutLittleEndian(data + 4 * i, pDateTime[i]);
  return Write(hDrive, kCamWriteClock, data, sizeof(data), false);
}

int CMyCamLink::WriteParameters(HANDLE hDrive, const void* pRecord, DWORD nLength) {
  return Write(hDrive, kCamWriteParameters, pRecord, nLength, false);
}

int CMyCamLink::FormatCard(HANDLE hDrive) {
  BYTE data[4];
  PutLittleEndian(data, kFormatV1);
  return Write(hDrive, kCamWriteFormat, data, sizeof(data), true);
}

int CMyCamLink::FormatCardV2(HANDLE hDrive) {
  BYTE data[4];
  PutLittleEndian(data, kFormatV2);
  return Write(hDrive, kCamWriteFormat, data, sizeof(data), true);
}
