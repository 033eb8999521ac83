// What a present puts on the screen: only the pixels that differ from what the window shows.
#include "platform/backend/changedpixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ui {
namespace {

// Two 64 x 48 images, the window's with a wider stride, equal at first.
struct Images {
    static constexpr int kW = 64, kH = 48, kDstStride = 80;
    std::vector<uint32_t> back = std::vector<uint32_t>(kW * kH, 0xFF203040);
    std::vector<uint32_t> shown = std::vector<uint32_t>(kDstStride * kH, 0xFF203040);
    PixelRows Back() { return {back.data(), kW}; }
    PixelRows Shown() { return {shown.data(), kDstStride}; }
    void Paint(const gfx::Rect& r, uint32_t c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) back[y * kW + x] = c;
    }
    bool Equal() const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (back[y * kW + x] != shown[y * kDstStride + x]) return false;
        return true;
    }
};

TEST(ChangedPixels, OnlyTheChangedPixelsAreCopiedAndReported) {
    const gfx::Rect all{0, 0, Images::kW, Images::kH};
    struct Case {
        const char* what;
        std::vector<std::pair<gfx::Rect, uint32_t>> paints;  // drawn into the back buffer
        gfx::Rect area;                                      // what the painter says it painted
        std::vector<gfx::Rect> put;
    } cases[] = {
        {"nothing changed", {}, all, {}},
        {"the same colour painted again", {{{5, 5, 20, 20}, 0xFF203040}}, all, {}},
        {"one rectangle", {{{5, 6, 20, 9}, 0xFFFF0000}}, all, {{5, 6, 20, 9}}},
        {"two far apart", {{{1, 2, 4, 3}, 1}, {{30, 40, 31, 42}, 2}}, all, {{1, 2, 4, 3}, {30, 40, 31, 42}}},
        {"close rows join one band", {{{1, 2, 4, 3}, 1}, {{10, 8, 12, 9}, 2}}, all, {{1, 2, 12, 9}}},
        {"a change outside the area stays", {{{0, 0, 64, 1}, 3}}, {0, 1, 64, 48}, {}},
        {"cut to the area", {{{0, 10, 64, 12}, 4}}, {8, 0, 16, 48}, {{8, 10, 16, 12}}},
    };
    for (const Case& c : cases) {
        Images im;
        for (const auto& [r, colour] : c.paints) im.Paint(r, colour);
        EXPECT_EQ(CopyChangedPixels(im.Back(), im.Shown(), c.area), c.put) << c.what;
        EXPECT_EQ(CopyChangedPixels(im.Back(), im.Shown(), c.area), std::vector<gfx::Rect>{})
            << c.what << ": copied, so the second present puts nothing";
        if (c.area == all) {
            EXPECT_TRUE(im.Equal()) << c.what;
        }
    }
}

// Rows 10 apart stay bands of their own, up to a limit; beyond it one rectangle holds them all, so a present
// never becomes hundreds of requests.
TEST(ChangedPixels, ManyScatteredChangesBecomeOneRectangle) {
    for (const int rows : {300, 400}) {
        std::vector<uint32_t> back(64 * rows, 0), shown(64 * rows, 0);
        for (int y = 0; y < rows; y += 10) back[y * 64 + (y % 50)] = 1;
        const std::vector<gfx::Rect> put =
            CopyChangedPixels({back.data(), 64}, {shown.data(), 64}, {0, 0, 64, rows});
        if (rows == 300) {
            EXPECT_EQ(put.size(), 30u);
        } else {
            ASSERT_EQ(put.size(), 1u);
            EXPECT_EQ(put[0], (gfx::Rect{0, 0, 41, 391}));
        }
        EXPECT_EQ(back, shown);
    }
}

// Painted in place: the rows whose hash the paint changed, as wide as the painted area.
TEST(ChangedPixels, RowsPaintedInPlaceAreToldByTheirHashes) {
    const gfx::Rect area{4, 2, 61, 40};  // 57 pixels wide
    struct Case {
        const char* what;
        std::vector<std::pair<gfx::Rect, uint32_t>> paints;
        std::vector<gfx::Rect> put;
    } cases[] = {
        {"nothing changed", {}, {}},
        {"the same colour again", {{{4, 2, 61, 40}, 0xFF203040}}, {}},
        {"one pixel", {{{59, 39, 60, 40}, 1}}, {{4, 39, 61, 40}}},
        {"two bands", {{{10, 3, 11, 5}, 1}, {{10, 30, 11, 31}, 2}}, {{4, 3, 61, 5}, {4, 30, 61, 31}}},
        {"the last pixel of a row whose width is no multiple of eight",
         {{{60, 10, 61, 11}, 3}},
         {{4, 10, 61, 11}}},
    };
    for (const Case& c : cases) {
        Images im;
        const std::vector<uint64_t> before = RowHashes(im.Back(), area);
        for (const auto& [r, colour] : c.paints) im.Paint(r, colour);
        EXPECT_EQ(ChangedRows(before, im.Back(), area), c.put) << c.what;
    }
}

}  // namespace
}  // namespace ui
