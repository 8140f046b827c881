/*
 * Wraps CZipReader behind a heap-allocated handle and records each call's result per thread, so
 * GetLastZipResult also reports an open that failed and returned null. Every call checks the
 * handle for null and for the reader kind before reaching the reader.
 */
#include "core/ZipArchive.h"

#include "core/CZipReader.h"

namespace {
thread_local int t_nLastResult = kZipOk;

int Remember(int nResult) { return t_nLastResult = nResult; }

int CheckReader(ZipHandle* pHandle) {
  if (!pHandle) return kZipErrArgs;
  if (pHandle->nKind != kZipHandleReader || !pHandle->pReader) return kZipErrKind;
  return kZipOk;
}
}  // namespace

ZipHandle* OpenZipHandle(const void* pSource, unsigned nLength, int nSourceKind) {
  CZipReader* pReader = new CZipReader;
  int nResult = pReader->Open(pSource, nLength, nSourceKind);
  Remember(nResult);
  // On failure the reader is freed, and only the remembered code tells why.
  if (nResult != kZipOk) {
    delete pReader;
    return nullptr;
  }
  return new ZipHandle{kZipHandleReader, pReader};
}

int GetZipItemInfo(ZipHandle* pHandle, int nIndex, ZipEntryInfo* pInfo, DWORD* pdwCrc32) {
  int nResult = CheckReader(pHandle);
  if (nResult == kZipOk) nResult = pHandle->pReader->GetItem(nIndex, pInfo, pdwCrc32);
  return Remember(nResult);
}

int UnzipZipItem(ZipHandle* pHandle, int nIndex, void* pTarget, unsigned nLength, int nTargetKind) {
  int nResult = CheckReader(pHandle);
  if (nResult == kZipOk) nResult = pHandle->pReader->UnzipItem(nIndex, pTarget, nLength, nTargetKind);
  return Remember(nResult);
}

int CloseZipHandle(ZipHandle* pHandle) {
  int nResult = CheckReader(pHandle);
  if (nResult != kZipOk) return Remember(nResult);
  // The handle itself is freed as well, so it must not be used again.
  delete pHandle->pReader;  // closes the open item and the source
  delete pHandle;
  return Remember(kZipOk);
}

int CloseZipWriterHandle(ZipHandle* pHandle) {
  if (!pHandle) return Remember(kZipErrArgs);
  // Any non-null handle is refused.
  return Remember(kZipErrKind);  // no writer handles exist
}

int GetLastZipResult() { return t_nLastResult; }
