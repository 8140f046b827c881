#include "pages/pirl2/CDlgZXQ1Photo.h"

#include "res/pages_ids.h"

CDlgZXQ1Photo::CDlgZXQ1Photo() : CDlgPirl2FramePhoto(IDD_ZXQ1_PHOTO) {}
