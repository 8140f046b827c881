#include "pages/frames/DigitsToInt.h"

#include <climits>

namespace {

// A label holds a handful of digits; a longer run stops growing at the int limit.
long long CollectDigits(const CString& strText) {
  long long n = 0;
  for (int i = 0; i < strText.GetLength(); ++i) {
    const wchar_t ch = strText[i];
    if (ch >= L'0' && ch <= L'9') n = n * 10 + (ch - L'0') > INT_MAX ? INT_MAX : n * 10 + (ch - L'0');
  }
  return n;
}

}  // namespace

int DigitsToInt(const CString& strText) { return static_cast<int>(CollectDigits(strText)); }

int SignedDigitsToInt(const CString& strText) {
  const int n = static_cast<int>(CollectDigits(strText));
  return strText.Find(L'-') >= 0 ? -n : n;
}
