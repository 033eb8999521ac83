// What the display tells of its desktop's DPI (desktopdpi.h): the part that talks to the display.
#include <SDL.h>
#include <X11/Xlib.h>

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

}  // namespace

DpiSources ReadDisplayDpi(const std::string& override_variable) {
    DpiSources sources = DpiSourcesFromEnvironment(override_variable);
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    // On Wayland the compositor scales our windows by the output's scale (SDL gives their surfaces in the
    // output's logical pixels): the console draws at 96 there.
    if (name == "x11") sources.x11_resources = RootResources();
    return sources;
}

}  // namespace ui
