#pragma once
// Test-only templates and strings of the controls tests.
#define IDD_CT_HOST 9500
#define IDD_CT_TRACK 9501
#define IDD_CT_PAGE 9502
#define IDD_CT_SMALLPAGE 9503
#define IDD_CT_BIGPAGE 9504

#define IDC_CT_CHECK 9510
#define IDC_CT_RADIO_A 9511
#define IDC_CT_RADIO_B 9512
#define IDC_CT_RADIO_C 9513
#define IDC_CT_VALUE 9514
#define IDC_CT_TICK 9515
#define IDC_CT_EDIT 9516
#define IDC_CT_SPIN 9517
#define IDC_CT_CAPTION1 9520
#define IDC_CT_CAPTION2 9521
#define IDC_CT_EDIT2 9522
#define IDC_CT_BOX 9523
#define IDC_CT_WIDE 9524

#define IDS_CT_HELP1 9700
#define IDS_CT_HELP2 9701
#define IDS_CT_NOTE 9702
#define IDS_CT_HELP3 9703
#define IDS_CT_GROUP 9704

#define IDD_CT_GALLERY 9505
