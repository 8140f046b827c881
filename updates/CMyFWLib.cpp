#include "updates/CMyFWLib.h"

#include "core/DebugLog.h"

int CMyFWLib::WriteDebugLine(const CString& strFolder, const CString& strText, BOOL bForce) {
  return WriteLibraryDebugLine(m_bWriteDebug, strFolder, strText, bForce);
}
