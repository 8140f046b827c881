#pragma once
// Readers of a forum post page: the line parser of the Fluid/Default view (attachment
// blocks and direct links) and the paragraph parser of the Classic view. Both take the page
// a byte at a time; a line ends at a carriage return or line feed.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/CString.h"
#include "updates/CFWEntry.h"
#include "updates/FWListing.h"

using LineBlock = std::vector<CString>;

// Collects the lines of a page; the last line counts only when a line break ends it.
class CPageLines {
 public:
  explicit CPageLines(std::function<void(const CString&)> onLine) : m_onLine(std::move(onLine)) {}
  // False once the line is longer than kCapLine: no page of a forum has such a line.
  bool Feed(BYTE b);

 private:
  CString m_strLine;
  std::function<void(const CString&)> m_onLine;
};

// Leading blanks and control characters (1 to 32) removed.
CString TrimPageLine(const CString& strLine);

class CForumLineParser {
 public:
  // bNormaliseSessionLinks: links "showatt.php?s=<session>&amp;attachmentid=" start blocks
  // too (the WinHTTP reader); onBlock gets each block or single direct-link line.
  CForumLineParser(bool bNormaliseSessionLinks, std::function<void(const LineBlock&)> onBlock,
                   std::function<void(const CString&)> log);
  void ParseLine(const CString& strRawLine);

 private:
  void FindDirectLinks(const CString& strLine);
  bool m_bNormalise;
  bool m_bComment = false;
  bool m_bInBlock = false;
  LineBlock m_lines;
  std::function<void(const LineBlock&)> m_onBlock;
  std::function<void(const CString&)> m_log;
};

class CForumParagraphParser {
 public:
  explicit CForumParagraphParser(std::function<void(const LineBlock&)> onParagraph)
      : m_onParagraph(std::move(onParagraph)) {}
  void ParseLine(const CString& strRawLine);

 private:
  bool m_bInParagraph = false;
  bool m_bAttachment = false;
  LineBlock m_lines;
  std::function<void(const LineBlock&)> m_onParagraph;
};

// The text after the first href=" up to the next double quote (the whole rest when the
// quote comes first); empty without href=".
CString LinkOfLine(const CString& strLine);

class CMyFWLib;

// The entries of one forum page merged into a list: a version already listed (of the kind)
// is found by key, whatever the list's length; only the page's first nMaxItems files (the
// attachments and links that name a version) are taken, and the descriptions beside Orvian2
// links come through requests under their cap.
class CForumMerge {
 public:
  // fetch: the text beside an Orvian2 link by the link; none (the class-library reader) when
  // empty.
  CForumMerge(CMyFWLib& lib, CFWEntryArray& arrFW, int nKind, DescriptionFetch fetch,
              size_t nMaxItems = kMaxListingItems, size_t nMaxRequests = kMaxDescriptionRequests);
  // An attachment block or a direct link of the Fluid/Default view (ExtractFileNames).
  void Attachment(const LineBlock& lines);
  // A paragraph of the Classic view (ExtractFileNames2).
  void Paragraph(const LineBlock& lines);
  // The files of the page left out because the cap was reached.
  size_t Dropped() const { return m_nDropped; }
  // Says in the library's log what the page had left out, if anything.
  void LogLeftOut(const wchar_t* pszOperation) const;

  struct Found;

 private:
  CFWEntry* Listed(const CString& strVersion, int nKind) const;
  bool Take();
  void Append(std::unique_ptr<CFWEntry> pEntry);
  void Merge(const Found& found, const wchar_t* pszView);
  void Orvian2Links(const LineBlock& lines);

  CMyFWLib& m_lib;
  CFWEntryArray& m_arrFW;
  int m_nKind;
  bool m_bFetch;
  size_t m_nMaxItems;
  size_t m_nTaken = 0;
  size_t m_nDropped = 0;
  CDescriptionRequests m_requests;
  std::unordered_map<KindVersion, size_t, KindVersionHash> m_listed;
};

// The texts beside Orvian2 links as the WinHTTP reader reads them (GetO2Description).
DescriptionFetch Orvian2Descriptions(CMyFWLib& lib);

// Both readers over a page in memory, merged into the list through one merge that takes the
// page's first nMaxItems files, the descriptions fetched by fetch (none when empty); the
// library's log says what was left out (the entry point for fuzzing forum pages). Returns
// the entries added.
size_t ReadForumPage(CMyFWLib& lib, const unsigned char* pData, size_t nSize, int nKind, CFWEntryArray& arrFW,
                     const DescriptionFetch& fetch, size_t nMaxItems = kMaxListingItems);
// The same into a list of its own, nothing fetched or logged.
size_t ParseForumPageBytes(const unsigned char* pData, size_t nSize, int nKind);
