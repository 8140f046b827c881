/*
 * Captures a window, plus any windows lying over it, into a top-down 32-bit pixel buffer and saves
 * it as a PNG in the gallery folder or at a given path. SaveWindowPng works out the path and calls
 * CaptureWindow. WritePng then encodes the pixels through WIC into a fresh file in the target
 * folder, and that file finally replaces the target with a move. Each failed step goes to the
 * error output through Fail, which returns false, so callers can return its result directly.
 */
#include "support/Gallery.h"

#include <wincodec.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ComPtr.h"

namespace testsupport {
namespace {

// The rectangle is in screen coordinates and includes the frame, matching what GetWindowDC copies
// from its top-left corner.
RECT ScreenRectOf(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// Why a picture was not saved, on the error output beside the test's own failure.
bool Fail(const std::wstring& path, const char* pszStep, unsigned long nCode) {
  // Fail always returns false, so callers can write "return Fail(...)" or use it as the right side
  // of a || chain.
  std::fprintf(stderr, "SaveWindowPng: %ls: %s failed (0x%08lx)\n", path.c_str(), pszStep, nCode);
  return false;
}

}  // namespace

bool CaptureWindow(HWND hWnd, std::initializer_list<HWND> over, int& w, int& h, std::vector<BYTE>& pixels) {
  // The pixels are read off the screen: a window shown a moment ago has not painted yet.
  ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (HWND hOver : over)
    if (hOver) ::RedrawWindow(hOver, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  ::GdiFlush();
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
  // A negative height makes the DIB top-down, so row 0 is the window's top row. At 32 bits per
  // pixel, each row is exactly w * 4 bytes with no padding, so the buffer is w * h * 4 bytes.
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
  // Each window on top is copied at its offset from the main window. For example, a tip at screen
  // (510, 320) over a window at (500, 300) lands at (10, 20) in the bitmap, and BitBlt clips
  // whatever falls outside.
  for (HWND hOver : over) {
    if (!hOver || !::IsWindowVisible(hOver)) continue;
    const RECT r = ScreenRectOf(hOver);
    HDC hOverDC = ::GetWindowDC(hOver);
    ::BitBlt(hMem, r.left - rc.left, r.top - rc.top, r.right - r.left, r.bottom - r.top, hOverDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hOver, hOverDC);
  }
  ::GdiFlush();
  // GdiFlush above finishes any pending GDI drawing into the DIB before its bits are read here.
  const BYTE* p = static_cast<const BYTE*>(pBits);
  pixels.assign(p, p + static_cast<size_t>(w) * h * 4);
  ::SelectObject(hMem, hOld);
  ::DeleteObject(hDib);
  ::DeleteDC(hMem);
  return true;
}

namespace {

// Encodes the pixels into a PNG file at path; a failed step is reported by name.
bool WritePng(const std::wstring& path, int w, int h, std::vector<BYTE>& pixels) {
  // Only a successful initialisation (S_OK or S_FALSE) is balanced by the CoUninitialize at the
  // end, so a thread already in another apartment keeps it.
  const HRESULT hrInit = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HRESULT hr = S_OK;
  const char* pszFailed = nullptr;
  {
    // These pointers live in an inner scope so that they are released before CoUninitialize runs.
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // 32-bit BGRX in; the encoder converts to 24 bits without alpha.
    const std::pair<const char*, std::function<HRESULT()>> kSteps[] = {
        {"factory",
         [&] {
           return ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(factory.Put()));
         }},
        {"bitmap",
         [&] {
           // The stride of w * 4 matches the tightly packed rows that CaptureWindow produces.
           return factory->CreateBitmapFromMemory(w, h, GUID_WICPixelFormat32bppBGR, w * 4,
                                                  static_cast<UINT>(pixels.size()), pixels.data(), bitmap.Put());
         }},
        {"stream", [&] { return factory->CreateStream(stream.Put()); }},
        {"file", [&] { return stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE); }},
        {"encoder", [&] { return factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()); }},
        {"encoder", [&] { return encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache); }},
        {"frame", [&] { return encoder->CreateNewFrame(frame.Put(), nullptr); }},
        {"frame", [&] { return frame->Initialize(nullptr); }},
        {"size", [&] { return frame->SetSize(w, h); }},
        {"format", [&] { return frame->SetPixelFormat(&format); }},
        {"pixels", [&] { return frame->WriteSource(bitmap.Get(), nullptr); }},
        {"frame commit", [&] { return frame->Commit(); }},
        {"encoder commit", [&] { return encoder->Commit(); }},
    };
    // The steps run in order, and each one uses the objects that earlier steps filled in. The
    // first failure stops the run, so no later step touches an empty pointer.
    for (const auto& [pszStep, run] : kSteps) {
      hr = run();
      if (FAILED(hr)) {
        pszFailed = pszStep;
        break;
      }
    }
  }
  if (SUCCEEDED(hrInit)) ::CoUninitialize();
  // Returns true when no step failed; otherwise Fail reports the step's name and its HRESULT.
  return !pszFailed || Fail(path, pszFailed, static_cast<unsigned long>(hr));
}

}  // namespace

std::wstring GalleryFolder() {
  std::wstring folder = L".";
  // KAVRIN_BUILD_DIR holds a Unix path, which is mapped onto Wine's Z: drive: "/src/build" becomes
  // "Z:\src\build\gallery". Without the variable, the gallery is ".\gallery". An existing folder
  // makes CreateDirectoryW fail, and that failure is ignored.
  if (const char* p = std::getenv("KAVRIN_BUILD_DIR")) {
    folder = L"Z:";
    for (const char* c = p; *c; ++c) folder += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  }
  folder += L"\\gallery";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

bool SaveWindowPng(HWND hWnd, const std::wstring& name, std::initializer_list<HWND> over) {
  // Any backslash or colon marks a full path; a bare "main_en" becomes "<gallery>\main_en.png".
  const bool bFullPath = name.find(L'\\') != std::wstring::npos || name.find(L':') != std::wstring::npos;
  const std::wstring path = bFullPath ? name : GalleryFolder() + L"\\" + name + L".png";
  int w = 0, h = 0;
  std::vector<BYTE> pixels;
  if (!CaptureWindow(hWnd, over, w, h, pixels)) return Fail(path, "capture", ::GetLastError());
  // The picture is written under a name of its own and then takes the place of the old one,
  // so a reader never finds half a picture and two writers of one name do not mix their bytes.
  const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
  wchar_t szPart[MAX_PATH] = {};
  // With 0 as the unique number, GetTempFileNameW creates an empty file under a new name in the
  // target's own folder, so the move below stays on one volume.
  if (!::GetTempFileNameW(folder.c_str(), L"png", 0, szPart)) return Fail(path, "part file", ::GetLastError());
  const bool bOk = WritePng(szPart, w, h, pixels) && (::MoveFileExW(szPart, path.c_str(), MOVEFILE_REPLACE_EXISTING) ||
                                                      Fail(path, "replace", ::GetLastError()));
  // When encoding or replacing fails, the part file is removed, so no stray files are left behind.
  if (!bOk) ::DeleteFileW(szPart);
  return bOk;
}

}  // namespace testsupport
