#pragma once
// Value texts of the 13-position image sliders, by slider position.
extern const wchar_t* const g_strExposureThirds[13];
extern const wchar_t* const g_strSaturationSteps[13];
extern const wchar_t* const g_strExposureEV[13];
// The same texts as the exposure thirds.
extern const wchar_t* const (&g_strSaturationThirds)[13];
