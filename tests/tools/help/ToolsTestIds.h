#pragma once
// Test-only HTML resources of the tools tests.
#define IDR_TEST_HTML_BOM 9301
#define IDR_TEST_HTML_NO_MARK 9302
#define IDR_TEST_HTML_DOCTYPE 9303
#define IDR_TEST_HTML_EMPTY 9304
#define IDR_TEST_HTML_ONE_BYTE 9305
#define IDR_TEST_HTML_ODD 9306
#define IDR_TEST_HTML_MISSING 9399
