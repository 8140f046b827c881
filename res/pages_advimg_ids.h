#pragma once
// Resource ids of the advanced image pages of the #32, #32S and ZXQ1. The controls they
// share with the Pirl2 advanced page carry the same ids and names (pages_pirl2_ids.h);
// the stop labels that read differently per page are named by position, top first.
#include "pages_pirl2_ids.h"

#define IDD_RA32_ADVANCED 430
#define IDD_RA32S_ADVANCED 434
#define IDD_ZXQ1_ADVANCED 486

// Sharpness stops; the #32 runs from "Super Hard" down, the others from "Super Soft".
#define IDC_AI_SHARP_STOP1 1560
#define IDC_AI_SHARP_STOP2 1415
#define IDC_AI_SHARP_STOP3 1561
#define IDC_AI_SHARP_STOP4 1564
#define IDC_AI_SHARP_STOP5 1696

#define IDC_AI_COLOR_STOP1 1484
#define IDC_AI_COLOR_STOP2 1486
#define IDC_AI_COLOR_STOP3 1489
#define IDC_AI_COLOR_STOP4 1492
#define IDC_AI_COLOR_STOP5 1500
#define IDC_AI_COLOR_STOP6 1503
#define IDC_AI_COLOR_STOP7 1508
#define IDC_AI_COLOR_STOP8 1510
#define IDC_AI_COLOR_STOP9 1512

#define IDC_AI_WB_STOP1 1400
#define IDC_AI_WB_STOP2 1419
#define IDC_AI_WB_STOP3 1422
#define IDC_AI_WB_STOP4 1423
#define IDC_AI_WB_STOP5 1424
#define IDC_AI_WB_STOP6 1426
#define IDC_AI_WB_STOP7 1428
#define IDC_AI_WB_STOP8 1432
#define IDC_AI_WB_STOP9 1434
#define IDC_AI_WB_STOP10 1436

// #32: five metering areas and the exposure priority.
#define IDC_RA32_METERING_CENTER 1467
#define IDC_RA32_METERING_MULTI 1474
#define IDC_RA32_METERING_SPOT 1478
#define IDC_RA32_METERING_UPPER 1685
#define IDC_RA32_METERING_LOWER 1687
#define IDC_RA32_PRIORITY_CAPTION 1411
#define IDC_RA32_PRIORITY_HIGH 1477
#define IDC_RA32_PRIORITY_LOW 1482

// ZXQ1: metering as on the Pirl2 page (IDC_P2_METERING_*), and long exposure.
#define IDC_ZXQ1_LONG_EXPOSURE 1764

// Help texts
#define IDS_AI_HELP_WB_SUNNY 6241
#define IDS_AI_HELP_WB_CLOUDY 6242
#define IDS_AI_HELP_WB_TUNGSTEN 6243
#define IDS_AI_HELP_WB_FLUORESCENT 6244
#define IDS_AI_HELP_WB_SNOW 6245
#define IDS_AI_HELP_WB_DIVING 6246
#define IDS_AI_HELP_LOCK_EXPOSURE 6248
#define IDS_AI_HELP_LOCK_WB 6249
#define IDS_ZXQ1_HELP_WB_SUNNY 6340
#define IDS_ZXQ1_HELP_WB_CLOUDY 6339
#define IDS_ZXQ1_HELP_WB_TUNGSTEN 6344
#define IDS_ZXQ1_HELP_WB_FLUORESCENT 6342
#define IDS_HELP_LOCK_MODE 6332
#define IDS_ZXQ1_HELP_LOCK_EXPOSURE 6336
#define IDS_ZXQ1_HELP_LOCK_WB 6337
#define IDS_ZXQ1_HELP_LONG_EXPOSURE 6345
