#pragma once
// Camera model numbers used by profiles and the settings file. They are also the camera
// type of the camera record and the firmware kinds; the camera layer owns the full record.
enum {
  CAMERA_TYPE_NONE = 0,
  CAMERA_TYPE_RI16 = 1,
  CAMERA_TYPE_ORVIAN = 2,
  CAMERA_TYPE_ORVIAN2 = 3,
  CAMERA_TYPE_ORVIANPIRL = 4,
  CAMERA_TYPE_ORVIANVELK = 5,
  CAMERA_TYPE_ORVIANVELKL = 6,
  CAMERA_TYPE_RA32 = 7,
  CAMERA_TYPE_VELK5M = 8,
  CAMERA_TYPE_VELK4K = 9,
  CAMERA_TYPE_RA32S = 10,
  CAMERA_TYPE_RA32S_D = 11,
  CAMERA_TYPE_ORVIANPIRL2 = 12,
  CAMERA_TYPE_ORVIAN1S = 13,
  CAMERA_TYPE_ZXQ1 = 14,
};

// Highest camera type a profile may carry.
constexpr int CAMERA_TYPE_LAST = 14;
