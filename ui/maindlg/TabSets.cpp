/*
 * Returns the first set of the model whose inclusive firmware range holds the firmware, or null
 * when none does.
 */
#include "ui/maindlg/TabSets.h"

const TabSet* FindTabSet(const TabSetTable& table, int nModel, long long nFirmware) {
  for (const TabSet& set : table)
    if (set.nCameraType == nModel && nFirmware >= set.nFirmwareFirst && nFirmware <= set.nFirmwareLast) return &set;
  return nullptr;
}
