// Small text parsers of what a camera or a file gives: firmware version texts, numbers and
// versions of the settings file, dates of a camera clock, and lines of the USB id list.
#include <string>
#include <vector>

#include "app/SettingsText.h"
#include "camera/UsbNames.h"
#include "core/SystemUtils.h"
#include "core/VersionNumbers.h"
#include "fuzz/FuzzTarget.h"

namespace {

CString AnsiText(const FuzzBytes& bytes, size_t nFrom, size_t nTo) {
  if (nFrom >= nTo) return CString();
  return CString(reinterpret_cast<const char*>(bytes.data() + nFrom), static_cast<int>(nTo - nFrom));
}

FuzzBytes Bytes(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

// A date as the clock answers give it (yyyymmdd): a valid one survives the day count.
void CheckDate(int nDate) {
  const int nYear = nDate / 10000;
  const int nDay = DateToDayNumber(nDate);
  if (nDay < 0 || nYear < 1 || nYear > 9999) return;
  const int nBack = DayNumberToDate(nDay);
  if (nBack != nDate) FuzzFail("the date %d became day %d, and that the date %d", nDate, nDay, nBack);
}

}  // namespace

// The input is 8-bit text; its first line and the rest are the two sides of a comparison,
// its first four bytes also a clock date.
void FuzzVersionTexts(const FuzzBytes& input) {
  const CString text = AnsiText(input, 0, input.size());
  int nKind = 0;
  const long long nVersion = ParseFirmwareVersion(text, &nKind);
  FormatVersionNumber(nVersion);
  ParseSettingsNumber(text);
  ParseSettingsNumber64(text);

  size_t nLineEnd = 0;
  while (nLineEnd < input.size() && input[nLineEnd] != '\n') ++nLineEnd;
  const CString first = AnsiText(input, 0, nLineEnd), rest = AnsiText(input, nLineEnd + 1, input.size());
  if (CompareVersionStrings(first, rest) != -CompareVersionStrings(rest, first))
    FuzzFail("comparing two versions gives one order one way round and another the other way");

  CString list = text;
  std::vector<CString> pieces;
  SplitAtSemicolons(list, &pieces);

  FuzzReader in(input);
  const int nDate = static_cast<int>(in.Word() | (static_cast<unsigned>(in.Word()) << 16));
  DaysInMonth(nDate);
  CheckDate(nDate);
}

std::vector<FuzzBytes> VersionTextSeeds() {
  return {Bytes("808 MicroDVR 1234 07/07/2012 V0.37"),
          Bytes("Orvian 1080P 07/09/2012 V1.10 mov"),
          Bytes("O2 APP FW 1.2.3 avi"),
          Bytes("VELK4K-QRAPP-FW-2.0.4.4"),
          Bytes("v5.1.0.2\n5.0.0.4"),
          Bytes("-2147483648;12abc;;1-2"),
          Bytes("\x1d\x25\x35\x01 V99999999999.1"),  // 20260125 as a clock date
          Bytes("9223372036854775808")};
}

// The input is the list text (UTF-16, CR LF); the ids looked up are those of the family.
void FuzzUsbNames(const FuzzBytes& input) {
  const std::wstring list(reinterpret_cast<const wchar_t*>(input.data()), input.size() / sizeof(wchar_t));
  static const wchar_t* const kIds[][2] = {{L"0546", L"3304"}, {L"2AAD", L"6373"}, {L"04fc", L"0171"}, {L"", L""}};
  for (const auto& ids : kIds) {
    FindVendorInList(list, ids[0]);
    FindProductInList(list, ids[0], ids[1]);
  }
}

std::vector<FuzzBytes> UsbNameSeeds() {
  const auto utf16 = [](const std::wstring& text) {
    const BYTE* p = reinterpret_cast<const BYTE*>(text.data());
    return FuzzBytes(p, p + text.size() * sizeof(wchar_t));
  };
  return {utf16(L"# List of USB ID's\r\n0546  Polaroid Corp.\r\n\t3304  Keychain camera\r\n\t3310  Other\r\n"
                L"2aad  Maker\r\n\t6373  Velk 4K\r\n04fc  Sunplus\r\n\t0171  SPCA"),
          utf16(L"0546  x\r\n\t3304\r\n2aad  \r\n")};
}
