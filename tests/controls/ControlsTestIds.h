#pragma once
// Test-only templates and strings of the controls tests, in a range the program leaves free.
#define IDD_CT_HOST 40000
#define IDD_CT_TRACK 40001
#define IDD_CT_PAGE 40002
#define IDD_CT_SMALLPAGE 40003
#define IDD_CT_BIGPAGE 40004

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

#define IDS_CT_HELP1 40112
#define IDS_CT_HELP2 40113
#define IDS_CT_NOTE 40114
#define IDS_CT_HELP3 40115
#define IDS_CT_GROUP 40116

#define IDD_CT_GALLERY 40005
