#pragma once
// Resource ids of the firmware-update dialog and its pages; unique across the program.

#define IDD_FWUPDATE 309
#define IDC_FWUPDATE_PAGE_AREA 1108

// Instruction pages
#define IDD_FWUPDATE1 311
#define IDD_FWUPDATE1A 402
#define IDD_FWUPDATE1B 312
#define IDD_FWUPDATE1_ORVIAN 331
#define IDD_FWUPDATE1_ORVIAN2 332
#define IDD_FWUPDATE_PIRL1 333
#define IDD_FWUPDATE_RA32 487
#define IDD_FWUPDATE_VELK4K 334
#define IDD_FWUPDATE_RA32S 488
#define IDD_FWUPDATE_ORVIAN1S 489
#define IDD_FWUPDATE_ZXQ1 491
// Success, previous-values and failed pages
#define IDD_FWUPDATE2 310
#define IDD_FWUPDATE2B 314
#define IDD_FWUPDATE2C 315
#define IDD_FWUPDATE2F 318
#define IDD_FWUPDATE2G 490
#define IDD_FWUPDATE2A 313
#define IDD_FWUPDATE_FAILED 401

// Lines of the pages
#define IDC_FWUPDATE_FIRST_LINE 1373  // instruction pages: "Please follow these instructions EXACTLY."
#define IDC_FWUPDATE_WAIT_STEP 1115   // the third step of 311
#define IDC_FWUPDATE_RESULT 1110      // result pages: the first line
#define IDC_FWUPDATE_WARNING 1112     // "BEWARE", and the failed page's cause
