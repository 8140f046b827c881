#pragma once
// Photo mode of the Pirl: seven radio groups and their hover help.
#include "pages/frames/CVelkPage.h"

class CDlgPirl1Photo : public CVelkPage {
 public:
  explicit CDlgPirl1Photo(const PageContext& ctx = PageContext());
};
