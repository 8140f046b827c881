#pragma once
// What the model files share: the page operations every engine takes alike, the
// webcam-mode call arguments, and the row of a vendor-command engine (they all read, write
// and format alike).
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "shell/CKavrinDlg.h"
#include "shell/EngineTable.h"
#include "shell/TabSets.h"
#include "shell/models/SettingsModel.h"

// Where an engine writes its debug lines: the data folder while the settings ask for them.
inline CString DebugLogFolder(const CKavrinDlg& dlg) {
  return dlg.m_settings.WriteDebugParamFile == 1 ? dlg.m_strDataFolder : CString();
}

// The webcam-mode devices the call names; none without a list.
inline const std::vector<CString>& Webcams(const EngineCall& call) {
  static const std::vector<CString> kNone;
  return call.pWebcams ? *call.pWebcams : kNone;
}

// The wait the caller chose, else the model's own time-out from the settings.
inline int WebcamDelay(const EngineCall& call, int ProgramSettings::*pTimeout) {
  if (call.nDelay >= 0) return call.nDelay;
  return call.pSettings ? call.pSettings->*pTimeout : ProgramSettings().*pTimeout;
}

// The page rules of an engine that needs no camera record for them.
template <class Engine>
void ForwardFieldOperations(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  pRow->EnableAllFields = [pEngine](BOOL bEnable, BOOL bResetFocus, CameraInfo*) {
    pEngine->EnableAllFields(bEnable, bResetFocus);
  };
  pRow->EnableDisableFields = [pEngine](CameraInfo*) { pEngine->EnableDisableFields(); };
  pRow->GetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile) { pEngine->GetScreenDataFromProfile(pProfile); };
}

// Showing a profile, for an engine whose pages keep no saved state (bSetSaved: ignored).
template <class Engine>
void ForwardShowProfile(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  pRow->SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL) {
    pEngine->SetScreenDataFromProfile(pProfile);
  };
}

// Showing a profile, for an engine that also marks it as saved when asked.
template <class Engine>
void ForwardShowProfileSaved(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  pRow->SetScreenDataFromProfile = [pEngine](ProfileRecord* pProfile, BOOL bSetSaved) {
    pEngine->SetScreenDataFromProfile(pProfile, bSetSaved);
  };
}

// The page operations that every engine takes in the same form.
template <class Engine>
void ForwardPageOperations(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  ForwardFieldOperations(pEngine, pRow);
  ForwardShowProfile(pEngine, pRow);
}

// What the engines of the Velk-family webcams and the Pirl do alike: reading, writing, card
// format and clock through the listed webcams, each access waiting the caller's delay or else the
// model's own setting.
template <class Engine>
void WebcamCameraOperations(const std::shared_ptr<Engine>& pEngine, int ProgramSettings::*pTimeout, EngineRow* pRow) {
  auto delay = [pTimeout](const EngineCall& call) { return WebcamDelay(call, pTimeout); };
  pRow->ReadFromCamera = [pEngine, delay](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile, Webcams(call), delay(call));
  };
  pRow->WriteToCamera = [pEngine, delay](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, Webcams(call), delay(call), call.pDiffText);
  };
  pRow->FormatCard = [delay](const EngineCall& call, int nFlag) {
    return Engine::FormatCard(call.strDrive, Webcams(call), delay(call), nFlag);
  };
  pRow->ReadCameraClock = [pEngine, delay](const EngineCall& call) {
    return pEngine->ReadCameraClock(call.strDrive, Webcams(call), call.pCameraInfo, delay(call), call.bShowMessages);
  };
  pRow->GetClockSetMode = [pEngine] { return pEngine->GetDateFormatChoice(); };
  pRow->SetCameraClock = [pEngine, delay](const EngineCall& call) {
    return pEngine->SetCameraClock(call.strDrive, Webcams(call), nullptr, delay(call), call.pCameraInfo);
  };
  pRow->MessagesShown = [pEngine] { return pEngine->MessagesShown(); };
}

// What every vendor-command engine does alike: reading, card format and the page rules.
template <class Engine>
EngineRow VendorCmdPageRow(std::shared_ptr<Engine> pEngine, int nCameraType) {
  EngineRow row;
  row.nCameraType = nCameraType;
  row.ReadFromCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->ReadFromCamera(call.strDrive, pProfile);
  };
  row.FormatCard = [pEngine](const EngineCall& call, int) { return pEngine->FormatCard(call.strDrive); };
  ForwardFieldOperations(pEngine, &row);
  ForwardShowProfile(pEngine, &row);
  return row;
}

// Writing with the difference text, as most vendor-command engines do.
template <class Engine>
void VendorCmdWrite(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  pRow->WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, pProfile, call.pDiffText);
  };
}

// Writing with the difference text through a tlcam engine, whose write takes an argument
// it ignores before the profile.
template <class Engine>
void TlcamWrite(const std::shared_ptr<Engine>& pEngine, EngineRow* pRow) {
  pRow->WriteToCamera = [pEngine](const EngineCall& call, ProfileRecord* pProfile) {
    return pEngine->WriteToCamera(call.strDrive, 0, pProfile, call.pDiffText);
  };
}

// A model with a tlcam engine, one row per camera type it serves. The engine writes its
// debug lines only while the settings ask for them; with bFonts its boxes take the main
// window's fonts, else they stand alone.
template <class Engine, class Pages>
class TlcamModel : public PagedModel<Pages> {
 protected:
  TlcamModel(CKavrinDlg& dlg, std::initializer_list<int> types, bool bFonts) : m_pDlg(&dlg), m_bFonts(bFonts) {
    for (int nType : types) {
      EngineRow row = VendorCmdPageRow(m_pEngine, nType);
      TlcamWrite(m_pEngine, &row);
      this->m_rows.push_back(row);
    }
  }
  void InitEngine(CFont* pFont, CFont* pFontBold, COLORREF* pLegend) override {
    if (m_bFonts) m_pEngine->Init(pFont, pFontBold, pLegend);
    m_pEngine->SetLogFolder(DebugLogFolder(*m_pDlg));
  }

  std::shared_ptr<Engine> m_pEngine = std::make_shared<Engine>();

 private:
  CKavrinDlg* m_pDlg;
  bool m_bFonts;
};

template <class Engine>
EngineRow VendorCmdRow(std::shared_ptr<Engine> pEngine, int nCameraType) {
  EngineRow row = VendorCmdPageRow(pEngine, nCameraType);
  VendorCmdWrite(pEngine, &row);
  row.CompareProfile = [pEngine](const WBGainEntry* pTable) { return pEngine->CompareProfile(pTable); };
  return row;
}

// The pages of a Velk-family model (one member a tab) as its engine takes them, the mode
// pages by video mode.
template <class EnginePages, class ModelPages>
EnginePages VelkFamilyPages(const ModelPages& m) {
  EnginePages pages;
  pages.pFrame1 = m.pFrame1;
  pages.pFrame2 = m.pFrame2;
  pages.pVideo = m.pVideo;
  pages.pPhoto = m.pPhoto;
  pages.pAdvanced = m.pAdvanced;
  pages.pModeFrame1 = m.pModeFrame1;
  pages.pModeFrame2 = m.pModeFrame2;
  pages.apModeVideo1[0] = m.pModeVideo1Mode1;
  pages.apModeVideo2[0] = m.pModeVideo2Mode1;
  pages.apModeVideo1[1] = m.pModeVideo1Mode2;
  pages.apModeVideo2[1] = m.pModeVideo2Mode2;
  pages.pModePhoto1 = m.pModePhoto1;
  pages.pModePhoto2 = m.pModePhoto2;
  pages.pModeCustom = m.pModeCustom;
  return pages;
}
