#pragma once
// Ids of the Velk Plus pages.
#define IDD_VELKL1_FRAME1 421
#define IDD_VELKL1_FRAME2 422
#define IDD_VELKL1_PHOTO 423
#define IDD_VELKL1_VID1 424
#define IDD_VELKL1_ADV 425
#define IDD_VELKL2_FRAME1 446
#define IDD_VELKL2_FRAME2 447
#define IDD_VELKL2_VID1 448
#define IDD_VELKL2_VID2 449
#define IDD_VELKL2_PHOTO1 450
#define IDD_VELKL2_PHOTO2 451
#define IDD_VELKL2_CUSTOMWB 452
// One video mode of the later pages: two resolutions, eight frame rates, wide dynamic range.
#define IDC_L2_RES_1080P 2267
#define IDC_L2_RES_720P 2268
#define IDC_L2_WDR_CAPTION 1346
#define IDC_L2_WDR_OFF 1659
#define IDC_L2_WDR_ON 1661
#define IDC_L2_FPS_120 1537
#define IDC_L2_FPS_60 1538
#define IDC_L2_FPS_30 1539
#define IDC_L2_FPS_100 1540
#define IDC_L2_FPS_50 1541
#define IDC_L2_FPS_48 1542
#define IDC_L2_FPS_25 1640
#define IDC_L2_FPS_24 1641
// The first video page: the ids of the Velk's three largest resolutions carry the Plus's three.
#define IDC_L1_RES1_1080P 1181
#define IDC_L1_RES1_720P 1201
#define IDC_L1_RES1_WVGA 1205
#define IDC_L1_RES2_1080P 1196
#define IDC_L1_RES2_720P 1203
#define IDC_L1_RES2_WVGA 1208
#define IDC_L1_METERING_HIGHLIGHT 1689
#define IDC_L1_METERING_LOWLIGHT 1691
