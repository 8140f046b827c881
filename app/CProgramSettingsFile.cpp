/*
 * Reads and writes the program settings file. One table of program keys drives both parsing and
 * writing; each entry points at a ProgramSettings member and holds its range and fallback. Reading
 * decodes the bytes into lines with CLineReader and passes each line to ParseSettingsLine. Profile
 * keys build a work record, which is stored when the next header or the end of the file arrives;
 * FinishReading then drops unknown types, migrates old Velk resolution indexes and sorts. Writing
 * builds the whole text in memory, first copies aside a file that was not read to its end, and
 * then replaces the file through a temporary file. m_bBackupPending carries a failed read over to
 * the next write.
 */
#include "app/CProgramSettingsFile.h"

#include <climits>
#include <string>
#include <vector>

#include "camera/CameraInfo.h"
#include "app/ProfileBlock.h"
#include "app/SettingsText.h"
#include "app_ids.h"
#include "platform/system/TempNames.h"

namespace {

using S = ProgramSettings;

const wchar_t* const kFileName = L"Kavrin.cfg";
const wchar_t* const kUnknownProfileName = L"Unknown........";
const wchar_t* const kMigrationVersion = L"5.0.0.4";
// The trim set for keys and values: spaces, semicolons, CR and LF are removed at both ends.
const wchar_t* const kValueTrim = L" ;\r\n";

// A word value (TRUE / FALSE) ends at an "=", as numbers do.
CString TextBeforeEquals(const CString& strValue) {
  // Example: "TRUE = x" becomes "TRUE"; a value without "=" is trimmed whole.
  const int n = strValue.Find(L'=');
  CString str = n < 0 ? strValue : strValue.Left(n);
  return str.Trim(kValueTrim);
}

enum class PK {
  kNumber,        // checked against its range
  kText,          // stored as it is
  kProgVers,      // written as the running version
  kShowToolTips,  // the main dialog's switch, any number
  kPatchFlag,     // TRUE / FALSE
  kNewLanguage,   // written only for a language other than English
  kReadOnlyText,  // read, written elsewhere or never
  kReadOnlyNumber,
};

struct ProgramKey {
  const wchar_t* pszKey;  // as written
  PK kind;
  // Number-like kinds use pNumber and text kinds use pText; the member that is not used stays
  // null.
  int S::*pNumber;
  CString S::*pText;
  int nMin;
  int nMax;
  int nFallback;
  int S::*pPresent;  // the debug keys are written back only when they were read
};

// A value read outside [nMin, nMax] is replaced by nFallback, not clamped. pPresent, when given,
// records that the key was seen.
ProgramKey Num(const wchar_t* key, int S::*p, int nMin, int nMax, int nFallback, int S::*pPresent = nullptr) {
  return {key, PK::kNumber, p, nullptr, nMin, nMax, nFallback, pPresent};
}
ProgramKey Switch(const wchar_t* key, int S::*p) { return Num(key, p, 0, 1, 0); }
// The full int range, so every parsed number is kept as it is.
ProgramKey Colour(const wchar_t* key, int S::*p) { return Num(key, p, INT_MIN, INT_MAX, 0); }
ProgramKey Text(const wchar_t* key, CString S::*p, PK kind = PK::kText) {
  return {key, kind, nullptr, p, 0, 0, 0, nullptr};
}
ProgramKey Special(const wchar_t* key, PK kind, int S::*p = nullptr) {
  return {key, kind, p, nullptr, 0, 0, 0, nullptr};
}

// In the order the writer puts them; the reader matches them in any case.
const std::vector<ProgramKey>& ProgramKeys() {
  // Built once, on the first call; FindProgramKey hands out pointers into this static vector. The
  // two lower-case entries at the end are read only and matched without case. The second of them
  // writes the same member as "EnableFWCheckPirl2".
  static const std::vector<ProgramKey> kKeys = {
      Text(L"Language", &S::Language),
      Text(L"ProgVers", &S::ProgVers, PK::kProgVers),
      Num(L"Timeout", &S::Timeout, 5, 60, 30),
      Special(L"ShowToolTips", PK::kShowToolTips),
      Switch(L"AutoProgUpdate", &S::AutoProgUpdate),
      Switch(L"AutoFWUpdate", &S::AutoFWUpdate),
      Switch(L"AutoFWUpdatePC", &S::AutoFWUpdatePC),
      Switch(L"UseWinInet", &S::UseWinInet),
      Switch(L"FWServer", &S::FWServer),
      Switch(L"EnableFWCheckRi16(MOV)", &S::EnableFWCheckRi16MOV),
      Switch(L"EnableFWCheckRi16(AVI)", &S::EnableFWCheckRi16AVI),
      Switch(L"EnableFWCheckOrvian", &S::EnableFWCheckOrvian),
      Switch(L"EnableFWCheckOrvian2", &S::EnableFWCheckOrvian2),
      Switch(L"EnableFWCheckRa32", &S::EnableFWCheckRa32),
      Switch(L"EnableFWCheckRa32S", &S::EnableFWCheckRa32S),
      Switch(L"EnableFWCheckPirl2", &S::EnableFWCheckPirl2),
      Switch(L"EnableFWCheckOrvian1S", &S::EnableFWCheckOrvian1S),
      Switch(L"EnableFWCheckZXQ1", &S::EnableFWCheckZXQ1),
      Switch(L"EnableFWCheckVelk5M", &S::EnableFWCheckVelk5M),
      Switch(L"EnableFWCheckVelk4K", &S::EnableFWCheckVelk4K),
      Switch(L"EnableFWCheckOrvianPirl", &S::EnableFWCheckOrvianPirl),
      Switch(L"EnableFWCheckOrvianVelk", &S::EnableFWCheckOrvianVelk),
      Switch(L"EnableFWCheckOrvianVelkL", &S::EnableFWCheckOrvianVelkL),
      Colour(L"ColorOrvian", &S::ColorOrvian),
      Colour(L"ColorOrvian2", &S::ColorOrvian2),
      Colour(L"ColorRa32", &S::ColorRa32),
      Colour(L"ColorRa32S", &S::ColorRa32S),
      Colour(L"ColorVelk5M", &S::ColorVelk5M),
      Colour(L"ColorOrvianPirl", &S::ColorOrvianPirl),
      Colour(L"ColorOrvianPirl2", &S::ColorOrvianPirl2),
      Colour(L"ColorOrvian1S", &S::ColorOrvian1S),
      Colour(L"ColorZXQ1", &S::ColorZXQ1),
      Colour(L"ColorOrvianVelk", &S::ColorOrvianVelk),
      Colour(L"ColorVelk4K", &S::ColorVelk4K),
      Colour(L"ColorOrvianVelkL", &S::ColorOrvianVelkL),
      Colour(L"ColorRi16", &S::ColorRi16),
      Num(L"DialogWidth", &S::DialogWidth, 0, 1000, 0),
      Num(L"DialogHeight", &S::DialogHeight, 0, 900, 0),
      Num(L"SafelyRemoveDevice", &S::SafelyRemoveDevice, 0, 1, 1),
      Num(L"StartupCamera", &S::StartupCamera, 0, CAMERA_TYPE_COUNT - 1, 0),
      Num(L"StartupCameraMan", &S::StartupCameraMan, 0, CAMERA_TYPE_COUNT - 1, 0),
      Num(L"WriteDebugFile", &S::WriteDebugFile, 0, 1, 0, &S::bWriteDebugFilePresent),
      Num(L"WriteDebugParamFile", &S::WriteDebugParamFile, 0, 1, 0, &S::bWriteDebugParamFilePresent),
      Num(L"WriteDebugDateTime", &S::WriteDebugDateTime, 0, 1, 0, &S::bWriteDebugDateTimePresent),
      Num(L"O2Timeout1", &S::O2Timeout1, 0, 10000, 1000),
      Num(L"O2Timeout2", &S::O2Timeout2, 0, 10000, 2000),
      Num(L"Ra32Timeout1", &S::Ra32Timeout1, 0, 10000, 1000),
      Num(L"Ra32Timeout2", &S::Ra32Timeout2, 0, 10000, 2000),
      Num(L"Ra32STimeout", &S::Ra32STimeout, 0, 10000, 100),
      Num(L"Velk5MTimeout1", &S::Velk5MTimeout1, 0, 10000, 1000),
      Num(L"Velk5MTimeout2", &S::Velk5MTimeout2, 0, 10000, 2000),
      Num(L"PirlTimeout", &S::PirlTimeout, 0, 500, 10),
      Num(L"Pirl2Timeout", &S::Pirl2Timeout, 0, 10000, 100),
      Num(L"Orvian1STimeout", &S::Orvian1STimeout, 0, 10000, 100),
      Num(L"ZXQ1Timeout", &S::ZXQ1Timeout, 0, 10000, 100),
      Num(L"VelkTimeout", &S::VelkTimeout, 0, 500, 10),
      Num(L"Velk4KTimeout", &S::Velk4KTimeout, 1, 1000, 10),
      Text(L"PatchSourceDir", &S::PatchSourceDir),
      Text(L"PatchDestDir", &S::PatchDestDir),
      Special(L"UsePatchDestDir", PK::kPatchFlag, &S::UsePatchDestDir),
      Text(L"NewLanguageText", &S::NewLanguageText, PK::kNewLanguage),
      // Read only.
      Text(L"ProfileSelected", &S::ProfileSelected, PK::kReadOnlyText),
      {L"dumphtml", PK::kReadOnlyNumber, &S::DumpHtml, nullptr, 0, 1, 0, nullptr},
      {L"enablefwcheckorvianpirl2", PK::kReadOnlyNumber, &S::EnableFWCheckPirl2, nullptr, 0, 1, 0, nullptr},
  };
  return kKeys;
}

const ProgramKey* FindProgramKey(const CString& strKey) {
  for (const ProgramKey& key : ProgramKeys()) {
    // The match ignores case, so the lower-cased key from ParseSettingsLine still finds mixed-case
    // names. The first match wins.
    if (strKey.CompareNoCase(key.pszKey) == 0) return &key;
  }
  return nullptr;
}

// The version text from its first digit on, as the file keeps it.
CString VersionFromFirstDigit(const CString& strVersion) {
  const int nFirst = strVersion.FindOneOf(L"0123456789");
  return nFirst < 0 ? CString() : strVersion.Mid(nFirst);
}

bool FileExists(const CString& strPath) {
  const DWORD dwAttr = ::GetFileAttributesW(strPath);
  // A directory with this name counts as no file.
  return dwAttr != INVALID_FILE_ATTRIBUTES && !(dwAttr & FILE_ATTRIBUTE_DIRECTORY);
}

// Closes a file handle when it goes out of scope.
class CFileHandle {
 public:
  explicit CFileHandle(HANDLE h) : m_h(h) {}
  ~CFileHandle() { Close(); }
  CFileHandle(const CFileHandle&) = delete;
  CFileHandle& operator=(const CFileHandle&) = delete;
  bool IsValid() const { return m_h != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return m_h; }
  BOOL Close() {
    BOOL bOk = TRUE;
    // Close on an invalid handle returns TRUE and changes nothing. The handle is reset either way,
    // so the destructor after an explicit Close does not close it again.
    if (IsValid()) bOk = ::CloseHandle(m_h);
    m_h = INVALID_HANDLE_VALUE;
    return bOk;
  }

 private:
  HANDLE m_h;
};

}  // namespace

// Splits the file into lines: UTF-16 after a byte-order mark, else 8-bit text in the ANSI
// code page. NUL and CR are dropped, LF ends a line.
class CProgramSettingsFile::CLineReader {
 public:
  // Feeds the next bytes; calls onLine for every finished line.
  template <class F>
  void Feed(const BYTE* p, DWORD n, F onLine) {
    // The first two bytes are held back until they decide the encoding; only then are they
    // decoded.
    for (DWORD i = 0; i < n; ++i) {
      if (m_nSeen < 2) {
        m_bom[m_nSeen++] = p[i];
        if (m_nSeen == 2) StartWith(m_bom, onLine);
        continue;
      }
      Byte(p[i], onLine);
    }
  }

  template <class F>
  void Finish(F onLine) {
    // A one-byte file never reached StartWith, so its single byte is decoded here as 8-bit text.
    if (m_nSeen == 1) Unit(m_bom[0], onLine);  // a one-byte file
    // A last line without LF is still delivered.
    if (!m_line.empty() || !m_line8.empty()) EndLine(onLine);
  }

 private:
  template <class F>
  void StartWith(const BYTE* bom, F onLine) {
    // Only FF FE selects UTF-16LE. Any other pair of first bytes, a big-endian mark included, is
    // treated as 8-bit text.
    m_bUtf16 = bom[0] == 0xFF && bom[1] == 0xFE;
    if (!m_bUtf16) {
      Unit(bom[0], onLine);
      Unit(bom[1], onLine);
    }
  }

  template <class F>
  void Byte(BYTE b, F onLine) {
    if (!m_bUtf16) {
      Unit(b, onLine);
      return;
    }
    if (!m_bHaveLow) {
      m_low = b;
      m_bHaveLow = true;
      return;
    }
    m_bHaveLow = false;
    // Little-endian: the first byte is the low one, so bytes 0x41 0x00 give L'A'. An odd last byte
    // stays in m_low and is never emitted.
    Unit(static_cast<wchar_t>(m_low | (b << 8)), onLine);
  }

  template <class F>
  void Unit(wchar_t ch, F onLine) {
    // Applies in both modes: a zero byte or zero unit and every CR are dropped.
    if (ch == 0 || ch == L'\r') return;
    if (ch == L'\n') {
      EndLine(onLine);
      return;
    }
    if (m_bUtf16)
      m_line += ch;
    else
      m_line8 += static_cast<char>(ch);
  }

  template <class F>
  void EndLine(F onLine) {
    // 8-bit lines go through CString's narrow-string constructor, which converts them to wide
    // text.
    onLine(m_bUtf16 ? CString(m_line) : CString(m_line8.data(), static_cast<int>(m_line8.size())));
    m_line.clear();
    m_line8.clear();
  }

  BYTE m_bom[2] = {};
  int m_nSeen = 0;
  bool m_bUtf16 = false;
  bool m_bHaveLow = false;
  BYTE m_low = 0;
  std::wstring m_line;
  std::string m_line8;
};

// Resets every field to ProgramSettings' defaults. The OEM build then starts both startup cameras
// at ORVIANVELK.
void SetProgramDefaults(ProgramSettings* pSettings, BOOL bOemBuild) {
  *pSettings = ProgramSettings();
  if (bOemBuild) {
    pSettings->StartupCamera = CAMERA_TYPE_ORVIANVELK;
    pSettings->StartupCameraMan = CAMERA_TYPE_ORVIANVELK;
  }
}

CProgramSettingsFile::CProgramSettingsFile(ProgramSettings* pSettings, BOOL* pbShowToolTips, CProfileList* pProfiles)
    : m_pSettings(pSettings), m_pbShowToolTips(pbShowToolTips), m_pProfiles(pProfiles) {}

CString CProgramSettingsFile::GetFileName() const { return m_strDataFolder + kFileName; }

void CProgramSettingsFile::ReportDiskError(DWORD dwError, const CString& strFile) {
  if (!m_pfnDiskError) return;
  const LONG lOsError = static_cast<LONG>(dwError);
  m_pfnDiskError(CFileException(CFileException::OsErrorToException(lOsError), lOsError, strFile));
}

int CProgramSettingsFile::ReadProgramSettings() {
  // The OEM build never reads and reports 0, as if there were no file.
  if (m_bOemBuild) return 0;
  const CString strFile = GetFileName();
  // Only not-found errors mean "no file". Any other attribute failure falls through to
  // CreateFileW, so the real error is reported.
  if (::GetFileAttributesW(strFile) == INVALID_FILE_ATTRIBUTES) {
    const DWORD dwError = ::GetLastError();
    if (dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND) return 0;
  }
  CFileHandle file(::CreateFileW(strFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsValid()) return FailReading(::GetLastError(), strFile);

  // The list is cleared only after the file opens, so a missing or unopenable file leaves the
  // profiles as they were.
  m_pProfiles->RemoveAll();
  m_pSettings->ProgVers.Empty();  // a file without the key counts as the oldest version

  ProfileRecord work;
  // Lines before the first header fill this default record, but it is stored only once a header
  // has set bPending.
  SetProfileDefaults(&work, CString(), FALSE, m_nCameraType, m_nFirmwareVersion);
  CString strName;
  int nType = 0;
  // True once a header has been seen, while work holds a profile that is not stored yet.
  bool bPending = false;
  auto onLine = [&](const CString& strLine) { HandleLine(strLine, &work, &strName, &nType, &bPending); };

  CLineReader reader;
  // Reads in 16 KiB chunks. The reader keeps its state between chunks, so lines and UTF-16 byte
  // pairs split across a chunk boundary are joined.
  std::vector<BYTE> buffer(16 * 1024);
  for (;;) {
    DWORD nRead = 0;
    // Profiles read so far stay in the list.
    if (!::ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &nRead, nullptr))
      return FailReading(::GetLastError(), strFile);
    if (nRead == 0) break;
    reader.Feed(buffer.data(), nRead, onLine);
  }
  reader.Finish(onLine);
  // No header follows the last profile to store it, so it is stored here.
  if (bPending && !work.Name.IsEmpty()) m_pProfiles->StoreReadProfile(&work);
  file.Close();

  // Reached only after a full read; a read error returns earlier, without the migration or the
  // sort.
  FinishReading();
  return 1;
}

// The next write would drop whatever the file holds beyond this point: keep it for a copy.
int CProgramSettingsFile::FailReading(DWORD dwError, const CString& strFile) {
  m_bBackupPending = true;
  ReportDiskError(dwError, strFile);
  return -1;
}

void CProgramSettingsFile::HandleLine(const CString& strLine, ProfileRecord* pWork, CString* pName, int* pType,
                                      bool* pbPending) {
  // Only a header (result 1) changes the work state; program and profile keys were already applied
  // inside ParseSettingsLine.
  if (ParseSettingsLine(strLine, pWork, pName, pType) != 1) return;
  // The next header completes the previous profile. Store copies it, so pWork can be reset
  // straight afterwards.
  if (*pbPending) m_pProfiles->StoreReadProfile(pWork);
  *pbPending = true;
  // A header without a bracketed type keeps the type of the previous header, or 0 for the first
  // one.
  SetProfileDefaults(pWork, *pName, TRUE, m_nCameraType, m_nFirmwareVersion);
  pWork->Name = *pName;
  pWork->CameraType = *pType;
}

void CProgramSettingsFile::FinishReading() {
  // Runs before the migration, so only records of known types are shifted.
  m_pProfiles->RemoveUnknownTypes();
  // Older files counted the Velk resolutions from the first two entries left out.
  if (CompareVersionStrings(m_pSettings->ProgVers, kMigrationVersion) < 0) {
    for (int i = 0; i < m_pProfiles->GetSize(); ++i) {
      ProfileRecord* p = m_pProfiles->GetAt(i);
      if (p->CameraType != CAMERA_TYPE_ORVIANVELK) continue;
      p->VideoResolution1 += 2;
      p->VideoResolution2 += 2;
    }
  }
  // From here on the settings hold the running version, the same text the writer puts in the file.
  m_pSettings->ProgVers = VersionFromFirstDigit(m_strProgVersion);
  m_pProfiles->SortByName();
}

int CProgramSettingsFile::ParseSettingsLine(CString strLine, ProfileRecord* pRecord, CString* pName, int* pType) {
  // A line without "=" is not taken.
  const int nEquals = strLine.Find(L'=');
  if (nEquals < 0) return -1;
  // Texts (folders, names) keep every "=" after the first; numbers end at one anyway.
  CString strKey = strLine.Left(nEquals);
  CString strValue = strLine.Mid(nEquals + 1);
  strKey.Trim(kValueTrim);
  strValue.Trim(kValueTrim);
  if (strKey.IsEmpty()) return -1;
  // Lower-cased, so the "profile" prefix test and the profile keys match whatever case the file
  // uses.
  strKey.MakeLower();

  // Program keys belong before the first profile header only.
  if (FindProgramKey(strKey)) {
    // Once a header has named the work record, program keys are refused, so they count only before
    // the first profile.
    if (!pRecord->Name.IsEmpty()) return -1;
    ParseProgramKey(strKey, strValue);
    return 2;
  }

  // Every key starting with "profile" is a header. "profileselected" never gets here, because it
  // is a program key and was matched above.
  if (strKey.Left(7) == L"profile") {
    *pName = strValue.IsEmpty() ? CString(kUnknownProfileName) : strValue;
    // Needs "profile[" and at least two more characters; the digits after the bracket give the
    // type. Example: "profile[12]" gives 12, and "profile[]" keeps the old type.
    if (strKey.GetLength() >= 10 && strKey[7] == L'[')
      *pType = ParseSettingsNumber(strKey.Mid(8).SpanIncluding(L"0123456789"));
    return 1;
  }
  // All other keys go to the work record; ReadProfileKey decides whether each one is taken.
  return ReadProfileKey(strKey, strValue, pRecord) ? 0 : -1;
}

BOOL CProgramSettingsFile::ParseProgramKey(const CString& strKey, const CString& strValue) {
  const ProgramKey* pKey = FindProgramKey(strKey);
  if (!pKey) return FALSE;
  ProgramSettings& s = *m_pSettings;
  switch (pKey->kind) {
    case PK::kText:
    case PK::kProgVers:
    case PK::kNewLanguage:
    case PK::kReadOnlyText:
      s.*pKey->pText = strValue;
      break;
    case PK::kShowToolTips:
      // Any number is accepted, with no range check.
      if (m_pbShowToolTips) *m_pbShowToolTips = ParseSettingsNumber(strValue);
      break;
    case PK::kPatchFlag:
      // Example: "true = 1" gives 1; "yes" or "1" gives 0.
      s.*pKey->pNumber = TextBeforeEquals(strValue).CompareNoCase(L"TRUE") == 0 ? 1 : 0;
      break;
    case PK::kNumber:
    case PK::kReadOnlyNumber: {
      const int nValue = ParseSettingsNumber(strValue);
      // Example: Timeout=90 is outside 5..60, so it becomes the fallback 30, not 60.
      s.*pKey->pNumber = (nValue < pKey->nMin || nValue > pKey->nMax) ? pKey->nFallback : nValue;
      // The presence flag is set even when the value fell back, so the key is written out again.
      if (pKey->pPresent) s.*pKey->pPresent = 1;
      break;
    }
  }
  return TRUE;
}

CString CProgramSettingsFile::BuildProgramLines() {
  ProgramSettings& s = *m_pSettings;
  CString strLines;
  for (const ProgramKey& key : ProgramKeys()) {
    switch (key.kind) {
      case PK::kText:
        strLines.AppendFormat(L"%s=%s\r\n", key.pszKey, (s.*key.pText).GetString());
        break;
      case PK::kProgVers:
        strLines.AppendFormat(L"%s=%s\r\n", key.pszKey, VersionFromFirstDigit(m_strProgVersion).GetString());
        break;
      case PK::kShowToolTips:
        // Without a switch pointer, 1 is written.
        strLines.AppendFormat(L"%s=%d\r\n", key.pszKey, m_pbShowToolTips ? *m_pbShowToolTips : 1);
        break;
      case PK::kPatchFlag:
        strLines.AppendFormat(L"%s=%s\r\n", key.pszKey, s.*key.pNumber ? L"TRUE" : L"FALSE");
        break;
      case PK::kNewLanguage:
        // Only a non-English language writes this line. The resource text has its CR and LF
        // replaced with vertical tab and form feed, so it stays on one line, and it is also kept
        // in the settings.
        if (s.Language != L"English") {
          CString strText;
          strText.LoadString(IDS_NEW_LANGUAGE_FILE);
          strText.Replace(L'\n', L'\x0C');
          strText.Replace(L'\r', L'\x0B');
          s.NewLanguageText = strText;
          strLines.AppendFormat(L"%s=%s\r\n", key.pszKey, strText.GetString());
        }
        break;
      case PK::kNumber:
        // Keys with a presence flag are written only when they were read. Read-only keys are never
        // written.
        if (!key.pPresent || s.*key.pPresent) strLines.AppendFormat(L"%s=%d\r\n", key.pszKey, s.*key.pNumber);
        break;
      case PK::kReadOnlyText:
      case PK::kReadOnlyNumber:
        break;
    }
  }
  return strLines;
}

CString CProgramSettingsFile::BuildFileText() {
  // The text starts with U+FEFF, so the written bytes begin with FF FE, which the reader takes as
  // UTF-16LE.
  CString strText(L'\xFEFF');
  strText += BuildProgramLines();
  // A blank line separates the program keys from the profiles.
  strText += L"\r\n";
  // ProfileSelected is read-only in the table, so it is written here from the caller's selection
  // instead.
  if (m_bHasSelection) {
    strText.AppendFormat(L"ProfileSelected=%s\r\n\r\n", m_strProfileSelected.GetString());
  }
  bool bFirst = true;
  for (int i = 0; i < m_pProfiles->GetSize(); ++i) {
    const ProfileRecord* p = m_pProfiles->GetAt(i);
    // The live profile is never written.
    if (p->Name == kProfileCameraValues) continue;
    // Consecutive profile blocks are separated by a blank line.
    if (!bFirst) strText += L"\r\n";
    bFirst = false;
    strText += BuildProfileBlock(p);
  }
  return strText;
}

int CProgramSettingsFile::WriteProgramSettings(const wchar_t* pszProfileSelected) {
  if (m_bOemBuild) return 0;
  // Keeps a null selection (no line written) apart from an empty name.
  m_bHasSelection = pszProfileSelected != nullptr;
  m_strProfileSelected = pszProfileSelected;
  // Nothing is written while a backup of an unread file cannot be made; the result is -1.
  if (!BackUpUnreadFile()) return -1;
  return ReplaceFileWith(BuildFileText()) ? 1 : -1;
}

// A file that was not read whole still holds profiles the list lacks: keep a copy of it
// under a free name before the first write replaces it.
BOOL CProgramSettingsFile::BackUpUnreadFile() {
  // No failed read is waiting, so there is nothing to back up.
  if (!m_bBackupPending) return TRUE;
  const CString strFile = GetFileName();
  // With the file gone there is nothing to keep, and the pending flag is cleared.
  if (!FileExists(strFile)) {
    m_bBackupPending = false;
    return TRUE;
  }
  // Tries ".bak", ".bak2" and so on up to ".bak99". CopyFileW with fail-if-exists never overwrites
  // an earlier backup.
  for (int n = 1; n <= 99; ++n) {
    CString strBackup = strFile + L".bak";
    if (n > 1) strBackup.AppendFormat(L"%d", n);
    if (::CopyFileW(strFile, strBackup, TRUE)) {
      m_strBackupFile = strBackup;
      m_bBackupPending = false;
      return TRUE;
    }
    // Any error other than "already exists" stops the search.
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  // Also reached when all 99 names are taken; the last error is reported.
  ReportDiskError(::GetLastError(), strFile);
  return FALSE;
}

// Writes the text to a temporary file beside the settings file and then puts it in the
// settings file's place, so that a failed write leaves the old file as it was.
BOOL CProgramSettingsFile::ReplaceFileWith(const CString& strText) {
  const CString strFile = GetFileName();
  // A name of its own that did not exist before: a file of the user's is never cut or deleted.
  CString strTemp;
  DWORD dwError = ERROR_SUCCESS;
  {
    // The temporary file is made in the same folder, so the final move replaces the settings file
    // from beside it.
    CFileHandle file(sys::CreateUniqueTempFile(m_strDataFolder, CString(kFileName) + L".", GENERIC_WRITE, 0, &strTemp));
    if (!file.IsValid()) {
      dwError = ::GetLastError();
      ReportDiskError(dwError, strFile);
      return FALSE;
    }
    // Byte count = UTF-16 units × 2, the mark included; for example, 10 characters give 20 bytes.
    const DWORD nBytes = static_cast<DWORD>(strText.GetLength() * sizeof(wchar_t));
    DWORD nWritten = 0;
    if (!::WriteFile(file.Get(), strText.GetString(), nBytes, &nWritten, nullptr) || nWritten != nBytes ||
        !::FlushFileBuffers(file.Get())) {
      dwError = ::GetLastError();
      // A short write can succeed without setting an error, so ERROR_WRITE_FAULT makes sure the
      // failure is still recorded.
      if (dwError == ERROR_SUCCESS) dwError = ERROR_WRITE_FAULT;
    }
    // A close failure counts only when nothing failed before it, so the first error is the one
    // reported.
    if (!file.Close() && dwError == ERROR_SUCCESS) dwError = ::GetLastError();
  }
  if (dwError == ERROR_SUCCESS) {
    const DWORD dwAttr = ::GetFileAttributesW(strFile);
    // A read-only settings file would block the replace, so that attribute is cleared first.
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_READONLY))
      ::SetFileAttributesW(strFile, dwAttr & ~FILE_ATTRIBUTE_READONLY);
    // Write-through makes the move reach the disk before the call returns.
    if (!::MoveFileExW(strTemp, strFile, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      dwError = ::GetLastError();
  }
  if (dwError != ERROR_SUCCESS) {
    ::DeleteFileW(strTemp);
    ReportDiskError(dwError, strFile);
    return FALSE;
  }
  return TRUE;
}
