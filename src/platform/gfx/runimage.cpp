#include "platform/gfx/runimage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/canvas.h"

namespace gfx {

namespace {

uint32_t PixelAt(const uint8_t* data, int stride, int x, int y) {
    uint32_t px;
    std::memcpy(&px, data + static_cast<ptrdiff_t>(y) * stride + 4 * static_cast<ptrdiff_t>(x), 4);
    return px;
}

// Index i as an opaque colour, and back.
Color IndexColour(int i) {
    return Rgb(static_cast<uint8_t>(i >> 16), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i));
}
int IndexOf(Color c) {
    return c.r << 16 | c.g << 8 | c.b;
}

// Which of `count` source indexes each target pixel of [from, to) samples when StretchBlt stretches them
// over that span whole: an index picture of count x 1 (or 1 x count) stretched, and read back.
std::vector<int> Sampled(int count, int from, int to, bool columns) {
    const int extent = std::max(to, 1);
    Bitmap indexes(columns ? count : 1, columns ? 1 : count);
    Bitmap sampled(columns ? extent : 1, columns ? 1 : extent);
    {
        Canvas c(indexes);
        for (int i = 0; i < count; ++i)
            c.FillRect(columns ? Rect{i, 0, i + 1, 1} : Rect{0, i, 1, i + 1}, IndexColour(i));
        Canvas s(sampled);
        const Rect dst = columns ? Rect{from, 0, to, 1} : Rect{0, from, 1, to};
        s.StretchBlt(dst, indexes, {0, 0, indexes.Width(), indexes.Height()});
    }
    std::vector<int> out(static_cast<size_t>(to - from), -1);
    for (int i = std::max(from, 0); i < to; ++i)
        out[static_cast<size_t>(i - from)] = IndexOf(columns ? sampled.PixelAt(i, 0) : sampled.PixelAt(0, i));
    return out;
}

}  // namespace

RunImage::RunImage(const Bitmap& opaque) {
    cairo_surface_t* surface = opaque.Surface();
    if (!surface) return;
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    width_ = opaque.Width();
    height_ = opaque.Height();
    row_start_.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        row_start_.push_back(static_cast<uint32_t>(runs_.size()));
        for (int x = 0; x < width_;) {
            const uint32_t px = PixelAt(data, stride, x, y);
            int end = x + 1;
            while (end < width_ && PixelAt(data, stride, end, y) == px) ++end;
            runs_.push_back({px, end});
            x = end;
        }
    }
    row_start_.push_back(static_cast<uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
}

void RunImage::MapFor(Size size) const {
    if (size == mapped_ && !source_x_.empty()) return;
    source_x_ = Sampled(width_, 0, size.cx, true);
    source_y_ = Sampled(height_, 0, size.cy, false);
    // Source columns only grow along a row, so each source column's target columns follow one another.
    first_x_.assign(static_cast<size_t>(width_) + 1, size.cx);
    int column = 0;
    for (int x = 0; x < size.cx; ++x) {
        const int sx = std::min(source_x_[static_cast<size_t>(x)], width_ - 1);
        while (column <= sx) first_x_[static_cast<size_t>(column++)] = x;
    }
    mapped_ = size;
}

void RunImage::StretchTo(Canvas& canvas, const Rect& dst) const {
    cairo_t* cr = canvas.Cairo();
    if (!cr || IsNull() || dst.IsEmpty()) return;
    cairo_surface_t* surface = cairo_get_target(cr);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
    // The canvas moves its origin by whole pixels and clips to rectangles; the sampling is found, and the
    // pixels written, in the target's own coordinates.
    double ox = 0, oy = 0;
    cairo_user_to_device(cr, &ox, &oy);
    const int dx = static_cast<int>(std::lround(ox)), dy = static_cast<int>(std::lround(oy));
    const Rect target = dst.Offset(dx, dy);
    MapFor({dst.Width(), dst.Height()});
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    if (clips->status != CAIRO_STATUS_SUCCESS) {
        cairo_rectangle_list_destroy(clips);
        return;
    }
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const Rect bounds{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    for (int i = 0; i < clips->num_rectangles; ++i) {
        const cairo_rectangle_t& c = clips->rectangles[i];
        const Rect clip{static_cast<int>(std::ceil(c.x)) + dx, static_cast<int>(std::ceil(c.y)) + dy,
                        static_cast<int>(std::floor(c.x + c.width)) + dx,
                        static_cast<int>(std::floor(c.y + c.height)) + dy};
        const Rect r{std::max({clip.left, target.left, bounds.left}),
                     std::max({clip.top, target.top, bounds.top}),
                     std::min({clip.right, target.right, bounds.right}),
                     std::min({clip.bottom, target.bottom, bounds.bottom})};
        if (r.IsEmpty()) continue;
        int previous = -1;
        for (int y = r.top; y < r.bottom; ++y) {
            const int sy = source_y_[static_cast<size_t>(y - target.top)];
            if (sy < 0 || sy >= height_) {
                previous = -1;
                continue;
            }
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            if (sy == previous) {
                // A row sampled again is the row above.
                std::memcpy(row + r.left, row - stride / 4 + r.left, 4 * static_cast<size_t>(r.Width()));
                continue;
            }
            previous = sy;
            for (uint32_t k = row_start_[static_cast<size_t>(sy)];
                 k < row_start_[static_cast<size_t>(sy) + 1]; ++k) {
                const int start = k == row_start_[static_cast<size_t>(sy)] ? 0 : runs_[k - 1].end;
                const int from = std::max(r.left, target.left + first_x_[static_cast<size_t>(start)]);
                const int to = std::min(r.right, target.left + first_x_[static_cast<size_t>(runs_[k].end)]);
                if (from < to) std::fill(row + from, row + to, runs_[k].pixel);
                if (to >= r.right) break;
            }
        }
    }
    cairo_rectangle_list_destroy(clips);
    cairo_surface_mark_dirty(surface);
}

}  // namespace gfx
