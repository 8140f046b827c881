#include "core/ZipArchive.h"

#include "core/CZipReader.h"

namespace {
thread_local int t_nLastResult = ZIP_OK;

int Remember(int nResult) { return t_nLastResult = nResult; }

int CheckReader(ZipHandle* pHandle) {
  if (!pHandle) return ZIP_ERR_ARGS;
  if (pHandle->nKind != ZIP_HANDLE_READER || !pHandle->pReader) return ZIP_ERR_KIND;
  return ZIP_OK;
}
}  // namespace

ZipHandle* OpenZipHandle(const void* pSource, unsigned nLength, int nSourceKind) {
  CZipReader* pReader = new CZipReader;
  int nResult = pReader->Open(pSource, nLength, nSourceKind);
  Remember(nResult);
  if (nResult != ZIP_OK) {
    delete pReader;
    return nullptr;
  }
  return new ZipHandle{ZIP_HANDLE_READER, pReader};
}

int GetZipItemInfo(ZipHandle* pHandle, int nIndex, ZipEntryInfo* pInfo, DWORD* pdwCrc32) {
  int nResult = CheckReader(pHandle);
  if (nResult == ZIP_OK) nResult = pHandle->pReader->GetItem(nIndex, pInfo, pdwCrc32);
  return Remember(nResult);
}

int UnzipZipItem(ZipHandle* pHandle, int nIndex, void* pTarget, unsigned nLength, int nTargetKind) {
  int nResult = CheckReader(pHandle);
  if (nResult == ZIP_OK) nResult = pHandle->pReader->UnzipItem(nIndex, pTarget, nLength, nTargetKind);
  return Remember(nResult);
}

int CloseZipHandle(ZipHandle* pHandle) {
  int nResult = CheckReader(pHandle);
  if (nResult != ZIP_OK) return Remember(nResult);
  delete pHandle->pReader;  // closes the open item and the source
  delete pHandle;
  return Remember(ZIP_OK);
}

int CloseZipWriterHandle(ZipHandle* pHandle) {
  if (!pHandle) return Remember(ZIP_ERR_ARGS);
  return Remember(ZIP_ERR_KIND);  // no writer handles exist
}

int GetLastZipResult() { return t_nLastResult; }
