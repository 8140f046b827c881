#pragma once
// Reading a canonical package name out of the bytes of a firmware or bootloader image.
#include <windows.h>

#include <cstddef>

#include "platform/CString.h"

// Where image bytes come from: read again from the start for every marker pass.
class IImageSource {
 public:
  virtual ~IImageSource() = default;
  virtual bool Rewind() = 0;
  // Bytes read (0 at the end), or -1 on a read error.
  virtual int Read(BYTE* pBuffer, UINT nCount) = 0;
};

// 1 and the name, 0 no pass yields one, -2 a read error.
int EvalImageVersion(IImageSource& source, CString& strName);

// The same over bytes in memory (the entry point for fuzzing image contents).
int EvalImageBytes(const BYTE* pData, size_t nSize, CString& strName);
