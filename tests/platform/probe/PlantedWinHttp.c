/* Stands for a winhttp.dll an attacker puts into the program folder. It answers the one call
   the probe makes, so that a probe that got it runs on to say so. */
#include <windows.h>

__declspec(dllexport) int PlantedMarker(void) { return 1; }

__declspec(dllexport) BOOL WINAPI WinHttpCheckPlatform(void) { return TRUE; }
