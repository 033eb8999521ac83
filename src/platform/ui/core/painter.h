#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/geometry.h"

namespace ui {

class Application;
class Window;

// Coalesced painting. Invalidations add to their top-level window's invalid region, a few rectangles (a drag
// on the graph and the band's edit below it stay two, so the controls between them are not drawn); a paint
// pass then draws, once per window, every visible window that meets the region into the top-level's back
// buffer (parents before children, each clipped to itself and to the region, and translated to its client
// origin) and presents the buffer. Where the backend shows the window from memory of its own (the SDL window
// surface), the paint goes there instead, so the window is not kept twice.
class Painter {
  public:
    explicit Painter(Application& app) : app_(app) {}

    // rect in the top-level's client coordinates.
    void AddDirty(Window& top, const gfx::Rect& rect);
    bool HasDirty() const { return !dirty_.empty(); }
    // Paints every invalid top-level window; returns whether anything was painted.
    bool PaintAll();
    // Paints one top-level window now if it is invalid.
    void PaintNow(Window& top);
    void Forget(Window& top);

    // Paints w and its visible children onto canvas, with w's client origin at `origin` and everything
    // clipped to the rectangles of `region` (both in the canvas's coordinates).
    static void PaintTree(Window& w, gfx::Canvas& canvas, gfx::Point origin,
                          std::span<const gfx::Rect> region);

    // The most rectangles an invalid region keeps; beyond, the new one joins the one it grows least.
    static constexpr size_t kMaxDirtyRects = 8;

  private:
    Application& app_;
    std::vector<uint32_t> dirty_;  // top-level handles
};

gfx::Rect Intersect(const gfx::Rect& a, const gfx::Rect& b);
gfx::Rect Union(const gfx::Rect& a, const gfx::Rect& b);
// Adds r to a region of at most Painter::kMaxDirtyRects rectangles: nothing when one holds it already, and
// the rectangles it holds go.
void AddToRegion(std::vector<gfx::Rect>& region, const gfx::Rect& r);

}  // namespace ui
