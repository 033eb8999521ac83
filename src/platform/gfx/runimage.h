#pragma once
// An opaque bitmap kept as runs of equal pixels along each row. A skin background is mostly flat colour: at
// 96 DPI the main window's is a 3.4 MB bitmap and a few kilobytes of runs. It draws itself stretched over a
// rectangle with the very pixels of the bitmap it was made from stretched whole by Canvas::StretchBlt,
// whatever the clip: which source pixel each target column and row samples is asked of StretchBlt itself,
// once per target size.
#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace gfx {

class Canvas;

class RunImage {
  public:
    RunImage() = default;
    // The bitmap's pixels, which must be opaque (a skin bitmap is).
    explicit RunImage(const Bitmap& opaque);

    bool IsNull() const { return width_ == 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes held by the runs, for tests.
    size_t Bytes() const { return runs_.size() * sizeof(Run) + row_start_.size() * sizeof(uint32_t); }

    // The bitmap it was made from stretched over all of dst (as StretchBlt onto a bitmap of dst's size), and
    // copied to dst within the canvas's clip.
    void StretchTo(Canvas& canvas, const Rect& dst) const;

  private:
    struct Run {
        uint32_t pixel;  // as the bitmap holds it
        int end;         // one past its last column
    };
    // The source column of each target column and the source row of each target row of a stretch to size.
    void MapFor(Size size) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> row_start_;  // first run of each row, and the end of the last
    std::vector<Run> runs_;
    mutable Size mapped_{};
    mutable std::vector<int> source_x_, source_y_;
    mutable std::vector<int> first_x_;  // the first target column sampling each source column or a later one
};

}  // namespace gfx
