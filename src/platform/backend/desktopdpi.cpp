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

}  // namespace

std::optional<double> XftDpiFromResources(std::string_view resources) {
    std::optional<double> dpi;
    while (!resources.empty()) {
        const std::size_t eol = resources.find('\n');
        const std::string_view line = resources.substr(0, eol);
        resources = eol == std::string_view::npos ? std::string_view{} : resources.substr(eol + 1);
        // "name:\tvalue"; a line starting with "!" is a comment.
        if (Trim(line).starts_with('!')) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi") continue;
        // The database keeps the last value a name was given.
        const std::optional<double> v = Number(Trim(line.substr(colon + 1)));
        dpi = v && *v > 0 ? v : std::nullopt;
    }
    return dpi;
}

std::optional<int> DpiOverride(std::string_view value) {
    const std::optional<int> v = sys::DecimalNumber(value, kMaxDpiOverride);
    if (!v || *v < kMinDpiOverride) return std::nullopt;
    return v;
}

DpiChoice ChooseDpi(const DpiSources& sources) {
    DpiChoice choice;
    const std::optional<double> xft =
        sources.x11_resources ? XftDpiFromResources(*sources.x11_resources) : std::nullopt;
    if (xft) choice.dpi = Rounded(*xft);
    if (!sources.override_value) return choice;
    if (const std::optional<int> dpi = DpiOverride(*sources.override_value)) {
        choice.dpi = *dpi;
        return choice;
    }
    choice.refusal = sources.override_variable + "=\"" + OneLine(*sources.override_value) +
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
