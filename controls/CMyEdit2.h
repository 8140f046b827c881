#pragma once
// An edit box whose left clicks its parent receives as well.
#include "platform/CEdit.h"

class CMyEdit2 : public CEdit {
 public:
  const MessageMap* GetMessageMap() const override;
};
