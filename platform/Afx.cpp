/*
 * Keeps the process-wide instance and resource handles, each with a fallback when unset: the
 * resource handle falls back to the instance, and the instance to the executable's own module.
 */
#include "platform/Afx.h"

#include "platform/CWinApp.h"

namespace {
HINSTANCE g_hInstance = nullptr;
HINSTANCE g_hResource = nullptr;
}  // namespace

HINSTANCE AfxGetInstanceHandle() {
  return g_hInstance ? g_hInstance : GetModuleHandleW(nullptr);
}

void AfxSetInstanceHandle(HINSTANCE hInstance) { g_hInstance = hInstance; }

HINSTANCE AfxGetResourceHandle() {
  return g_hResource ? g_hResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hResource) { g_hResource = hResource; }
