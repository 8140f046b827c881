#pragma once
// Number and version texts as the settings file holds them.
#include "platform/CString.h"

// The number at the start of a value: leading digits and minus signs, converted as the C
// library's integer conversion does ("12abc" is 12, "1-2" is 1, "--1", "+1" and "" are 0).
// Values beyond the range are clamped.
int ParseSettingsNumber(const CString& strValue);
long long ParseSettingsNumber64(const CString& strValue);

// Compares two version texts of up to four groups ("." or "," between them, other
// characters ignored): -1, 0 or 1 as a is lower than, equal to or higher than b.
int CompareVersionStrings(const CString& a, const CString& b);
