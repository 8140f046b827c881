/*
 * Parses an http or https address by hand. It reads the scheme before "://", then the authority up
 * to the first "/", "?" or "#", then an optional port after the authority's last colon.
 */
#include "platform/AfxParseURL.h"

BOOL AfxParseURL(const wchar_t* pszURL, DWORD& dwServiceType, CString& strServer, CString& strObject, WORD& nPort) {
  // Outputs are reset first, so after FALSE the caller sees empty strings, port 0 and the unknown
  // service.
  dwServiceType = AFX_INET_SERVICE_UNK;
  strServer.Empty();
  strObject.Empty();
  nPort = 0;
  CString strURL(pszURL);
  int nScheme = strURL.Find(L"://");
  if (nScheme < 0) return FALSE;
  CString strScheme = strURL.Left(nScheme);
  strScheme.MakeLower();
  DWORD dwService = strScheme == L"http"    ? AFX_INET_SERVICE_HTTP
                    : strScheme == L"https" ? AFX_INET_SERVICE_HTTPS
                                            : static_cast<DWORD>(AFX_INET_SERVICE_UNK);
  // Any other scheme maps to AFX_INET_SERVICE_UNK, which is zero, and fails.
  if (!dwService) return FALSE;

  CString strRest = strURL.Mid(nScheme + 3);
  int nObject = strRest.FindOneOf(L"/?#");
  CString strAuthority = nObject < 0 ? strRest : strRest.Left(nObject);
  CString strObjectPart = nObject < 0 ? CString(L"/") : strRest.Mid(nObject);
  // A query or fragment right after the host gets a leading slash; for example, "a.com?q=1" gives
  // the object "/?q=1".
  if (!strObjectPart.IsEmpty() && strObjectPart[0] != L'/') strObjectPart.Insert(0, L'/');
  if (strAuthority.Find(L'@') >= 0) return FALSE;  // no user names in our addresses

  unsigned nNamedPort = dwService == AFX_INET_SERVICE_HTTPS ? 443 : 80;
  // For example, "host:8080" gives host "host" and port 8080. An empty port, more than five
  // characters, a non-digit, 0 or a value above 65535 fails, and the five-digit cap keeps the sum
  // from overflowing.
  int nColon = strAuthority.ReverseFind(L':');
  CString strHost = strAuthority;
  if (nColon >= 0) {
    CString strPort = strAuthority.Mid(nColon + 1);
    strHost = strAuthority.Left(nColon);
    if (strPort.IsEmpty() || strPort.GetLength() > 5) return FALSE;
    nNamedPort = 0;
    for (int i = 0; i < strPort.GetLength(); ++i) {
      if (strPort[i] < L'0' || strPort[i] > L'9') return FALSE;
      nNamedPort = nNamedPort * 10 + (strPort[i] - L'0');
    }
    if (nNamedPort == 0 || nNamedPort > 65535) return FALSE;
  }
  if (strHost.IsEmpty()) return FALSE;
  // A space or control character anywhere in the host fails the parse.
  for (int i = 0; i < strHost.GetLength(); ++i)
    if (strHost[i] <= L' ') return FALSE;

  dwServiceType = dwService;
  strServer = strHost;
  strObject = strObjectPart;
  nPort = static_cast<WORD>(nNamedPort);
  return TRUE;
}
