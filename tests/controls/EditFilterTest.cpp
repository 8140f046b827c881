// What the filtered edit box accepts from the keyboard, the clipboard and deletions.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/CMyEdit.h"

namespace {

// Each value names one way a case changes the box; Apply turns it into the messages or keystrokes
// that reach the edit window.
enum class Act { kType, kDelete, kBackspace, kPaste, kCut, kClear, kLeave, kSelectAllThenType };

struct Options {
  // Every flag is off by default except nLeadingZero, which starts at 1, so only the
  // NoLeadingZero() cases forbid a leading zero.
  int nDecimal = 0, nHex = 0, nSign = 0, nIdentifier = 0, nAlphaNum = 0, nLeadingZero = 1, nMaxLength = 0;
  // The cases treat a min and max of 0, as in Decimal(0, 0, 3) and Hex(0), as no range: "decimal
  // without range" keeps 123 and "hex letters" keeps 1.
  LONGLONG nMin = 0, nMax = 0;
  bool bReadOnly = false;
};

struct EditCase {
  const char* pszName;
  Options opt;
  const wchar_t* pszStart;
  int nSelStart, nSelEnd;
  Act act;
  const wchar_t* pszInput;  // typed characters or the clipboard text
  const wchar_t* pszExpected;
  // A nullptr here skips the clipboard check, while the cut-at-the-end case sets "" and expects
  // the clipboard to be emptied.
  const wchar_t* pszClipboardAfter = nullptr;  // checked when set
};

// A sign is accepted only when nSign is passed: "sign alone" keeps "-", while "decimal letters"
// drops it from "a-4x2".
Options Decimal(LONGLONG nMin, LONGLONG nMax, int nMaxLength, int nSign = 0) {
  Options o;
  o.nDecimal = 1;
  o.nMin = nMin;
  o.nMax = nMax;
  o.nMaxLength = nMaxLength;
  o.nSign = nSign;
  return o;
}

Options NoLeadingZero() {
  Options o;
  o.nLeadingZero = 0;
  return o;
}

Options Hex(LONGLONG nMax) {
  Options o;
  o.nHex = 1;
  o.nMax = nMax;
  return o;
}

// The member pointer lets one helper turn on any single int flag, for example
// Flag(&Options::nIdentifier).
Options Flag(int Options::*pMember) {
  Options o;
  o.*pMember = 1;
  return o;
}

Options ReadOnly() {
  Options o;
  o.bReadOnly = true;
  return o;
}

// The expectations show several rules. While typing, a decimal below the minimum is kept (5
// against a minimum of 10), but leaving the box restores m_strSaved. A keystroke that would pass
// the maximum is dropped, so typing 100 leaves 10. A leading sign does not count toward nMaxLength
// (-123 fits 3). Identifiers are upper-cased. A paste with any refused character, leading zero or
// excess length is refused whole, while typing drops only the bad characters.
const EditCase kCases[] = {
    {"leading zero typed", NoLeadingZero(), L"", 0, 0, Act::kType, L"0", L""},
    {"leading zero by Delete", NoLeadingZero(), L"10", 0, 0, Act::kDelete, nullptr, L"10"},
    {"leading zero by Backspace", NoLeadingZero(), L"10", 1, 1, Act::kBackspace, nullptr, L"10"},
    {"leading zero pasted", NoLeadingZero(), L"5", 0, 0, Act::kPaste, L"0", L"5"},
    {"Delete elsewhere", NoLeadingZero(), L"105", 1, 1, Act::kDelete, nullptr, L"15"},
    {"blank at the start", Options(), L"ab", 0, 0, Act::kType, L" ", L"ab"},
    {"blank in the middle", Options(), L"ab", 1, 1, Act::kType, L" ", L"a b"},
    {"blank left at the start by Clear", Options(), L"a b", 0, 1, Act::kClear, nullptr, L"a b"},
    {"quotes and equals typed", Options(), L"", 0, 0, Act::kType, L"x=y\"z'", L"xyz"},
    {"quotes and equals pasted", Options(), L"", 0, 0, Act::kPaste, L"a=b", L""},
    {"decimal below the minimum while typing", Decimal(10, 99, 2), L"", 0, 0, Act::kType, L"5", L"5"},
    {"decimal into range", Decimal(10, 99, 2), L"", 0, 0, Act::kType, L"50", L"50"},
    {"decimal above the maximum", Decimal(10, 99, 2), L"", 0, 0, Act::kType, L"100", L"10"},
    {"decimal letters", Decimal(10, 99, 2), L"", 0, 0, Act::kType, L"a-4x2", L"42"},
    {"decimal left below the minimum", Decimal(10, 99, 2), L"5", 1, 1, Act::kLeave, nullptr, L"42"},
    {"decimal left in range", Decimal(10, 99, 2), L"55", 2, 2, Act::kLeave, nullptr, L"55"},
    {"decimal without range", Decimal(0, 0, 3), L"", 0, 0, Act::kType, L"12345", L"123"},
    {"sign alone", Decimal(-500, 500, 3, 1), L"", 0, 0, Act::kType, L"-", L"-"},
    {"signed at the length", Decimal(-500, 500, 3, 1), L"", 0, 0, Act::kType, L"-123", L"-123"},
    {"signed beyond the length", Decimal(-5000, 5000, 3, 1), L"", 0, 0, Act::kType, L"-1234", L"-123"},
    {"unsigned text with a sign allowed", Decimal(0, 0, 3, 1), L"", 0, 0, Act::kType, L"12345", L"12345"},
    {"hex letters", Hex(0), L"", 0, 0, Act::kType, L"1g", L"1"},
    {"hex above the maximum while typing", Hex(0xFF), L"", 0, 0, Act::kType, L"1FF", L"1F"},
    {"identifier typed", Flag(&Options::nIdentifier), L"", 0, 0, Act::kType, L"a_b-1", L"A_B1"},
    {"identifier pasted", Flag(&Options::nIdentifier), L"", 0, 0, Act::kPaste, L"ab_1", L"AB_1"},
    {"identifier paste refused whole", Flag(&Options::nIdentifier), L"X", 1, 1, Act::kPaste, L"a-b", L"X"},
    {"letters, digits, '_' and blank", Flag(&Options::nAlphaNum), L"", 0, 0, Act::kType, L"a_b c-d", L"a_b cd"},
    {"paste replaces the selection", Options(), L"abcd", 1, 3, Act::kPaste, L"XY", L"aXYd"},
    {"paste beyond the length", Decimal(0, 0, 3), L"12", 2, 2, Act::kPaste, L"34", L"12"},
    {"paste into a read-only box", ReadOnly(), L"abc", 3, 3, Act::kPaste, L"x", L"abc"},
    {"cut in a read-only box", ReadOnly(), L"abc", 0, 3, Act::kCut, L"keep", L"abc", L"keep"},
    {"clear in a read-only box", ReadOnly(), L"abc", 0, 3, Act::kClear, nullptr, L"abc"},
    {"cut the character after the caret", Options(), L"abc", 2, 2, Act::kCut, L"old", L"ab", L"c"},
    {"cut a selection", Options(), L"abcd", 1, 3, Act::kCut, L"old", L"ad", L"bc"},
    {"cut at the end puts an empty text", Options(), L"ab", 2, 2, Act::kCut, L"old", L"ab", L""},
    {"clear a selection", Options(), L"abcd", 1, 3, Act::kClear, nullptr, L"ad"},
    {"Ctrl+A selects everything", Options(), L"abc", 1, 1, Act::kSelectAllThenType, L"x", L"x"},
};

class EditFilter : public ::testing::TestWithParam<EditCase> {};

// Every action goes to the edit's own window; hOwner is used only to open the clipboard.
void Apply(CMyEdit& edit, const EditCase& c, HWND hOwner) {
  switch (c.act) {
    case Act::kType:
      ctest::Type(edit.m_hWnd, c.pszInput);
      break;
    case Act::kDelete:
      ctest::Deliver(edit.m_hWnd, WM_KEYDOWN, VK_DELETE, 1);
      break;
    case Act::kBackspace:
      // Backspace reaches an edit box as a WM_CHAR, while Delete arrives only as a WM_KEYDOWN, so
      // each is sent the way the box would receive it.
      ctest::Deliver(edit.m_hWnd, WM_CHAR, VK_BACK, 1);
      break;
    case Act::kPaste: {
      // KeyHeld keeps Ctrl reported down until the case block ends, so the box sees Ctrl+V rather
      // than a plain V.
      ctest::SetClipboardText(hOwner, c.pszInput);
      ctest::KeyHeld ctrl(VK_CONTROL);
      ctest::Deliver(edit.m_hWnd, WM_KEYDOWN, 'V', 1);
      break;
    }
    case Act::kCut: {
      // The clipboard is preset to pszInput so that a cut which writes nothing, as in the
      // read-only case, leaves "keep" for pszClipboardAfter to find.
      ctest::SetClipboardText(hOwner, c.pszInput);
      ctest::KeyHeld ctrl(VK_CONTROL);
      ctest::Deliver(edit.m_hWnd, WM_KEYDOWN, 'X', 1);
      break;
    }
    case Act::kClear:
      // WM_CLEAR and WM_KILLFOCUS are sent directly, without any keyboard path.
      edit.SendMessage(WM_CLEAR);
      break;
    case Act::kLeave:
      edit.SendMessage(WM_KILLFOCUS);
      break;
    case Act::kSelectAllThenType: {
      {
        // The inner block releases Ctrl before typing; otherwise the typed characters would arrive
        // as Ctrl combinations.
        ctest::KeyHeld ctrl(VK_CONTROL);
        ctest::Deliver(edit.m_hWnd, WM_KEYDOWN, 'A', 1);
      }
      ctest::Type(edit.m_hWnd, c.pszInput);
      break;
    }
  }
}

TEST_P(EditFilter, LeavesOnlyAcceptableText) {
  const EditCase& c = GetParam();
  ctest::CHostDlg& host = ctest::Host();
  CMyEdit edit;
  // Read-only is the only option applied through the window style at creation; the others are
  // members set after Create.
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | (c.opt.bReadOnly ? ES_READONLY : 0);
  ASSERT_TRUE(edit.Create(dwStyle, CRect(10, 10, 150, 32), &host, 100));
  edit.m_bDecimal = c.opt.nDecimal;
  edit.m_bHex = c.opt.nHex;
  edit.m_bAllowSign = c.opt.nSign;
  edit.m_bIdentifier = c.opt.nIdentifier;
  edit.m_bAlphaNumOnly = c.opt.nAlphaNum;
  edit.m_bLeadingZero = c.opt.nLeadingZero;
  edit.m_nMaxLength = c.opt.nMaxLength;
  edit.m_nMinValue = c.opt.nMin;
  edit.m_nMaxValue = c.opt.nMax;
  // This is the text that "decimal left below the minimum" expects back after the focus leaves
  // with 5 against a minimum of 10.
  edit.m_strSaved = L"42";
  // The filter members are set before the start text, and the selection comes after the text so
  // its offsets refer to that text.
  edit.SetWindowText(c.pszStart);
  edit.SetSel(c.nSelStart, c.nSelEnd);

  Apply(edit, c, host.m_hWnd);

  EXPECT_STREQ(edit.GetWindowText(), c.pszExpected);
  if (c.pszClipboardAfter) {
    EXPECT_EQ(ctest::GetClipboardText(host.m_hWnd), c.pszClipboardAfter);
  }
  edit.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Cases, EditFilter, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           // Parameterised test names may contain only letters, digits and
                           // underscores, so everything else is dropped ("leading zero typed"
                           // becomes "leadingzerotyped"), and the stripped names must still
                           // differ.
                           std::string name;
                           for (const char* p = info.param.pszName; *p; ++p)
                             if (isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// IsValidText is called without creating a window, and its second argument marks text still being
// typed.
TEST(EditRange, ChecksSixtyFourBitValues) {
  CMyEdit edit;
  edit.m_bDecimal = 1;
  edit.m_nMinValue = -9000000000LL;
  edit.m_nMaxValue = 9000000000LL;
  edit.m_nMaxLength = 11;
  edit.m_bAllowSign = 1;
  EXPECT_TRUE(edit.IsValidText(L"8999999999", FALSE));
  EXPECT_FALSE(edit.IsValidText(L"9000000001", FALSE));
  // Twenty-three nines overflow 64 bits, and the expectation is that the value saturates instead
  // of wrapping, so it stays above the maximum.
  EXPECT_FALSE(edit.IsValidText(L"99999999999999999999999", TRUE)) << "saturates, stays above";
  EXPECT_FALSE(edit.IsValidText(L"-9000000001", FALSE));
  EXPECT_TRUE(edit.IsValidText(L"", TRUE)) << "no digits read as 0";
  edit.m_bDecimal = 0;
  edit.m_bHex = 1;
  edit.m_nMinValue = 0x10;
  edit.m_nMaxValue = 0x7FFFFFFFFFFFFFFFLL;
  // F is 15, below the minimum of 0x10; unlike the decimal case, where 5 is kept under a minimum
  // of 10, the typing flag does not rescue it.
  EXPECT_FALSE(edit.IsValidText(L"F", TRUE)) << "hexadecimal has no allowance while typing";
  // Sixteen F digits fill all 64 bits, so the text reads as signed -1 and fails the minimum;
  // 7FFFFFFFFFFFFFFF equals the maximum and passes.
  EXPECT_FALSE(edit.IsValidText(L"FFFFFFFFFFFFFFFF", FALSE)) << "read as -1";
  EXPECT_TRUE(edit.IsValidText(L"7FFFFFFFFFFFFFFF", FALSE));
}

}  // namespace
