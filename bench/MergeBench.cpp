// kavrin_bench merge [ITEMS]: a maker's listing naming ITEMS files (packages of several
// models, each followed by its description file) scanned byte by byte, sorted and merged into
// a list, descriptions answered at once: first with no cap on the files taken, to show the
// merge itself at that size, then as the firmware list reads it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "updates/FWListing.h"
#include "updates/ReplyReading.h"

namespace {

// Short tags keep 300,000 names within the page cap, as a listing that reaches it would.
std::string MakeListing(size_t nItems) {
  static const char* const kPrefixes[] = {"Ra32 FW v", "Velk5M FW ", "Pirl2 FW ", "Orvian 1S FW ", "Ra32S FW v"};
  std::string reply;
  for (size_t i = 0; i < nItems; ++i) {
    const size_t n = i / 2;
    char szName[64];
    std::snprintf(szName, sizeof(szName), "<a>%s%zu.%zu.%s", kPrefixes[n % 5], n / 5000, n / 5 % 1000,
                  i % 2 ? "txt" : "zip");
    reply += szName;
  }
  return reply + "<p>";
}

// One pass over the reply; prints its times and returns the whole time.
double MergeOnce(const std::string& reply, size_t nMaxItems, const char* pszWhat) {
  const double t0 = Now();
  CListingScanner scanner(nMaxItems);
  for (char c : reply) scanner.Feed(static_cast<BYTE>(c));
  const double t1 = Now();
  SortSiteItems(scanner.Items());
  const double t2 = Now();
  CFWEntryArray list;
  size_t nFetches = 0;
  MergeSiteItems(L"http://listing", scanner.Items(), list, [&nFetches](const CString&, CString& strText) {
    ++nFetches;
    strText = L"Release notes";
    return 1;
  });
  const double t3 = Now();
  std::printf(
      "%s: %zu files taken, %zu left out: scan %.3f s, sort %.3f s, merge %.3f s; %zu entries, %zu "
      "descriptions\n",
      pszWhat, scanner.Items().size(), scanner.Dropped(), t1 - t0, t2 - t1, t3 - t2, list.size(), nFetches);
  return t3 - t0;
}

}  // namespace

int BenchMerge(size_t nItems) {
  const std::string reply = MakeListing(nItems);
  std::printf("listing of %zu files, %zu bytes (page cap %llu)\n", nItems, reply.size(), kCapPage);
  const double dUncapped = MergeOnce(reply, static_cast<size_t>(-1), "without a cap");
  const double dCapped = MergeOnce(reply, kMaxListingItems, "as read");
  std::printf("listing of %zu files read and merged as the program does (first %zu taken) in %.3f s\n", nItems,
              kMaxListingItems, dCapped);
  std::printf("for comparison, with no cap (the program never merges this many): all %zu files in %.3f s\n", nItems,
              dUncapped);
  return 0;
}
