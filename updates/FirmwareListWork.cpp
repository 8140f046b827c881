/*
 * Runs the firmware-list scan on a worker thread over a record of copies. MakeFirmwareListWork
 * fills the record on the calling thread. StartFirmwareListThread hands the thread a heap-held
 * copy of the shared pointer. The thread proc runs RunFirmwareListWork, sets bDone and posts.
 * MergeFirmwareList then folds arrCheck into the caller's list by matching local entries.
 */
#include "updates/FirmwareListWork.h"

#include "platform/CWinThread.h"
#include "controls/KavrinMessages.h"

std::shared_ptr<CFirmwareListWork> MakeFirmwareListWork(const CMyFWLib& lib, const CFWEntryArray& arrFirmware,
                                                        const CString& strDataFolder, int nFWServer, int bUseWinInet,
                                                        HWND hNotify) {
  auto pWork = std::make_shared<CFirmwareListWork>();
  pWork->lib.m_strLogFolder = lib.m_strLogFolder;
  pWork->lib.m_bWriteDebug = lib.m_bWriteDebug;
  pWork->lib.m_bDumpHtml = lib.m_bDumpHtml;
  pWork->strDataFolder = strDataFolder;
  pWork->nFWServer = nFWServer;
  pWork->bUseWinInet = bUseWinInet;
  pWork->bFirmwareListed = !arrFirmware.empty();
  for (const auto& p : arrFirmware)
    if (p->m_nSource == FW_SOURCE_LOCAL) pWork->arrLocal.push_back(std::make_unique<CFWEntry>(*p));
  pWork->strListingAddress = MakerListingAddress();
  pWork->posts = ForumPostAddresses();
  pWork->hNotify = hNotify;
  return pWork;
}

void RunFirmwareListWork(CFirmwareListWork& work) {
  if (work.bFirmwareListed) {
    for (const auto& p : work.arrLocal) work.arrCheck.push_back(std::make_unique<CFWEntry>(*p));
  } else {
    work.lib.GetFWArrayFromPC(work.strDataFolder, work.arrCheck);
  }
  // A nonzero nFWServer reads only the maker listing, through WinHTTP; the forum posts are
  // skipped.
  if (work.nFWServer) {
    work.lib.GetFWArrayFromMySite_WinHTTP(work.strListingAddress, work.arrCheck, work.bUseWinInet);
    return;
  }
  // For a post of kind 1 with bUseWinInet set, GetFWArray empties arrCheck and refills it from the
  // data folder before adding that post's entries.
  for (const ForumPost& post : work.posts)
    work.lib.GetFWArray(post.strAddress, work.strDataFolder, work.arrCheck, work.bUseWinInet, post.nKind);
}

namespace {

UINT FirmwareListThreadProc(LPVOID pParam) {
  // Takes ownership of the heap shared pointer, so the thread's reference to the record is
  // released when the proc returns.
  std::unique_ptr<std::shared_ptr<CFirmwareListWork>> pHolder(static_cast<std::shared_ptr<CFirmwareListWork>*>(pParam));
  CFirmwareListWork& work = **pHolder;
  if (!work.bOemBuild) RunFirmwareListWork(work);
  // bDone is set before the post, so the receiving window sees a finished working list.
  work.bDone = true;
  if (!work.bOemBuild && !work.bAbandoned && work.hNotify)
    ::PostMessageW(work.hNotify, WM_LOCALFUNCS, WM_FW_LISTS_READY, 0);
  return 1;
}

// Example: version numbers 0x0001000200000005 and 0x0001000200000009 share the upper half
// 0x00010002, so they match if the other fields agree.
bool SameLocalPackage(const CFWEntry& e, const CFWEntry& f) {
  return e.m_nSource == FW_SOURCE_LOCAL && f.m_nSource == FW_SOURCE_LOCAL && e.m_nKind == f.m_nKind &&
         (e.m_nVersionNumber >> 32) == (f.m_nVersionNumber >> 32) && e.m_strFileName == f.m_strFileName &&
         e.m_strVersion == f.m_strVersion;
}

}  // namespace

bool StartFirmwareListThread(const std::shared_ptr<CFirmwareListWork>& pWork) {
  auto* pHolder = new std::shared_ptr<CFirmwareListWork>(pWork);
  if (AfxBeginThread(FirmwareListThreadProc, pHolder)) return true;
  // The thread never started, so nothing else will delete the holder.
  delete pHolder;
  return false;
}

void MergeFirmwareList(const CFWEntryArray& arrCheck, CFWEntryArray& arrFirmware) {
  for (const auto& pCheck : arrCheck) {
    CFWEntry* pFound = nullptr;
    for (const auto& p : arrFirmware) {
      if (SameLocalPackage(*pCheck, *p)) {
        pFound = p.get();
        break;
      }
    }
    // Appended copies are searched by later working entries too, so a second identical local entry
    // overwrites the first one's copy.
    if (!pFound) {
      arrFirmware.push_back(std::make_unique<CFWEntry>(*pCheck));
      continue;
    }
    // The found entry takes every field from the working entry except its own sort key and list
    // row.
    CString strSortKey = pFound->m_strSortKey;
    int nListRow = pFound->m_nListRow;
    *pFound = *pCheck;
    pFound->m_strSortKey = strSortKey;
    pFound->m_nListRow = nListRow;
  }
}
