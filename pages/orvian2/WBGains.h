#pragma once
// White-balance gain texts: red, green and blue as three decimal digits each ("256256256"),
// and the digits of a value label as a number.
#include "platform/CString.h"
#include "pages/frames/DigitsToInt.h"

// A gain outside 0..999 is written as 000.
void FormatWBGains(int nRed, int nGreen, int nBlue, CString& strOut);
// The leading decimal digits of characters 1-3, 4-6 and 7-9 (0 where none); callers pass
// only texts of nine characters.
void ParseWBGains(const CString& strText, int& nRed, int& nGreen, int& nBlue);
// The three pieces of a nine-character text, leading zeros kept; else three empty texts.
void SplitWBGains(const CString& strText, CString& strRed, CString& strGreen, CString& strBlue);
// The decimal digits of the text in order, negative when a "-" occurs anywhere: "12-3" is -123.
// The gains of a nine-character text, or 0, 0, 0 for any other.
void GainsOrZero(const CString& strText, int& nRed, int& nGreen, int& nBlue);

constexpr int kWBGainTextLength = 9;
