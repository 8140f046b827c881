#pragma once
// Seam: locking global memory blocks (clipboard data, in-memory dialog templates). Tests put
// a lock that fails in its place: a failed lock is a failure of the caller, never a write
// through a null pointer.
#include <windows.h>

namespace sys {

class IGlobalMemory {
 public:
  virtual ~IGlobalMemory() = default;
  virtual void* Lock(HGLOBAL hMem) = 0;    // GlobalLock
  virtual BOOL Unlock(HGLOBAL hMem) = 0;  // GlobalUnlock
};

IGlobalMemory& GlobalMemory();
IGlobalMemory* SetGlobalMemory(IGlobalMemory* pMemory);

// A new global block (GlobalAlloc flags uFlags) holding a copy of the cb bytes at pData;
// null, with nothing left allocated, when the block cannot be allocated or locked.
HGLOBAL CopyToGlobalMemory(const void* pData, SIZE_T cb, UINT uFlags);

}  // namespace sys
