/*
 * Walks down from dpi's band to band 1 and returns the first band DPI whose main client size fits
 * workArea; band 0 is returned without a test.
 */
#include "app/workingdpi.h"

#include "mainwnd/modellayout.h"
#include "platform/res/dpi.h"

namespace app {

int WorkingDpi(int dpi, const gfx::Rect& workArea) {
    for (int band = res::DpiBand(dpi); band > 0; --band) {
        const gfx::Size size = mainwnd::layout::MainClientSize(res::kBandDpi[band]);
        if (size.cx <= workArea.Width() && size.cy <= workArea.Height()) return res::kBandDpi[band];
    }
    return res::kBandDpi[0];
}

}  // namespace app
