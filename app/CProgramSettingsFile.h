#pragma once
// The program settings file Kavrin.cfg in the data folder: UTF-16LE with a byte-order mark
// (8-bit files without the mark are read too), the program keys, then one block per
// profile. The main dialog owns the settings, the tool-tip switch and the profile list;
// this object reads them from the file and writes them back.
#include <functional>

#include "app/CProfileList.h"
#include "app/ProgramSettings.h"
#include "platform/CFileException.h"

class CProgramSettingsFile {
 public:
  // Shows a file error to the user (the main dialog's disk error message).
  using DiskErrorHandler = std::function<void(const CFileException& error)>;

  CProgramSettingsFile(ProgramSettings* pSettings, BOOL* pbShowToolTips, CProfileList* pProfiles);

  // What the main dialog tells the file.
  CString m_strDataFolder;   // ends with a backslash
  CString m_strProgVersion;  // the running program's version text
  BOOL m_bOemBuild = FALSE;  // the OEM build neither reads nor writes the file
  int m_nCameraType = 0;     // the current camera: its type and firmware version number
  long long m_nFirmwareVersion = 0;
  DiskErrorHandler m_pfnDiskError;

  CString GetFileName() const;

  // 1 read, 0 no file (or the OEM build), -1 after a reported file error. The caller then
  // hands the log folders to the engines and the firmware library.
  int ReadProgramSettings();
  // 1 written, 0 in the OEM build, -1 after a reported file error (the old file is kept).
  // pszProfileSelected: the profile box's selection with the live profile under its stored
  // name, or null when nothing is selected. Store the window size in the settings first.
  int WriteProgramSettings(const wchar_t* pszProfileSelected);

  // One line: 2 program key taken, 1 profile header, 0 profile key taken, -1 not taken.
  int ParseSettingsLine(CString strLine, ProfileRecord* pRecord, CString* pName, int* pType);

  // Where a file that could not be read to its end is copied before it is first rewritten.
  CString GetBackupFileName() const { return m_strBackupFile; }

 private:
  class CLineReader;

  BOOL ParseProgramKey(const CString& strKey, const CString& strValue);
  void HandleLine(const CString& strLine, ProfileRecord* pWork, CString* pName, int* pType, bool* pbPending);
  int FailReading(DWORD dwError, const CString& strFile);
  void FinishReading();
  CString BuildFileText();
  CString BuildProgramLines();
  BOOL BackUpUnreadFile();
  BOOL ReplaceFileWith(const CString& strText);
  void ReportDiskError(DWORD dwError, const CString& strFile);

  ProgramSettings* m_pSettings;
  BOOL* m_pbShowToolTips;
  CProfileList* m_pProfiles;
  CString m_strProfileSelected;
  bool m_bHasSelection = false;
  // Set when the file was there but could not be read whole; cleared once a copy is safe.
  bool m_bBackupPending = false;
  CString m_strBackupFile;
};
