#pragma once
// Which of the desktop's displays the environment names, and so which of SDL's video drivers to try: only
// those that can reach one. Any other would fail, some of them aloud (the Wayland library says on standard
// error that XDG_RUNTIME_DIR is missing), or start unseen (offscreen).
#include <string>
#include <vector>

#include "platform/sys/environment.h"

namespace ui {

// What a refusal to start without a display goes on to tell the user to do.
inline constexpr const char* kNoDisplayAdvice =
    "; set DISPLAY or WAYLAND_DISPLAY to the desktop's display, or run the console inside a desktop session";

struct DesktopDisplays {
    std::string drivers;  // SDL's drivers for them, in SDL's order ("x11,wayland"); empty: none to try
    std::string named;    // the displays, for a refusal: ":0 (DISPLAY)"
    std::string missing;  // without a driver to try: what is missing
};

// env: the environment; sdl_drivers: SDL's video drivers, in the order SDL tries them.
DesktopDisplays FindDesktopDisplays(const sys::EnvLookup& env, const std::vector<std::string>& sdl_drivers);

}  // namespace ui
