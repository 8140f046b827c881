#pragma once
// The seven Velk 4K pages, made as the main dialog makes them, in the window that stands in
// for the main dialog; a WM_CHECK_MODIFIED runs the engine's rules as the main dialog does.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "VelkPageHost.h"
#include "engines/webcam/CMySettingsVelk4K.h"
#include "pages/velk4k/CDlgVelk4K_Adv.h"
#include "pages/velk4k/CDlgVelk4K_Frame1.h"
#include "pages/velk4k/CDlgVelk4K_Photo1.h"
#include "pages/velk4k/CDlgVelk4K_Vid1.h"
#include "pages/velk4k/CDlgVelk4K_Vid2.h"

class Velk4KPageSet : public VelkPageHostSet {
 public:
  enum { kFrame1, kVid1Mode1, kVid2Mode1, kVid1Mode2, kVid2Mode2, kPhoto, kAdv };

  explicit Velk4KPageSet(long long nFirmware) : VelkPageHostSet(CAMERA_TYPE_VELK4K, nFirmware) {
    Add(m_frame1, IDD_VELK4K_FRAME1);
    Add(m_vid1[0], IDD_VELK4K_VID1);
    Add(m_vid2[0], IDD_VELK4K_VID2);
    Add(m_vid1[1], IDD_VELK4K_VID1);
    Add(m_vid2[1], IDD_VELK4K_VID2);
    Add(m_photo, IDD_VELK4K_PHOTO1);
    Add(m_adv, IDD_VELK4K_ADV);
    Finish();
  }
  ~Velk4KPageSet() { DestroyPages(); }

  // The engine works on these pages and runs its rules after every change.
  void Wire(CMySettingsVelk4K& engine) {
    engine.m_pCameraInfo = &m_info;
    engine.m_pFrame1 = &m_frame1;
    engine.m_pVid1Mode1 = &m_vid1[0];
    engine.m_pVid2Mode1 = &m_vid2[0];
    engine.m_pVid1Mode2 = &m_vid1[1];
    engine.m_pVid2Mode2 = &m_vid2[1];
    engine.m_pPhoto1 = &m_photo;
    engine.m_pAdv = &m_adv;
    m_host.m_onCheckModified = [this, &engine] { engine.EnableDisableFields(&m_info); };
  }

  CDlgVelk4K_Frame1 m_frame1;
  CDlgVelk4K_Vid1 m_vid1[2];
  CDlgVelk4K_Vid2 m_vid2[2];
  CDlgVelk4K_Photo1 m_photo;
  CDlgVelk4K_Adv m_adv;
};
