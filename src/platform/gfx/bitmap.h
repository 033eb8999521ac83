#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace gfx {

// An ARGB32 image (premultiplied, as Cairo keeps it). Windows, offscreen buffers and skin pieces are Bitmaps.
//
// Copies share their pixels until one of them is drawn on: a Canvas gives its target pixels of its own first,
// so a control that keeps a copy of a skin bitmap holds no second copy of its pixels. A copy of a bitmap that
// a Canvas is drawing on is made at once, so it keeps the pixels as they were.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    bool IsNull() const { return pixels_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The pixel at (x, y), un-premultiplied; transparent black outside the bitmap.
    Color PixelAt(int x, int y) const;

    bool SavePng(const std::string& path) const;

    // A bitmap over ARGB32 pixels that someone else owns (rows of `stride` bytes, as Cairo lays them out),
    // valid while they are; a copy of it owns its pixels. Null when Cairo cannot take that layout.
    static Bitmap Over(unsigned char* pixels, int width, int height, int stride);

    // Decodes a PNG held in memory; a null Bitmap when the bytes are not a PNG Cairo can read.
    static Bitmap FromPng(std::span<const uint8_t> bytes);
    // The bitmap as PNG bytes; empty for a null bitmap.
    std::vector<uint8_t> EncodePng() const;

    // The pixels; write to them only through a Canvas, which unshares them first.
    cairo_surface_t* Surface() const { return pixels_ ? pixels_->surface : nullptr; }
    // Whether another bitmap holds the same pixels (tests).
    bool SharesPixelsWith(const Bitmap& other) const { return pixels_ && pixels_ == other.pixels_; }

  private:
    friend class Canvas;
    struct Pixels {
        explicit Pixels(cairo_surface_t* s) : surface(s) {}
        ~Pixels();
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;
        cairo_surface_t* surface;
        int canvases = 0;       // Canvases drawing on these pixels now
        bool borrowed = false;  // someone else's (Over): a copy takes pixels of its own at once
    };
    // A copy of the pixels of its own.
    static Bitmap Clone(const Bitmap& other);
    // Pixels of its own when another bitmap shares them; a Canvas calls it before it draws.
    void Unshare();

    std::shared_ptr<Pixels> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gfx
