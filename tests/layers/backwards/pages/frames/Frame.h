#pragma once
#include "pages/velk/Page.h"
