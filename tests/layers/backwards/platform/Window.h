#pragma once
#include "core/Zip.h"
