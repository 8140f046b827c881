#pragma once
// The driver's replacement of operator new and delete: every block ends flush against a
// page that is never committed, so a write past its end faults at once, where it happens.
// Blocks are rounded to 16 bytes for alignment; the few bytes between a block's end and the
// guard page are filled with a pattern that is checked when the block is freed. Blocks up
// to a page come from a pool of reused slots, larger ones from pages of their own.
#include <cstddef>

namespace guardheap {

// Called with a description when a freed block shows an overrun or is freed twice.
using FaultHandler = void (*)(const char* pszWhat);
void SetFaultHandler(FaultHandler pfnHandler);

// Off: new and delete use the C library's heap (blocks from before still free correctly).
void Enable(bool bOn);
bool IsEnabled();

}  // namespace guardheap
