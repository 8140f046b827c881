#include "support/Gallery.h"

#include <wincodec.h>

#include <cstdlib>
#include <vector>

#include "platform/ComPtr.h"

namespace testsupport {
namespace {

RECT ScreenRectOf(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// Top-down 32-bit pixels of the window and the windows over it.
bool CaptureWindow(HWND hWnd, std::initializer_list<HWND> over, int& w, int& h, std::vector<BYTE>& pixels) {
  const RECT rc = ScreenRectOf(hWnd);
  w = rc.right - rc.left;
  h = rc.bottom - rc.top;
  if (w <= 0 || h <= 0) return false;
  HDC hScreen = ::GetDC(nullptr);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  ::ReleaseDC(nullptr, hScreen);
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = -h;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  HBITMAP hDib = ::CreateDIBSection(hMem, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (!hDib) {
    ::DeleteDC(hMem);
    return false;
  }
  HGDIOBJ hOld = ::SelectObject(hMem, hDib);
  HDC hDC = ::GetWindowDC(hWnd);
  ::BitBlt(hMem, 0, 0, w, h, hDC, 0, 0, SRCCOPY);
  ::ReleaseDC(hWnd, hDC);
  for (HWND hOver : over) {
    if (!hOver || !::IsWindowVisible(hOver)) continue;
    const RECT r = ScreenRectOf(hOver);
    HDC hOverDC = ::GetWindowDC(hOver);
    ::BitBlt(hMem, r.left - rc.left, r.top - rc.top, r.right - r.left, r.bottom - r.top, hOverDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hOver, hOverDC);
  }
  ::GdiFlush();
  const BYTE* p = static_cast<const BYTE*>(pBits);
  pixels.assign(p, p + static_cast<size_t>(w) * h * 4);
  ::SelectObject(hMem, hOld);
  ::DeleteObject(hDib);
  ::DeleteDC(hMem);
  return true;
}

bool WritePng(const std::wstring& path, int w, int h, std::vector<BYTE>& pixels) {
  const HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool ok = false;
  {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // 32-bit BGRX in; the encoder converts to 24 bits without alpha.
    ok = SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(factory.Put()))) &&
         SUCCEEDED(factory->CreateBitmapFromMemory(w, h, GUID_WICPixelFormat32bppBGR, w * 4,
                                                   static_cast<UINT>(pixels.size()), pixels.data(), bitmap.Put())) &&
         SUCCEEDED(factory->CreateStream(stream.Put())) &&
         SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(frame->SetSize(w, h)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WriteSource(bitmap.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
         SUCCEEDED(encoder->Commit());
  }
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
  return ok;
}

}  // namespace

std::wstring GalleryFolder() {
  std::wstring folder = L".";
  if (const char* p = std::getenv("KAVRIN_BUILD_DIR")) {
    folder = L"Z:";
    for (const char* c = p; *c; ++c) folder += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  }
  folder += L"\\gallery";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

bool SaveWindowPng(HWND hWnd, const std::wstring& name, std::initializer_list<HWND> over) {
  const bool bFullPath = name.find(L'\\') != std::wstring::npos || name.find(L':') != std::wstring::npos;
  const std::wstring path = bFullPath ? name : GalleryFolder() + L"\\" + name + L".png";
  int w = 0, h = 0;
  std::vector<BYTE> pixels;
  return CaptureWindow(hWnd, over, w, h, pixels) && WritePng(path, w, h, pixels);
}

}  // namespace testsupport
