#include "platform/backend/changedpixels.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {
// Unchanged rows between two changes that still join them into one band: a few more pixels copied to the
// screen cost less than another request per text line.
constexpr int kJoinGap = 8;
// More bands than this become one rectangle around them all.
constexpr std::size_t kMaxBands = 32;
}  // namespace

std::vector<gfx::Rect> CopyChangedPixels(const PixelRows& src, const PixelRows& dst, const gfx::Rect& area) {
    std::vector<gfx::Rect> bands;
    if (area.IsEmpty()) return bands;
    const std::size_t width = static_cast<std::size_t>(area.Width());
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* s = src.Row(y) + area.left;
        uint32_t* d = dst.Row(y) + area.left;
        if (std::memcmp(s, d, width * sizeof(uint32_t)) == 0) continue;
        std::size_t first = 0, last = width;
        while (s[first] == d[first]) ++first;
        while (s[last - 1] == d[last - 1]) --last;
        std::memcpy(d + first, s + first, (last - first) * sizeof(uint32_t));
        const int x0 = area.left + static_cast<int>(first), x1 = area.left + static_cast<int>(last);
        if (!bands.empty() && y - bands.back().bottom <= kJoinGap) {
            gfx::Rect& b = bands.back();
            b = {std::min(b.left, x0), b.top, std::max(b.right, x1), y + 1};
        } else {
            bands.push_back({x0, y, x1, y + 1});
        }
    }
    if (bands.size() > kMaxBands) {
        gfx::Rect all = bands.front();
        for (const gfx::Rect& b : bands)
            all = {std::min(all.left, b.left), all.top, std::max(all.right, b.right), b.bottom};
        bands.assign(1, all);
    }
    return bands;
}

}  // namespace ui
