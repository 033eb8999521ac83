/*
 * Checks how a display's DPI maps to a size band and to scaled lengths, and two bitmap caches that
 * build lazily. A Skin keeps a fixed size and a painter for each id. Get paints once and hands
 * back the same cached object until Release drops it, after which the next Get paints again.
 * AddBands registers one element under five ids, one per band, and DpiBand picks the id to ask
 * for. PngImages keeps encoded bytes and decodes them only on the first Get, so bad bytes surface
 * there as a null bitmap.
 */
#include <gtest/gtest.h>

#include "platform/res/dpi.h"
#include "platform/res/pngimages.h"
#include "platform/res/skin.h"

namespace res {
namespace {

// The band edges fall between 109 and 110, 131 and 132, 157 and 158, and 187 and 188. The scale
// results match value × dpi / 96 cut toward zero: 13 × 120 / 96 = 16.25 gives 16, and -16.25 gives
// -16. 30000000 × 192 is past a 32-bit int, yet 60000000 comes back.
TEST(Dpi, BandsAndScale) {
    struct Case {
        int dpi, band;
    } bands[] = {{0, 0},   {96, 0},  {109, 0}, {110, 1}, {120, 1}, {131, 1}, {132, 2},
                 {144, 2}, {157, 2}, {158, 3}, {168, 3}, {187, 3}, {188, 4}, {192, 4}};
    for (const Case& c : bands) EXPECT_EQ(DpiBand(c.dpi), c.band) << c.dpi;
    EXPECT_EQ(DpiScale(13, 120), 16);
    EXPECT_EQ(DpiScale(84, 120), 105);
    EXPECT_EQ(DpiScale(12, 96), 12);
    EXPECT_EQ(DpiScale(1, 143), 1) << "truncates";
    EXPECT_EQ(DpiScale(-13, 120), -16) << "toward zero";
    EXPECT_EQ(DpiScale(30000000, 192), 60000000) << "the product does not overflow";
}

TEST(Skin, PaintsOnDemandOnceAtItsSize) {
    Skin skin;
    int paints = 0;
    gfx::Size painted;
    ASSERT_TRUE(skin.Add(199, {84, 18}, [&](gfx::Canvas& c, gfx::Size s) {
        ++paints;
        painted = s;
        c.FillRect({0, 0, s.cx / 2, s.cy}, gfx::Rgb(0, 0, 255));
    }));
    EXPECT_EQ(paints, 0) << "nothing painted before it is asked for";
    EXPECT_EQ(skin.SizeOf(199), (gfx::Size{84, 18}));
    const gfx::Bitmap& b = skin.Get(199);
    EXPECT_EQ(b.Width(), 84);
    EXPECT_EQ(b.Height(), 18);
    EXPECT_EQ(painted, (gfx::Size{84, 18}));
    EXPECT_EQ(b.PixelAt(10, 5), gfx::Rgb(0, 0, 255));
    EXPECT_EQ(b.PixelAt(70, 5), gfx::Rgb(0, 0, 0)) << "opaque where the painter left it";
    EXPECT_EQ(&skin.Get(199), &b);
    EXPECT_EQ(paints, 1) << "cached";
}

TEST(Skin, AReleasedBitmapIsPaintedAgainWhenAskedFor) {
    Skin skin;
    int paints = 0;
    ASSERT_TRUE(skin.Add(7, {4, 4}, [&](gfx::Canvas& c, gfx::Size s) {
        ++paints;
        c.FillRect({0, 0, s.cx, s.cy}, gfx::Rgb(9, 8, 7));
    }));
    const gfx::Bitmap kept = skin.Get(7);
    // Release drops only the painted bitmap. The id, its size and its painter stay, so Contains is
    // still true and the next Get paints a second time.
    skin.Release(7);
    skin.Release(8);  // unknown: nothing
    EXPECT_EQ(kept.PixelAt(1, 1), gfx::Rgb(9, 8, 7)) << "a copy made before stays";
    EXPECT_EQ(skin.Get(7).PixelAt(1, 1), gfx::Rgb(9, 8, 7));
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(skin.Contains(7));
}

// Add refuses a zero width, a null painter and an id already taken. The refused second Add leaves
// the first size, 10 × 10, in place.
TEST(Skin, UnknownIdsAndRefusals) {
    Skin skin;
    EXPECT_TRUE(skin.Get(5).IsNull());
    EXPECT_EQ(skin.SizeOf(5), gfx::Size{});
    const SkinPainter paint = [](gfx::Canvas&, gfx::Size) {};
    EXPECT_FALSE(skin.Add(5, {0, 10}, paint));
    EXPECT_FALSE(skin.Add(5, {10, 10}, nullptr));
    ASSERT_TRUE(skin.Add(5, {10, 10}, paint));
    EXPECT_FALSE(skin.Add(5, {12, 12}, paint));
    EXPECT_EQ(skin.SizeOf(5), (gfx::Size{10, 10}));
}

TEST(Skin, OneElementInFiveBands) {
    Skin skin;
    ASSERT_TRUE(skin.AddBands({169, 204, 205, 671, 206}, {{{16, 16}, {20, 20}, {24, 24}, {26, 26}, {32, 32}}},
                              [](gfx::Canvas& c, gfx::Size s) {
                                  c.FillRect({0, 0, s.cx, s.cy}, gfx::Rgb(1, 2, 3));
                              }));
    const int ids[] = {169, 204, 205, 671, 206};
    for (int dpi : {96, 120, 144, 168, 192}) {
        const gfx::Bitmap& b = skin.Get(ids[DpiBand(dpi)]);
        // The sizes given are 16, 20, 24, 26 and 32. Scaling 16 gives 16, 20, 24 and 32 at 96,
        // 120, 144 and 192, but 16 × 168 / 96 = 28, so band 3 uses the 26 given for it.
        EXPECT_EQ(b.Width(), DpiBand(dpi) == 3 ? 26 : DpiScale(16, dpi)) << dpi;
        EXPECT_EQ(b.PixelAt(0, 0), gfx::Rgb(1, 2, 3));
    }
    // The same picture in every band: one id, one size.
    const SkinPainter paint = [](gfx::Canvas&, gfx::Size) {};
    EXPECT_TRUE(skin.AddBands({576, 576, 576, 576, 576}, {{{20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}}},
                              paint));
    // Id 700 is given to bands 0 and 1 with sizes 20 and 21, so the whole set is refused. In the
    // next set, id 169 is already taken by the first set.
    EXPECT_FALSE(skin.AddBands({700, 700, 701, 702, 703},
                               {{{20, 20}, {21, 21}, {20, 20}, {20, 20}, {20, 20}}}, paint));
    EXPECT_FALSE(skin.Contains(701)) << "a refused set registers nothing";
    EXPECT_FALSE(skin.AddBands({800, 801, 802, 803, 169}, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}}, paint));
    EXPECT_FALSE(skin.Contains(800));
}

TEST(PngImages, DecodedOnDemandFromTheirBytes) {
    gfx::Bitmap arrow(22, 16);
    gfx::Canvas(arrow).FillRect({0, 0, 22, 8}, gfx::Rgb(200, 10, 10));
    const std::vector<uint8_t> bytes = arrow.EncodePng();

    PngImages images;
    ASSERT_TRUE(images.Add(202, bytes));
    EXPECT_FALSE(images.Add(202, bytes));
    ASSERT_TRUE(images.Add(316, std::vector<uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3}));
    const gfx::Bitmap& got = images.Get(202);
    EXPECT_EQ(got.Width(), 22);
    EXPECT_EQ(got.Height(), 16);
    EXPECT_EQ(got.PixelAt(3, 3), gfx::Rgb(200, 10, 10));
    EXPECT_EQ(got.PixelAt(3, 12).a, 0);
    EXPECT_EQ(&images.Get(202), &got);
    EXPECT_TRUE(images.Get(316).IsNull()) << "undecodable bytes";
    EXPECT_TRUE(images.Get(999).IsNull()) << "unknown id";
}

}  // namespace
}  // namespace res
