#pragma once
// Numbers typed as plain decimal digits (a port, a DPI).
#include <optional>
#include <string_view>

namespace sys {

// The value of text when it is one or more decimal digits and nothing else, and at most max (max >= 0).
inline std::optional<int> DecimalNumber(std::string_view text, int max) {
    if (text.empty()) return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > max) return std::nullopt;
    }
    return static_cast<int>(v);
}

}  // namespace sys
