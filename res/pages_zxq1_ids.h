#pragma once
// Resource ids of the ZXQ1 pages. The basic and misc. templates carry the Orvian 1S ids
// (pages_orvian1s_ids.h, pages_pirl2_ids.h); the names below are the buttons that stand
// for other choices here than there. The advanced page is in pages_advimg_ids.h.

#define IDD_ZXQ1_FRAME1 482
#define IDD_ZXQ1_FRAME2 483
#define IDD_ZXQ1_VIDEO 484
#define IDD_ZXQ1_PHOTO 485

// "Video 1" and "Video 2"
#define IDC_ZXQ1_RES_1080 2267
#define IDC_ZXQ1_RES_720 2268
#define IDC_ZXQ1_FPS_25 1537
#define IDC_ZXQ1_FPS_30 1538
#define IDC_ZXQ1_FPS_50 1539
#define IDC_ZXQ1_FPS_60 1540
#define IDC_ZXQ1_FPS_100 1541

// "Photo Mode"
#define IDC_ZXQ1_PHOTOSIZE_1080 1406
#define IDC_ZXQ1_PHOTOSIZE_720 1414

// Help texts
#define IDS_ZXQ1_HELP_FILE_TYPE 6338
#define IDS_ZXQ1_HELP_UNDER_WATER 6347
