// kavrin_bench forum [LINKS]: an Orvian2 forum page of LINKS direct links to
// packages, each of its own version, read by both page readers and merged into
// a list as the firmware list does it, nothing fetched; a quarter and half of
// the links first, to show how the time grows with the page; last, for
// comparison, the whole page merged with no cap on its files.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "updates/CMyFWLib.h"
#include "updates/FWForumParser.h"
#include "updates/FWListing.h"
#include "updates/ReplyReading.h"

namespace {

constexpr int kOrvian2 = 3;

std::string MakePage(size_t nLinks) {
  std::string page = "<div class=\"post\">\n";
  for (size_t i = 0; i < nLinks; ++i)
    page += "<p><a href=\"http://h/fw/O2%20App%20FW%20v1." + std::to_string(i / 1000) + "." + std::to_string(i % 1000) +
            ".zip\">O2 App FW</a></p>\n";
  return page + "</div>\n";
}

struct PageTime {
  size_t nEntries;
  double dSeconds;
};

PageTime ReadOnce(size_t nLinks, size_t nMaxItems) {
  const std::string page = MakePage(nLinks);
  CMyFWLib lib;
  CFWEntryArray list;
  const double t0 = Now();
  const size_t nEntries = ReadForumPage(lib, reinterpret_cast<const unsigned char*>(page.data()), page.size(), kOrvian2,
                                        list, DescriptionFetch(), nMaxItems);
  return {nEntries, Now() - t0};
}

double MicrosecondsALink(const PageTime& t, size_t nLinks) { return nLinks ? t.dSeconds * 1e6 / nLinks : 0.0; }

}  // namespace

int BenchForum(size_t nLinks) {
  std::printf("forum page of %zu links, %zu bytes (page cap %llu)\n", nLinks, MakePage(nLinks).size(), kCapPage);
  PageTime last = {};
  for (size_t nPart : {nLinks / 4, nLinks / 2, nLinks}) {
    last = ReadOnce(nPart, kMaxListingItems);
    std::printf("%zu links: %zu entries in %.3f s, %.2f us a link\n", nPart, last.nEntries, last.dSeconds,
                MicrosecondsALink(last, nPart));
  }
  const PageTime all = ReadOnce(nLinks, static_cast<size_t>(-1));
  std::printf(
      "for comparison, with no cap (the program never takes this "
      "many): %zu entries in %.3f s, %.2f us a link\n",
      all.nEntries, all.dSeconds, MicrosecondsALink(all, nLinks));
  std::printf(
      "forum page of %zu links read and merged as the program does "
      "(first %zu files taken) in %.3f s\n",
      nLinks, kMaxListingItems, last.dSeconds);
  return 0;
}
