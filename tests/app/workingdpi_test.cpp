// The band the console works at on a screen: its DPI's band, or the largest below it whose main window fits
// the work area.
#include "app/workingdpi.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a screen's DPI and work area with the band expected back. The cases cover band
// boundaries, panels on each edge, a work area off the origin, and the one-pixel limits around the
// fit.
TEST(WorkingDpi, TheLargestBandWhoseMainWindowFitsTheWorkArea) {
    // The work rect is left, top, right, bottom. {0, 48, 1920, 1080} acts as a 48-pixel top panel,
    // and {1920, 0, 3840, 1080} acts as a whole 1920-wide second screen. The three 1820 x 1056
    // cases show the fit is inclusive: exactly the 144 window keeps 144, and one pixel less either
    // way drops to 120.
    const struct {
        const char* rule;
        int dpi;
        gfx::Rect work;
        int expected;
    } cases[] = {
        {"144 on 1920 x 1080", 144, {0, 0, 1920, 1080}, 144},
        {"144 on 1920 x 1080 with a 48-pixel panel", 144, {0, 0, 1920, 1032}, 120},
        {"the panel at the top", 144, {0, 48, 1920, 1080}, 120},
        {"a 64-pixel panel at the side leaves room", 144, {64, 0, 1920, 1080}, 144},
        {"a 128-pixel one does not", 144, {128, 0, 1920, 1080}, 120},
        {"192 on 2560 x 1440", 192, {0, 0, 2560, 1440}, 192},
        {"192 on 2560 x 1440 with a 64-pixel panel", 192, {0, 0, 2560, 1376}, 168},
        {"168 on 2560 x 1440 with a 64-pixel panel", 168, {0, 0, 2560, 1376}, 168},
        {"240 on 3840 x 2160: the top band", 240, {0, 0, 3840, 2160}, 192},
        {"240 on 1920 x 1080 with a 48-pixel panel", 240, {0, 0, 1920, 1032}, 120},
        {"108 between the bands", 108, {0, 0, 1920, 1080}, 96},
        {"128 between the bands", 128, {0, 0, 1920, 1080}, 120},
        {"156 between the bands", 156, {0, 0, 1920, 1080}, 144},
        {"156 with a panel", 156, {0, 0, 1920, 1032}, 120},
        {"a second screen's work area", 144, {1920, 0, 3840, 1080}, 144},
        {"exactly the 144 window", 144, {0, 0, 1820, 1056}, 144},
        {"a pixel narrower", 144, {0, 0, 1819, 1056}, 120},
        {"a pixel lower", 144, {0, 0, 1820, 1055}, 120},
        {"120 on 1366 x 768: 96", 120, {0, 0, 1366, 740}, 96},
        {"too small a screen for any band: 96 at least", 168, {0, 0, 1024, 720}, 96},
        {"no work area known: 96", 144, {}, 96},
        {"96 stays", 96, {0, 0, 1920, 1080}, 96},
    };
    // EXPECT_EQ rather than ASSERT keeps the loop going, so one run reports every failing case,
    // each named by its rule.
    for (const auto& c : cases) EXPECT_EQ(app::WorkingDpi(c.dpi, c.work), c.expected) << c.rule;
}

}  // namespace
