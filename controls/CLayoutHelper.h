#pragma once
// The resize engine of every dialog and page: records each child's rectangle at set-up
// and, on every resize, scales its position and size by the ratio of the new to the
// recorded client size (truncated toward zero). Children may carry further constraints.
#include <map>
#include <memory>
#include <vector>

#include "platform/CWnd.h"

enum : DWORD {
  LAYOUT_MIN_WIDTH = 0x1,
  LAYOUT_MAX_WIDTH = 0x2,
  LAYOUT_MIN_HEIGHT = 0x4,
  LAYOUT_MAX_HEIGHT = 0x8,
  LAYOUT_KEEP_ASPECT = 0x10,
  LAYOUT_MIN_LEFT = 0x20,
  LAYOUT_MAX_LEFT = 0x40,
  LAYOUT_MIN_TOP = 0x80,
  LAYOUT_MAX_TOP = 0x100,
  LAYOUT_FIX_LEFT = 0x200,
  LAYOUT_FIX_TOP = 0x400,
  LAYOUT_FIX_RIGHT = 0x800,
  LAYOUT_FIX_BOTTOM = 0x1000,
  LAYOUT_LEFT_REF = 0x2000,
  LAYOUT_TOP_REF = 0x4000,
  LAYOUT_RIGHT_REF = 0x8000,
  LAYOUT_BOTTOM_REF = 0x10000,
  LAYOUT_CENTER_X = 0x20000,
  LAYOUT_CENTER_Y = 0x40000,
};

enum : int { LAYOUT_MODE_SCALE = 0, LAYOUT_MODE_CENTER = 1 };

// The layout record of one child; p[i] is the parameter of the flag whose bit is i.
class CLayoutEntry {
 public:
  int m_nExponent = 3;  // decimal exponent of the aspect ratio in p[4]
  DWORD m_dwFlags = 0;
  std::vector<int> m_params = std::vector<int>(19, 0);
  RECT m_rcCtrl = {0, 0, 0, 0};  // owner client coordinates at registration

  // A parameter, or nothing when the list is too short for it.
  bool Param(size_t i, int& nValue) const {
    if (i >= m_params.size()) return false;
    nValue = m_params[i];
    return true;
  }
};

class CLayoutHelper {
 public:
  CLayoutHelper() = default;
  ~CLayoutHelper() = default;
  CLayoutHelper(const CLayoutHelper&) = delete;
  CLayoutHelper& operator=(const CLayoutHelper&) = delete;

  CWnd* m_pOwner = nullptr;
  int m_nMode = LAYOUT_MODE_SCALE;
  int m_nOrigCx = 0;  // the recorded client size; nothing is laid out while one is 0
  int m_nOrigCy = 0;
  int m_nMinCx = 0;  // an axis is not scaled while the new size is at most this
  int m_nMinCy = 0;
  int m_nThreshold = 0;  // from 2 on, smaller resizes are ignored
  int m_nLastCx = 0;
  int m_nLastCy = 0;
  std::map<HWND, std::unique_ptr<CLayoutEntry>> m_mapEntries;

  BOOL AddControl(CWnd* pCtrl);
  BOOL SetControlLayout(CWnd* pCtrl, const CLayoutEntry& entry);
  BOOL AddAllChildren();
  BOOL RemoveControl(CWnd* pCtrl);
  BOOL GetControlLayout(CWnd* pCtrl, CLayoutEntry& entry) const;
  void OnSize(UINT nType, int cx, int cy);
  // The client rectangle, counting shown scroll bars as client area.
  static void GetLayoutClientRect(CWnd* pDlg, RECT& rc);

 private:
  struct Axis {
    double r;    // the scale
    int scroll;  // the owner's scroll position on this axis
    int orig;    // the recorded client size on this axis
  };
  void Layout(int cx, int cy);
  void Scale(int cx, int cy);
  void Center(int cx, int cy);
  static void ApplyAxis(const CLayoutEntry& e, const Axis& a, bool bVertical, int& pos, int& size);
  static void ApplyAspect(const CLayoutEntry& e, int& cx, int& cy);
  int ScrollPos(int nBar) const;
};
