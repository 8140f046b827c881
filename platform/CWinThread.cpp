#include "platform/CWinThread.h"

#include <process.h>

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread::~CWinThread() {
  if (m_hThread) ::CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES pSecurityAttrs) {
  if (m_hThread || !m_pfnThreadProc) return FALSE;
  unsigned nThreadId = 0;
  // The C runtime's start keeps its per-thread state right for the function.
  uintptr_t h = ::_beginthreadex(pSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, this,
                                 dwCreateFlags & CREATE_SUSPENDED, &nThreadId);
  if (!h) return FALSE;
  m_hThread = reinterpret_cast<HANDLE>(h);
  m_nThreadID = nThreadId;
  return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* pThis) {
  CWinThread* pThread = static_cast<CWinThread*>(pThis);
  UINT nResult = 0;
  try {
    nResult = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
  } catch (...) {
    // An escaping exception would end the whole program.
    nResult = static_cast<UINT>(-1);
  }
  if (pThread->m_bAutoDelete) delete pThread;
  return nResult;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES pSecurityAttrs) {
  auto* pThread = new CWinThread(pfnThreadProc, pParam);
  // Suspended first, so that the priority is set before the function runs.
  if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, pSecurityAttrs)) {
    delete pThread;
    return nullptr;
  }
  pThread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED)) pThread->ResumeThread();
  return pThread;
}
