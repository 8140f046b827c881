#pragma once
// Resource ids of the ZXQ1 engine; unique across the program.
#define IDS_ZXQ1_CONFIG_NOT_DELETED 2222
