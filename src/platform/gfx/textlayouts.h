#pragma once
// Laid-out texts kept between paints. A window's texts rarely change from one frame to the next, and laying
// one out (shaping, line breaking, measuring) costs far more than drawing it, so every text a canvas draws or
// measures is laid out once and kept, keyed by everything its layout depends on: the text, the font
// description Pango gets (whatever face the font table chose), and how it is fitted (one line or wrapped,
// a width, an ellipsis, an alignment).
//
// The layouts belong to one Pango context per thread, made for image surfaces and never changed, so a kept
// layout shapes exactly as a fresh one made for any of our targets would: those are all image surfaces, and
// canvases only ever move their origin by whole pixels. The least recently used layouts go when more than
// kCapacity are kept.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/gfx/font.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace gfx {

// How a layout is fitted. Width is -1 when the layout is not given one (a single line without ellipsis).
struct LayoutFit {
    bool single_line = true;
    bool ellipsis = false;
    int width = -1;
    int align = 0;  // 0 left, 1 centre, 2 right (wrapped text only)
    bool operator==(const LayoutFit&) const = default;
};

class TextLayouts {
  public:
    static constexpr size_t kCapacity = 1024;

    struct Laid {
        PangoLayout* layout = nullptr;
        int width = 0;  // pixel size, as pango_layout_get_pixel_size gives it
        int height = 0;
    };

    // The calling thread's layouts.
    static TextLayouts& ForThisThread();

    TextLayouts();
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // The layout of utf8 in font fitted so, laid out now unless it is kept. Valid until the next Get.
    const Laid& Get(const std::string& utf8, const Font& font, const LayoutFit& fit);

    size_t Size() const { return entries_.size(); }
    // How many layouts were made (kept ones are not counted again); tests read it.
    size_t Made() const { return made_; }
    void Clear();

  private:
    struct Entry {
        Laid laid;
        std::list<std::string>::iterator use;  // place in uses_, most recent first
    };
    PangoContext* context_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_;
    size_t made_ = 0;
};

}  // namespace gfx
