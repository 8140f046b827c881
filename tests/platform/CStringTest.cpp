/*
 * Checks the CString wrapper against the Windows string rules its callers rely on. Format is
 * checked on printf specifiers, including the `*` precision, 64-bit and `%I64` forms, and on
 * results longer than any fixed buffer. Search and slicing are checked, with out-of-range
 * positions and counts clamped rather than failing. The tests also cover in-place edits that
 * return how many characters changed, construction from narrow text with ToAnsi back, the
 * GetBuffer/ReleaseBuffer pair, and LoadString on an id with no resource. Each test builds its own
 * strings, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "platform/CString.h"

TEST(CString, FormatFollowsWindowsRules) {
  struct Case {
    CString got;
    const wchar_t* expected;
  };
  // The argument pack lets each case pass Format its own argument types, so integers, 64-bit
  // values, doubles and wide characters all go through the variadic path.
  auto fmt = [](const wchar_t* f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  // "%.*f" takes its precision from the argument list, so 2 and 3.14159 give 3.14; "%I64u" uses
  // the Windows 64-bit size prefix.
  const Case cases[] = {
      {fmt(L"[%s]", L"wide"), L"[wide]"},
      {fmt(L"%d/%d", -12, 34), L"-12/34"},
      {fmt(L"%04X", 0xAB), L"00AB"},
      {fmt(L"%.*f", 2, 3.14159), L"3.14"},
      {fmt(L"%lld", -9000000000LL), L"-9000000000"},
      {fmt(L"%I64u", 18000000000ULL), L"18000000000"},
      {fmt(L"%c%%", L'x'), L"x%"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got, c.expected);
}

TEST(CString, FormatGrowsPastAnyBuffer) {
  // The 5000 characters plus the two brackets give 5002, so Format must size its result from the
  // output rather than from a fixed buffer.
  CString longText(L'x', 5000), s;
  s.Format(L"<%s>", static_cast<const wchar_t*>(longText));
  EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CString, SearchAndExtract) {
  CString s(L"Kavrin.cfg;Kavrin.dbg");
  EXPECT_EQ(s.Find(L';'), 10);
  // Starting at index 1 skips the match at 0 and finds the one just after the ';' at index 10.
  EXPECT_EQ(s.Find(L"Kavrin", 1), 11);
  EXPECT_EQ(s.Find(L"none"), -1);
  EXPECT_EQ(s.ReverseFind(L'.'), 17);
  EXPECT_EQ(s.FindOneOf(L".;"), 6);
  EXPECT_STREQ(s.Mid(11), L"Kavrin.dbg");
  EXPECT_STREQ(s.Mid(7, 3), L"cfg");
  // A start past the end gives an empty string, and Right with a count beyond the length gives the
  // whole string, with no error in either case.
  EXPECT_STREQ(s.Mid(50, 3), L"");
  EXPECT_STREQ(s.Left(6), L"Kavrin");
  EXPECT_STREQ(s.Right(3), L"dbg");
  EXPECT_STREQ(s.Right(99), s);
  EXPECT_STREQ(s.SpanExcluding(L";"), L"Kavrin.cfg");
  int pos = 0;
  EXPECT_STREQ(s.Tokenize(L";", pos), L"Kavrin.cfg");
  EXPECT_STREQ(s.Tokenize(L";", pos), L"Kavrin.dbg");
  // The third call runs past the last token and sets pos to -1, which is how a caller's loop knows
  // to stop.
  s.Tokenize(L";", pos);
  EXPECT_EQ(pos, -1);
}

TEST(CString, ChangeTrimAndCase) {
  CString s(L"  a-b-c  ");
  s.Trim();
  EXPECT_STREQ(s, L"a-b-c");
  // Both returns are counts: two dashes become four, the character Replace then changes all four
  // to '+', and Remove drops those four.
  EXPECT_EQ(s.Replace(L"-", L"--"), 2);
  EXPECT_STREQ(s, L"a--b--c");
  EXPECT_EQ(s.Replace(L'-', L'+'), 4);
  EXPECT_EQ(s.Remove(L'+'), 4);
  EXPECT_STREQ(s, L"abc");
  CString t(L"xx[name]yy");
  t.Trim(L"xy");
  EXPECT_STREQ(t, L"[name]");
  // TrimLeft returns the string itself, which is what allows the chained TrimRight.
  t.TrimLeft(L'[').TrimRight(L"]");
  EXPECT_STREQ(t, L"name");
  t.MakeUpper();
  EXPECT_STREQ(t, L"NAME");
  EXPECT_EQ(t.CompareNoCase(L"name"), 0);
  EXPECT_NE(t.Compare(L"name"), 0);
  // "NAME" becomes "MyNAME", and deleting one character at index 2 drops the 'N', leaving "MyAME"
  // before it is lowered.
  t.Insert(0, L"My");
  t.Delete(2, 1);
  EXPECT_STREQ(t.MakeLower(), L"myame");
}

TEST(CString, AnsiRoundTripAndBuffer) {
  CString s("abc 123");
  EXPECT_STREQ(s, L"abc 123");
  EXPECT_EQ(s.ToAnsi(), "abc 123");
  wchar_t* p = s.GetBuffer(20);
  wcscpy(p, L"xyz");
  // With no length given, ReleaseBuffer recounts up to the terminator written into the buffer, so
  // the length becomes 3.
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 3);
}

TEST(CString, LoadStringMissingIsEmpty) {
  CString s(L"old");
  // A failed load must also empty the string, not leave its old contents behind.
  EXPECT_FALSE(s.LoadString(65000));
  EXPECT_TRUE(s.IsEmpty());
}
