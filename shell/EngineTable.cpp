/*
 * Finds the first engine row for a camera type whose inclusive firmware range holds the firmware;
 * otherwise null.
 */
#include "shell/EngineTable.h"

const EngineRow* FindEngineRow(const EngineTable& table, int nCameraType, long long nFirmware) {
  for (const EngineRow& row : table)
    if (row.nCameraType == nCameraType && nFirmware >= row.nFirmwareFirst && nFirmware <= row.nFirmwareLast)
      return &row;
  return nullptr;
}
