#pragma once
// One language library: the language scan fills the first three texts, the update engine
// its own records' file name and the last four fields.
#include "platform/CString.h"

struct LanguageDllInfo {
  CString strName;           // language name (first bracketed part of the internal name)
  CString strDisplayName;    // name in the "Select Language" list
  CString strFileName;       // file name in the program folder
  CString strVersion;        // installed version of four groups, "0.0.0.0" for another program version
  CString strNewVersion;     // the package's version, digits and dots
  CString strManifestValue;  // the manifest's value of the library's tag: the package's file name
  int bUpdate = 0;           // 1: the package is to be downloaded and installed
};
