#pragma once
// Selectors of the extension unit and the small helpers the channel's files share.
#include <windows.h>

#include "platform/system/Webcams.h"

namespace webcamxu {

enum Selector : ULONG {
  kSelFormatState = 9,      // GET 1: card state after the format request
  kSelRegisterValue = 10,   // GET 2: value of the register named on kSelCommand
  kSelParameter = 11,       // SET 5: parameter id, 0, value
  kSelClockValue = 12,      // GET 6: three uint16 of the part chosen on kSelClockPart
  kSelClockSet = 13,        // SET 14: part and three uint16
  kSelVersion = 14,         // GET 6: version text
  kSelFormatResult = 15,    // GET 1: result of the full format
  kSelFormatRequest = 25,   // SET 5: "FC" and the check flag
  kSelCommand = 26,         // SET 5: register address; SET 16: command block
  kSelBlock = 27,           // SET/GET 64: file block, data chunk or version answer
  kSelClockPart = 28,       // SET 10: part to read on kSelClockValue
  kSelVersionRequest = 30,  // SET 10
  kSelFormatStart = 31,     // SET 5: "FC" and 0
};

// Command codes of the 16-byte block on kSelCommand.
enum Command : BYTE {
  kCmdFileBegin = 0x10,
  kCmdFileCommit = 0x11,
  kCmdFileData = 0x12,
  kCmdFileOpen = 0x13,
  kCmdVersion6373 = 0x50,
};

constexpr ULONG kBlockSize = 64;

// Waits between steps go through the clock seam; a negative delay waits nothing.
void Wait(int nDelay);
// The file transfer and the 6373 version tolerate no long waits: out-of-range delays become 100 ms.
int ClampDelay(int nDelay);
// Sends a 16-byte command block.
HRESULT SendCommand(sys::IWebcamFilter* pFilter, BYTE nCommand);

}  // namespace webcamxu
