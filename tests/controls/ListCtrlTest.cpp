// The drive list's selection reports and row colours.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CMyListCtrl.h"

namespace {

// Each test gets a three-column report list with rows E, F and G, where row F leaves column 2
// empty.
class ListCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    // kListId is also the id that DrawRow puts in its notification header.
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                              CRect(10, 10, 330, 210), &m_host, ctest::kListId));
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int i = 0; i < 3; ++i) m_list.InsertColumn(i, L"Column", LVCFMT_LEFT, 100);
    const wchar_t* rows[3][3] = {
        {L"E:", L"Removable", L"Velk"}, {L"F:", L"Removable", L""}, {L"G:", L"Webcam", L"Pirl"}};
    for (int r = 0; r < 3; ++r) {
      m_list.InsertItem(r, rows[r][0]);
      for (int c = 1; c < 3; ++c) m_list.SetItemText(r, c, rows[r][c]);
    }
    m_list.m_nGrayColumn = 2;
    m_list.SetFocus();
    // Pending messages are pumped so the focus has arrived before any test clicks or keys.
    testsupport::PumpPending();
  }
  void TearDown() override { m_list.DestroyWindow(); }

  POINT RowPoint(int nRow) {
    RECT rc;
    m_list.GetItemRect(nRow, &rc, LVIR_LABEL);
    return {rc.left + 5, (rc.top + rc.bottom) / 2};
  }
  void Click(UINT nDown, UINT nUp, POINT pt) {
    const LPARAM lp = MAKELPARAM(pt.x, pt.y);
    // The button-up is posted before the button-down is sent, so the release is already queued
    // while the list handles the press; otherwise the list could wait inside its button-down
    // handling for a release that never comes.
    m_list.PostMessage(nUp, 0, lp);
    m_list.SendMessage(nDown, nDown == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, lp);
    ctest::PumpFor(20);
  }
  void Key(UINT nKey) {
    ctest::Deliver(m_list.m_hWnd, WM_KEYDOWN, nKey, 1);
    ctest::PumpFor(10);
  }
  std::pair<WPARAM, LPARAM> LastReport() const {
    // A report of -2 marks that nothing was reported at all, distinct from -1 for no row.
    return m_host.m_itemSelected.empty() ? std::make_pair(WPARAM(-2), LPARAM(-2)) : m_host.m_itemSelected.back();
  }
  // Custom draw of one row as the list would ask for it.
  NMLVCUSTOMDRAW DrawRow(int nRow) {
    // The sentinel colours RGB(1, 2, 3) and RGB(4, 5, 6) show whether the handler overwrote them,
    // and CDIS_SELECTED is set so the selection branch runs.
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.hdr = {m_list.m_hWnd, ctest::kListId, static_cast<UINT>(NM_CUSTOMDRAW)};
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(nRow);
    cd.nmcd.uItemState = CDIS_SELECTED;
    cd.clrText = RGB(1, 2, 3);
    cd.clrTextBk = RGB(4, 5, 6);
    // The notification goes to the host, the list's parent, as the list itself would send it;
    // every row is expected to return CDRF_DODEFAULT.
    LRESULT r = m_host.SendMessage(WM_NOTIFY, ctest::kListId, reinterpret_cast<LPARAM>(&cd));
    EXPECT_EQ(r, CDRF_DODEFAULT);
    return cd;
  }

  ctest::CHostDlg& m_host = ctest::Host();
  CMyListCtrl m_list;
};

TEST_F(ListCtrl, ClicksReportTheSelectedRow) {
  Click(WM_LBUTTONDOWN, WM_LBUTTONUP, RowPoint(1));
  // A left click reports (row, 0) and a right click reports (row, 1).
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(1), LPARAM(0)));
  Click(WM_RBUTTONDOWN, WM_RBUTTONUP, RowPoint(2));
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(2), LPARAM(1)));
  EXPECT_EQ(m_list.m_nSelectedItem, 2);
}

TEST_F(ListCtrl, ClickBelowTheRowsReportsNoneAndClearsTheFocus) {
  Click(WM_LBUTTONDOWN, WM_LBUTTONUP, RowPoint(0));
  // (60, 180) lies below the three rows, so the click lands on no row.
  Click(WM_LBUTTONDOWN, WM_LBUTTONUP, {60, 180});
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(-1), LPARAM(0)));
  EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), -1);
  EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(ListCtrl, KeysReportTheSelection) {
  Click(WM_LBUTTONDOWN, WM_LBUTTONUP, RowPoint(2));
  const size_t nBefore = m_host.m_itemSelected.size();
  Key(VK_DOWN);  // already the last row: the same row again
  ASSERT_EQ(m_host.m_itemSelected.size(), nBefore + 1);
  // Even though the selection did not move, a report is still made for row 2.
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(2), LPARAM(0)));
  Key(VK_UP);
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(1), LPARAM(0)));
  {
    ctest::KeyHeld ctrl(VK_CONTROL);
    Key(VK_SPACE);
  }
  // Ctrl+Space on the selected row deselects it and reports -1.
  EXPECT_EQ(LastReport(), std::make_pair(WPARAM(-1), LPARAM(0)));
  EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), -1);
  // With nothing selected Ctrl+Space is the list's own and reports nothing.
  const size_t nAfter = m_host.m_itemSelected.size();
  {
    ctest::KeyHeld ctrl(VK_CONTROL);
    Key(VK_SPACE);
  }
  EXPECT_EQ(m_host.m_itemSelected.size(), nAfter);
}

TEST_F(ListCtrl, RowsWithoutTheMarkedColumnAreGrey) {
  // Index -1 clears the selected state of every row, so only the grey rule acts.
  m_list.SetItemState(-1, 0, LVIS_SELECTED);
  // Row F's column 2 is empty, so its text turns kGrayText.
  EXPECT_EQ(DrawRow(1).clrText, CMyListCtrl::kGrayText);
  EXPECT_EQ(DrawRow(0).clrText, RGB(1, 2, 3));
  m_list.m_nGrayColumn = 3;  // beyond the last column: nothing is grey
  EXPECT_EQ(DrawRow(1).clrText, RGB(1, 2, 3));
}

TEST_F(ListCtrl, SelectedRowStaysVisibleWithoutTheFocus) {
  m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  NMLVCUSTOMDRAW focused = DrawRow(0);
  EXPECT_EQ(focused.clrTextBk, RGB(4, 5, 6));
  EXPECT_TRUE(focused.nmcd.uItemState & CDIS_SELECTED);
  CWnd other;
  other.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 340, 10, 50, 20, m_host.m_hWnd, nullptr);
  other.SetFocus();
  ASSERT_EQ(::GetFocus(), other.m_hWnd);
  NMLVCUSTOMDRAW unfocused = DrawRow(0);
  // Without the focus, the selected row gets kUnfocusedSelection as its background and loses
  // CDIS_SELECTED.
  EXPECT_EQ(unfocused.clrTextBk, CMyListCtrl::kUnfocusedSelection);
  EXPECT_FALSE(unfocused.nmcd.uItemState & CDIS_SELECTED);
  other.DestroyWindow();
}

}  // namespace
