/*
 * Bitmap keeps its Cairo ARGB32 surface in a shared Pixels block, so copies share it by reference
 * count until a Canvas calls Unshare, which clones when any holder other than the drawing canvases
 * remains. The copy constructor clones at once while a Canvas is drawing or when the pixels came
 * from Over. Moves hand the block over and leave the source null and 0x0. PNG reading and writing
 * go through in-memory stream callbacks.
 */
#include "platform/gfx/bitmap.h"

#include <cairo.h>

#include <cstring>
#include <utility>

namespace gfx {

Bitmap::Bitmap(int width, int height) {
    // Non-positive sizes leave a null bitmap: no pixels, 0x0.
    if (width <= 0 || height <= 0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    pixels_ = std::make_shared<Pixels>(surface);
    width_ = width;
    height_ = height;
}

Bitmap::Pixels::~Pixels() {
    cairo_surface_destroy(surface);
}

Bitmap Bitmap::Over(unsigned char* pixels, int width, int height, int stride) {
    Bitmap b;
    // The stride must be exactly Cairo's own for this width, so Clone can copy stride * height
    // bytes from these pixels into a fresh bitmap of the same width.
    if (!pixels || width <= 0 || height <= 0 ||
        stride != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width))
        return b;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return b;
    }
    b.pixels_ = std::make_shared<Pixels>(s);
    // Borrowed pixels make every copy clone; Cairo does not free data it was handed, so destroying
    // the surface leaves the owner's pixels alone.
    b.pixels_->borrowed = true;
    b.width_ = width;
    b.height_ = height;
    return b;
}

Bitmap Bitmap::Clone(const Bitmap& other) {
    Bitmap copy(other.width_, other.height_);
    if (copy.IsNull() || other.IsNull()) return copy;
    cairo_surface_flush(other.Surface());
    cairo_surface_flush(copy.Surface());
    // Both bitmaps are ARGB32 of the same width, so their strides match and one memcpy copies
    // every row, padding included. The flushes commit pending drawing first, and mark_dirty tells
    // Cairo the copy's memory changed.
    const int stride = cairo_image_surface_get_stride(copy.Surface());
    std::memcpy(cairo_image_surface_get_data(copy.Surface()), cairo_image_surface_get_data(other.Surface()),
                static_cast<size_t>(stride) * copy.height_);
    cairo_surface_mark_dirty(copy.Surface());
    return copy;
}

// Example: a bitmap and one copy, no canvas, gives use_count 2 and canvases 0, so it clones. A
// bitmap drawn on by its own Canvas gives use_count 2 minus 1 canvas, so nothing is cloned.
void Bitmap::Unshare() {
    // Other holders: every reference that is not a Canvas drawing here.
    if (pixels_ && pixels_.use_count() - pixels_->canvases > 1) *this = Clone(*this);
}

Bitmap::Bitmap(const Bitmap& other) : width_(other.width_), height_(other.height_) {
    // Cloned at once while a Canvas draws, so later drawing doesn't reach the copy, and for
    // borrowed pixels, so the copy outlives their owner.
    if (other.pixels_ && (other.pixels_->canvases > 0 || other.pixels_->borrowed))
        *this = Clone(other);
    else
        pixels_ = other.pixels_;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        // Going through the copy constructor keeps its clone-or-share rule.
        Bitmap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : pixels_(std::move(other.pixels_)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        pixels_ = std::move(other.pixels_);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

Color Bitmap::PixelAt(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
    cairo_surface_t* surface = Surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint32_t px;
    // Each pixel is a native-endian 32-bit word with alpha in the top byte.
    std::memcpy(&px, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
    const uint8_t a = px >> 24;
    auto unpremul = [a](uint32_t c) -> uint8_t {
        // Rounds to nearest: with a = 128 and a stored channel of 64, (64 * 255 + 64) / 128 = 128.
        // Fully transparent pixels read as zero.
        return a == 0 ? 0 : static_cast<uint8_t>((c * 255 + a / 2) / a);
    };
    return Color{unpremul((px >> 16) & 0xFF), unpremul((px >> 8) & 0xFF), unpremul(px & 0xFF), a};
}

bool Bitmap::SavePng(const std::string& path) const {
    if (!pixels_) return false;
    return cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace {

struct PngReader {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // pos never passes the size, so the subtraction cannot wrap; a read past the end fails the
    // decode.
    if (length > reader->bytes.size() - reader->pos) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->pos, length);
    reader->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WritePng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<uint8_t>*>(closure)->insert(static_cast<std::vector<uint8_t>*>(closure)->end(),
                                                        data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap Bitmap::FromPng(std::span<const uint8_t> bytes) {
    PngReader reader{bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    Bitmap out;
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
        // Cairo hands back RGB24 for opaque images; every Bitmap is ARGB32.
        out = Bitmap(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
        if (!out.IsNull()) {
            cairo_t* cr = cairo_create(out.Surface());
            cairo_set_source_surface(cr, png, 0, 0);
            // SOURCE copies each pixel unblended, so RGB24 input lands as opaque ARGB32.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_flush(out.Surface());
        }
    }
    cairo_surface_destroy(png);
    return out;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    std::vector<uint8_t> out;
    if (!pixels_) return out;
    cairo_surface_flush(Surface());
    // A failed encode may have appended part of a stream, so the vector is cleared to keep empty
    // meaning failure.
    if (cairo_surface_write_to_png_stream(Surface(), WritePng, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

}  // namespace gfx
