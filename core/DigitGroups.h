#pragma once
// Digits and the groups of digits that version texts are made of ("2.0.33", "V1.06",
// "HW1.0"), read the one way every reader of them shares.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

// '0'..'9' only, whatever the locale and the character width.
template <class Ch>
constexpr bool IsDigit(Ch c) {
  return c >= Ch('0') && c <= Ch('9');
}

// A hexadecimal digit of one letter case only: names we make use one case, and a name of
// the other case is not ours.
template <class Ch>
constexpr bool IsUpperHexDigit(Ch c) {
  return IsDigit(c) || (c >= Ch('A') && c <= Ch('F'));
}
template <class Ch>
constexpr bool IsLowerHexDigit(Ch c) {
  return IsDigit(c) || (c >= Ch('a') && c <= Ch('f'));
}

// What a character that is neither a digit nor a separator does to the groups.
enum class OtherChar {
  kSkip,       // nothing: passed over
  kSeparates,  // closes the group, as a separator does
  kStops,      // ends the reading
};

// The digit groups of pText[0..nEnd), read from nEnd leftwards; the result holds the last
// group first. Digits gather into a group; a separator closes it (an empty one too, unless
// bKeepEmpty is false); the start of the text or a stopping character closes the group being
// gathered. Reading ends once nMaxGroups groups are closed. A group too long for 32 bits
// counts as INT_MAX.
template <class Ch>
std::vector<long long> ReadDigitGroupsBackwards(const Ch* pText, size_t nEnd, const Ch* pszSeparators,
                                                OtherChar other, size_t nMaxGroups, bool bKeepEmpty = true) {
  std::vector<long long> groups;
  long long nGroup = 0, nPlace = 1;
  bool bDigits = false;
  auto close = [&] {
    if (bDigits || bKeepEmpty) groups.push_back(nGroup);
    nGroup = 0;
    nPlace = 1;
    bDigits = false;
    return groups.size() >= nMaxGroups;
  };
  auto isSeparator = [&](Ch c) {
    for (const Ch* p = pszSeparators; *p; ++p)
      if (*p == c) return true;
    return other == OtherChar::kSeparates;
  };
  for (size_t i = nEnd; i-- > 0;) {
    const Ch c = pText[i];
    if (IsDigit(c)) {
      const long long nDigit = c - Ch('0');
      nGroup = nDigit && nPlace > INT_MAX ? INT_MAX : std::min<long long>(nGroup + nDigit * nPlace, INT_MAX);
      if (nPlace <= INT_MAX) nPlace *= 10;
      bDigits = true;
    } else if (isSeparator(c)) {
      if (close()) return groups;
    } else if (other == OtherChar::kStops) {
      break;
    }
  }
  if (groups.size() < nMaxGroups) close();
  return groups;
}

// Groups, last first, weighed 1, 1000, 1000000 ...: {4, 3, 2, 1} is version 1.2.3.4, i.e.
// 1,002,003,004.
inline long long GroupsToNumber(const std::vector<long long>& groupsLastFirst) {
  long long nNumber = 0, nWeight = 1;
  for (long long nGroup : groupsLastFirst) {
    nNumber += nGroup * nWeight;
    nWeight *= 1000;
  }
  return nNumber;
}
