// What the display tells of its desktop's DPI (desktopdpi.h): the part that talks to the display.
#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>

#include "platform/backend/desktopdpi.h"

namespace ui {

namespace {

// The root window's resource database as the desktop set it (xrdb, the session's settings daemon), read over
// a connection of our own: SDL keeps its own display to itself until a window exists. Empty when the root
// window has none.
std::optional<std::string> RootResources() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const char* text = XResourceManagerString(display);
    std::string resources = text ? text : "";
    XCloseDisplay(display);
    return resources;
}

// SDL gives a scaled Wayland output its logical size as the desktop mode and adds its size in pixels as a
// mode of its own, so the widest mode over the desktop's width is the output's scale (1 where SDL cannot
// tell, as on a compositor without viewports).
std::optional<double> WaylandScale() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0) return std::nullopt;
    int widest = desktop.w;
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0) widest = std::max(widest, mode.w);
    }
    return static_cast<double>(widest) / desktop.w;
}

}  // namespace

DpiSources ReadDisplayDpi(const std::string& override_variable) {
    DpiSources sources = DpiSourcesFromEnvironment(override_variable);
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name == "x11") {
        sources.x11_resources = RootResources();
    } else if (name == "wayland") {
        sources.wayland_scale = WaylandScale();
    }
    return sources;
}

}  // namespace ui
