/*
 * Works out which of SDL's video drivers can reach a display from DISPLAY and WAYLAND_DISPLAY, as
 * a comma-joined list, or a sentence saying why none can.
 */
#include "platform/backend/desktopdisplays.h"

namespace ui {

DesktopDisplays FindDesktopDisplays(const sys::EnvLookup& env, const std::vector<std::string>& sdl_drivers) {
    const auto value = [&](const char* name) { return env(name).value_or(""); };
    const std::string x11 = value("DISPLAY");
    const std::string wayland = value("WAYLAND_DISPLAY");
    DesktopDisplays d;
    if (x11.empty() && wayland.empty()) {
        d.missing = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return d;
    }
    // A Wayland display not given by its path lies in XDG_RUNTIME_DIR, where the Wayland library looks.
    bool use_wayland = !wayland.empty();
    // Example: WAYLAND_DISPLAY=wayland-0 with XDG_RUNTIME_DIR unset drops Wayland; with DISPLAY
    // empty too, that reason is returned, otherwise X11 alone is tried.
    if (use_wayland && wayland.front() != '/' && !value("XDG_RUNTIME_DIR").starts_with('/')) {
        use_wayland = false;
        if (x11.empty()) {
            d.missing = "no display: WAYLAND_DISPLAY=" + wayland +
                        " lies in XDG_RUNTIME_DIR, which is not set to a folder";
            return d;
        }
    }
    if (!x11.empty()) d.named = x11 + " (DISPLAY)";
    // " nor " fits the one use of `named`, the "SDL has no driver for" sentence.
    if (use_wayland) d.named += (x11.empty() ? "" : " nor ") + wayland + " (WAYLAND_DISPLAY)";
    // Drivers follow SDL's own order, each kept only for a display found above.
    for (const std::string& name : sdl_drivers) {
        if ((name == "x11" && !x11.empty()) || (name == "wayland" && use_wayland))
            d.drivers += (d.drivers.empty() ? "" : ",") + name;
    }
    if (d.drivers.empty()) d.missing = "no display: SDL has no driver for " + d.named;
    return d;
}

}  // namespace ui
