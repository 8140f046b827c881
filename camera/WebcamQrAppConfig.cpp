// Transfer of the Velk 4K settings file through the extension unit: a command names the
// phase, a 64-byte file block names the file, and the data follows in 64-byte chunks.
#include <cstring>

#include "camera/WebcamChannel.h"
#include "camera/WebcamXu.h"
#include "core/DigitGroups.h"

using namespace webcamxu;

namespace {

const char kFileName[] = "B:/UDF/SYNC_PARA_QR_APP.CFG";
const char kRecordHead[] = "\"transID\"";

// Length words of the file block: read, 128-byte write, 190-byte write.
constexpr UINT32 kLengthRead = 48;
constexpr UINT32 kLengthWrite128 = 113;
constexpr UINT32 kLengthWrite190 = 134;

void PutLong(BYTE* p, UINT32 nValue) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(nValue >> (8 * i));
}

HRESULT SendFileBlock(sys::IWebcamFilter* pFilter, UINT32 nLengthWord) {
  BYTE block[kBlockSize] = {};
  PutLong(block, nLengthWord);
  PutLong(block + 4, 48);
  memcpy(block + 8, kFileName, sizeof(kFileName));
  if (nLengthWord == kLengthWrite190) {
    memset(block + 36, 0xCC, 20);
    memset(block + 56, 0xCD, 8);
  }
  return SetXUProperty(pFilter, kSelBlock, block, sizeof(block));
}

// Runs the steps in order, each followed by the delay; stops at the first that fails.
template <class... Steps>
bool RunSteps(int nDelay, Steps... steps) {
  auto run = [nDelay](auto& step) {
    if (FAILED(step())) return false;
    Wait(nDelay);
    return true;
  };
  return (run(steps) && ...);
}

}  // namespace

int ReadQrAppConfig(sys::IWebcamFilter* pFilter, BYTE* pRecord, int nDelay) {
  if (!pRecord) return 0;
  nDelay = ClampDelay(nDelay);
  BYTE ack[kBlockSize] = {};
  bool bRead = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, kCmdFileBegin); }, [&] { return SendCommand(pFilter, kCmdFileOpen); },
      [&] { return SendFileBlock(pFilter, kLengthRead); },
      [&] { return GetXUProperty(pFilter, kSelBlock, ack, sizeof(ack)); },
      [&] { return SendCommand(pFilter, kCmdFileData); },
      [&] { return GetXUProperty(pFilter, kSelBlock, pRecord, kBlockSize); },
      [&] { return GetXUProperty(pFilter, kSelBlock, pRecord + kBlockSize, kBlockSize); });
  return bRead && memcmp(pRecord, kRecordHead, sizeof(kRecordHead) - 1) == 0 ? 1 : 0;
}

int WriteQrAppConfig128(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay) {
  if (!pRecord) return 0;
  nDelay = ClampDelay(nDelay);
  bool bWritten = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, kCmdFileOpen); },
      [&] { return SendFileBlock(pFilter, kLengthWrite128); }, [&] { return SendCommand(pFilter, kCmdFileData); },
      [&] { return SetXUProperty(pFilter, kSelBlock, pRecord, kBlockSize); },
      [&] { return SetXUProperty(pFilter, kSelBlock, pRecord + kBlockSize, kBlockSize); },
      [&] { return SendCommand(pFilter, kCmdFileCommit); });
  return bWritten ? 1 : 0;
}

int WriteQrAppConfig(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay) {
  if (!pRecord) return 0;
  nDelay = ClampDelay(nDelay);
  bool bOpened = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, kCmdFileOpen); },
      [&] { return SendFileBlock(pFilter, kLengthWrite190); }, [&] { return SendCommand(pFilter, kCmdFileData); });
  if (!bOpened) return 0;
  // The chunks follow one another without a pause; the last one is padded with zeros.
  BYTE last[kBlockSize] = {};
  memcpy(last, pRecord + 2 * kBlockSize, kQrAppRecordSizeLong - 2 * kBlockSize);
  return RunSteps(
             0, [&] { return SetXUProperty(pFilter, kSelBlock, pRecord, kBlockSize); },
             [&] { return SetXUProperty(pFilter, kSelBlock, pRecord + kBlockSize, kBlockSize); },
             [&] { return SetXUProperty(pFilter, kSelBlock, last, kBlockSize); },
             [&] { return SendCommand(pFilter, kCmdFileCommit); })
             ? 1
             : 0;
}

void ParseQrAppDateTime(const BYTE* pRecord, int* pnValues) {
  if (!pRecord || !pnValues) return;
  // Year, month, day, hour, minute, second: widths of the 14 digits from byte 18.
  static const int kWidths[6] = {4, 2, 2, 2, 2, 2};
  const BYTE* p = pRecord + 18;
  for (int i = 0; i < 6; ++i) {
    int nValue = 0;
    for (int j = 0; j < kWidths[i] && IsDigit(p[j]); ++j) nValue = nValue * 10 + (p[j] - '0');
    pnValues[i] = nValue;
    p += kWidths[i];
  }
}
