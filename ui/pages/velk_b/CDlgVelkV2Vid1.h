#pragma once
// One video mode of the Velk with firmware 2033 and later; the page set has one per mode.
#include "ui/pages/velk_b/CVelkVideoModePage.h"

class CDlgVelkV2Vid1 : public CVelkVideoModePage {
 public:
  CDlgVelkV2Vid1();
};
