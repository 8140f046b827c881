#pragma once
// The five Pirl pages, made as the main dialog makes them, in the window that stands in for
// the main dialog (VelkPageHost.h).
#include "engines/VelkPageHost.h"
#include "pages/pirl/CDlgPirl1Adv.h"
#include "pages/pirl/CDlgPirl1Frame1.h"
#include "pages/pirl/CDlgPirl1Frame2.h"
#include "pages/pirl/CDlgPirl1Photo.h"
#include "pages/pirl/CDlgPirl1Vid1.h"

class PirlPageSet : public VelkPageHostSet {
 public:
  enum { kFrame1, kFrame2, kVid1, kPhoto, kAdv };

  explicit PirlPageSet(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_ORVIANPIRL, nFirmware) {
    Add(m_frame1, IDD_PIRL1_FRAME1);
    Add(m_frame2, IDD_PIRL1_FRAME2);
    Add(m_vid1, IDD_PIRL1_VID1);
    Add(m_photo, IDD_PIRL1_PHOTO);
    Add(m_adv, IDD_PIRL1_ADV);
    Finish();
  }
  ~PirlPageSet() { DestroyPages(); }

  // A new firmware as the main dialog brings it: every page is focused once again.
  void SetFirmware(long long nFirmware) {
    m_info.nFirmwareVersion = nFirmware;
    for (int n : {kAdv, kPhoto, kVid1, kFrame2, kFrame1}) Show(n);
  }

  CDlgPirl1Frame1 m_frame1;
  CDlgPirl1Frame2 m_frame2;
  CDlgPirl1Vid1 m_vid1;
  CDlgPirl1Photo m_photo;
  CDlgPirl1Adv m_adv;
};
