/*
 * Loads a library only for its resources, retrying with the data-file flag alone when the combined
 * flags are refused, and frees one.
 */
#include "platform/ResourceLibrary.h"

HINSTANCE AfxLoadResourceLibrary(const wchar_t* pszPath) {
  if (!pszPath || !*pszPath) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HMODULE h = ::LoadLibraryExW(pszPath, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  // Systems before Vista know only the data-file form.
  if (!h && ::GetLastError() == ERROR_INVALID_PARAMETER)
    h = ::LoadLibraryExW(pszPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return h;
}

BOOL AfxFreeResourceLibrary(HINSTANCE hLibrary) {
  if (!hLibrary) return FALSE;
  // Cleared before the library is freed, so the current resource module is not left naming the
  // unloaded image.
  if (AfxGetResourceHandle() == hLibrary) AfxSetResourceHandle(nullptr);
  return ::FreeLibrary(hLibrary);
}
