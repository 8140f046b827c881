#pragma once
// Pictures of real windows for build/gallery/, so a person can look at what a test showed.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// The gallery folder under the build folder, as Wine sees it (created when missing).
std::wstring GalleryFolder();

// The window and the windows over it as the screen shows them after a full redraw of each:
// top-down rows of w 32-bit BGRX pixels. False when the window has no area.
bool CaptureWindow(HWND hWnd, std::initializer_list<HWND> over, int& w, int& h, std::vector<BYTE>& pixels);

// Saves the window with the windows over it (tips, drop-downs) as a 24-bit PNG. Each window
// is read from its own pixels, so other programs' windows on the display do not get in.
// A bare name ("main_en") goes to the gallery folder with ".png" added; a full path is taken
// as it is. The old picture is replaced only by a whole new one; when saving fails, the error
// output says which step failed and with what code.
bool SaveWindowPng(HWND hWnd, const std::wstring& name, std::initializer_list<HWND> over = {});

}  // namespace testsupport
