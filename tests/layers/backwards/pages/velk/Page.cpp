#include "pages/frames/Frame.h"
