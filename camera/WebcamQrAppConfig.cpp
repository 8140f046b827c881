// Transfer of the Velk 4K settings file through the extension unit: a command names the
// phase, a 64-byte file block names the file, and the data follows in 64-byte chunks.
#include <cstring>

#include "camera/WebcamChannel.h"
#include "camera/WebcamXu.h"

using namespace webcamxu;

namespace {

const char kFileName[] = "B:/UDF/SYNC_PARA_QR_APP.CFG";
const char kRecordHead[] = "\"transID\"";

// Length words of the file block: read, 128-byte write, 190-byte write.
constexpr UINT32 LENGTH_READ = 48;
constexpr UINT32 LENGTH_WRITE_128 = 113;
constexpr UINT32 LENGTH_WRITE_190 = 134;

void PutLong(BYTE* p, UINT32 nValue) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(nValue >> (8 * i));
}

HRESULT SendFileBlock(sys::IWebcamFilter* pFilter, UINT32 nLengthWord) {
  BYTE block[BLOCK_SIZE] = {};
  PutLong(block, nLengthWord);
  PutLong(block + 4, 48);
  memcpy(block + 8, kFileName, sizeof(kFileName));
  if (nLengthWord == LENGTH_WRITE_190) {
    memset(block + 36, 0xCC, 20);
    memset(block + 56, 0xCD, 8);
  }
  return SetXUProperty(pFilter, SEL_BLOCK, block, sizeof(block));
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
  BYTE ack[BLOCK_SIZE] = {};
  bool bRead = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, CMD_FILE_BEGIN); }, [&] { return SendCommand(pFilter, CMD_FILE_OPEN); },
      [&] { return SendFileBlock(pFilter, LENGTH_READ); },
      [&] { return GetXUProperty(pFilter, SEL_BLOCK, ack, sizeof(ack)); },
      [&] { return SendCommand(pFilter, CMD_FILE_DATA); },
      [&] { return GetXUProperty(pFilter, SEL_BLOCK, pRecord, BLOCK_SIZE); },
      [&] { return GetXUProperty(pFilter, SEL_BLOCK, pRecord + BLOCK_SIZE, BLOCK_SIZE); });
  return bRead && memcmp(pRecord, kRecordHead, sizeof(kRecordHead) - 1) == 0 ? 1 : 0;
}

int WriteQrAppConfig128(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay) {
  if (!pRecord) return 0;
  nDelay = ClampDelay(nDelay);
  bool bWritten = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, CMD_FILE_OPEN); },
      [&] { return SendFileBlock(pFilter, LENGTH_WRITE_128); }, [&] { return SendCommand(pFilter, CMD_FILE_DATA); },
      [&] { return SetXUProperty(pFilter, SEL_BLOCK, pRecord, BLOCK_SIZE); },
      [&] { return SetXUProperty(pFilter, SEL_BLOCK, pRecord + BLOCK_SIZE, BLOCK_SIZE); },
      [&] { return SendCommand(pFilter, CMD_FILE_COMMIT); });
  return bWritten ? 1 : 0;
}

int WriteQrAppConfig(sys::IWebcamFilter* pFilter, const BYTE* pRecord, int nDelay) {
  if (!pRecord) return 0;
  nDelay = ClampDelay(nDelay);
  bool bOpened = RunSteps(
      nDelay, [&] { return SendCommand(pFilter, CMD_FILE_OPEN); },
      [&] { return SendFileBlock(pFilter, LENGTH_WRITE_190); }, [&] { return SendCommand(pFilter, CMD_FILE_DATA); });
  if (!bOpened) return 0;
  // The chunks follow one another without a pause; the last one is padded with zeros.
  BYTE last[BLOCK_SIZE] = {};
  memcpy(last, pRecord + 2 * BLOCK_SIZE, QRAPP_RECORD_SIZE_LONG - 2 * BLOCK_SIZE);
  return RunSteps(
             0, [&] { return SetXUProperty(pFilter, SEL_BLOCK, pRecord, BLOCK_SIZE); },
             [&] { return SetXUProperty(pFilter, SEL_BLOCK, pRecord + BLOCK_SIZE, BLOCK_SIZE); },
             [&] { return SetXUProperty(pFilter, SEL_BLOCK, last, BLOCK_SIZE); },
             [&] { return SendCommand(pFilter, CMD_FILE_COMMIT); })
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
    for (int j = 0; j < kWidths[i] && p[j] >= '0' && p[j] <= '9'; ++j) nValue = nValue * 10 + (p[j] - '0');
    pnValues[i] = nValue;
    p += kWidths[i];
  }
}
