#pragma once
// The firmware-list thread's work. The user-interface thread fills a record of its own for
// the thread (copies of the settings, folders and local entries) and starts it; the thread
// builds its working list there and posts WM_LOCALFUNCS / WM_FW_LISTS_READY; the
// user-interface thread then merges the working list into its firmware list. The thread
// never touches the main dialog's lists, settings or windows other than by that post.
#include <windows.h>

#include <atomic>
#include <memory>
#include <vector>

#include "updates/CFWEntry.h"
#include "updates/CMyFWLib.h"
#include "updates/FWAddresses.h"

struct CFirmwareListWork {
  // Copies taken by the user-interface thread.
  CMyFWLib lib;  // log folder and switches
  CString strDataFolder;
  int nFWServer = 1;
  int bUseWinInet = 1;
  bool bOemBuild = false;
  bool bFirmwareListed = false;  // the main list held entries: its local ones are copied
  CFWEntryArray arrLocal;        // copies of the main list's local entries
  CString strListingAddress;
  std::vector<ForumPost> posts;
  HWND hNotify = nullptr;  // receives the post; null: none

  // Written by the thread; read by the user-interface thread once bDone is set.
  CFWEntryArray arrCheck;
  std::atomic<bool> bDone{false};
  // Set by the user-interface thread when the main dialog ends: nothing is posted then.
  std::atomic<bool> bAbandoned{false};
};

// A record for one run, with copies of what the thread needs; the web addresses are taken
// now, on the calling thread.
std::shared_ptr<CFirmwareListWork> MakeFirmwareListWork(const CMyFWLib& lib, const CFWEntryArray& arrFirmware,
                                                        const CString& strDataFolder, int nFWServer, int bUseWinInet,
                                                        HWND hNotify);

// The lists into the record's working list (local entries first, then the online lists).
void RunFirmwareListWork(CFirmwareListWork& work);

// Starts the thread over the record; the thread keeps the record alive until it ends, so
// the caller may drop its own reference at any time. False when the thread did not start.
bool StartFirmwareListThread(const std::shared_ptr<CFirmwareListWork>& pWork);

// On the user-interface thread after WM_FW_LISTS_READY: local entries of the working list
// refresh the same local entries of the firmware list, all others are appended as copies.
void MergeFirmwareList(const CFWEntryArray& arrCheck, CFWEntryArray& arrFirmware);
