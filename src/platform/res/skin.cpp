/*
 * Registers skin bitmaps by id, each with a size and a painter, and paints them lazily. Get paints
 * on first use and keeps the bitmap in its entry; Release drops it so the next Get repaints.
 * PaintAt paints an uncached copy at another size. AddBands checks all five bands before
 * registering any.
 */
#include "platform/res/skin.h"

#include <utility>

namespace res {

bool Skin::Add(int id, gfx::Size size, SkinPainter paint) {
    if (size.cx <= 0 || size.cy <= 0 || !paint || entries_.count(id)) return false;
    entries_.emplace(id, Entry{size, std::move(paint), gfx::Bitmap()});
    return true;
}

bool Skin::AddBands(const std::array<int, kDpiBands>& ids, const std::array<gfx::Size, kDpiBands>& sizes,
                    SkinPainter paint) {
    // Check the whole set first so a refused call leaves nothing half registered.
    for (int b = 0; b < kDpiBands; ++b) {
        if (sizes[b].cx <= 0 || sizes[b].cy <= 0 || Contains(ids[b])) return false;
        for (int e = 0; e < b; ++e) {
            // Contains sees only ids registered before this call, so a repeat inside ids is caught
            // here: ids 7 and 7 sized 20x20 and 24x24 refuse the set.
            if (ids[e] == ids[b] && sizes[e] != sizes[b]) return false;
        }
    }
    if (!paint) return false;
    for (int b = 0; b < kDpiBands; ++b) {
        // Skips later bands of a repeated id, which the first Add already registered.
        if (!Contains(ids[b])) Add(ids[b], sizes[b], paint);
    }
    return true;
}

gfx::Size Skin::SizeOf(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? gfx::Size{} : it->second.size;
}

namespace {

gfx::Bitmap Painted(const SkinPainter& paint, gfx::Size size) {
    gfx::Bitmap bitmap(size.cx, size.cy);
    if (bitmap.IsNull()) return bitmap;
    gfx::Canvas canvas(bitmap);
    canvas.FillRect({0, 0, size.cx, size.cy}, gfx::Rgb(0, 0, 0));
    paint(canvas, size);
    return bitmap;
}

}  // namespace

const gfx::Bitmap& Skin::Get(int id) {
    // A static null bitmap gives unknown ids a reference that outlives the call.
    static const gfx::Bitmap kNone;
    auto it = entries_.find(id);
    if (it == entries_.end()) return kNone;
    Entry& e = it->second;
    if (e.bitmap.IsNull()) e.bitmap = Painted(e.paint, e.size);
    return e.bitmap;
}

gfx::Bitmap Skin::PaintAt(int id, gfx::Size size) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || size.cx <= 0 || size.cy <= 0) return gfx::Bitmap();
    return Painted(it->second.paint, size);
}

void Skin::Release(int id) {
    auto it = entries_.find(id);
    if (it != entries_.end()) it->second.bitmap = gfx::Bitmap();
}

}  // namespace res
