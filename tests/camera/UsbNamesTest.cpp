// USB vendor and product names: the fixed answers, the list carried as a resource (made
// from the system's usb.ids), and the line rules of the lookup.
#include <gtest/gtest.h>

#include "camera/UsbNames.h"
#include "platform/Afx.h"

namespace {

TEST(UsbNames, FixedAnswersComeFirstAndCompareExactly) {
  EXPECT_EQ(GetUSBVendorName(L"04FC"), L"Sunplus Co. Ltd.");
  EXPECT_EQ(GetUSBVendorName(L"04fc"), L"Sunplus Technology Co., Ltd");
  EXPECT_EQ(GetUSBVendorName(L"0546"), L"Novatek Microelectronic Corp.");
  EXPECT_EQ(GetUSBProductName(L"04FC", L"0171"), L"808 #3, MD80 #3, GumPack #3 or similar cameras");
  EXPECT_EQ(GetUSBProductName(L"04fc", L"0171"), L"SPCA1527A/SPCA1528 SD card camera (Mass Storage mode)");
  EXPECT_EQ(GetUSBProductName(L"0546", L"3304"), L"#11, #16, #18, #20 and similar 808 cameras");
  EXPECT_EQ(GetUSBProductName(L"0474", L"02DE"), L"Sanyo Xacti or similar cameras");
  EXPECT_EQ(GetUSBVendorName(L"0474"), L"Sanyo Electric Co., Ltd");
}

TEST(UsbNames, ListAnswersForUpperCaseIds) {
  EXPECT_EQ(GetUSBVendorName(L"0603"), L"Novatek Microelectronics Corp.");
  EXPECT_EQ(GetUSBProductName(L"0603", L"8611"), L"NTK96550-based camera (mass storage mode)");
  EXPECT_EQ(GetUSBProductName(L"045E", L"000E"), L"SideWinder\u00AE Freestyle Pro");
  // The last line of the list has no line end.
  EXPECT_EQ(GetUSBProductName(L"FFEE", L"0100"), L"Card Reader Controller RTS5101/RTS5111/RTS5116");
}

TEST(UsbNames, UnknownIdsGiveEmptyTexts) {
  EXPECT_EQ(GetUSBVendorName(L"FFFF"), L"");
  EXPECT_EQ(GetUSBVendorName(L""), L"");
  EXPECT_EQ(GetUSBProductName(L"0474", L"02de"), L"");  // only other vendors have it
  EXPECT_EQ(GetUSBProductName(L"05E1", L"0801"), L"");
  EXPECT_EQ(GetUSBProductName(L"", L""), L"");
}

TEST(UsbNames, ListComesFromTheProgramModuleOnly) {
  // A language library holds no list: names still come from the program.
  AfxSetResourceHandle(::GetModuleHandleW(L"kernel32.dll"));
  EXPECT_EQ(GetUSBVendorName(L"0603"), L"Novatek Microelectronics Corp.");
  AfxSetResourceHandle(nullptr);
  // A program module without the list answers only the fixed names.
  AfxSetInstanceHandle(::GetModuleHandleW(L"kernel32.dll"));
  EXPECT_EQ(GetUSBVendorName(L"0603"), L"");
  EXPECT_EQ(GetUSBProductName(L"0603", L"8611"), L"");
  EXPECT_EQ(GetUSBVendorName(L"04FC"), L"Sunplus Co. Ltd.");
  AfxSetInstanceHandle(nullptr);
}

TEST(UsbNames, ProductsOfAVendorEndAtTheFirstLongLineWithoutTab) {
  const std::wstring list =
      L"\xFEFF# USB ids\r\n"
      L"\r\n"
      L"0603  Vendor A\r\n"
      L"\t1001  Product one\r\n"
      L"\r\n"
      L"\tab\r\n"
      L"\t8611  Product two\r\n"
      L"# a comment of some length\r\n"
      L"\t7611  After the comment\r\n"
      L"0604  Vendor B\n\r\n"
      L"\t7611  Product B";
  EXPECT_EQ(FindProductInList(list, L"0603", L"8611"), L"Product two");
  EXPECT_EQ(FindProductInList(list, L"0603", L"7611"), L"");
  EXPECT_EQ(FindProductInList(list, L"0604", L"7611"), L"Product B");
  EXPECT_EQ(FindProductInList(list, L"0605", L"7611"), L"");
  EXPECT_EQ(FindVendorInList(list, L"0604"), L"Vendor B");
  EXPECT_EQ(FindVendorInList(list, L"#"), L"");
  EXPECT_EQ(FindVendorInList(L"", L"0603"), L"");
}

}  // namespace
