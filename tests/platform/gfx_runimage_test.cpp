// Run images: a flat picture kept as runs draws, stretched, the very pixels of the bitmap stretched whole by
// StretchBlt, whatever the clip. (StretchBlt itself samples a little differently where a clip starts a span
// at a column or row of its own, at scales like 1.25.)
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/runimage.h"
#include "platform/gfx_testing.h"

namespace gfx {
namespace {

// A skin-like picture: flat ground, panels, a gradient band and anti-aliased text.
Bitmap SkinLike(int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    c.FillRect({0, 0, w, h}, Rgb(33, 44, 61));
    c.FillRect({w / 10, h / 8, w / 2, h / 2}, Rgb(20, 30, 45));
    c.FillRect({w / 2, h / 3, w - 3, h / 3 + 2}, Rgb(90, 110, 140));
    for (int x = 0; x < w; ++x)
        c.FillRect({x, h - 6, x + 1, h - 2}, Rgb(static_cast<uint8_t>(x * 255 / w), 60, 90));
    c.DrawText("DSP CONSOLE 通道", {0, 0, w, h / 4}, Font{"Arial", -std::max(8, h / 10), 700},
               Rgb(250, 250, 250), kTextCenter | kTextVCenter | kTextSingleLine);
    return b;
}

// What lies under the stretch: every pixel its own, so a pixel drawn where it should not be shows.
Bitmap Ground(int w, int h) {
    Bitmap b(w, h);
    Canvas c(b);
    for (int y = 0; y < h; y += 4)
        c.FillRect({0, y, w, y + 4}, Rgb(static_cast<uint8_t>(y), 200, static_cast<uint8_t>(255 - y % 256)));
    return b;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
    cairo_surface_flush(a.Surface());
    cairo_surface_flush(b.Surface());
    const int stride = cairo_image_surface_get_stride(a.Surface());
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(cairo_image_surface_get_data(a.Surface()), cairo_image_surface_get_data(b.Surface()),
                       static_cast<size_t>(stride) * a.Height()) == 0;
}

// The picture stretched whole onto a copy of the ground, then copied through the clip `setup` sets, against
// the run image stretched through it.
void ExpectSameStretch(const Bitmap& picture, const RunImage& runs, const Rect& dst, int w, int h,
                       const std::function<void(Canvas&)>& setup, const std::string& what) {
    Bitmap want = Ground(w, h), got = Ground(w, h);
    {
        Bitmap whole(dst.Width(), dst.Height());
        Canvas(whole).StretchBlt({0, 0, dst.Width(), dst.Height()}, picture,
                                 {0, 0, picture.Width(), picture.Height()});
        Canvas c(want);
        setup(c);
        c.BitBlt({dst.left, dst.top}, whole);
    }
    {
        Canvas c(got);
        setup(c);
        runs.StretchTo(c, dst);
    }
    EXPECT_TRUE(SameBytes(got, want)) << what;
}

TEST(RunImage, HoldsAFlatPictureInLittleRoom) {
    const Bitmap picture = SkinLike(1272, 676);
    const RunImage runs(picture);
    EXPECT_EQ(runs.Width(), 1272);
    EXPECT_EQ(runs.Height(), 676);
    EXPECT_LT(runs.Bytes(), size_t{1272} * 676 * 4 / 10);
    EXPECT_TRUE(RunImage().IsNull());
}

// The main window's background over its client area in every DPI band, whole and in the pieces a paint's
// clip leaves, also with the canvas's origin moved.
TEST(RunImage, StretchesAsStretchBltDoesAtEveryBand) {
    const Bitmap picture = SkinLike(1272, 676);
    const RunImage runs(picture);
    std::mt19937 random(25);
    const Size clients[] = {{1272, 676}, {1590, 845}, {1908, 1014}, {2226, 1183}, {2544, 1392}};
    for (const Size& client : clients) {
        const Rect dst{0, 0, client.cx, client.cy};
        const std::string band = std::to_string(client.cx) + "x" + std::to_string(client.cy);
        ExpectSameStretch(
            picture, runs, dst, client.cx, client.cy, [](Canvas&) {}, band + " whole");
        for (int k = 0; k < 6; ++k) {
            std::vector<Rect> clip;
            for (int n = 0; n <= k % 3; ++n) {
                const int x = static_cast<int>(random() % client.cx),
                          y = static_cast<int>(random() % client.cy);
                clip.push_back(RectFromSize(x, y, 1 + static_cast<int>(random() % 700),
                                            1 + static_cast<int>(random() % 400)));
            }
            ExpectSameStretch(
                picture, runs, dst, client.cx, client.cy, [&](Canvas& c) { c.ClipRects(clip); },
                band + " clipped " + std::to_string(k));
        }
        ExpectSameStretch(
            picture, runs, {-13, -9, client.cx - 13, client.cy - 9}, client.cx, client.cy,
            [](Canvas& c) {
                c.Translate(13, 9);
                c.ClipRect({100, 50, 900, 600});
            },
            band + " moved origin");
    }
}

TEST(RunImage, StretchesAsStretchBltDoesAnyWay) {
    const Bitmap picture = SkinLike(90, 50);
    const RunImage runs(picture);
    const Rect dsts[] = {
        {0, 0, 90, 50}, {5, 7, 275, 160}, {3, 2, 50, 31}, {-20, -10, 200, 101}, {10, 10, 11, 12}};
    for (const Rect& dst : dsts)
        ExpectSameStretch(
            picture, runs, dst, 300, 170, [](Canvas&) {},
            std::to_string(dst.left) + "," + std::to_string(dst.Width()));
}

}  // namespace
}  // namespace gfx
