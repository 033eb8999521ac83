#pragma once
// Whether a control's text fits its box as the control draws it: a value in an edit's text room (a value edit
// may narrow a value that is a little too wide, never much), a static's caption in the static's box on one
// line or wrapped to its width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static.h"

namespace textfit {

// A value narrowed below this reads as squeezed: the face and the boxes must keep it above.
inline constexpr double kMinCondense = 0.85;

inline gfx::Size Measure(const std::string& text, const gfx::Font& font) {
    gfx::Bitmap probe(1, 1);
    return gfx::Canvas(probe).MeasureText(text, font);
}

// The widest value fits the edit's text room: whole, or narrowed by no more than kMinCondense where the edit
// condenses; and a line of it is no taller than the edit.
inline void ExpectValueFits(const ui::Edit& edit, const std::string& value, bool condenses,
                            const std::string& what) {
    const gfx::Rect room = edit.TextRect();
    const gfx::Size need = Measure(value, edit.GetFont());
    SCOPED_TRACE(what + " \"" + value + "\": " + std::to_string(need.cx) + " x " + std::to_string(need.cy) +
                 " in " + std::to_string(room.Width()) + " x " + std::to_string(room.Height()));
    if (need.cx > room.Width()) {
        EXPECT_TRUE(condenses) << "cut";
        EXPECT_GE(double(room.Width()) / need.cx, kMinCondense) << "narrowed too far";
    }
    // Digits and "dB" have no descenders: the line may lose its empty bottom pixels, not the glyphs'.
    const int ink = need.cy * 4 / 5;
    EXPECT_LE(ink, edit.GetClientRect().Height()) << "taller than the edit";
}

// The pixels a text covers when drawn as a static draws it into a box of the static's width and ample height:
// the ink's right and bottom edges.
inline gfx::Point InkEnd(const std::string& text, const gfx::Font& font, int width, int height, bool single) {
    const int w = single ? width * 4 : width, h = height * 4;
    gfx::Bitmap b(w, h);
    gfx::Canvas c(b);
    c.FillRect({0, 0, w, h}, gfx::Rgb(0, 0, 0));
    c.DrawText(text, {0, 0, w, h}, font, gfx::Rgb(255, 255, 255),
               single ? gfx::kTextSingleLine : gfx::kTextLeft);
    gfx::Point end{0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (b.PixelAt(x, y).r < 96) continue;
            end.x = std::max(end.x, x + 1);
            end.y = std::max(end.y, y + 1);
        }
    }
    return end;
}

// A shown static's caption stays inside its box: on one line where the box holds one line (or the static
// draws one line), else wrapped at the box's width within its height.
inline void ExpectCaptionFits(const ui::Static& label, const std::string& what) {
    const std::string text = label.GetWindowText();
    if (text.empty() || !label.IsWindowVisible()) return;
    const gfx::Rect box = label.GetClientRect();
    const gfx::Font& font = label.GetFont();
    const int line = Measure("Ag", font).cy;
    const bool single = label.HasControlStyle(res::kCenterImage) || box.Height() < 2 * line;
    const gfx::Point end = InkEnd(text, font, box.Width(), box.Height(), single);
    SCOPED_TRACE(what + " \"" + text + "\": ink to " + std::to_string(end.x) + ", " + std::to_string(end.y) +
                 " in " + std::to_string(box.Width()) + " x " + std::to_string(box.Height()));
    EXPECT_LE(end.x, box.Width()) << "cut at the right";
    EXPECT_LE(end.y, box.Height() + 1) << "cut at the bottom";
}

// Every shown static below window, depth first.
inline void CollectStatics(const ui::Window& window, std::vector<const ui::Static*>& out) {
    for (const ui::Window* child : window.Children()) {
        if (!child->IsWindowVisible()) continue;
        if (const auto* s = dynamic_cast<const ui::Static*>(child)) out.push_back(s);
        CollectStatics(*child, out);
    }
}

}  // namespace textfit
