/*
 * Top-level windows that need painting are kept in a list, each with a dirty rectangle that grows
 * as a bounding box of what was invalidated, clipped to its client area. PaintNow erases and
 * paints a window's whole tree into the backend's paint target, or the window's own back buffer,
 * and presents it. PaintAll drains the list; Forget drops a top-level from it.
 */
#include "platform/ui/painter.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace ui {

gfx::Rect Intersect(const gfx::Rect& a, const gfx::Rect& b) {
    gfx::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    // No overlap gives an empty default Rect.
    return r.IsEmpty() ? gfx::Rect{} : r;
}

// A bounding box: {0,0,10,10} with {20,20,30,30} gives {0,0,30,30}, gap included.
gfx::Rect Union(const gfx::Rect& a, const gfx::Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void Painter::AddDirty(Window& top, const gfx::Rect& rect) {
    top.dirty_ = Union(top.dirty_, Intersect(rect, top.GetClientRect()));
    if (top.dirty_.IsEmpty()) return;
    // A rectangle wholly outside the client area adds nothing and lists nothing.
    if (std::find(dirty_.begin(), dirty_.end(), top.Handle()) == dirty_.end()) dirty_.push_back(top.Handle());
}

void Painter::Forget(Window& top) {
    std::erase(dirty_, top.Handle());
}

// origin is w's top-left in the top-level's coordinates and clip the area left visible by its
// ancestors. The handle is checked after each message because a handler may destroy w, which ends
// painting there.
void Painter::PaintTree(Window& w, gfx::Canvas& canvas, gfx::Point origin, const gfx::Rect& clip) {
    const gfx::Rect own =
        Intersect(gfx::RectFromSize(origin.x, origin.y, w.rect_.Width(), w.rect_.Height()), clip);
    if (own.IsEmpty()) return;
    const uint32_t handle = w.Handle();
    canvas.Save();
    canvas.ClipRect(own);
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
        PaintTree(*c, canvas, {origin.x + c->rect_.left, origin.y + c->rect_.top}, own);
    }
}

// The dirty rectangle is taken and cleared before painting, so an invalidation made while painting
// queues another pass. A hidden window just loses its dirty area.
void Painter::PaintNow(Window& top) {
    if (std::find(dirty_.begin(), dirty_.end(), top.Handle()) == dirty_.end()) return;
    std::erase(dirty_, top.Handle());
    gfx::Rect clip = top.dirty_;
    top.dirty_ = {};
    if (!top.IsWindowVisible() || clip.IsEmpty()) return;
    Backend& backend = app_.GetBackend();
    const gfx::Size size{top.rect_.Width(), top.rect_.Height()};
    gfx::Bitmap target = top.native_ ? backend.PaintTarget(*top.native_, size, clip) : gfx::Bitmap();
    // The back buffer is reallocated only when its size no longer matches the window.
    if (target.IsNull() &&
        (top.back_buffer_.Width() != top.rect_.Width() || top.back_buffer_.Height() != top.rect_.Height()))
        top.back_buffer_ = gfx::Bitmap(top.rect_.Width(), top.rect_.Height());
    gfx::Bitmap& into = target.IsNull() ? top.back_buffer_ : target;
    {
        gfx::Canvas canvas(into);
        PaintTree(top, canvas, {0, 0}, clip);
    }
    if (top.native_) backend.Present(*top.native_, into, clip);
}

bool Painter::PaintAll() {
    if (dirty_.empty()) return false;
    // A copy, since PaintNow erases from dirty_; handles no longer known are dropped unpainted.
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
