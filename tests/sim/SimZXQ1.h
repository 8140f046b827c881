#pragma once
// The ZXQ1 camera on top of the vendor-command camera: the tlcam answer on USB 0603:7611, its
// INQUIRY vendor and product text, a device information text for each firmware it shipped
// with, and a parameter record of the length that firmware keeps (224, 228 or 236 bytes),
// the only length it takes on a write. Its card holds the two configuration text files the
// camera writes beside the record.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/SimPirl2.h"
#include "sim/SimSystem.h"

namespace sim {

extern const wchar_t* const kZXQ1Vid;
extern const wchar_t* const kZXQ1Pid;
// Vendor and product identification of its INQUIRY answer, by which it is known without the link.
extern const char* const kZXQ1Inquiry;

// The firmware numbers of the preset: 7, 8, 19, 20.
const std::vector<INT64>& ZXQ1Firmwares();
int ZXQ1RecordSize(INT64 nFirmware);
// "ZXQ01 20190801 V20" for 20.
std::string ZXQ1Description(INT64 nFirmware);

class SimZXQ1Camera : public SimPirl2Camera {
 public:
  // The record starts as the magic word, then the given values one a word, the rest 0.
  explicit SimZXQ1Camera(INT64 nFirmware, const std::vector<INT32>& values = {});
};

// The camera's card: a real folder behind a drive letter with the configuration files in
// its root, each plain, read-only, or held open (it cannot be deleted then).
class ZXQ1Card {
 public:
  enum FileState { kPlain, kReadOnly, kHeld };
  static constexpr const wchar_t* kConfig = L"ZXQ01Config.txt";
  static constexpr const wchar_t* kBackup = L"ZXQ01Config.BAK.txt";

  ZXQ1Card(wchar_t cLetter, const std::wstring& strFolder);
  ~ZXQ1Card();
  ZXQ1Card(const ZXQ1Card&) = delete;
  ZXQ1Card& operator=(const ZXQ1Card&) = delete;

  bool Ok() const { return m_pDrive && m_pDrive->Ok(); }
  void AddFile(const wchar_t* pszName, FileState state = kPlain, const std::wstring& strSubfolder = L"");
  bool Has(const wchar_t* pszName, const std::wstring& strSubfolder = L"") const;
  std::wstring Root() const { return std::wstring(1, m_cLetter) + L":\\"; }

 private:
  wchar_t m_cLetter;
  std::wstring m_strFolder;
  std::unique_ptr<DriveFolder> m_pDrive;
  std::vector<HANDLE> m_held;
};

}  // namespace sim
