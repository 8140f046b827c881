#pragma once
#define IDD_TEST_POPUP 9900
#define IDD_TEST_CHILD 9901
#define IDD_TEST_LANG 9902
#define IDD_TEST_PAGE 9903
#define IDC_TEST_EDIT 9910
#define IDC_TEST_BUTTON_A 9911
#define IDC_TEST_BUTTON_B 9912
#define IDC_TEST_BUTTON_C 9913
#define IDC_TEST_STATIC 9914
#define IDC_TEST_PAGE_EDIT1 9915
#define IDC_TEST_PAGE_EDIT2 9916
// A text both the program and the test language library carry, and one only the program has.
#define IDS_TEST_LANG 9950
#define IDS_TEST_PROGRAM_ONLY 9951
