#pragma once
// A child window over a dialog's placeholder that hosts the WebBrowser control: HTML text and
// RT_HTML resources written into its document, printing, and the browser's navigation events
// sent to the parent as WM_NOTIFY.
#include <exdisp.h>
#include <mshtml.h>

#include "platform/COleControlHost.h"
#include "platform/CWnd.h"

class SimpleBrowser : public CWnd {
 public:
  // The WM_NOTIFY record; it lives only while the notification is sent.
  struct Notification {
    NMHDR m_hdr;
    CString m_strUrl;
    CString m_strFrame;
    LPBYTE m_pPostData = nullptr;
    DWORD m_nPostDataSize = 0;
    CString m_strHeaders;
    LONG m_nProgress = 0;
    LONG m_nProgressMax = 0;
    CString m_strText;
  };

  // Notification codes (m_hdr.code); the answer to BeforeNavigate2 cancels when non-zero.
  enum : UINT {
    BeforeNavigate2 = 0,
    DocumentComplete = 1,
    DownloadBegin = 2,
    ProgressChange = 3,
    DownloadComplete = 4,
    NavigateComplete2 = 5,
    StatusTextChange = 6,
    TitleChange = 7,
  };

  static constexpr UINT kPlaceholderId = 1220;
  static constexpr UINT kControlId = 0xE900;  // AFX_IDW_PANE_FIRST
  // Longest wait for the browser to give a document.
  static constexpr ULONGLONG kDocumentWaitMs = 2000;

  SimpleBrowser() = default;
  ~SimpleBrowser() override;

  BOOL Create(const RECT& rect, CWnd* pParentWnd);
  BOOL CreateFromControl(CWnd* pParentWnd);

  void NavigateBlank();
  // The current document (the caller releases it), or null.
  IHTMLDocument2* GetDocument();
  // The RT_HTML resource as text: into *pstrText when given, else written into a cleared
  // document. FALSE when the resource is missing (the empty text is still delivered).
  BOOL LoadFromResource(UINT nId, CString* pstrText = nullptr);
  // The text of an RT_HTML resource's bytes: UTF-16 after a byte-order mark, UTF-16 when it
  // starts with "<html" in any case, else 8-bit text of the ANSI code page.
  static CString TextFromResourceBytes(const BYTE* pBytes, DWORD nSize);
  void Write(const wchar_t* pszHtml);
  void Clear();
  void Print();

  // The hosted control, its browser interfaces (no reference added) and whether the browser
  // gave up on giving a document.
  COleControlHost& GetControlHost() { return m_wndBrowser; }
  IWebBrowser2* GetBrowser() const { return m_pBrowser; }
  IDispatch* GetBrowserDispatch() const { return m_pBrowserDispatch; }
  bool GaveNoDocument() const { return m_bNoDocument; }

  const MessageMap* GetMessageMap() const override;

 protected:
  void PostNcDestroy() override;
  void OnSize(UINT nType, int cx, int cy);

  // Each sends its notification to the parent; a derived window may answer them itself.
  virtual BOOL OnBeforeNavigate2(const CString& strUrl, const CString& strFrame, LPBYTE pPostData, DWORD nPostDataSize,
                                 const CString& strHeaders);
  virtual void OnDocumentComplete(const CString& strUrl);
  virtual void OnDownloadBegin();
  virtual void OnProgressChange(LONG nProgress, LONG nProgressMax);
  virtual void OnDownloadComplete();
  virtual void OnNavigateComplete2(const CString& strUrl);
  virtual void OnStatusTextChange(const CString& strText);
  virtual void OnTitleChange(const CString& strText);

 private:
  struct EventEntry;
  static const EventEntry kEvents[];

  void OnBrowserEvent(DISPID nId, DISPPARAMS* pParams);
  void EventBeforeNavigate2(DISPPARAMS* pParams);
  bool IsTopBrowser(const VARIANT& v) const;
  LRESULT Notify(Notification& n, UINT nCode);
  void WaitForDocument();
  void ReleaseBrowser();

  COleControlHost m_wndBrowser;
  IWebBrowser2* m_pBrowser = nullptr;
  IDispatch* m_pBrowserDispatch = nullptr;
  bool m_bNoDocument = false;
};
