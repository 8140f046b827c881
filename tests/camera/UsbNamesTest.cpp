// USB vendor and product names: the fixed answers, the list carried as a resource (made by
// the build's generator from a usb.ids), and the line rules of the lookup.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "camera/UsbNames.h"
#include "platform/Afx.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

namespace {

// The program module replaced by a resource library whose vendor list the build made from
// tests/camera/UsbNamesFixture/usb.ids, while the object lives.
class FixtureList {
 public:
  FixtureList() {
    wchar_t szExe[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szExe, MAX_PATH);
    std::wstring path(szExe);
    path = path.substr(0, path.find_last_of(L'\\') + 1) + L"Kavrin_usbids.dll";
    m_hModule = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    AfxSetInstanceHandle(m_hModule);
  }
  ~FixtureList() {
    AfxSetInstanceHandle(nullptr);
    if (m_hModule) ::FreeLibrary(m_hModule);
  }
  bool Loaded() const { return m_hModule != nullptr; }

 private:
  HMODULE m_hModule = nullptr;
};

std::wstring Widen(const std::string& utf8) {
  int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

struct Entry {
  std::wstring vid, pid, name;  // pid empty for a vendor
};

// The vendors and products of the fixture file, read by the usb.ids rules: up to the class
// table, "vvvv  name" lines and tab-indented "pppp  name" lines below them.
std::vector<Entry> FixtureEntries() {
  std::string text = testsupport::ReadFileBytes(testsupport::SourcePath(L"tests/camera/UsbNamesFixture/usb.ids"));
  std::vector<Entry> entries;
  std::wstring vid;
  size_t nPos = 0;
  while (nPos < text.size()) {
    size_t nEnd = text.find('\n', nPos);
    if (nEnd == std::string::npos) nEnd = text.size();
    std::wstring line = Widen(text.substr(nPos, nEnd - nPos));
    nPos = nEnd + 1;
    if (line.rfind(L"# List of known device classes", 0) == 0) break;
    bool bProduct = line.size() > 7 && line[0] == L'\t' && line[1] != L'\t';
    bool bVendor = line.size() > 6 && iswxdigit(line[0]) && line.compare(4, 2, L"  ") == 0;
    if (bVendor) vid = line.substr(0, 4);
    if (bVendor) entries.push_back({vid, L"", line.substr(6)});
    if (bProduct) entries.push_back({vid, line.substr(1, 4), line.substr(7)});
  }
  return entries;
}

std::wstring Upper(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(towupper(c));
  return s;
}

// The fixed answers, which come before the list and compare exactly (upper case only).
const Entry kFixed[] = {
    {L"04FC", L"", L"Sunplus Co. Ltd."},
    {L"0546", L"", L"Novatek Microelectronic Corp."},
    {L"04FC", L"0171", L"808 #3, MD80 #3, GumPack #3 or similar cameras"},
    {L"0546", L"3304", L"#11, #16, #18, #20 and similar 808 cameras"},
    {L"0474", L"02DE", L"Sanyo Xacti or similar cameras"},
};

CString Lookup(const std::wstring& vid, const std::wstring& pid) {
  return pid.empty() ? GetUSBVendorName(vid.c_str()) : GetUSBProductName(vid.c_str(), pid.c_str());
}

const Entry* FixedFor(const std::wstring& vid, const std::wstring& pid) {
  for (const Entry& f : kFixed)
    if (f.vid == vid && f.pid == pid) return &f;
  return nullptr;
}

TEST(UsbNames, EveryEntryOfTheListGivenToTheBuildIsFound) {
  FixtureList list;
  ASSERT_TRUE(list.Loaded());
  std::vector<Entry> entries = FixtureEntries();
  ASSERT_EQ(entries.size(), 13u);  // the fixture's six vendors and seven products
  for (const Entry& e : entries) {
    // Lower case as in the file, upper case as the program asks: the fixed answers win
    // only for the exact upper-case ids.
    for (const std::wstring& vid : {e.vid, Upper(e.vid)}) {
      const std::wstring pid = vid == e.vid ? e.pid : Upper(e.pid);
      const Entry* pFixed = FixedFor(vid, pid);
      EXPECT_EQ(Lookup(vid, pid), CString((pFixed ? pFixed->name : e.name).c_str()))
          << testing::PrintToString(vid) << " " << testing::PrintToString(pid);
    }
  }
}

TEST(UsbNames, FixedAnswersAndUnknownIds) {
  FixtureList list;
  ASSERT_TRUE(list.Loaded());
  for (const Entry& f : kFixed)
    EXPECT_EQ(Lookup(f.vid, f.pid), CString(f.name.c_str())) << testing::PrintToString(f.vid);
  struct Ids {
    std::wstring vid, pid;
  };
  const Ids kUnknown[] = {
      {L"FFFF", L""},     {L"", L""},         {L"FFEE", L""},  // below the class table
      {L"0A11", L"0001"}, {L"0603", L"0000"},                  // no products; not its product
      {L"0603", L"00"},   {L"0603", L"2C99"},                  // an interface; another vendor's product
      {L"C 00", L""},     {L"", L"0001"},
  };
  for (const Ids& u : kUnknown)
    EXPECT_EQ(Lookup(u.vid, u.pid), CString()) << testing::PrintToString(u.vid) << " " << testing::PrintToString(u.pid);
}

TEST(UsbNames, TheProgramsListHoldsLongStableEntries) {
  const Entry kStable[] = {
      {L"045E", L"", L"Microsoft Corp."},  {L"046D", L"", L"Logitech, Inc."},
      {L"8086", L"", L"Intel Corp."},      {L"0603", L"", L"Novatek Microelectronics Corp."},
      {L"1D6B", L"0002", L"2.0 root hub"},
  };
  for (const Entry& e : kStable)
    EXPECT_EQ(Lookup(e.vid, e.pid), CString(e.name.c_str())) << testing::PrintToString(e.vid);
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
