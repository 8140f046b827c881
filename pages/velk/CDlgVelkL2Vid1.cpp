#include "pages/velk/CDlgVelkL2Vid1.h"

#include "pages_ids.h"

// Reuses the Velk's later video page on the IDD_VELKL2_VID1 template, passing true.
CDlgVelkL2Vid1::CDlgVelkL2Vid1(const PageContext& ctx) : CDlgVelkV2Vid1(ctx, IDD_VELKL2_VID1, true) {}
