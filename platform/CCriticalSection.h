#pragma once
// A lock for data shared between the threads of this process. The same thread may take it
// again while it holds it; every Lock needs its Unlock.
#include "platform/CSyncObject.h"

class CCriticalSection : public CSyncObject {
 public:
  CCriticalSection() { ::InitializeCriticalSection(&m_sect); }
  ~CCriticalSection() override { ::DeleteCriticalSection(&m_sect); }
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  // Waits as long as it takes; a critical section knows no time-out.
  BOOL Lock(DWORD dwTimeout = INFINITE) override;
  BOOL Unlock() override;

  operator CRITICAL_SECTION*() { return &m_sect; }

 private:
  CRITICAL_SECTION m_sect;
};
