#pragma once
// What the file system reports about a file or folder.
#include <windows.h>

#include "platform/CTime.h"

struct CFileStatus {
  CTime m_ctime;         // creation
  CTime m_mtime;         // last write
  CTime m_atime;         // last access
  ULONGLONG m_size = 0;  // bytes
  BYTE m_attribute = 0;  // the low byte of the FILE_ATTRIBUTE_* bits
  wchar_t m_szFullName[MAX_PATH] = {};
};
