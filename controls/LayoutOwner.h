#pragma once
// The one layout helper of a dialog or page that scales its children. Held here so each
// owner only decides when it is made and, where the children go first, when it is dropped.
#include <memory>

#include "platform/CWnd.h"
#include "controls/CLayoutHelper.h"

class LayoutOwner {
 public:
  std::unique_ptr<CLayoutHelper> m_pLayout;  // owned; null until made and after it is dropped

 protected:
  // A scaling layout for the owner's current client size with every child registered,
  // in place of any earlier one.
  void MakeScalingLayout(CWnd* pOwner);
};
