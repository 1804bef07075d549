#pragma once

// The rectangle lives with the display list, which screen controls share.
#include "foundation/gui/reportrect.h"
