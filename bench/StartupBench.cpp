// kavrin_bench startup [ROUNDS]: the real main dialog from creation until it is shown and
// idle, without a camera, in a temporary program and data folder, against a bare dialog
// made from the same template (its own controls, no start-up work) and against the floor:
// a plain dialog of the same frame holding a plain control of the same class (button, edit, drop
// list, or a static for any other class) for every window the main dialog holds once
// started, all shown, which is what that many windows cost with no work of ours. Two other
// floors follow: the same shown only where the main dialog shows its windows (hidden pages
// cost less to build and paint), and buttons, edits, statics and drop lists in turn.
//
// The measure is offline: the folder's settings file turns the program-version check and
// the firmware list off, since a check that fails shows a box that waits for a click.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchFolder.h"
#include "platform/DialogTemplate.h"
#include "maindlg_ids.h"
#include "platform/CDialog.h"
#include "shell/CKavrinDlg.h"

namespace {

// Dispatches until no message waits: the window has painted and handled what it posted.
void PumpUntilIdle() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

constexpr double kNotMade = -1;
constexpr double kWentOnline = -2;

// What the floor copies of each window below a dialog: its plain class and whether it shows.
struct WindowShape {
  DialogTemplateBuilder::Class nClass;
  bool bShown;
};

// The plain control that stands for a window of each class, and its style and height.
struct PlainControl {
  const wchar_t* pszClassName;
  DialogTemplateBuilder::Class nClass;
  DWORD dwStyle;
  short cy;
  const wchar_t* pszText;
};
const PlainControl kPlainControls[] = {
    {L"Button", DialogTemplateBuilder::kButton, BS_AUTOCHECKBOX | WS_TABSTOP, 10, L"B"},
    {L"Edit", DialogTemplateBuilder::kEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 12, L"1"},
    {L"ComboBox", DialogTemplateBuilder::kComboBox, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, L""},
    {L"Static", DialogTemplateBuilder::kStatic, SS_LEFT, 8, L"S"},  // last: it stands for every other class
};

const PlainControl& PlainControlOf(DialogTemplateBuilder::Class nClass) {
  for (const PlainControl& c : kPlainControls)
    if (c.nClass == nClass) return c;
  return kPlainControls[std::size(kPlainControls) - 1];
}

BOOL CALLBACK AddShape(HWND hWnd, LPARAM lParam) {
  wchar_t szClass[32] = {};
  ::GetClassNameW(hWnd, szClass, 32);
  DialogTemplateBuilder::Class nClass = DialogTemplateBuilder::kStatic;
  for (const PlainControl& c : kPlainControls)
    if (!lstrcmpiW(szClass, c.pszClassName)) nClass = c.nClass;
  reinterpret_cast<std::vector<WindowShape>*>(lParam)->push_back({nClass, ::IsWindowVisible(hWnd) != FALSE});
  return TRUE;
}

// Every window below the dialog, at any depth: start-up time grows with their number.
std::vector<WindowShape> ShapeOf(HWND hWnd) {
  std::vector<WindowShape> shape;
  ::EnumChildWindows(hWnd, AddShape, reinterpret_cast<LPARAM>(&shape));
  return shape;
}

enum class FloorKind { kMixed, kSameClasses, kSameClassesAsShown };

// A plain control for each window of the shape, in a grid over the dialog's area.
bool MakeFloorTemplate(const std::vector<WindowShape>& shape, FloorKind nKind, DialogTemplateBuilder* pBuilder) {
  if (!pBuilder->CopyFrameOf(IDD_KAVRIN_DIALOG)) return false;
  constexpr int kColumns = 20;
  for (size_t i = 0; i < shape.size(); ++i) {
    const short x = static_cast<short>(2 + (i % kColumns) * 20), y = static_cast<short>(2 + (i / kColumns) * 15);
    const DWORD nId = 1000 + static_cast<DWORD>(i);
    const DialogTemplateBuilder::Class nClass =
        nKind == FloorKind::kMixed ? kPlainControls[i % 4].nClass : shape[i].nClass;
    const DWORD dwShown = nKind != FloorKind::kSameClassesAsShown || shape[i].bShown ? WS_VISIBLE : 0;
    const PlainControl& c = PlainControlOf(nClass);
    pBuilder->AddItem(c.nClass, dwShown | c.dwStyle, x, y, 18, c.cy, nId, c.pszText);
  }
  return true;
}

double TimeShown(CDialog* pDlg, std::vector<WindowShape>* pShape, const std::function<bool()>& bWentOnline = {}) {
  const double t0 = Now();
  if (!pDlg->Create(IDD_KAVRIN_DIALOG)) return kNotMade;
  if (bWentOnline && bWentOnline()) {
    pDlg->DestroyWindow();
    return kWentOnline;
  }
  // As the modal loop does: show, then dispatch; the first paint comes with the messages.
  pDlg->ShowWindow(SW_SHOW);
  PumpUntilIdle();
  const double t = Now() - t0;
  *pShape = ShapeOf(pDlg->m_hWnd);
  pDlg->DestroyWindow();
  PumpUntilIdle();
  return t;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// A floor is a plain dialog: no object of ours, and so no work of ours, stands behind it or
// its controls.
double TimePlainShown(const DLGTEMPLATE* pTemplate, std::vector<WindowShape>* pShape) {
  const double t0 = Now();
  HWND hDlg = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), pTemplate, nullptr, PlainDialogProc, 0);
  if (!hDlg) return kNotMade;
  ::ShowWindow(hDlg, SW_SHOW);
  PumpUntilIdle();
  const double t = Now() - t0;
  *pShape = ShapeOf(hDlg);
  ::DestroyWindow(hDlg);
  PumpUntilIdle();
  return t;
}

bool WriteOfflineSettings(const CString& folder) {
  static const char kSettings[] = "AutoProgUpdate=0\r\nAutoFWUpdate=0\r\n";
  HANDLE h =
      ::CreateFileW(folder + L"\\Kavrin.cfg", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD nWritten = 0;
  const bool bOk =
      ::WriteFile(h, kSettings, sizeof(kSettings) - 1, &nWritten, nullptr) && nWritten == sizeof(kSettings) - 1;
  ::CloseHandle(h);
  return bOk;
}

void RemoveTempFolder(const CString& folder) {
  for (const wchar_t* file : {L"Kavrin.cfg", L"Kavrin.dbg", L"Kavrin.tmp"}) ::DeleteFileW(folder + L"\\" + file);
  ::RemoveDirectoryW(folder);
}

}  // namespace

int BenchStartup(int nRounds) {
  const CString folder = MakeBenchFolder(L"startup");
  if (folder.IsEmpty()) {
    std::fprintf(stderr, "no folder of its own could be made for the program\n");
    return 1;
  }
  if (!WriteOfflineSettings(folder)) {
    std::fprintf(stderr, "the settings file could not be written\n");
    RemoveTempFolder(folder);
    return 1;
  }
  constexpr FloorKind kFloors[] = {FloorKind::kMixed, FloorKind::kSameClasses, FloorKind::kSameClassesAsShown};
  constexpr size_t kFloorCount = sizeof(kFloors) / sizeof(kFloors[0]);
  std::vector<double> bare, real, floors[kFloorCount];
  std::vector<WindowShape> bareShape, realShape, floorShapes[kFloorCount];
  DialogTemplateBuilder floorTemplates[kFloorCount];
  // One untimed round of each: the first window of a process pays for loading classes and fonts.
  for (int i = -1; i < nRounds; ++i) {
    CDialog dlgBare(IDD_KAVRIN_DIALOG);
    const double tBare = TimeShown(&dlgBare, &bareShape);
    CKavrinDlg dlgMain;
    dlgMain.m_strModulePath = folder + L"\\Kavrin.exe";
    double tReal =
        TimeShown(&dlgMain, &realShape, [&] { return dlgMain.m_bVersionThreadBusy || dlgMain.m_bFwListThreadBusy; });
    // The floors copy the shape the main dialog had after the untimed round.
    for (size_t k = 0; i < 0 && tReal >= 0 && k < kFloorCount; ++k)
      if (!MakeFloorTemplate(realShape, kFloors[k], &floorTemplates[k])) tReal = kNotMade;
    double tFloors[kFloorCount] = {};
    for (size_t k = 0; k < kFloorCount; ++k) {
      tFloors[k] = tReal < 0 ? kNotMade : TimePlainShown(floorTemplates[k].Get(), &floorShapes[k]);
      if (tFloors[k] < 0 && tReal >= 0) tReal = kNotMade;
    }
    if (tBare < 0 || tReal < 0) {
      std::fprintf(stderr, tReal == kWentOnline ? "the main dialog started a network check\n"
                                                : "the dialog could not be made\n");
      RemoveTempFolder(folder);
      return 1;
    }
    if (i < 0) continue;
    bare.push_back(tBare);
    real.push_back(tReal);
    for (size_t k = 0; k < kFloorCount; ++k) floors[k].push_back(tFloors[k]);
  }
  RemoveTempFolder(folder);
  auto nShown = [](const std::vector<WindowShape>& v) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](const WindowShape& w) { return w.bShown; }));
  };
  auto nOfClass = [](const std::vector<WindowShape>& v, DialogTemplateBuilder::Class n) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [n](const WindowShape& w) { return w.nClass == n; }));
  };
  auto describe = [&](const std::vector<WindowShape>& v) {
    std::printf("%d windows (%d buttons, %d edits, %d drop lists, %d others), %d shown\n", static_cast<int>(v.size()),
                nOfClass(v, DialogTemplateBuilder::kButton), nOfClass(v, DialogTemplateBuilder::kEdit),
                nOfClass(v, DialogTemplateBuilder::kComboBox), nOfClass(v, DialogTemplateBuilder::kStatic), nShown(v));
  };
  const double mBare = Median(bare), mReal = Median(real);
  double mFloors[kFloorCount];
  for (size_t k = 0; k < kFloorCount; ++k) mFloors[k] = Median(floors[k]);
  static const char* const kFloorNames[kFloorCount] = {"floor of the four classes in turn", "floor",
                                                       "floor shown as the main dialog shows its windows"};
  std::printf("%d rounds, medians\n", nRounds);
  std::printf("bare dialog: %.1f ms, ", mBare * 1000.0);
  describe(bareShape);
  std::printf("main dialog: %.1f ms, ", mReal * 1000.0);
  describe(realShape);
  // The floor itself last.
  constexpr size_t kPrintOrder[kFloorCount] = {0, 2, 1};
  for (size_t k : kPrintOrder) {
    std::printf("%s: %.1f ms, ", kFloorNames[k], mFloors[k] * 1000.0);
    describe(floorShapes[k]);
  }
  std::printf("ratio to the bare dialog %.2f\n", mBare > 0 ? mReal / mBare : 0.0);
  for (size_t k : kPrintOrder)
    std::printf("ratio to the %s %.2f\n", kFloorNames[k], mFloors[k] > 0 ? mReal / mFloors[k] : 0.0);
  return 0;
}
