/*
 * Holds the value texts of the 13-position sliders, indexed by slider position, with the zero text
 * at position 6. The saturation-thirds array is a reference bound to the exposure thirds, so both
 * names share one array.
 */
#include "pages/frames/SliderValueTexts.h"

const wchar_t* const g_strExposureThirds[13] = {L"-2.0", L"-1.7", L"-1.3", L"-1.0", L"-0.7", L"-0.3", L"0.0",
                                                L"+0.3", L"+0.7", L"+1.0", L"+1.3", L"+1.7", L"+2.0"};
const wchar_t* const g_strSaturationSteps[13] = {L"-6", L"-5", L"-4", L"-3", L"-2", L"-1", L"0",
                                                 L"+1", L"+2", L"+3", L"+4", L"+5", L"+6"};
const wchar_t* const g_strExposureEV[13] = {L"-6EV", L"-5EV", L"-4EV", L"-3EV", L"-2EV", L"-1EV", L"0EV",
                                            L"+1EV", L"+2EV", L"+3EV", L"+4EV", L"+5EV", L"+6EV"};
const wchar_t* const (&g_strSaturationThirds)[13] = g_strExposureThirds;
