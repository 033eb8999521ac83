#pragma once
// The texts the canvases of a thread draw, as they land, for tests that check a drawn text against the room
// it was drawn in. While a DrawnTextLog lives, every text any canvas of its thread shows (DrawText, TextOut)
// is written into it with the pixels its glyphs cover and the area the canvas let through, both in the
// pixels of the canvas's target, and how far it was narrowed. Without a log a canvas pays one thread-local
// read per text.
#include <string>
#include <vector>

#include "platform/gfx/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace gfx {

struct DrawnText {
    std::string text;
    // The pixels the glyphs cover at least kInkCoverage, whether or not the canvas let them through; empty
    // for a text of spaces.
    Rect ink;
    // What the canvas let through: its clip (the text's own rectangle for DrawText) within its target.
    Rect clip;
    // The target's size: a text drawn into an offscreen layer carries the layer's.
    Size target;
    double condense = 1.0;  // below 1 where kTextCondense narrowed the text to its rectangle
    bool ellipsized = false;
};

class DrawnTextLog {
  public:
    // Coverage (of 255) from which a pixel counts as ink: the faint edge of an anti-aliased stroke does not.
    static constexpr int kInkCoverage = 96;

    // Becomes its thread's log until it goes (a log made meanwhile takes the texts until it goes).
    DrawnTextLog();
    ~DrawnTextLog();
    DrawnTextLog(const DrawnTextLog&) = delete;
    DrawnTextLog& operator=(const DrawnTextLog&) = delete;

    const std::vector<DrawnText>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

    // The calling thread's log, or null.
    static DrawnTextLog* OfThisThread();

    // For the canvas: the layout about to be shown on cr (clipped for it, with the layout's origin at the
    // user origin) into the thread's log, when there is one.
    static void Add(cairo_t* cr, PangoLayout* layout, Size target, double condense);

  private:
    std::vector<DrawnText> texts_;
    DrawnTextLog* previous_ = nullptr;
};

}  // namespace gfx
