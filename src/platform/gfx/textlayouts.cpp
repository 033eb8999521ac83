/*
 * Keeps laid-out Pango texts between calls, one cache per thread, keyed by the font's description
 * text, the fit settings and the text itself. Get builds the key from DescriptionOf's cached
 * description and then takes one of two paths. A kept layout has its key moved to the front of
 * uses_. Otherwise, once kCapacity are kept, the least recently used layout is evicted, and the
 * text is laid out on the thread's one context. entries_ and uses_ must stay in step, because each
 * entry holds the iterator of its own key in uses_.
 */
#include "platform/gfx/textlayouts.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace gfx {

namespace {

// A font as Pango gets it, and its description as text, part of a layout's key.
struct Described {
    // Freed by pango_font_description_free when the map entry dies at thread exit.
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> desc;
    std::string text;
};

// Made once per installed family list, em size and weight, and kept for the thread's life.
const Described& DescriptionOf(const Font& font) {
    using Key = std::tuple<const char*, double, int>;
    // The tuple compares the family list by pointer, not by its characters.
    static thread_local std::map<Key, Described> described;
    // Weights outside 100..1000 are clamped, so 1200 and 1000 share one entry and Pango always
    // gets a weight in range.
    const Key key{InstalledFamilies(font.face), EmPixels(font), std::clamp(font.weight, 100, 1000)};
    auto it = described.find(key);
    if (it != described.end()) return it->second;
    PangoFontDescription* desc = pango_font_description_from_string(std::get<0>(key));
    // Pango takes sizes in its own units: 13.5 px times PANGO_SCALE (1024) gives 13824.
    pango_font_description_set_absolute_size(desc, std::get<1>(key) * PANGO_SCALE);
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(std::get<2>(key)));
    // Pango allocates this string; it is copied into the entry and then released by g_free.
    char* text = pango_font_description_to_string(desc);
    it = described.emplace(key, Described{{desc, &pango_font_description_free}, text}).first;
    g_free(text);
    return it->second;
}

// Each number ends in a separator so that neighbouring fields cannot run together; without it,
// width 12 with align 0 and width 1 with align 20 would give one key.
void AppendInt(std::string& key, int v) {
    key += std::to_string(v);
    key += '\x1f';
}

}  // namespace

TextLayouts& TextLayouts::ForThisThread() {
    static thread_local TextLayouts layouts;
    return layouts;
}

TextLayouts::TextLayouts() {
    // The context of a canvas on an image surface with its origin on a whole pixel: image surfaces all give
    // the same font options, and a whole-pixel move changes no layout.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    context_ = pango_cairo_create_context(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TextLayouts::~TextLayouts() {
    Clear();
    g_object_unref(context_);
}

// Every Laid handed out before this now points at a released layout.
void TextLayouts::Clear() {
    for (auto& [key, entry] : entries_) g_object_unref(entry.laid.layout);
    entries_.clear();
    uses_.clear();
}

const TextLayouts::Laid& TextLayouts::Get(const std::string& utf8, const Font& font, const LayoutFit& fit) {
    const Described& font_desc = DescriptionOf(font);
    std::string key;
    // The 24 extra bytes make room for the four numbers and their separators.
    key.reserve(font_desc.text.size() + utf8.size() + 24);
    key += font_desc.text;
    key += '\x1f';
    AppendInt(key, fit.single_line);
    AppendInt(key, fit.ellipsis);
    AppendInt(key, fit.width);
    AppendInt(key, fit.align);
    key += utf8;

    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // splice moves the node to the front and keeps the iterator stored in the entry valid.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.laid;
    }
    // Evicting before inserting keeps the size at or below kCapacity; uses_.back() is the key read
    // least recently.
    if (entries_.size() >= kCapacity) {
        auto oldest = entries_.find(uses_.back());
        g_object_unref(oldest->second.laid.layout);
        entries_.erase(oldest);
        uses_.pop_back();
    }

    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, font_desc.desc.get());
    pango_layout_set_text(layout, utf8.c_str(), -1);
    // A single line without ellipsis gets no width, so it keeps its natural length.
    if (fit.single_line) {
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        if (fit.ellipsis) {
            pango_layout_set_width(layout, fit.width * PANGO_SCALE);
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        }
    } else {
        pango_layout_set_width(layout, fit.width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Any other align value leaves Pango's default alignment.
        if (fit.align == 1) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        if (fit.align == 2) pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
    }
    Laid laid{layout, 0, 0};
    // The size is measured after wrapping or ellipsizing.
    pango_layout_get_pixel_size(layout, &laid.width, &laid.height);
    ++made_;
    // The key is copied into uses_ before it is moved into the map, and begin() is then its new
    // node.
    uses_.push_front(key);
    return entries_.emplace(std::move(key), Entry{laid, uses_.begin()}).first->second.laid;
}

}  // namespace gfx
