/*
 * Checks FindEngineRow against three rows: an Orvian row limited to firmware 1 through 1999, a
 * second Orvian row whose firmware bounds stay at their defaults, and an RI16 row. Firmware inside
 * the first range finds that row. Firmware 0, 2000 and a very large value fall to the second
 * Orvian row. A type with no row, and an empty table, give null.
 */
#include <gtest/gtest.h>

#include "shell/EngineTable.h"

TEST(EngineTable, RowsAreFoundByTypeAndFirmware) {
  EngineTable table;
  EngineRow early;
  early.nCameraType = CAMERA_TYPE_ORVIAN;
  early.nFirmwareFirst = 1;
  early.nFirmwareLast = 1999;
  table.push_back(early);
  EngineRow later;
  later.nCameraType = CAMERA_TYPE_ORVIAN;
  table.push_back(later);
  EngineRow ri16;
  ri16.nCameraType = CAMERA_TYPE_RI16;
  table.push_back(ri16);

  struct Case {
    int nType;
    long long nFirmware;
    const EngineRow* pExpected;
  };
  const Case cases[] = {
      {CAMERA_TYPE_ORVIAN, 0, &table[1]},
      {CAMERA_TYPE_ORVIAN, 1, &table[0]},
      {CAMERA_TYPE_ORVIAN, 1999, &table[0]},
      {CAMERA_TYPE_ORVIAN, 2000, &table[1]},
      {CAMERA_TYPE_ORVIAN, 999999999999LL, &table[1]},
      {CAMERA_TYPE_RI16, 37, &table[2]},
      {CAMERA_TYPE_VELK4K, 2000005008LL, nullptr},
      {CAMERA_TYPE_NONE, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nType << " fw " << c.nFirmware);
    EXPECT_EQ(FindEngineRow(table, c.nType, c.nFirmware), c.pExpected);
  }
  EXPECT_EQ(FindEngineRow(EngineTable(), CAMERA_TYPE_RI16, 1), nullptr);
}
