/*
 * Routes the locking of global memory through a replaceable seam. CopyToGlobalMemory allocates a
 * new block, locks it through that seam and copies the buffer into it.
 */
#include "platform/system/GlobalMemory.h"

#include <cstring>

#include "platform/system/Seam.h"

namespace sys {
namespace {

class RealGlobalMemory : public IGlobalMemory {
 public:
  void* Lock(HGLOBAL hMem) override { return ::GlobalLock(hMem); }
  BOOL Unlock(HGLOBAL hMem) override { return ::GlobalUnlock(hMem); }
};

RealGlobalMemory g_real;
Seam<IGlobalMemory> g_seam(&g_real);

}  // namespace

IGlobalMemory& GlobalMemory() { return g_seam.Get(); }
IGlobalMemory* SetGlobalMemory(IGlobalMemory* pMemory) { return g_seam.Set(pMemory); }

HGLOBAL CopyToGlobalMemory(const void* pData, SIZE_T cb, UINT uFlags) {
  HGLOBAL hMem = ::GlobalAlloc(uFlags, cb);
  if (!hMem) return nullptr;
  void* p = GlobalMemory().Lock(hMem);
  // On a failed lock the block is freed and null is returned, so the new allocation does not leak.
  if (!p) {
    ::GlobalFree(hMem);
    return nullptr;
  }
  std::memcpy(p, pData, cb);
  // Unlocked before return; the caller gets the handle unlocked.
  GlobalMemory().Unlock(hMem);
  return hMem;
}

}  // namespace sys
