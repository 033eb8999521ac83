#pragma once
// The DPI the desktop asks its programs to follow, and the user's override of it. The choice is plain
// functions of what was read, so a table tests it; only ReadDisplayDpi talks to the display.
//
// The desktop's DPI is its logical one, the one the other programs on it follow: on X11 Xft.dpi from the root
// window's resource database (96 when it holds none; a value that is no number of at least 1 is refused as a
// bad override is, with one line saying so); on Wayland 96, as the compositor scales our windows by
// the output's scale itself (96 x the scale would show every window twice as large at a scale of 2). The
// display's physical DPI (its size in millimetres) is never used: many X servers report it wrongly, and a
// dense panel's physical DPI is not what its desktop draws at. An override variable (an integer 72..480)
// wins; any other value of it is refused with one line saying so.
#include <optional>
#include <string>
#include <string_view>

namespace ui {

inline constexpr int kMinDpiOverride = 72;
inline constexpr int kMaxDpiOverride = 480;

// What the choice is made from.
struct DpiSources {
    std::string override_variable;              // the override's name (for the refusal's text)
    std::optional<std::string> override_value;  // its value when it is set, empty or not
    std::optional<std::string> x11_resources;   // X11: the root window's RESOURCE_MANAGER text
};

struct DpiChoice {
    int dpi = 96;
    // For standard error, a line for each value refused (Xft.dpi's, then the override's: what, and the DPI
    // used instead), joined by '\n'; empty when none was.
    std::string refusal;
};

// The value of the last "Xft.dpi" entry of an X resource database's text, when it is a number of at least 1.
std::optional<double> XftDpiFromResources(std::string_view resources);
// The override's value as a DPI: an integer 72..480, in digits only.
std::optional<int> DpiOverride(std::string_view value);
// The desktop's DPI: Xft.dpi, else 96; the override instead when it is valid, and then Xft.dpi is not looked
// at.
DpiChoice ChooseDpi(const DpiSources& sources);

// The override variable and its value from the environment (none when it is unset or no variable is named),
// without a display's DPI.
DpiSources DpiSourcesFromEnvironment(const std::string& override_variable);
// What the display SDL's video runs on tells (Xft.dpi on x11; nothing on wayland), with the override from
// the environment. SDL's video must be initialised.
DpiSources ReadDisplayDpi(const std::string& override_variable);

}  // namespace ui
