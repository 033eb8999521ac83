#include "platform/backend/changedpixels.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// Unchanged rows between two changes that still join them into one band: a few more pixels put on the
// screen cost less than another request per text line.
constexpr int kJoinGap = 8;
// More bands than this become one rectangle around them all.
constexpr std::size_t kMaxBands = 32;

class Bands {
  public:
    // Row y changed from column x0 to x1 (one past).
    void Add(int y, int x0, int x1) {
        if (!bands_.empty() && y - bands_.back().bottom <= kJoinGap) {
            gfx::Rect& b = bands_.back();
            b = {std::min(b.left, x0), b.top, std::max(b.right, x1), y + 1};
        } else {
            bands_.push_back({x0, y, x1, y + 1});
        }
    }
    std::vector<gfx::Rect> Take() {
        if (bands_.size() > kMaxBands) {
            gfx::Rect all = bands_.front();
            for (const gfx::Rect& b : bands_)
                all = {std::min(all.left, b.left), all.top, std::max(all.right, b.right), b.bottom};
            bands_.assign(1, all);
        }
        return std::move(bands_);
    }

  private:
    std::vector<gfx::Rect> bands_;
};

// Four lanes, so the multiplications of neighbouring words do not wait on each other.
uint64_t HashRow(const uint32_t* p, std::size_t n) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t h[4] = {1, 2, 3, 4};
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t w;
            std::memcpy(&w, p + i + 2 * lane, sizeof w);
            h[lane] = (h[lane] ^ w) * kMul;
            h[lane] ^= h[lane] >> 29;
        }
    }
    uint64_t out = (h[0] ^ (h[1] << 1) ^ (h[2] << 2) ^ (h[3] << 3)) * kMul;
    for (; i < n; ++i) out = ((out ^ p[i]) * kMul) ^ (out >> 31);
    return out;
}

}  // namespace

std::vector<gfx::Rect> CopyChangedPixels(const PixelRows& src, const PixelRows& dst, const gfx::Rect& area) {
    Bands bands;
    if (area.IsEmpty()) return bands.Take();
    const std::size_t width = static_cast<std::size_t>(area.Width());
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* s = src.Row(y) + area.left;
        uint32_t* d = dst.Row(y) + area.left;
        if (std::memcmp(s, d, width * sizeof(uint32_t)) == 0) continue;
        std::size_t first = 0, last = width;
        while (s[first] == d[first]) ++first;
        while (s[last - 1] == d[last - 1]) --last;
        std::memcpy(d + first, s + first, (last - first) * sizeof(uint32_t));
        bands.Add(y, area.left + static_cast<int>(first), area.left + static_cast<int>(last));
    }
    return bands.Take();
}

std::vector<uint64_t> RowHashes(const PixelRows& rows, const gfx::Rect& area) {
    std::vector<uint64_t> hashes;
    if (area.IsEmpty()) return hashes;
    hashes.reserve(static_cast<std::size_t>(area.Height()));
    for (int y = area.top; y < area.bottom; ++y)
        hashes.push_back(HashRow(rows.Row(y) + area.left, static_cast<std::size_t>(area.Width())));
    return hashes;
}

std::vector<gfx::Rect> ChangedRows(const std::vector<uint64_t>& before, const PixelRows& rows,
                                   const gfx::Rect& area) {
    Bands bands;
    if (area.IsEmpty()) return bands.Take();
    const std::vector<uint64_t> after = RowHashes(rows, area);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= before.size() || after[i] != before[i])
            bands.Add(area.top + static_cast<int>(i), area.left, area.right);
    }
    return bands.Take();
}

}  // namespace ui
