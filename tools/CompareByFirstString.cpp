#include "tools/CompareByFirstString.h"

int CompareByFirstString(const void* pRecord1, const void* pRecord2) {
  const std::wstring& a = static_cast<const CString*>(pRecord1)->str();
  const std::wstring& b = static_cast<const CString*>(pRecord2)->str();
  return a.compare(b);  // wchar_t is an unsigned 16-bit unit here
}
