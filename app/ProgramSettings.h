#pragma once
// The program settings: one field per program key of the settings file. Every field has
// its default from construction on, so a file that lacks a key leaves nothing undefined.
#include "platform/CString.h"

struct ProgramSettings {
  CString Language = L"English";
  CString ProgVers;
  CString ProfileSelected;
  int AutoProgUpdate = 1;
  int AutoFWUpdate = 1;
  int AutoFWUpdatePC = 0;
  int UseWinInet = 1;
  int FWServer = 1;
  int EnableFWCheckRi16MOV = 1;
  int EnableFWCheckRi16AVI = 1;
  int EnableFWCheckOrvian = 1;
  int EnableFWCheckOrvian2 = 1;
  int EnableFWCheckRa32 = 1;
  int EnableFWCheckRa32S = 1;
  int EnableFWCheckVelk5M = 1;
  int EnableFWCheckVelk4K = 1;
  int EnableFWCheckOrvianPirl = 1;
  int EnableFWCheckPirl2 = 1;
  int EnableFWCheckOrvian1S = 1;
  int EnableFWCheckZXQ1 = 1;
  int EnableFWCheckOrvianVelk = 1;
  int EnableFWCheckOrvianVelkL = 1;
  // Model colours (COLORREF).
  int ColorRi16 = 102;
  int ColorOrvian = 12583040;
  int ColorOrvian2 = 160;
  int ColorRa32 = 190;
  int ColorRa32S = 119;
  int ColorVelk5M = 15232;
  int ColorOrvianPirl = 8454224;
  int ColorOrvianPirl2 = 9600;
  int ColorOrvian1S = 15073433;
  int ColorZXQ1 = 16711780;
  int ColorOrvianVelk = 13893712;
  int ColorOrvianVelkL = 32768;
  int ColorVelk4K = 19392;
  int DialogWidth = 0;  // 0: the size of the dialog template
  int DialogHeight = 0;
  int SafelyRemoveDevice = 1;
  int PhaseNr = 1;  // kept for its callers; neither read nor written
  int StartupCamera = 0;
  int StartupCameraMan = 0;
  int WriteDebugFile = 0;
  int WriteDebugParamFile = 0;
  int WriteDebugDateTime = 0;
  int DumpHtml = 0;
  // The debug keys are written back only when the file read held them.
  int bWriteDebugFilePresent = 0;
  int bWriteDebugParamFilePresent = 0;
  int bWriteDebugDateTimePresent = 0;
  CString PatchSourceDir;
  CString PatchDestDir;
  int UsePatchDestDir = 0;
  CString NewLanguageText;
  // Waits in milliseconds; Timeout is only kept.
  int Timeout = 30;
  int O2Timeout1 = 1000;
  int O2Timeout2 = 2000;
  int Ra32Timeout1 = 1000;
  int Ra32Timeout2 = 2000;
  int Ra32STimeout = 30;
  int Pirl2Timeout = 30;
  int Orvian1STimeout = 30;
  int ZXQ1Timeout = 30;
  int Velk5MTimeout1 = 1000;
  int Velk5MTimeout2 = 2000;
  int PirlTimeout = 10;
  int VelkTimeout = 10;
  int Velk4KTimeout = 10;
};

// Gives every field its default; the OEM build starts with the Velk model.
void SetProgramDefaults(ProgramSettings* pSettings, BOOL bOemBuild);
