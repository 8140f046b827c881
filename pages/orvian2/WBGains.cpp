/*
 * Converts between three integer gains and their nine-digit text, three digits per colour.
 */
#include "pages/orvian2/WBGains.h"

#include <cwchar>

namespace {

// The unsigned cast turns negatives into very large values, so both -5 and 1000 give 0, while 42
// stays 42 and is written as 042.
int Gain(int n) { return static_cast<unsigned>(n) <= 999u ? n : 0; }

int LeadingNumber(const CString& strPiece) { return static_cast<int>(wcstol(strPiece, nullptr, 10)); }

}  // namespace

void FormatWBGains(int nRed, int nGreen, int nBlue, CString& strOut) {
  strOut.Format(L"%03d%03d%03d", Gain(nRed), Gain(nGreen), Gain(nBlue));
}

void ParseWBGains(const CString& strText, int& nRed, int& nGreen, int& nBlue) {
  // Only the digits at the start of a piece count (a blank or sign is no digit here).
  auto piece = [&strText](int nAt) {
    const CString s = strText.Mid(nAt, 3);
    // wcstol stops at the first non-digit, so the piece 7x9 gives 7. A text too short for a piece
    // gives an empty piece and 0.
    return s.IsEmpty() || s[0] < L'0' || s[0] > L'9' ? 0 : LeadingNumber(s);
  };
  nRed = piece(0);
  nGreen = piece(3);
  nBlue = piece(6);
}

void SplitWBGains(const CString& strText, CString& strRed, CString& strGreen, CString& strBlue) {
  const bool bGains = strText.GetLength() == kWBGainTextLength;
  strRed = bGains ? strText.Mid(0, 3) : CString();
  strGreen = bGains ? strText.Mid(3, 3) : CString();
  strBlue = bGains ? strText.Mid(6, 3) : CString();
}

void GainsOrZero(const CString& strText, int& nRed, int& nGreen, int& nBlue) {
  nRed = nGreen = nBlue = 0;
  if (strText.GetLength() == kWBGainTextLength) ParseWBGains(strText, nRed, nGreen, nBlue);
}
