#pragma once
// Resource ids of the Velk 4K engine; unique across the program.
#define IDS_VELK4K_RESET_FAILED 2391
#define IDS_VELK4K_WRITE_RESTORED 2392
#define IDS_VELK4K_WRITE_NOT_RESTORED 2393
