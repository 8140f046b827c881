/*
 * Lock and Unlock map straight onto the Win32 critical section and always report success.
 */
#include "platform/CCriticalSection.h"

BOOL CCriticalSection::Lock(DWORD) {
  ::EnterCriticalSection(&m_sect);
  return TRUE;
}

BOOL CCriticalSection::Unlock() {
  ::LeaveCriticalSection(&m_sect);
  return TRUE;
}
