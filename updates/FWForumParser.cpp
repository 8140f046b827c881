/*
 * Splits a page's bytes into lines and hands each, in page order, to two parsers that keep state
 * across lines: one gathers blocks from an attachment anchor to a line holding "</a>" and passes
 * direct zip links as one-line blocks, the other gathers attachment lines of "<p>" paragraphs.
 * ReadForumPage sends both into one CForumMerge, so one cap and one set of listed versions span
 * both views.
 */
#include "updates/FWForumParser.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "updates/CMyFWLib.h"
#include "updates/FWPaths.h"
#include "updates/ReplyReading.h"

namespace {

constexpr wchar_t kAttachmentAnchor[] = L"<a href=\"showatt.php?attachmentid";
constexpr wchar_t kSessionAnchor[] = L"<a href=\"showatt.php?";

// "40" is tested first, so "Style ID: 41" gives Fluid and a text holding both gives Adaptive.
const wchar_t* StyleName(const CString& strStyle) {
  if (Contains(strStyle, L"40")) return L"Adaptive";
  if (Contains(strStyle, L"41")) return L"Fluid";
  if (Contains(strStyle, L"11")) return L"Classic";
  return L"Unknown";
}

// showatt.php?s=<session>&amp;attachmentid=<n>&amp;d=<m> -> showatt.php?attachmentid=<n>&d=<m>
bool NormaliseSessionLink(CString& strLine) {
  int nAnchor = strLine.Find(kSessionAnchor);
  if (nAnchor < 0) return false;
  int nQuery = nAnchor + static_cast<int>(wcslen(kSessionAnchor));
  int nSemicolon = strLine.Find(L";attachmentid", nQuery);
  if (nSemicolon < 0) return false;
  // Example: showatt.php?s=abc&amp;attachmentid=5&amp;d=7 loses "s=abc&amp;" through its
  // semicolon, then the first "&amp;" becomes "&", giving showatt.php?attachmentid=5&d=7.
  strLine.Delete(nQuery, nSemicolon + 1 - nQuery);
  int nAmp = strLine.Find(L"&amp;");
  if (nAmp >= 0) strLine.Delete(nAmp + 1, 4);
  return true;
}

// A pattern that is not there is looked for only once per line.
int FindFrom(const CString& strLine, const wchar_t* pszWhat, int nFrom) {
  int nAt = strLine.Find(pszWhat, nFrom);
  return nAt < 0 ? INT_MAX : nAt;
}

}  // namespace

// Each byte becomes one wide character, undecoded; a CR LF pair yields an empty line that both
// parsers drop after trimming. Once a line reaches kCapLine, every byte up to the next break is
// refused.
bool CPageLines::Feed(BYTE b) {
  if (b == '\r' || b == '\n') {
    m_onLine(m_strLine);
    m_strLine.Empty();
    return true;
  }
  if (static_cast<ULONGLONG>(m_strLine.GetLength()) >= kCapLine) return false;
  m_strLine += static_cast<wchar_t>(b);
  return true;
}

CString TrimPageLine(const CString& strLine) {
  int i = 0;
  while (i < strLine.GetLength() && strLine[i] >= 1 && strLine[i] <= 32) ++i;
  return strLine.Mid(i);
}

CString LinkOfLine(const CString& strLine) {
  int nHref = strLine.Find(L"href=\"");
  if (nHref < 0) return CString();
  CString strLink = strLine.Mid(nHref + 6);
  int nQuote = strLink.Find(L'"');
  if (nQuote > 0) strLink = strLink.Left(nQuote);
  return strLink;
}

CForumLineParser::CForumLineParser(bool bNormaliseSessionLinks, std::function<void(const LineBlock&)> onBlock,
                                   std::function<void(const CString&)> log)
    : m_bNormalise(bNormaliseSessionLinks), m_onBlock(std::move(onBlock)), m_log(std::move(log)) {}

void CForumLineParser::ParseLine(const CString& strRawLine) {
  CString strLine = TrimPageLine(strRawLine);
  if (strLine.IsEmpty()) return;
  if (Contains(strLine, L"/*")) m_bComment = true;
  if (Contains(strLine, L"*/")) {
    m_bComment = false;
  } else if (m_bComment && Contains(strLine, L"Style ID:")) {
    CString strStyle = strLine.Mid(strLine.Find(L"Style ID:"));
    CString strText;
    strText.Format(L"GetFWArray() Parsing URL for Style ID. Found: %s (%s)", strStyle.GetString(), StyleName(strStyle));
    m_log(strText);
  }

  if (!m_bInBlock) {
    // Only a line lacking the plain anchor is normalised; a session link then passes the test
    // below and starts a block.
    if (m_bNormalise && !Contains(strLine, kAttachmentAnchor)) NormaliseSessionLink(strLine);
    if (Contains(strLine, kAttachmentAnchor)) {
      m_bInBlock = true;
      // This anchor line is not checked for "</a>", so the block runs to the next line holding it,
      // and that line is left out.
      m_lines.assign(1, strLine);
    } else {
      FindDirectLinks(strLine);
    }
    return;
  }
  if (Contains(strLine, L"</a>")) {
    m_bInBlock = false;
    LineBlock lines;
    lines.swap(m_lines);
    m_onBlock(lines);
    return;
  }
  m_lines.push_back(strLine);
}

void CForumLineParser::FindDirectLinks(const CString& strLine) {
  // Searched on by position: a long line of links must not be copied once per link.
  int nHttps = -1, nHttp = -1;  // the next of each, INT_MAX when there is none
  for (int nFrom = 0;;) {
    if (nHttps < nFrom) nHttps = FindFrom(strLine, L"<a href=\"https://", nFrom);
    if (nHttp < nFrom) nHttp = FindFrom(strLine, L"<a href=\"http://", nFrom);
    const int nAt = std::min(nHttps, nHttp);
    if (nAt == INT_MAX) return;
    int nOpen = strLine.Find(L'"', nAt);
    int nClose = strLine.Find(L'"', nOpen + 1);
    // The pattern holds a quote, so nOpen is found; a link with no closing quote ends the scan of
    // this line.
    if (nClose < 0) return;
    CString strAddress = strLine.Mid(nOpen + 1, nClose - nOpen - 1);
    strAddress.Replace(L"%20", L" ");
    // The block is one made-up line, href=" and the address with no closing quote, so LinkOfLine
    // returns the whole address.
    if (strAddress.GetLength() > 6 && Lower(strAddress).Right(4) == L".zip") {
      CString strHref;
      strHref.Format(L"href=\"%s", strAddress.GetString());
      m_onBlock(LineBlock(1, strHref));
    }
    nFrom = nClose + 1;
  }
}

void CForumParagraphParser::ParseLine(const CString& strRawLine) {
  CString strLine = TrimPageLine(strRawLine);
  if (strLine.IsEmpty()) return;
  if (!m_bInParagraph) {
    if (!Contains(strLine, L"<p>")) return;
    m_bInParagraph = true;
    m_bAttachment = false;
    m_lines.clear();
  }
  if (Contains(strLine, L"</p>")) {
    m_bInParagraph = false;
    // Paragraph reads the link from the first kept line and the description from the second, so
    // fewer than two are not passed on; the "</p>" line itself is never kept.
    if (m_lines.size() >= 2) m_onParagraph(m_lines);
    m_lines.clear();
    return;
  }
  // Lines are kept only from the first attachment anchor that is not an image onward.
  if (Contains(strLine, kAttachmentAnchor) && !Contains(strLine, L"<img")) m_bAttachment = true;
  if (m_bAttachment) m_lines.push_back(strLine);
}

size_t ReadForumPage(CMyFWLib& lib, const unsigned char* pData, size_t nSize, int nKind, CFWEntryArray& arrFW,
                     const DescriptionFetch& fetch, size_t nMaxItems) {
  const size_t nBefore = arrFW.size();
  CForumMerge merge(lib, arrFW, nKind, fetch, nMaxItems);
  CForumLineParser lineParser(
      true, [&](const LineBlock& lines) { merge.Attachment(lines); }, [](const CString&) {});
  CForumParagraphParser paragraphParser([&](const LineBlock& lines) { merge.Paragraph(lines); });
  CPageLines pageLines([&](const CString& strLine) {
    lineParser.ParseLine(strLine);
    paragraphParser.ParseLine(strLine);
  });
  // Feed's refusals are ignored, and a last line without a break never reaches the parsers.
  for (size_t i = 0; i < nSize; ++i) pageLines.Feed(pData[i]);
  merge.LogLeftOut(L"ReadForumPage()");
  return arrFW.size() - nBefore;
}

size_t ParseForumPageBytes(const unsigned char* pData, size_t nSize, int nKind) {
  CMyFWLib lib;
  CFWEntryArray arrFW;
  return ReadForumPage(lib, pData, nSize, nKind, arrFW, DescriptionFetch());
}
