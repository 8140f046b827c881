/* Stands for a library an attacker puts into the program folder under a system library's
   name. The probe asks for this export to learn which of the two it got. */
#include <windows.h>

__declspec(dllexport) int PlantedMarker(void) { return 1; }
