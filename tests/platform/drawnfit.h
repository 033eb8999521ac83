#pragma once
// What a window draws outside the room it has, found in the drawn result. Each shown window below a top-level
// window is painted alone (its own erase and paint, without its children and without the clip to its box
// that the real paint adds) into a transparent bitmap larger than its box, with the canvases' texts logged
// (gfx::DrawnTextLog). A fault is then
// - ink in the bitmap outside the window's box: a picture or a text that leaves its control;
// - a text whose glyphs reach past what its canvas let through (its rectangle, the box, an offscreen layer):
//   a cut text, or a caption wider than its room;
// - a text narrowed below kMinCondense, or ended in an ellipsis.
// The top-level window's own paint is checked for its texts. Places in a report are in the client
// coordinates of the window named.
#include <cairo.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/drawntext.h"
#include "platform/ui/core/messages.h"
#include "platform/ui/core/window.h"
#include "textfit.h"

namespace drawnfit {

using textfit::kMinCondense;
// Around each window's box: wider than anything a control could mean to draw beside itself.
inline constexpr int kMargin = 48;

inline std::string Text(const gfx::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

inline bool Inside(const gfx::Rect& r, const gfx::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

inline gfx::Rect Intersect(const gfx::Rect& a, const gfx::Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Who a window is in a report: its class, id and text.
inline std::string Name(const ui::Window& w) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(w).name();
    std::free(demangled);
    name += " " + std::to_string(w.GetDlgCtrlID());
    const std::string text = w.GetWindowText();
    if (!text.empty()) name += " \"" + text + "\"";
    return name;
}

// Whether two inks touch: they overlap, or no pixel row or column lies between them.
inline bool Touch(const gfx::Rect& a, const gfx::Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The faults of the texts of a log. `box` is the window's box in its own target, drawn with its client origin
// at `origin`; a text drawn into another target (an offscreen layer) is held to that target's clip and edges.
// - A text cut by its room, narrowed too far or ended in an ellipsis.
// - A text drawn offscreen whose ink reaches the first or last pixel row of its layer: a window that draws
//   itself as one picture (the graph) shows its edges, and a text there runs into them. (A static's box does
//   not show: its caption may fill it.)
// - Two texts of the window whose inks touch or overlap (the same text drawn again in the same place aside):
//   texts drawn straight on the window and those of a layer as large as the window (which it copies to its
//   client origin) are compared in its client coordinates, a smaller layer's among themselves.
inline void TextFaults(const gfx::DrawnTextLog& log, const gfx::Rect& box, gfx::Point origin, gfx::Size size,
                       const std::string& who, std::vector<std::string>& out) {
    struct Placed {
        const gfx::DrawnText* text;
        gfx::Rect ink;    // in the client coordinates of the window, or of the layer
        gfx::Size layer;  // {0, 0}: the window's
    };
    std::vector<Placed> placed;
    for (const gfx::DrawnText& t : log.Texts()) {
        if (t.ink.IsEmpty()) continue;  // spaces
        const bool own = t.target == size;
        const gfx::Rect room = own ? Intersect(t.clip, box) : t.clip;
        const int dx = own ? -origin.x : 0, dy = own ? -origin.y : 0;
        const std::string what = who + ": \"" + t.text + "\"" + (own ? "" : " (drawn offscreen)");
        if (!Inside(t.ink, room))
            out.push_back(what + " ink " + Text(t.ink.Offset(dx, dy)) + " cut by its room " +
                          Text(room.Offset(dx, dy)));
        else if (!own && (t.ink.top <= 0 || t.ink.bottom >= t.target.cy))
            out.push_back(what + " ink " + Text(t.ink) + " touches the top or bottom of its picture " +
                          Text(gfx::Rect{0, 0, t.target.cx, t.target.cy}));
        if (t.condense < kMinCondense)
            out.push_back(what + " narrowed to " + std::to_string(t.condense).substr(0, 4));
        if (t.ellipsized) out.push_back(what + " ends in an ellipsis");
        const bool windowSized = t.target == gfx::Size{box.Width(), box.Height()};
        placed.push_back({&t, t.ink.Offset(dx, dy), own || windowSized ? gfx::Size{} : t.target});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (a.layer != b.layer || !Touch(a.ink, b.ink)) continue;
            if (a.text->text == b.text->text && a.ink == b.ink) continue;
            out.push_back(who + ": \"" + a.text->text + "\" ink " + Text(a.ink) + " touches \"" +
                          b.text->text + "\" ink " + Text(b.ink));
        }
    }
}

// A shown window below the top-level one: its box and the ink it draws inside it, in the top-level's client
// coordinates (the ink empty where it draws nothing, or was not looked for).
struct Inked {
    const ui::Window* window;
    gfx::Rect box;
    gfx::Rect ink;
};

// The drawn result of a top-level window: its faults, and each shown window below it with its ink.
struct Drawn {
    std::vector<std::string> faults;
    std::vector<Inked> windows;
};

// The bounding box of the pixels of `area` that are not transparent, joined to `ink`.
inline gfx::Rect InkIn(const gfx::Bitmap& b, const gfx::Rect& area, gfx::Rect ink = {}) {
    const auto* data = cairo_image_surface_get_data(b.Surface());
    const int stride = cairo_image_surface_get_stride(b.Surface());
    constexpr std::uint32_t kOpaque = std::uint32_t{gfx::DrawnTextLog::kInkCoverage} << 24;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int first = area.left;
        while (first < area.right && row[first] < kOpaque) ++first;
        if (first == area.right) continue;
        int last = area.right - 1;
        while (row[last] < kOpaque) --last;
        if (ink.IsEmpty()) {
            ink = {first, y, last + 1, y + 1};
            continue;
        }
        if (first < ink.left) ink.left = first;
        if (last + 1 > ink.right) ink.right = last + 1;
        if (y < ink.top) ink.top = y;
        if (y + 1 > ink.bottom) ink.bottom = y + 1;
    }
    return ink;
}

// Paints each window into one scratch bitmap, grown as needed and cleared for each.
class Painter {
  public:
    // Inside ink is found for the windows whose box meets inkArea (the top-level's client coordinates).
    explicit Painter(const gfx::Rect& inkArea) : inkArea_(inkArea) {}

    // Paints one window alone, unclipped, standing at `at` in the top-level's client coordinates.
    void DrawControl(ui::Window& w, gfx::Point at, Drawn& out) {
        const gfx::Rect r = w.GetClientRect();
        if (r.IsEmpty()) return;
        const int W = r.Width() + 2 * kMargin, H = r.Height() + 2 * kMargin;
        const gfx::Rect area{0, 0, W, H}, box = r.Offset(kMargin, kMargin);
        Clear(W, H);
        gfx::DrawnTextLog log;
        {
            gfx::Canvas canvas(scratch_);
            canvas.ClipRect(area);
            canvas.Translate(kMargin, kMargin);
            w.SendMessage(ui::WM_ERASEBKGND, reinterpret_cast<ui::WPARAM>(&canvas));
            w.SendMessage(ui::WM_PAINT, 0, reinterpret_cast<ui::LPARAM>(&canvas));
        }
        const std::string who = Name(w);
        // Outside the box: the bands above and below it, and the margins beside it.
        gfx::Rect outside = InkIn(scratch_, {0, 0, W, box.top});
        outside = InkIn(scratch_, {0, box.bottom, W, H}, outside);
        outside = InkIn(scratch_, {0, box.top, box.left, box.bottom}, outside);
        outside = InkIn(scratch_, {box.right, box.top, W, box.bottom}, outside);
        if (!outside.IsEmpty())
            out.faults.push_back(who + ": draws outside its box " + Text(r) + ", ink " +
                                 Text(outside.Offset(-kMargin, -kMargin)));
        TextFaults(log, box, {kMargin, kMargin}, {scratch_.Width(), scratch_.Height()}, who, out.faults);
        const int dx = at.x - kMargin, dy = at.y - kMargin;
        const gfx::Rect placed = box.Offset(dx, dy);
        gfx::Rect inside;
        if (!Intersect(placed, inkArea_).IsEmpty()) inside = InkIn(scratch_, box);
        out.windows.push_back({&w, placed, inside.IsEmpty() ? gfx::Rect{} : inside.Offset(dx, dy)});
    }

    void DrawTree(ui::Window& w, gfx::Point at, Drawn& out) {
        for (ui::Window* c : w.Children()) {
            if (!c->IsCreated() || !c->GetStyleVisible()) continue;
            const gfx::Rect r = c->RectInParent();
            const gfx::Point cat{at.x + r.left, at.y + r.top};
            DrawControl(*c, cat, out);
            DrawTree(*c, cat, out);
        }
    }

  private:
    // Makes the top-left W x H of the scratch bitmap transparent, growing it first where it is smaller.
    void Clear(int W, int H) {
        if (scratch_.Width() < W || scratch_.Height() < H) {
            scratch_ = gfx::Bitmap(std::max(W, scratch_.Width()), std::max(H, scratch_.Height()));
            return;
        }
        cairo_surface_t* surface = scratch_.Surface();
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < H; ++y) std::memset(data + y * stride, 0, static_cast<std::size_t>(W) * 4);
        cairo_surface_mark_dirty(surface);
    }

    gfx::Rect inkArea_;
    gfx::Bitmap scratch_;
};

// A top-level window and every shown window below it, drawn; the ink inside the windows' boxes is found for
// those that meet inkArea (the top-level's client coordinates).
inline Drawn Draw(ui::Window& top, const gfx::Rect& inkArea = {}) {
    Drawn out;
    const gfx::Rect client = top.GetClientRect();
    gfx::Bitmap bitmap(client.Width(), client.Height());
    gfx::DrawnTextLog log;
    {
        gfx::Canvas canvas(bitmap);
        top.SendMessage(ui::WM_ERASEBKGND, reinterpret_cast<ui::WPARAM>(&canvas));
        top.SendMessage(ui::WM_PAINT, 0, reinterpret_cast<ui::LPARAM>(&canvas));
    }
    TextFaults(log, client, {0, 0}, {bitmap.Width(), bitmap.Height()}, Name(top), out.faults);
    Painter(inkArea).DrawTree(top, {0, 0}, out);
    return out;
}

// The faults of a top-level window and every shown window below it.
inline std::vector<std::string> WindowFaults(ui::Window& top) {
    return Draw(top).faults;
}

}  // namespace drawnfit
