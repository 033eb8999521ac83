/*
 * Keeps each top-level window's invalid region as a short list of rectangles and repaints it on
 * request. AddDirty clips a rectangle to the top-level's client area, merges it with AddToRegion
 * and queues the top-level's handle once in dirty_. PaintNow and PaintAll take that region, draw
 * into the backend's paint target or else the window's back buffer, and present the union of the
 * damage. PaintTree sends WM_ERASEBKGND and WM_PAINT to each window, clipped to its share of the
 * region, and stops at a window whose handler destroyed it.
 */
#include "platform/ui/core/painter.h"

#include <algorithm>
#include <utility>

#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"

namespace ui {

// An overlap that is empty comes back as a default rect, so callers only test IsEmpty: {0,0,10,10}
// and {5,5,20,20} give {5,5,10,10}, while {0,0,10,10} and {20,0,30,10} give left 20 past right 10
// and return {}.
gfx::Rect Intersect(const gfx::Rect& a, const gfx::Rect& b) {
    gfx::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? gfx::Rect{} : r;
}

// Empty operands are skipped, so a default rect never stretches the bounding box to the origin.
gfx::Rect Union(const gfx::Rect& a, const gfx::Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

namespace {

int64_t Area(const gfx::Rect& r) {
    // Computed in 64 bits so that a large width times height does not overflow int.
    return r.IsEmpty() ? 0 : int64_t{r.Width()} * r.Height();
}

bool Holds(const gfx::Rect& outer, const gfx::Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

// The recursion is at most one level deep: merging erases one rectangle, so the joined one either
// is already held or finds room. Example: with eight rectangles held, r {0,0,10,10} beside
// {10,0,20,10} grows it by 100 (union area 200 minus 100), so if that is the least growth they
// become {0,0,20,10}.
void AddToRegion(std::vector<gfx::Rect>& region, const gfx::Rect& r) {
    if (r.IsEmpty()) return;
    for (const gfx::Rect& have : region)
        if (Holds(have, r)) return;
    std::erase_if(region, [&](const gfx::Rect& have) { return Holds(r, have); });
    if (region.size() < Painter::kMaxDirtyRects) {
        region.push_back(r);
        return;
    }
    // Growth is the extra area the union adds to an existing rectangle, which keeps merged regions
    // as tight as possible.
    auto grows = [&](const gfx::Rect& have) { return Area(Union(have, r)) - Area(have); };
    auto best = std::min_element(region.begin(), region.end(),
                                 [&](const gfx::Rect& a, const gfx::Rect& b) { return grows(a) < grows(b); });
    const gfx::Rect joined = Union(*best, r);
    region.erase(best);
    AddToRegion(region, joined);
}

void Painter::AddDirty(Window& top, const gfx::Rect& rect) {
    // A rectangle entirely outside the client area adds nothing; if the region is then still
    // empty, the window is not queued.
    AddToRegion(top.dirty_, Intersect(rect, top.GetClientRect()));
    if (top.dirty_.empty()) return;
    if (std::find(dirty_.begin(), dirty_.end(), top.Handle()) == dirty_.end()) dirty_.push_back(top.Handle());
}

// Only the queue entry goes; the window's own dirty_ list is left as it is.
void Painter::Forget(Window& top) {
    std::erase(dirty_, top.Handle());
}

void Painter::PaintTree(Window& w, gfx::Canvas& canvas, gfx::Point origin,
                        std::span<const gfx::Rect> region) {
    // bounds is w in canvas coordinates; the region is cut down to it, so children also stay
    // inside their parent.
    const gfx::Rect bounds = gfx::RectFromSize(origin.x, origin.y, w.rect_.Width(), w.rect_.Height());
    std::vector<gfx::Rect> own;
    for (const gfx::Rect& r : region) {
        const gfx::Rect part = Intersect(bounds, r);
        if (!part.IsEmpty()) own.push_back(part);
    }
    if (own.empty()) return;
    // The handle is saved because an erase or paint handler may destroy w; a changed handle ends
    // the walk before its children are touched.
    const uint32_t handle = w.Handle();
    // Save and Restore undo the clip and translation, so each child starts from the plain canvas
    // with its own absolute origin.
    canvas.Save();
    canvas.ClipRects(own);
    canvas.Translate(origin.x, origin.y);
    w.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
    if (w.Handle() == handle) w.SendMessage(WM_PAINT, 0, reinterpret_cast<LPARAM>(&canvas));
    canvas.Restore();
    if (w.Handle() != handle) return;
    // Children are painted bottom of the z-order first, so the front one ends on top.
    const std::vector<Window*> children = w.children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* c = *it;
        if (!c->IsCreated() || !c->GetStyleVisible()) continue;
        // A child's rect_ is in its parent's client coordinates, so its origin is the parent's
        // origin plus that offset.
        PaintTree(*c, canvas, {origin.x + c->rect_.left, origin.y + c->rect_.top}, own);
    }
}

void Painter::PaintNow(Window& top) {
    // The handle and the region are taken before painting, so an invalidation made during the
    // paint queues a fresh pass instead of being lost.
    if (std::find(dirty_.begin(), dirty_.end(), top.Handle()) == dirty_.end()) return;
    std::erase(dirty_, top.Handle());
    const std::vector<gfx::Rect> damage = std::exchange(top.dirty_, {});
    // A hidden window's damage is discarded, not kept for later.
    if (!top.IsWindowVisible() || damage.empty()) return;
    gfx::Rect bounds = damage.front();
    for (const gfx::Rect& r : damage) bounds = Union(bounds, r);
    Backend& backend = app_.GetBackend();
    const gfx::Size size{top.rect_.Width(), top.rect_.Height()};
    // The backend may offer its own bitmap for the damaged bounds; when it gives none, the back
    // buffer is used and is first rebuilt to the window's current size.
    gfx::Bitmap target = top.native_ ? backend.PaintTarget(*top.native_, size, bounds) : gfx::Bitmap();
    if (target.IsNull() &&
        (top.back_buffer_.Width() != top.rect_.Width() || top.back_buffer_.Height() != top.rect_.Height()))
        top.back_buffer_ = gfx::Bitmap(top.rect_.Width(), top.rect_.Height());
    gfx::Bitmap& into = target.IsNull() ? top.back_buffer_ : target;
    {
        // The canvas lives in its own scope so it is destroyed before the bitmap is presented.
        gfx::Canvas canvas(into);
        PaintTree(top, canvas, {0, 0}, damage);
    }
    if (top.native_) backend.Present(*top.native_, into, bounds);
}

// Iterates over a copy because PaintNow erases from dirty_; handles whose window is gone are
// simply dropped. Returns true whenever anything was queued, even if nothing was visible to draw.
bool Painter::PaintAll() {
    if (dirty_.empty()) return false;
    const std::vector<uint32_t> pending = dirty_;
    for (uint32_t h : pending) {
        if (Window* top = app_.FromHandle(h))
            PaintNow(*top);
        else
            std::erase(dirty_, h);
    }
    return true;
}

}  // namespace ui
