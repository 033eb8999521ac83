// SdlBackend: its windows, what the desktop is told of them, and the paint and present of their pixels.
#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/changedpixels.h"
#include "platform/backend/sdl.h"
#include "platform/backend/x11window.h"

namespace ui {

namespace {

// An SDL window; the SDL window's data "ui" points back at this record.
struct SdlNative : NativeWindow {
    SdlNative(uint32_t w, SDL_Window* s, const SdlBackend& b) : NativeWindow(w), sdl(s), backend(b) {}
    ~SdlNative() override {
        // A lost display is not called any more (sdl.cpp).
        if (!backend.DisplayLost()) SDL_DestroyWindow(sdl);
    }
    SDL_Window* const sdl;
    const SdlBackend& backend;
    unsigned long x11 = 0;  // the X window, where SDL runs on X11
    Display* x11_display = nullptr;
    // The window it belongs to (NativeWindowSpec's), by its handle: that window may go first.
    uint32_t owner = 0;
    bool modal = false;
    // The window surface as the last present left it, which then held what the window shows. A surface made
    // anew (a resize) or a window whose contents the display dropped (unmapped) gets the whole buffer.
    SDL_Surface* shown = nullptr;
    void* shown_pixels = nullptr;
    bool whole = true;
    // Whether paints go straight into the window surface (see PaintTarget), and the hashes of the rows about
    // to be painted there.
    bool in_place = false;
    gfx::Rect hashed;
    std::vector<uint64_t> row_hashes;
};

SDL_Window* Native(NativeWindow& native) {
    return static_cast<SdlNative&>(native).sdl;
}

// Before (mapped false) and after a hidden window is shown: a window that belongs to another becomes that
// window's transient, a dialog, modal or not. An X window manager reads all of it as it maps the window;
// SDL's Wayland driver gives a parent only to a shown window. An owner not shown (the main window while it
// starts) ties nothing: the window is then the program's only one, with a panel entry of its own.
void TieToOwner(SdlNative& n, const std::vector<std::unique_ptr<NativeWindow>>& natives, bool mapped) {
    if (!n.owner || mapped != (n.x11 == 0)) return;
    const auto owner =
        std::find_if(natives.begin(), natives.end(), [&](const auto& o) { return o->window == n.owner; });
    if (owner == natives.end() || (SDL_GetWindowFlags(Native(**owner)) & SDL_WINDOW_HIDDEN)) return;
    SDL_SetWindowModalFor(n.sdl, Native(**owner));
    if (n.x11) MarkX11Dialog(n.x11_display, n.x11, n.modal);
}

// Cairo's ARGB32 in the machine's byte order: the window surfaces of a 24- or 32-bit display take its
// pixels as they are.
bool TakesCairoPixels(const SDL_Surface* s) {
    return s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00FF0000 &&
           s->format->Gmask == 0x0000FF00 && s->format->Bmask == 0x000000FF;
}
}  // namespace

NativeWindow* SdlBackend::CreateNative(const NativeWindowSpec& spec, std::string* error) {
    if (!UseDisplay()) {
        if (error) *error = "the display is gone";
        return nullptr;
    }
    const gfx::Rect& r = spec.screen;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!spec.framed) flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* w = SDL_CreateWindow(spec.title.c_str(), r.left, r.top, r.Width(), r.Height(), flags);
    if (!w) {
        if (error) *error = std::string("cannot create a window: ") + SDL_GetError();
        return nullptr;
    }
    auto& n =
        static_cast<SdlNative&>(*natives_.emplace_back(std::make_unique<SdlNative>(spec.window, w, *this)));
    SDL_SetWindowData(w, "ui", &n);
    n.owner = spec.owner ? spec.owner->window : 0;
    n.modal = spec.modal;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) {
        n.x11 = info.info.x11.window;
        n.x11_display = info.info.x11.display;
        if (x11_fd_.load() < 0) x11_fd_.store(ConnectionNumber(info.info.x11.display));
        SetX11WindowName(n.x11_display, n.x11, spec.title);
    }
    return &n;
}

unsigned long SdlBackend::X11WindowId(const NativeWindow& native) const {
    return static_cast<const SdlNative&>(native).x11;
}

void SdlBackend::DestroyNative(NativeWindow* native) {
    read_display_ = true;
    std::erase_if(natives_, [&](const std::unique_ptr<NativeWindow>& n) { return n.get() == native; });
    FocusTopmostShown();
}

void SdlBackend::FocusTopmostShown() {
    // Without a window manager nobody hands the keyboard on when a dialog goes: X's focus would fall to None
    // and keys would reach no window. The last created of the shown windows is the one on top (a modal's
    // owner is created before it).
    if (DisplayLost()) return;
    for (auto it = natives_.rbegin(); it != natives_.rend(); ++it) {
        SDL_Window* w = Native(**it);
        const Uint32 flags = SDL_GetWindowFlags(w);
        if ((flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) {
            SDL_SetWindowInputFocus(w);
            return;
        }
    }
}

void SdlBackend::MinimizeNative(NativeWindow& native) {
    if (!UseDisplay()) return;
    SDL_MinimizeWindow(Native(native));
}

void SdlBackend::ShowNative(NativeWindow& native, bool show) {
    if (!UseDisplay()) return;
    SDL_Window* w = Native(native);
    // An unmapped window's contents are gone: the next present puts all of it.
    MarkWhole(native);
    if (show) {
        const bool hidden = (SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN) != 0;
        auto& n = static_cast<SdlNative&>(native);
        if (hidden) TieToOwner(n, natives_, false);
        SDL_ShowWindow(w);
        if (hidden) TieToOwner(n, natives_, true);
        SDL_RaiseWindow(w);
        SDL_SetWindowInputFocus(w);
    } else {
        SDL_HideWindow(w);
        FocusTopmostShown();
    }
}

void SdlBackend::MoveNative(NativeWindow& native, const gfx::Rect& screen) {
    if (!UseDisplay()) return;
    SDL_Window* w = Native(native);
    int x, y, cw, ch;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &cw, &ch);
    if (x != screen.left || y != screen.top) SDL_SetWindowPosition(w, screen.left, screen.top);
    if (cw != screen.Width() || ch != screen.Height()) {
        SDL_SetWindowSize(w, screen.Width(), screen.Height());
        MarkWhole(native);
    }
}

void SdlBackend::SetNativeTitle(NativeWindow& native, const std::string& title) {
    if (!UseDisplay()) return;
    SDL_SetWindowTitle(Native(native), title.c_str());
    const auto& n = static_cast<SdlNative&>(native);
    if (n.x11) SetX11WindowName(n.x11_display, n.x11, title);
}

void SdlBackend::SetNativeIcon(NativeWindow& native, const gfx::Bitmap& icon) {
    if (icon.IsNull() || !UseDisplay()) return;
    // Cairo keeps premultiplied alpha; SDL wants it straight.
    std::vector<uint32_t> pixels(static_cast<std::size_t>(icon.Width()) * icon.Height());
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            const gfx::Color c = icon.PixelAt(x, y);
            pixels[static_cast<std::size_t>(y) * icon.Width() + x] =
                (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                        icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(Native(native), s);
    SDL_FreeSurface(s);
}

gfx::Bitmap SdlBackend::PaintTarget(NativeWindow& native, gfx::Size size, gfx::Rect& dirty) {
    auto& n = static_cast<SdlNative&>(native);
    if (!UseDisplay()) return {};  // the window's own back buffer takes the paint
    SDL_Surface* dst = SDL_GetWindowSurface(n.sdl);
    gfx::Bitmap target;
    if (dst && dst->w == size.cx && dst->h == size.cy && TakesCairoPixels(dst) && !SDL_MUSTLOCK(dst))
        target = gfx::Bitmap::Over(static_cast<unsigned char*>(dst->pixels), dst->w, dst->h, dst->pitch);
    const bool in_place = !target.IsNull();
    // A surface made anew holds nothing, and one painted elsewhere meanwhile (or a back buffer, while the
    // surface was painted) is out of date: the whole window is painted, and put.
    if (in_place != n.in_place || n.whole || n.shown != dst || (dst && n.shown_pixels != dst->pixels)) {
        dirty = {0, 0, size.cx, size.cy};
        n.whole = true;
    }
    n.in_place = in_place;
    n.hashed = {};
    n.row_hashes.clear();
    if (in_place && !n.whole) {
        n.hashed = {std::max(dirty.left, 0), std::max(dirty.top, 0), std::min(dirty.right, size.cx),
                    std::min(dirty.bottom, size.cy)};
        n.row_hashes = RowHashes({static_cast<uint32_t*>(dst->pixels), dst->pitch / 4}, n.hashed);
    }
    return target;
}

void SdlBackend::Present(NativeWindow& native, const gfx::Bitmap& back, const gfx::Rect& changed) {
    auto& n = static_cast<SdlNative&>(native);
    if (back.IsNull() || !UseDisplay()) return;
    SDL_Surface* dst = SDL_GetWindowSurface(n.sdl);
    if (!dst) return;
    cairo_surface_t* cs = back.Surface();
    cairo_surface_flush(cs);
    const gfx::Rect all{0, 0, std::min(back.Width(), dst->w), std::min(back.Height(), dst->h)};
    const bool whole = n.whole || n.shown != dst || n.shown_pixels != dst->pixels;
    gfx::Rect area =
        whole ? all
              : gfx::Rect{std::max(changed.left, 0), std::max(changed.top, 0),
                          std::min(changed.right, all.right), std::min(changed.bottom, all.bottom)};
    if (area.IsEmpty()) return;
    std::vector<gfx::Rect> put;
    if (cairo_image_surface_get_data(cs) == dst->pixels) {
        // Painted in place: the rows whose hash the paint changed.
        put = whole || area != n.hashed
                  ? std::vector<gfx::Rect>{area}
                  : ChangedRows(n.row_hashes, {static_cast<uint32_t*>(dst->pixels), dst->pitch / 4}, area);
    } else if (TakesCairoPixels(dst) && !SDL_MUSTLOCK(dst)) {
        const PixelRows from{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cs)),
                             cairo_image_surface_get_stride(cs) / 4};
        const PixelRows to{static_cast<uint32_t*>(dst->pixels), dst->pitch / 4};
        put = CopyChangedPixels(from, to, area);
        if (whole) put.assign(1, area);  // the window shows none of it yet, equal or not
    } else {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(cs), back.Width(), back.Height(), 32,
            cairo_image_surface_get_stride(cs), SDL_PIXELFORMAT_ARGB8888);
        if (!src) return;
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_Rect r{area.left, area.top, area.Width(), area.Height()};
        SDL_Rect d = r;
        SDL_BlitSurface(src, &r, dst, &d);
        SDL_FreeSurface(src);
        put.assign(1, area);
    }
    n.shown = dst;
    n.shown_pixels = dst->pixels;
    n.whole = false;
    n.row_hashes.clear();
    if (put.empty()) return;  // no pixel changed
    std::vector<SDL_Rect> rects;
    rects.reserve(put.size());
    for (const gfx::Rect& r : put) rects.push_back({r.left, r.top, r.Width(), r.Height()});
    SDL_UpdateWindowSurfaceRects(n.sdl, rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::MarkWhole(NativeWindow& native) {
    static_cast<SdlNative&>(native).whole = true;
}

void SdlBackend::Reexpose(NativeWindow& native) {
    // The surface still holds what the window showed: put it again rather than paint it all anew.
    auto& n = static_cast<SdlNative&>(native);
    if (!UseDisplay()) return;
    SDL_Surface* now = SDL_GetWindowSurface(n.sdl);
    if (n.whole || !now || n.shown != now || n.shown_pixels != now->pixels) {
        host_->RepaintRequested(n.window);
        return;
    }
    SDL_UpdateWindowSurface(n.sdl);
}

NativeWindow* SdlBackend::FromSdlWindow(uint32_t window_id) {
    SDL_Window* w = SDL_GetWindowFromID(window_id);
    return w ? static_cast<NativeWindow*>(SDL_GetWindowData(w, "ui")) : nullptr;
}

}  // namespace ui
