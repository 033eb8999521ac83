#pragma once
// The DPI the console works at on its screen.
#include "platform/gfx/geometry.h"

namespace app {

// The nominal DPI of dpi's band (dpi: the desktop's, or the override's), or of the largest band below it
// whose main window fits workArea (the screen without the desktop's panels); 96 when none does.
int WorkingDpi(int dpi, const gfx::Rect& workArea);

}  // namespace app
