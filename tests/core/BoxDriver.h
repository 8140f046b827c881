#pragma once
// The message-box driver is the modal-window driver of the shared test support.
#include "support/ModalDriver.h"

using BoxDriver = ModalDriver;
