/*
 * Parses settings values in two passes. LeadingNumberText cuts off the run of digits and minus
 * signs, then ConvertLeadingNumber reads one optional sign and the digits after it, saturating and
 * then clamping to the target type's range. CompareVersionStrings splits both texts into four
 * numeric parts and compares them in order.
 */
#include "app/SettingsText.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "core/DigitGroups.h"

namespace {

long long Clamp(long long n, long long nMin, long long nMax) { return n < nMin ? nMin : (n > nMax ? nMax : n); }

// Digits after an optional leading minus sign; saturates instead of overflowing.
long long ConvertLeadingNumber(const CString& str, long long nMin, long long nMax) {
  int i = 0;
  const int n = str.GetLength();
  bool bNegative = false;
  if (i < n && str[i] == L'-') {
    bNegative = true;
    ++i;
  }
  long long nValue = 0;
  for (; i < n && IsDigit(str[i]); ++i) {
    const int nDigit = str[i] - L'0';
    // The check comes before multiplying: once nValue*10+nDigit would pass LLONG_MAX, the value
    // sticks at LLONG_MAX and the remaining digits are ignored.
    if (nValue > (LLONG_MAX - nDigit) / 10) {
      nValue = LLONG_MAX;
      break;
    }
    nValue = nValue * 10 + nDigit;
  }
  if (bNegative) nValue = -nValue;
  return Clamp(nValue, nMin, nMax);
}

CString LeadingNumberText(const CString& strValue) {
  int n = 0;
  while (n < strValue.GetLength() && (IsDigit(strValue[n]) || strValue[n] == L'-')) ++n;
  return strValue.Left(n);
}

}  // namespace

int ParseSettingsNumber(const CString& strValue) {
  // Example: "99999999999" fits in 64 bits but is clamped to INT_MAX here; "-5x" gives -5.
  return static_cast<int>(ConvertLeadingNumber(LeadingNumberText(strValue), INT_MIN, INT_MAX));
}

long long ParseSettingsNumber64(const CString& strValue) {
  return ConvertLeadingNumber(LeadingNumberText(strValue), LLONG_MIN, LLONG_MAX);
}

int CompareVersionStrings(const CString& a, const CString& b) {
  // The first four groups of digits between '.' or ',', other characters passed over.
  auto split = [](const CString& s, long long parts[4]) {
    const std::vector<long long> groups = ReadDigitGroupsBackwards(
        static_cast<const wchar_t*>(s), static_cast<size_t>(s.GetLength()), L".,", OtherChar::kSkip, SIZE_MAX);
    for (size_t k = 0; k < 4; ++k) parts[k] = k < groups.size() ? groups[groups.size() - 1 - k] : 0;
  };
  long long pa[4], pb[4];
  split(a, pa);
  split(b, pb);
  for (int k = 0; k < 4; ++k) {
    if (pa[k] != pb[k]) return pa[k] < pb[k] ? -1 : 1;
  }
  return 0;
}
