// Outside input that reaches a parser: addresses, and cut or garbled listing replies, forum
// pages, images and packages (the same entry points a fuzz driver calls).
#include <gtest/gtest.h>

#include <string>

#include "support/FileBytes.h"
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
#include "platform/AfxParseURL.h"
#include "updates/FWForumParser.h"
#include "updates/FWImageMarkers.h"
#include "updates/FWListing.h"
#include "updates/FWPackageText.h"
#include "updates/UpdatesTestSupport.h"

namespace {

// Only http and https are accepted, with default ports 80 and 443. A missing path becomes "/", and
// a query right after the host gets "/" in front. An empty host, port 0, a port over 65535, user
// info, or no scheme all fail.
TEST(AfxParseURL, SplitsServerObjectAndPort) {
  const struct {
    const wchar_t* url;
    BOOL bOk;
    const wchar_t* server;
    const wchar_t* object;
    WORD nPort;
  } kCases[] = {
      {L"http://127.0.0.1:8080/ok/kavrin//listfiles.php", TRUE, L"127.0.0.1", L"/ok/kavrin//listfiles.php", 8080},
      {L"HTTPS://forum.kavrin.example/forums/showpost.php?p=1&postcount=2", TRUE, L"forum.kavrin.example",
       L"/forums/showpost.php?p=1&postcount=2", 443},
      {L"http://kavrin.example", TRUE, L"kavrin.example", L"/", 80},
      {L"http://h?q=1", TRUE, L"h", L"/?q=1", 80},
      {L"ftp://h/x", FALSE, L"", L"", 0},
      {L"http://:80/x", FALSE, L"", L"", 0},
      {L"http://h:0/x", FALSE, L"", L"", 0},
      {L"http://h:65536/x", FALSE, L"", L"", 0},
      {L"http://user@h/x", FALSE, L"", L"", 0},
      {L"kavrin", FALSE, L"", L"", 0},
  };
  for (const auto& c : kCases) {
    DWORD dwService = 0;
    CString strServer, strObject;
    WORD nPort = 0;
    // The outputs are checked on failure too: a refused address must leave server and object empty
    // and the port 0.
    EXPECT_EQ(c.bOk, AfxParseURL(c.url, dwService, strServer, strObject, nPort)) << c.url;
    EXPECT_EQ(std::wstring(c.server), strServer.str()) << c.url;
    EXPECT_EQ(std::wstring(c.object), strObject.str()) << c.url;
    EXPECT_EQ(c.nPort, nPort) << c.url;
  }
}

// Every prefix (in steps) and a garbled copy of each fixture goes through its parser.
void Prefixes(const std::string& bytes, const std::function<void(const unsigned char*, size_t)>& parse) {
  // An empty fixture would make the loops below test nothing.
  ASSERT_FALSE(bytes.empty());
  // The step 1 + size/200 keeps the count near 200. Length 0 is always tried, but the full length
  // only when the step divides the size. For example, 1000 bytes step by 6 and stop at 996.
  for (size_t n = 0; n <= bytes.size(); n += 1 + bytes.size() / 200)
    parse(reinterpret_cast<const unsigned char*>(bytes.data()), n);
  std::string garbled = bytes;
  // Every 13th byte from index 0 is flipped with 0xA5, so the garbled copy keeps its length.
  for (size_t i = 0; i < garbled.size(); i += 13) garbled[i] = static_cast<char>(garbled[i] ^ 0xA5);
  parse(reinterpret_cast<const unsigned char*>(garbled.data()), garbled.size());
}

TEST(OutsideInput, CutAndGarbledInputsAreRead) {
  // The loopback hosts stay set up for the whole test.
  updatestest::LoopbackHosts hosts;
  Prefixes(ReadFileBytes(updatestest::FixturePath(L"www/kavrin/listfiles.php")),
           [](const unsigned char* p, size_t n) { ScanListingBytes(p, n); });
  for (const wchar_t* page : {L"showpost.php@p=1&postcount=1", L"showpost.php@p=2&postcount=1"}) {
    for (int nKind : {1, 3}) {
      Prefixes(ReadFileBytes(updatestest::FixturePath(std::wstring(L"www/forums/") + page)),
               [nKind](const unsigned char* p, size_t n) { ParseForumPageBytes(p, n, nKind); });
    }
  }
  for (const wchar_t* package : {L"newer_info.zip", L"image_texts.zip", L"boot_and_fw.zip"}) {
    Prefixes(ReadFileBytes(updatestest::FixturePath(std::wstring(L"packages/") + package)),
             [](const unsigned char* p, size_t n) {
               // The same bytes go both to the package reader and to the image marker search.
               ReadPackageBytes(p, n);
               CString strName;
               EvalImageBytes(p, n, strName);
             });
  }
  // The whole page gives its two attachments, as the byte reader does.
  std::string page = ReadFileBytes(updatestest::FixturePath(L"www/forums/showpost.php@p=1&postcount=1"));
  // With the whole page and kind 2, the return value counts the page's attachments.
  EXPECT_EQ(2u, ParseForumPageBytes(reinterpret_cast<const unsigned char*>(page.data()), page.size(), 2));
}

}  // namespace
