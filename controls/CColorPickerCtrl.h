#pragma once
// A colour chooser of our own drawing, in one of two forms: a hexagon of palette cells
// (white in the middle, growing saturation towards the edge, the hue around it), or a
// luminance bar that shows the current colour from white at the top to black at the
// bottom. The mouse and the arrow keys choose; every choice reaches the parent as
// WM_COMMAND (BN_CLICKED) with the control's id. It draws itself to whatever size it has.
#include <vector>

#include "platform/CWnd.h"

class CColorPickerCtrl : public CWnd {
 public:
  enum : int { MODE_HEXAGON = 0, MODE_LUMINANCE = 1 };

  // The window class that dialog templates name; registered by the first object.
  static constexpr const wchar_t* kClassName = L"KavrinColorPicker";
  static constexpr int kRings = 6;  // rings of cells around the middle one

  struct Cell {
    int q, r;  // axial position: column, row (row 0 through the middle)
    COLORREF cr;
  };

  CColorPickerCtrl();
  ~CColorPickerCtrl() override;

  const MessageMap* GetMessageMap() const override;

  void SetMode(int nMode);
  int GetMode() const { return m_nMode; }
  // The chosen colour; the hexagon marks its cell when one has it, the bar shows its
  // hue and saturation from black to white.
  void SetColor(COLORREF cr);
  COLORREF GetColor() const { return m_cr; }

  // The hexagon's cells in row order, the same for every picker.
  static const std::vector<Cell>& Cells();
  // Index of the marked cell, -1 when the colour is no cell's.
  int GetSelectedCell() const { return m_nSelected; }
  // Where a cell's middle lies in the client area, at the control's current size.
  POINT CellCenter(int nCell) const;
  // The cell under a client point, -1 for none.
  int CellAt(POINT pt) const;
  // The bar's rows in client coordinates [top, bottom), and the colour of a row.
  void GetBarRows(int& nTop, int& nBottom) const;
  COLORREF BarColorAt(int y) const;

 protected:
  void OnPaint();
  LRESULT OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }
  LRESULT OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTARROWS; }
  LRESULT OnFocusChange(WPARAM, LPARAM);
  LRESULT OnKeyDown(WPARAM wParam, LPARAM);
  void OnLButtonDown(UINT nFlags, CPoint pt);
  void OnMouseMove(UINT nFlags, CPoint pt);
  void OnLButtonUp(UINT nFlags, CPoint pt);

 private:
  struct Geometry {
    double dRadius;  // of one cell, corner to middle
    double dMidX, dMidY;
  };
  Geometry HexGeometry() const;
  void DrawHexagon(HDC hDC) const;
  void DrawBar(HDC hDC) const;
  void ChooseAt(POINT pt);
  void ChooseCell(int nCell);
  void ChooseRow(int nRow);
  int CurrentRow() const;
  int StepCell(UINT nKey) const;
  void NotifyParent();

  int m_nMode = MODE_HEXAGON;
  COLORREF m_cr = RGB(255, 255, 255);
  int m_nSelected = -1;
  // What the bar shows: the colour's hue and saturation, and where its luminance stands.
  double m_dHue = 0.0;
  double m_dSat = 0.0;
  double m_dLum = 1.0;
};
