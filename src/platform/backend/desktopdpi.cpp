#include "platform/backend/desktopdpi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sys/decimal.h"

namespace ui {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A number the whole text is, as strtod reads it.
std::optional<double> Number(std::string_view text) {
    const std::string s(text);
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The value as the refusal quotes it, kept on one line.
std::string OneLine(std::string value) {
    for (char& c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return value;
}

int Rounded(double dpi) {
    return static_cast<int>(std::lround(std::min(dpi, 1e6)));
}

// The value of the database's last "Xft.dpi" entry, trimmed (the database keeps the last value a name was
// given); none without one.
std::optional<std::string_view> LastXftDpi(std::string_view resources) {
    std::optional<std::string_view> value;
    while (!resources.empty()) {
        const std::size_t eol = resources.find('\n');
        const std::string_view line = resources.substr(0, eol);
        resources = eol == std::string_view::npos ? std::string_view{} : resources.substr(eol + 1);
        // "name:\tvalue"; a line starting with "!" is a comment.
        if (Trim(line).starts_with('!')) continue;
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == "Xft.dpi")
            value = Trim(line.substr(colon + 1));
    }
    return value;
}

// Xft.dpi's value as a DPI: a number of at least 1 (below, it would round to a DPI of 0 or 1).
std::optional<double> XftDpi(std::string_view value) {
    const std::optional<double> dpi = Number(value);
    return dpi && *dpi >= 1 ? dpi : std::nullopt;
}

}  // namespace

std::optional<double> XftDpiFromResources(std::string_view resources) {
    const std::optional<std::string_view> value = LastXftDpi(resources);
    return value ? XftDpi(*value) : std::nullopt;
}

std::optional<int> DpiOverride(std::string_view value) {
    const std::optional<int> v = sys::DecimalNumber(value, kMaxDpiOverride);
    if (!v || *v < kMinDpiOverride) return std::nullopt;
    return v;
}

DpiChoice ChooseDpi(const DpiSources& sources) {
    DpiChoice choice;
    if (sources.override_value) {
        if (const std::optional<int> dpi = DpiOverride(*sources.override_value)) {
            choice.dpi = *dpi;
            return choice;  // whatever the desktop says
        }
    }
    const std::optional<std::string_view> xft_value =
        sources.x11_resources ? LastXftDpi(*sources.x11_resources) : std::nullopt;
    if (const std::optional<double> xft = xft_value ? XftDpi(*xft_value) : std::nullopt) {
        choice.dpi = Rounded(*xft);
    } else if (xft_value) {
        choice.refusal = "Xft.dpi \"" + OneLine(std::string(*xft_value)) +
                         "\" of the X resources refused: it takes a number of at least 1; " +
                         std::to_string(choice.dpi) + " DPI is used";
    }
    if (!sources.override_value) return choice;
    if (!choice.refusal.empty()) choice.refusal += '\n';
    choice.refusal += sources.override_variable + "=\"" + OneLine(*sources.override_value) +
                      "\" refused: it takes an integer from " + std::to_string(kMinDpiOverride) + " to " +
                      std::to_string(kMaxDpiOverride) + "; the desktop's " + std::to_string(choice.dpi) +
                      " DPI is used";
    return choice;
}

DpiSources DpiSourcesFromEnvironment(const std::string& override_variable) {
    DpiSources sources;
    sources.override_variable = override_variable;
    const char* value = override_variable.empty() ? nullptr : std::getenv(override_variable.c_str());
    if (value) sources.override_value = value;
    return sources;
}

}  // namespace ui
