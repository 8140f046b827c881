/*
 * Builds a scaling layout helper from the owner's current client size and registers every child in
 * it.
 */
#include "controls/LayoutOwner.h"

void LayoutOwner::MakeScalingLayout(CWnd* pOwner) {
  m_pLayout = std::make_unique<CLayoutHelper>();
  m_pLayout->m_pOwner = pOwner;
  RECT rc;
  pOwner->GetClientRect(&rc);
  m_pLayout->m_nOrigCx = rc.right - rc.left;
  m_pLayout->m_nOrigCy = rc.bottom - rc.top;
  m_pLayout->m_nMode = LAYOUT_MODE_SCALE;
  m_pLayout->AddAllChildren();
}
