#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/geometry.h"

namespace ui {

// 32-bit pixels with a row stride (in pixels), as a back buffer and a window surface keep them.
struct PixelRows {
    uint32_t* pixels = nullptr;
    int stride = 0;
    uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// What a present puts on the screen is a few rectangles: bands of changed rows, each as wide as its changed
// columns. Rows that are equal end a band, unless the next change is only a few rows further; past a number
// of bands one rectangle holds them all. Nothing changed: no rectangle, and nothing needs to reach the
// screen.

// Copies the pixels of `area` that differ between src and dst into dst, and returns where they lie.
std::vector<gfx::Rect> CopyChangedPixels(const PixelRows& src, const PixelRows& dst, const gfx::Rect& area);

// For pixels painted in place: a hash of each row of `area` before the paint, and afterwards the rows whose
// hash changed (each band as wide as the area).
std::vector<uint64_t> RowHashes(const PixelRows& rows, const gfx::Rect& area);
std::vector<gfx::Rect> ChangedRows(const std::vector<uint64_t>& before, const PixelRows& rows,
                                   const gfx::Rect& area);

}  // namespace ui
