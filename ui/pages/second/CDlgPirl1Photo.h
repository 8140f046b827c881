#pragma once
// Photo mode of the Pirl: seven radio groups and their hover help.
#include "ui/pages/velk_a/CVelkPage.h"

class CDlgPirl1Photo : public CVelkPage {
 public:
  CDlgPirl1Photo();
};
