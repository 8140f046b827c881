#include "updates/ProgUpdateRun.h"

#include <vector>

#include "platform/CProgressCtrl.h"
#include "updates/FWDownloadSteps.h"
#include "updates/FWPaths.h"
#include "updates/PackageSignature.h"
#include "updates/ProgUpdateFiles.h"
#include "updates/ProgUpdateManifest.h"

namespace {

// The files one run created, each under a new name of its own: they stay only when the
// run ends with its list written. No other file is replaced or removed.
class CRunFiles {
 public:
  ~CRunFiles() {
    if (m_bKeep) return;
    for (const CString& strPath : m_arrMade) ::DeleteFileW(strPath);
  }
  void AddMade(const CString& strPath) { m_arrMade.push_back(strPath); }
  // A package the list names.
  void AddListed(const CString& strPath) { m_arrListed.push_back(strPath); }
  const std::vector<CString>& Listed() const { return m_arrListed; }
  void Keep() { m_bKeep = true; }

 private:
  std::vector<CString> m_arrMade, m_arrListed;
  bool m_bKeep = false;
};

struct RunContext {
  CMyProgUpdate& engine;
  CProgUpdateJob& job;
  IProgTransport& transport;
  CRunFiles files;
  std::vector<CString> hashes;
  ULONGLONG nTotal = 0, nDone = 0;

  int Fail(int nCode, int nState = -1) {
    job.m_nResult = nState;
    transport.End();
    return nCode;
  }
  CString Url(const CString& strName) const { return job.m_strBaseUrl + strName; }
  CString LocalPath(const CString& strName) const { return job.m_strLocalFolder + strName; }
};

bool ProgramNewer(const CProgUpdateJob& job) { return job.m_nResult == 1; }

// A name from the manifest that may be requested: a plain file name and no other package's
// name (in any letter case), since one package is installed once.
bool UsableName(const CString& strName, std::vector<CString>& arrTaken) {
  if (!IsPlainFileName(strName)) return false;
  const CString strLower = Lower(strName);
  for (const CString& str : arrTaken)
    if (str == strLower) return false;
  arrTaken.push_back(strLower);
  return true;
}

// Names from the manifest become addresses: checked before any request.
int CheckNames(RunContext& run) {
  std::vector<CString> taken;
  if (ProgramNewer(run.job) && !UsableName(run.job.m_strPackageName, taken)) return run.Fail(PROGUPD_PROGRAM_SIZE);
  for (const auto& pInfo : run.engine.m_arrLangDlls)
    if (pInfo->bUpdate && !UsableName(pInfo->strManifestValue, taken)) return run.Fail(PROGUPD_LANGUAGE_SIZE);
  return 1;
}

int QuerySizes(RunContext& run) {
  ULONGLONG nSize = 0;
  if (ProgramNewer(run.job)) {
    if (!run.transport.QuerySize(run.Url(run.job.m_strPackageName), true, nSize)) return run.Fail(PROGUPD_PROGRAM_SIZE);
    run.nTotal += nSize;
  }
  for (const auto& pInfo : run.engine.m_arrLangDlls) {
    if (!pInfo->bUpdate) continue;
    if (!run.transport.QuerySize(run.Url(pInfo->strManifestValue), false, nSize))
      return run.Fail(PROGUPD_LANGUAGE_SIZE);
    run.nTotal += nSize;
  }
  return 1;
}

// The signature of a downloaded package, fetched as a short text from beside it on the
// server and checked on a handle that nobody can write meanwhile. A signature the server
// does not have is a package without one; a fetch that failed is a failed download.
int CheckSignature(RunContext& run, HANDLE hPackage, const CString& strName, std::string& signature) {
  const int nFetched = run.transport.ReadBeside(run.Url(SignaturePath(strName)), signature);
  if (nFetched == IProgTransport::kNotThere) return PROGUPD_NO_SIGNATURE;
  if (nFetched != 1) return nFetched;
  switch (CheckPackageSignature(hPackage, signature.data(), signature.size())) {
    case SIGNATURE_GOOD:
      return 1;
    case SIGNATURE_MISSING:
      return PROGUPD_NO_SIGNATURE;
    default:
      return PROGUPD_BAD_SIGNATURE;
  }
}

// The signature of a verified package goes into a new file beside it; the installation
// checks it again from there.
int KeepSignature(RunContext& run, const CString& strPackage, const std::string& signature) {
  const CString strPath = SignaturePath(strPackage);
  const int nWritten = WriteWholeFile(strPath, signature.data(), signature.size(), CREATE_NEW);
  if (nWritten != 1) return PROGUPD_LIST_WRITE;
  run.files.AddMade(strPath);
  return 1;
}

// Downloads one package into a new file of the run's own and checks it there; only a
// package that verified is listed. 1, the transport's failure as it came, or a failed
// signature's result.
int FetchPackage(RunContext& run, const CString& strName, const CString& strRequired, const CString& strVersion,
                 bool& bVerified) {
  // The manifest's name is only what the server calls the package: the data folder holds
  // the user's files under names of every kind.
  const CString strLocal = NewPackagePath(run.job.m_strLocalFolder);
  if (strLocal.IsEmpty()) return 0;
  int nResult = run.transport.Download(run.Url(strName), strLocal, run.job.m_pProgressBar, run.job.m_pProgressText,
                                       run.nTotal, run.nDone);
  // Only a file the download created is the run's to remove.
  if (IProgTransport::CreatedFile(nResult)) run.files.AddMade(strLocal);
  if (nResult < 1) return nResult;
  HANDLE hPackage =
      ::CreateFileW(strLocal, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hPackage == INVALID_HANDLE_VALUE) return 1;
  std::string signature;
  CString strHash;
  nResult = CheckSignature(run, hPackage, strName, signature);
  if (nResult == 1) {
    bVerified = VerifyPackage(hPackage, run.job.m_strLocalFolder, strRequired, strVersion);
    if (bVerified) strHash = HandleSha256(hPackage);
  }
  ::CloseHandle(hPackage);
  if (nResult != 1 || !bVerified) return nResult;
  nResult = KeepSignature(run, strLocal, signature);
  if (nResult != 1) return nResult;
  run.files.AddListed(strLocal);
  run.hashes.push_back(strHash);
  return 1;
}

bool IsSignatureFailure(int nResult) {
  return nResult == PROGUPD_NO_SIGNATURE || nResult == PROGUPD_BAD_SIGNATURE || nResult == PROGUPD_LIST_WRITE;
}

int DownloadProgram(RunContext& run) {
  if (!ProgramNewer(run.job)) return 1;
  bool bVerified = false;
  int nResult = FetchPackage(run, run.job.m_strPackageName, kProgramFileName, run.job.m_strNewVersion, bVerified);
  if (nResult == IProgTransport::kRequestFailed) return run.Fail(run.transport.ProgramRequestFailed());
  if (nResult == PROGUPD_ACCESS_DENIED || IsSignatureFailure(nResult)) return run.Fail(nResult);
  if (nResult == kDownloadTooLarge) return run.Fail(PROGUPD_TOO_LARGE);
  if (nResult < 1 || !bVerified) return run.Fail(PROGUPD_PROGRAM_FAILED);
  return 1;
}

// A language package that fails fails the whole run: no list names only part of an update.
int DownloadLanguages(RunContext& run) {
  for (const auto& pInfo : run.engine.m_arrLangDlls) {
    if (!pInfo->bUpdate) continue;
    bool bVerified = false;
    int nResult = FetchPackage(run, pInfo->strManifestValue, pInfo->strFileName, pInfo->strNewVersion, bVerified);
    if (IsSignatureFailure(nResult)) return run.Fail(nResult, 255);
    if (nResult == kDownloadTooLarge) return run.Fail(PROGUPD_TOO_LARGE, 255);
    if (nResult < 1 || !bVerified) return run.Fail(PROGUPD_LANGUAGE_FAILED, 255);
  }
  return 1;
}

int DownloadAndList(RunContext& run) {
  int nResult = CheckNames(run);
  if (nResult != 1) return nResult;
  if ((nResult = QuerySizes(run)) != 1) return nResult;
  if ((nResult = DownloadProgram(run)) != 1) return nResult;
  if ((nResult = DownloadLanguages(run)) != 1) return nResult;
  run.transport.End();
  const CString strListPath = run.LocalPath(kUpdateListName);
  // The packages of an older list were never installed (the install removes what it
  // took); once the new list is in nothing names them, and each run would add more.
  std::vector<CString> older;
  ReadUpdateListFile(strListPath, older);
  nResult = WriteUpdateList(strListPath, run.files.Listed());
  if (nResult != 1) return nResult;
  run.files.Keep();
  RemoveRunPackages(older, run.job.m_strLocalFolder, run.files.Listed());
  run.job.m_strListFile = strListPath;
  run.job.m_arrPackageHashes = run.hashes;
  return 1;
}

}  // namespace

int RunUpdateCheck(CMyProgUpdate& engine, CProgUpdateJob& job, IProgTransport& transport) {
  job.ClearResults();
  int nResult = transport.Begin();
  if (nResult != 1) return nResult;
  RunContext run{engine, job, transport, {}, {}};
  std::string bytes;
  nResult = transport.ReadManifest(run.Url(job.m_strManifestName), bytes);
  if (nResult != 1) return run.Fail(nResult);
  const CString strOwnVersion = CMyProgUpdate::GetFileVersion(engine.m_strProgramFile);
  if (strOwnVersion.IsEmpty()) return run.Fail(PROGUPD_NO_OWN_VERSION);
  const ProgManifest manifest = ParseManifestBuffer(bytes.data(), bytes.size());
  engine.FindLanguageDlls();
  engine.ReadDllVersions(manifest.strText);
  for (const auto& pInfo : engine.m_arrLangDlls) job.m_nLangUpdates += pInfo->bUpdate ? 1 : 0;
  job.m_strNewVersion = manifest.strVersion;
  job.m_strPackageName = manifest.strPackageName;
  job.m_strDescription = manifest.strDescription;
  if (CMyProgUpdate::CompareVersions(job.m_strNewVersion, strOwnVersion, 4) == 1) {
    job.m_nResult = 1;
  } else if (job.m_nMode == 0 || job.m_nLangUpdates < 1) {
    return run.Fail(PROGUPD_NOTHING, 0);
  }
  if (job.m_nMode == 0) {
    transport.End();
    return PROGUPD_NEWER;
  }
  return DownloadAndList(run);
}

void CProgUpdateProgress::Piece(ULONGLONG nDone, ULONGLONG nTotal) {
  if (!m_pBar) return;
  const ULONGLONG p = nTotal ? nDone * 100 / nTotal : 0;
  CString strText;
  if (nTotal && m_bWinInet) strText.Format(L"%d%%", static_cast<int>(p));
  if (nTotal && !m_bWinInet) strText.Format(L"%I64u%%", p);
  m_display.Show(static_cast<long long>(p), strText);
  if (m_bWinInet && nTotal) {
    m_pBar->SetPos(static_cast<int>(p));
    if (m_pText) m_pText->SetWindowText(strText);
  }
}

bool FileNotThere(DWORD dwStatus) { return dwStatus == 404 || dwStatus == 410; }

int BesideResult(ReplyRead result) {
  if (result == ReplyRead::kTooLarge) return kDownloadTooLarge;
  return result == ReplyRead::kDone ? 1 : IProgTransport::kFetchFailed;
}

bool TransferComplete(ULONGLONG nRead, DWORD nAnnounced) { return nAnnounced == kNoLength || nRead == nAnnounced; }

int CopyResponseToFile(const ResponseReader& read, DWORD nAnnounced, const CString& strPath,
                       CProgUpdateProgress& progress, ULONGLONG nTotal, ULONGLONG& nDone, int nShortWrite) {
  // Always a new file: a name that is taken already is not this download's to replace.
  HANDLE hFile =
      ::CreateFileW(strPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_ACCESS_DENIED ? PROGUPD_ACCESS_DENIED : 0;
  ULONGLONG nRead = 0;
  const ReplyRead result = ReadReply(
      read, nAnnounced, kCapPackage, kReadBlock,
      [&](const BYTE* p, DWORD n) {
        DWORD nWritten = 0;
        if (!::WriteFile(hFile, p, n, &nWritten, nullptr) || nWritten < n) return false;
        nDone += n;
        progress.Piece(nDone, nTotal);
        return true;
      },
      &nRead);
  ::CloseHandle(hFile);
  switch (result) {
    case ReplyRead::kStopped:
      return nShortWrite;
    case ReplyRead::kTooLarge:
      return kDownloadTooLarge;
    case ReplyRead::kReadFailed:
      return -2;
    case ReplyRead::kDone:
      break;
  }
  // A transfer cut short of its announced length is no package.
  return TransferComplete(nRead, nAnnounced) ? 1 : -2;
}

ReplyRead ReadWholeResponse(const ResponseReader& read, DWORD nAnnounced, std::string& bytes) {
  const ReplyRead result = ReadReplyBytes(read, nAnnounced, kCapManifest, bytes);
  if (result == ReplyRead::kDone && !TransferComplete(bytes.size(), nAnnounced)) return ReplyRead::kReadFailed;
  return result;
}
