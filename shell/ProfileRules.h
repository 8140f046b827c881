#pragma once
// What the main dialog does to profiles by model and firmware, and which of its profile
// buttons and model colours apply.
#include "app/ProfileRecord.h"
#include "app/ProgramSettings.h"
#include "camera/CameraInfo.h"
#include "platform/CString.h"

// Fits a profile made with firmware nProfileFirmware to a camera of the given type running
// nCameraFirmware: values whose meaning changed between the two firmware lines are mapped.
// Nothing changes when the camera's firmware is below 1.
void AdjustProfileForFirmware(int nCameraType, long long nCameraFirmware, long long nProfileFirmware,
                              ProfileRecord* pProfile);

// Velk 4K frame-rate codes: rule A maps the older firmware's codes onto the newer set,
// rule B the newer onto the older.
int FrameRateRuleA(int nValue);
int FrameRateRuleB(int nValue);

// Each model's fitting of a profile made with firmware P to its firmware C (C >= 1).
void AdjustOrvianProfile(long long C, long long P, ProfileRecord* p);
void AdjustVelkProfile(long long C, long long P, ProfileRecord* p);
void AdjustVelk4KProfile(long long C, long long P, ProfileRecord* p);
void AdjustRa32SProfile(long long C, long long P, ProfileRecord* p);
void AdjustOrvian1SProfile(long long C, long long P, ProfileRecord* p);

// The Orvian ActionCam's own fitting of the settings kept before a firmware installation:
// video lengths counted from one higher from firmware 27 on, neutral image values cleared.
void AdjustSavedOrvianProfile(long long nCameraFirmware, long long nSavedFirmware, ProfileRecord* p);

// The settings kept before a firmware installation, fitted to the firmware the camera came
// back with (nSavedFirmware before, nCameraFirmware now).
void AdjustSavedProfileForNewFirmware(int nCameraType, long long nSavedFirmware, long long nCameraFirmware,
                                      ProfileRecord* pProfile);

// Gives every custom white-balance stop in use in the working table the gains of the next
// saved stop in use, in order; stops left over keep their gains.
void CarryCustomWBGains(const WBGainEntry* pSaved, WBGainEntry* pWorking);

// The internal name "Camera values" for the live profile's translated name; other names
// stay as they are.
void ToInternalProfileName(CString& strName);

// The profile buttons: Create for a model with an engine; Delete and Save only for a
// selected stored profile, never for the live one.
struct ProfileButtonStates {
  bool bCreate = false;
  bool bDelete = false;
  bool bSave = false;
};
ProfileButtonStates EnableProfileButtonsRule(int nCameraType, bool bHasEngine, bool bComboEnabled, bool bHasSelection,
                                             const CString& strSelectedText);

// The model whose pages stand when no camera names one (type and configuration kind 0): the
// kept camera type, else StartupCameraMan, else StartupCamera.
int FallbackCameraType(const CameraInfo& info, const ProgramSettings& settings);

// The model colour the main window and the pages draw in (0x78888B without a model).
COLORREF ModelColor(const CameraInfo& info, const ProgramSettings& settings);
