/*
 * Answers per-model questions by finding a camera type's row in the model table and reading its
 * fields; an unknown type finds no row, giving false, 0 or null.
 */
#include "shell/ModelRules.h"

#include "core/DriveUtils.h"

const ModelRules* FindModelRules(int nCameraType) {
  // The first matching row wins, so a later row with the same type is never reached.
  for (const ModelRules* p : AllModelRules())
    if (p->nCameraType == nCameraType) return p;
  return nullptr;
}

bool IsKnownModel(int nCameraType) { return FindModelRules(nCameraType) != nullptr; }

bool IsWebcamModel(int nCameraType) {
  const ModelRules* pRules = FindModelRules(nCameraType);
  return pRules && pRules->bWebcam;
}

int DefaultPagesModel() {
  for (const ModelRules* p : AllModelRules())
    if (p->bDefaultPages) return p->nCameraType;
  return 0;
}

bool KindShowsFamilyLogo(int nConfigKind) {
  const ModelRules* pRules = FindModelRules(nConfigKind);
  return pRules && pRules->bLogoForKind;
}

const ModelRules* UnidentifiedKindRules(const CameraInfo& info) {
  // The configuration kind is looked up as if it were a camera type, so kinds and types share one
  // numbering.
  return info.nCameraType == CAMERA_TYPE_NONE ? FindModelRules(info.nConfigKind) : nullptr;
}

bool NeedsFatFormat(const CameraInfo& info, int nFileSystem) {
  const ModelRules* pKind = UnidentifiedKindRules(info);
  return pKind && pKind->bNeedsFatCard && nFileSystem != kFileSystemFat && nFileSystem != kFileSystemFat32;
}
