#pragma once
// Selectors of the extension unit and the small helpers the channel's files share.
#include <windows.h>

#include "platform/system/Webcams.h"

namespace webcamxu {

enum Selector : ULONG {
  SEL_FORMAT_STATE = 9,      // GET 1: card state after the format request
  SEL_REGISTER_VALUE = 10,   // GET 2: value of the register named on SEL_COMMAND
  SEL_PARAMETER = 11,        // SET 5: parameter id, 0, value
  SEL_CLOCK_VALUE = 12,      // GET 6: three uint16 of the part chosen on SEL_CLOCK_PART
  SEL_CLOCK_SET = 13,        // SET 14: part and three uint16
  SEL_VERSION = 14,          // GET 6: version text
  SEL_FORMAT_RESULT = 15,    // GET 1: result of the full format
  SEL_FORMAT_REQUEST = 25,   // SET 5: "FC" and the check flag
  SEL_COMMAND = 26,          // SET 5: register address; SET 16: command block
  SEL_BLOCK = 27,            // SET/GET 64: file block, data chunk or version answer
  SEL_CLOCK_PART = 28,       // SET 10: part to read on SEL_CLOCK_VALUE
  SEL_VERSION_REQUEST = 30,  // SET 10
  SEL_FORMAT_START = 31,     // SET 5: "FC" and 0
};

// Command codes of the 16-byte block on SEL_COMMAND.
enum Command : BYTE {
  CMD_FILE_BEGIN = 0x10,
  CMD_FILE_COMMIT = 0x11,
  CMD_FILE_DATA = 0x12,
  CMD_FILE_OPEN = 0x13,
  CMD_VERSION_6373 = 0x50,
};

constexpr ULONG BLOCK_SIZE = 64;

// Waits between steps go through the clock seam; a negative delay waits nothing.
void Wait(int nDelay);
// The file transfer and the 6373 version tolerate no long waits: out-of-range delays become 100 ms.
int ClampDelay(int nDelay);
// Sends a 16-byte command block.
HRESULT SendCommand(sys::IWebcamFilter* pFilter, BYTE nCommand);

}  // namespace webcamxu
