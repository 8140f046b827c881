#pragma once
// Readers of a forum post page: the line parser of the Fluid/Default view (attachment
// blocks and direct links) and the paragraph parser of the Classic view. Both take the page
// a byte at a time; a line ends at a carriage return or line feed.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/CString.h"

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

// Both readers over a page in memory, with the entries merged into a list of their own and
// nothing fetched (the entry point for fuzzing forum pages). Returns the entries added.
size_t ParseForumPageBytes(const unsigned char* pData, size_t nSize, int nKind);
