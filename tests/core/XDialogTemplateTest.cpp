/*
 * Checks the pixel layout that CXDialogTemplate computes for a message box without showing it:
 * button widths, margins, icon and text places, caller captions, the check box and the widening
 * for a time-out. Button sizes are derived from the running system's dialog base units, so these
 * checks hold at any font setting. The margins are fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "core/CXDialogTemplate.h"

namespace {

// Reads the system's dialog base units: bx comes from the low (horizontal) word and by from the
// high word.
struct Metrics {
  Metrics() {
    LONG units = ::GetDialogBaseUnits();
    bx = LOWORD(units);
    by = HIWORD(units);
  }
  // A push button is 38 horizontal dialog units wide, plus 6 in the newer look, and MulDiv by 4
  // turns units into pixels. For example, bx = 8 gives 76 pixels, or 88 with the newer look.
  int ButtonWidth(bool bVista) const { return ::MulDiv(38, bx, 4) + (bVista ? ::MulDiv(6, bx, 4) : 0); }
  int bx, by;
};

// Linear search of the laid-out items by control id. Returns nullptr when the box has no such
// control.
const CXDialogItem* Item(const CXDialogTemplate& box, UINT nId) {
  for (const auto& p : box.GetItems())
    if (p->m_nId == nId) return p.get();
  return nullptr;
}

int Width(const RECT& rc) { return rc.right - rc.left; }

MsgBoxParams Look(bool bVista) {
  MsgBoxParams params;
  if (bVista) params.nOptionBits |= kXmbOptVistaLook;
  return params;
}

}  // namespace

TEST(XDialogTemplate, OneButtonCentredOrRightAligned) {
  Metrics m;
  CXDialogTemplate classic(nullptr, L"Disk full", L"Kavrin", MB_OK | MB_ICONEXCLAMATION, Look(false), nullptr);
  const CXDialogItem* ok = Item(classic, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(Width(ok->m_rcPixels), m.ButtonWidth(false));
  // The classic look centres a single button and leaves 12 pixels below it.
  EXPECT_EQ(ok->m_rcPixels.left, (classic.GetBoxSize().cx - Width(ok->m_rcPixels)) / 2);
  EXPECT_EQ(classic.GetBoxSize().cy, ok->m_rcPixels.bottom + 12);
  ASSERT_NE(Item(classic, kXmbIdIcon), nullptr);
  EXPECT_EQ(Item(classic, kXmbIdIcon)->m_rcPixels.left, 8);

  CXDialogTemplate vista(nullptr, L"Disk full", L"Kavrin", MB_OK | MB_ICONEXCLAMATION, Look(true), nullptr);
  ok = Item(vista, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(Width(ok->m_rcPixels), m.ButtonWidth(true));
  // The newer look right-aligns the button 16 pixels from the edge and moves the icon from 8 to
  // 24.
  EXPECT_EQ(ok->m_rcPixels.right, vista.GetBoxSize().cx - 16);
  EXPECT_EQ(Item(vista, kXmbIdIcon)->m_rcPixels.left, 24);

  MsgBoxParams right = Look(false);
  right.nOptionBits |= kXmbOptRightAlign;
  CXDialogTemplate aligned(nullptr, L"Disk full", L"Kavrin", MB_OKCANCEL, right, nullptr);
  EXPECT_EQ(Item(aligned, IDCANCEL)->m_rcPixels.right, aligned.GetBoxSize().cx - 16);
  // With the right-align bit, the last button ends 16 pixels from the edge and neighbouring
  // buttons are 6 pixels apart.
  EXPECT_EQ(Item(aligned, IDCANCEL)->m_rcPixels.left, Item(aligned, IDOK)->m_rcPixels.right + 6);
}

TEST(XDialogTemplate, MessageTextPlace) {
  // Several lines with the newer look start level with the icon.
  CXDialogTemplate lines(nullptr, L"First line\nSecond line\nThird line", L"Kavrin", MB_OK | MB_ICONEXCLAMATION,
                         Look(true), nullptr);
  const CXDialogItem* text = Item(lines, kXmbIdMessage);
  const CXDialogItem* icon = Item(lines, kXmbIdIcon);
  ASSERT_TRUE(text && icon);
  EXPECT_EQ(text->m_rcPixels.top, icon->m_rcPixels.top);
  // The text's left edge is the 24-pixel icon margin, plus the system icon width, plus a 16-pixel
  // gap.
  EXPECT_EQ(text->m_rcPixels.left, 24 + ::GetSystemMetrics(SM_CXICON) + 16);
  EXPECT_GE(Item(lines, IDOK)->m_rcPixels.top, text->m_rcPixels.bottom + 14);

  // One line keeps its own top; without an icon the text starts at 16.
  CXDialogTemplate one(nullptr, L"Disk full", L"Kavrin", MB_OK | MB_ICONEXCLAMATION, Look(true), nullptr);
  EXPECT_EQ(Item(one, kXmbIdMessage)->m_rcPixels.top, 32);
  CXDialogTemplate plain(nullptr, L"Disk full", L"Kavrin", MB_OK, Look(false), nullptr);
  EXPECT_EQ(Item(plain, kXmbIdMessage)->m_rcPixels.left, 16);
  EXPECT_EQ(Item(plain, kXmbIdMessage)->m_rcPixels.top, 16);
  EXPECT_EQ(Item(plain, kXmbIdIcon), nullptr);
  EXPECT_GE(plain.GetBoxSize().cy, 70);
}

TEST(XDialogTemplate, CallerButtonsTakeTheFirstFour) {
  MsgBoxParams params = Look(false);
  // The newline-separated list has five captions, but only four caller button ids are laid out,
  // and they replace the MB_YESNO buttons.
  wcscpy_s(params.szButtonList, L"A\nB\nC\nD\nE");
  CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", MB_YESNO, params, nullptr);
  const wchar_t* captions[] = {L"A", L"B", L"C", L"D"};
  for (UINT i = 0; i < 4; ++i) {
    const CXDialogItem* b = Item(box, kXmbIdCustom1 + i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_STREQ(b->m_strText, captions[i]);
  }
  EXPECT_EQ(Item(box, kXmbIdCustom1 + 4), nullptr);
  EXPECT_EQ(Item(box, IDYES), nullptr);
}

TEST(XDialogTemplate, CheckBoxWiderThanTheRowWidensTheBox) {
  Metrics m;
  MsgBoxParams params = Look(false);
  params.bUseOwnCaptions = 1;
  wcscpy_s(params.szOwnCaptions[kXmbSlotDontAsk], L"Never ask me this question again, whatever happens next");
  CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", MB_OK | kXmbDontAskAgain, params, nullptr);
  const CXDialogItem* check = Item(box, kXmbIdCheckBox);
  ASSERT_NE(check, nullptr);
  // The caption is wider than the one-button row, so the box is widened to the check box's right
  // edge, and its height becomes the check box's bottom plus 8.
  EXPECT_EQ(check->m_rcPixels.left, 17);
  EXPECT_EQ(check->m_rcPixels.top, Item(box, IDOK)->m_rcPixels.bottom + 12);
  EXPECT_EQ(box.GetBoxSize().cx, check->m_rcPixels.right);
  EXPECT_EQ(box.GetBoxSize().cy, check->m_rcPixels.bottom + 8);
  EXPECT_GT(box.GetBoxSize().cx, m.ButtonWidth(false) + 32);
}

TEST(XDialogTemplate, TimeOutWidensEveryButton) {
  Metrics m;
  MsgBoxParams params = Look(false);
  params.nAutoCloseSeconds = 5;
  CXDialogTemplate box(nullptr, L"Disk full", L"Kavrin", MB_YESNO, params, nullptr);
  // Both buttons, not only the default one, get 13 more horizontal dialog units.
  EXPECT_EQ(Width(Item(box, IDYES)->m_rcPixels), m.ButtonWidth(false) + ::MulDiv(13, m.bx, 4));
  EXPECT_EQ(Width(Item(box, IDNO)->m_rcPixels), m.ButtonWidth(false) + ::MulDiv(13, m.bx, 4));
}
