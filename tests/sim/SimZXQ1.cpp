/*
 * Builds the ZXQ1 preset on the vendor-command camera: each firmware number picks a record length
 * and a device text for the SimPirl2Camera base, and the INQUIRY text is set afterwards. ZXQ1Card
 * puts a real folder behind a drive letter and writes one-line configuration files into it. It
 * keeps the handles of held files open until it is destroyed, and checks for files by their
 * attributes.
 */
#include "sim/SimZXQ1.h"

#include <cstdio>

namespace sim {

const wchar_t* const kZXQ1Vid = L"0603";
const wchar_t* const kZXQ1Pid = L"7611";
const char* const kZXQ1Inquiry = "DYITECHDYI-DSC";

const std::vector<INT64>& ZXQ1Firmwares() {
  static const std::vector<INT64> kFirmwares = {7, 8, 19, 20};
  return kFirmwares;
}

// Each threshold is the next firmware in the preset: 7 gives 224, 8 and 19 give 228, and 20 or
// later gives 236.
int ZXQ1RecordSize(INT64 nFirmware) { return nFirmware < 8 ? 224 : nFirmware < 20 ? 228 : 236; }

std::string ZXQ1Description(INT64 nFirmware) {
  char sz[40];
  // The firmware is zero-padded to two digits, so 7 gives "ZXQ01 20190801 V07".
  snprintf(sz, sizeof(sz), "ZXQ01 20190801 V%02lld", static_cast<long long>(nFirmware));
  return sz;
}

SimZXQ1Camera::SimZXQ1Camera(INT64 nFirmware, const std::vector<INT32>& values)
    : SimPirl2Camera(nFirmware, ZXQ1Description(nFirmware), ZXQ1RecordSize(nFirmware), values) {
  SetInquiryIdentification(kZXQ1Inquiry);
}

ZXQ1Card::ZXQ1Card(wchar_t cLetter, const std::wstring& strFolder) : m_cLetter(cLetter), m_strFolder(strFolder) {
  m_pDrive = std::make_unique<DriveFolder>(cLetter, strFolder);
}

ZXQ1Card::~ZXQ1Card() {
  // Held handles are closed before the drive is reset, so those files are released first.
  for (HANDLE h : m_held) ::CloseHandle(h);
  m_pDrive.reset();
}

void ZXQ1Card::AddFile(const wchar_t* pszName, FileState state, const std::wstring& strSubfolder) {
  std::wstring strDir = m_strFolder;
  if (!strSubfolder.empty()) {
    strDir += L"\\" + strSubfolder;
    ::CreateDirectoryW(strDir.c_str(), nullptr);
  }
  const std::wstring strPath = strDir + L"\\" + pszName;
  // Held files stay open without delete sharing, as the camera's own handle does.
  HANDLE h = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, state == kHeld ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0,
                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A file that cannot be created is skipped without any report.
  if (h == INVALID_HANDLE_VALUE) return;
  const char text[] = "Movie1_Resolution=0\r\n";
  DWORD nWritten = 0;
  ::WriteFile(h, text, sizeof(text) - 1, &nWritten, nullptr);
  if (state == kHeld) {
    m_held.push_back(h);
    return;
  }
  ::CloseHandle(h);
  // The read-only attribute is set only after the handle has been closed.
  if (state == kReadOnly) ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
}

bool ZXQ1Card::Has(const wchar_t* pszName, const std::wstring& strSubfolder) const {
  std::wstring strPath = m_strFolder + (strSubfolder.empty() ? L"" : L"\\" + strSubfolder) + L"\\" + pszName;
  return ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace sim
