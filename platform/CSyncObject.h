#pragma once
// Something a thread can wait for and hold: the base of the layer's locks.
#include <windows.h>

class CSyncObject {
 public:
  virtual ~CSyncObject() = default;
  virtual BOOL Lock(DWORD dwTimeout = INFINITE) = 0;
  virtual BOOL Unlock() = 0;
};
