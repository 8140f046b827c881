#include "fuzz/GuardHeap.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace guardheap {
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kAlign = 16;
constexpr size_t kSlotSize = 2 * kPage;     // a data page and its guard page
constexpr size_t kSlots = size_t{1} << 17;  // 1 GiB of address space for the pool
constexpr BYTE kSlack = 0xAB;               // between a block's end and its guard page
constexpr BYTE kFreed = 0xDD;               // a freed block, so that a late read finds no old data
constexpr UINT64 kLargeMagic = 0x6B7661726E677264ULL;

// The first page of a large block's reservation.
struct LargeHeader {
  UINT64 nMagic;
  size_t nSize;
  BYTE* pBlock;
};

SRWLOCK g_lock = SRWLOCK_INIT;
BYTE* g_pPool = nullptr;
bool g_bPoolTried = false;
UINT32 g_sizes[kSlots];  // block size + 1 of a slot in use, 0 when free
bool g_committed[kSlots];
UINT32 g_free[kSlots];  // freed slots, oldest first (a ring)
size_t g_nFreeHead = 0, g_nFreeCount = 0;
size_t g_nNextFresh = 0;  // slots from here on were never used
volatile bool g_bEnabled = true;
FaultHandler g_pfnFault = nullptr;

size_t Rounded(size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

void Fault(const char* pszWhat) {
  if (g_pfnFault) g_pfnFault(pszWhat);
  fprintf(stderr, "guard heap: %s\n", pszWhat);
  fflush(stderr);
  ::TerminateProcess(::GetCurrentProcess(), 3);
}

void FillSlack(BYTE* p, size_t n) { memset(p + n, kSlack, Rounded(n) - n); }

bool SlackIntact(const BYTE* p, size_t n) {
  for (size_t i = n; i < Rounded(n); ++i)
    if (p[i] != kSlack) return false;
  return true;
}

void ReportOverrun(size_t n) {
  char szWhat[96];
  snprintf(szWhat, sizeof(szWhat), "write past the end of a block of %zu bytes, seen when it was freed", n);
  Fault(szWhat);
}

BYTE* SlotAt(size_t nSlot) { return g_pPool + nSlot * kSlotSize; }

// A slot for a block of up to a page; kSlots when the pool has none. Called under the lock.
size_t TakeSlot() {
  if (!g_bPoolTried) {
    g_bPoolTried = true;
    g_pPool = static_cast<BYTE*>(::VirtualAlloc(nullptr, kSlots * kSlotSize, MEM_RESERVE, PAGE_NOACCESS));
  }
  if (!g_pPool) return kSlots;
  if (g_nFreeCount > 0) {
    const size_t nSlot = g_free[g_nFreeHead];
    g_nFreeHead = (g_nFreeHead + 1) % kSlots;
    --g_nFreeCount;
    return nSlot;
  }
  return g_nNextFresh < kSlots ? g_nNextFresh++ : kSlots;
}

void GiveBack(size_t nSlot) {
  g_free[(g_nFreeHead + g_nFreeCount) % kSlots] = static_cast<UINT32>(nSlot);
  ++g_nFreeCount;
}

void* AllocateSmall(size_t n) {
  ::AcquireSRWLockExclusive(&g_lock);
  const size_t nSlot = TakeSlot();
  BYTE* pBlock = nullptr;
  if (nSlot < kSlots) {
    BYTE* pSlot = SlotAt(nSlot);
    if (!g_committed[nSlot]) g_committed[nSlot] = ::VirtualAlloc(pSlot, kPage, MEM_COMMIT, PAGE_READWRITE) != nullptr;
    if (g_committed[nSlot]) {
      pBlock = pSlot + kPage - Rounded(n);
      g_sizes[nSlot] = static_cast<UINT32>(n + 1);
      FillSlack(pBlock, n);
    } else {
      GiveBack(nSlot);
    }
  }
  ::ReleaseSRWLockExclusive(&g_lock);
  return pBlock;
}

void FreeSmall(BYTE* p) {
  const size_t nSlot = static_cast<size_t>(p - g_pPool) / kSlotSize;
  ::AcquireSRWLockExclusive(&g_lock);
  const size_t nStored = g_sizes[nSlot];
  const size_t n = nStored - 1;
  const char* pszFault = nullptr;
  if (nStored == 0)
    pszFault = "a block freed twice";
  else if (p != SlotAt(nSlot) + kPage - Rounded(n))
    pszFault = "a pointer into the middle of a block freed";
  if (!pszFault && SlackIntact(p, n)) {
    memset(p, kFreed, n);
    g_sizes[nSlot] = 0;
    GiveBack(nSlot);
  }
  ::ReleaseSRWLockExclusive(&g_lock);
  if (pszFault) Fault(pszFault);
  if (nStored && !SlackIntact(p, n)) ReportOverrun(n);
}

// [header page][data pages][guard page], the block flush against the guard page.
void* AllocateLarge(size_t n) {
  const size_t nData = (Rounded(n) + kPage - 1) / kPage * kPage;
  if (nData < n) return nullptr;
  BYTE* pBase = static_cast<BYTE*>(::VirtualAlloc(nullptr, nData + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
  if (!pBase) return nullptr;
  if (!::VirtualAlloc(pBase, nData + kPage, MEM_COMMIT, PAGE_READWRITE)) {
    ::VirtualFree(pBase, 0, MEM_RELEASE);
    return nullptr;
  }
  BYTE* pBlock = pBase + kPage + nData - Rounded(n);
  *reinterpret_cast<LargeHeader*>(pBase) = {kLargeMagic, n, pBlock};
  FillSlack(pBlock, n);
  return pBlock;
}

// The header of a large block, or null for a pointer from elsewhere (the C library's heap).
LargeHeader* LargeHeaderOf(const void* p) {
  MEMORY_BASIC_INFORMATION block = {}, base = {};
  if (!::VirtualQuery(p, &block, sizeof(block)) || !block.AllocationBase) return nullptr;
  if (!::VirtualQuery(block.AllocationBase, &base, sizeof(base)) || base.State != MEM_COMMIT) return nullptr;
  auto* pHeader = static_cast<LargeHeader*>(block.AllocationBase);
  return pHeader->nMagic == kLargeMagic && pHeader->pBlock == p ? pHeader : nullptr;
}

void FreeLarge(LargeHeader* pHeader) {
  const size_t n = pHeader->nSize;
  if (!SlackIntact(pHeader->pBlock, n)) ReportOverrun(n);
  pHeader->nMagic = 0;
  ::VirtualFree(pHeader, 0, MEM_RELEASE);  // a late access to it faults
}

void* Allocate(size_t n) {
  if (!g_bEnabled) return malloc(n ? n : 1);
  if (n <= kPage) {
    if (void* p = AllocateSmall(n)) return p;
  }
  return AllocateLarge(n);
}

void Free(void* p) {
  if (!p) return;
  BYTE* b = static_cast<BYTE*>(p);
  if (g_pPool && b >= g_pPool && b < g_pPool + kSlots * kSlotSize) {
    FreeSmall(b);
  } else if (LargeHeader* pHeader = LargeHeaderOf(p)) {
    FreeLarge(pHeader);
  } else {
    free(p);
  }
}

void* AllocateOrThrow(size_t n) {
  void* p = Allocate(n);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void SetFaultHandler(FaultHandler pfnHandler) { g_pfnFault = pfnHandler; }
void Enable(bool bOn) { g_bEnabled = bOn; }
bool IsEnabled() { return g_bEnabled; }

}  // namespace guardheap

void* operator new(size_t n) { return guardheap::AllocateOrThrow(n); }
void* operator new[](size_t n) { return guardheap::AllocateOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return guardheap::Allocate(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return guardheap::Allocate(n); }
void operator delete(void* p) noexcept { guardheap::Free(p); }
void operator delete[](void* p) noexcept { guardheap::Free(p); }
void operator delete(void* p, size_t) noexcept { guardheap::Free(p); }
void operator delete[](void* p, size_t) noexcept { guardheap::Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { guardheap::Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { guardheap::Free(p); }
