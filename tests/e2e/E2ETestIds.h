#pragma once
// Resources of the end-to-end tests: the test tab set's pages.
#define IDD_E2E_PAGE_A 9801
#define IDD_E2E_PAGE_B 9802
#define IDC_E2E_EDIT 9811
#define IDC_E2E_CHECK 9812
#define IDC_E2E_CAPTION 9813
#define IDS_E2E_TAB_A 9821
#define IDS_E2E_TAB_B 9822
