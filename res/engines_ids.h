#pragma once
// Resource ids of this subsystem; unique across the program.

// Messages of the engines of the cameras driven by vendor commands.
#define IDS_ENGINE_NO_DRIVE 2085
#define IDS_ENGINE_NO_CONNECT 2098
#define IDS_ENGINE_NO_LINK 2099
#define IDS_ENGINE_BAD_LINK 2100
#define IDS_ENGINE_FORMAT_FAILED 2101
#define IDS_ENGINE_CLOCK_FAILED 2102
#define IDS_ENGINE_WRITE_REFUSED 2103
#define IDS_ENGINE_NO_LAYOUT 2199
