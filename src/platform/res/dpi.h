#pragma once
#include <array>

namespace res {

inline constexpr int kDpiBands = 5;
// The DPI each band is made for: its coordinates, bitmaps and fonts.
inline constexpr std::array<int, kDpiBands> kBandDpi{96, 120, 144, 168, 192};

// The highest DPI of each band but the last.
inline constexpr std::array<int, kDpiBands - 1> kBandLastDpi{109, 131, 157, 187};

// The DPI band of a screen: 0 up to 109, 1 for 110..131, 2 for 132..157, 3 for 158..187, 4 from 188. Every
// skin bitmap and every coordinate of the main window exists once per band.
constexpr int DpiBand(int dpi) {
    int band = 0;
    while (band < kDpiBands - 1 && dpi > kBandLastDpi[band]) ++band;
    return band;
}

// The band's own DPI, at which every window works: a DPI between two bands would mix one band's coordinates
// with fonts and margins of another size.
constexpr int NominalDpi(int dpi) {
    return kBandDpi[DpiBand(dpi)];
}

// x * dpi / 96 in integer arithmetic, the product first, truncating toward zero.
constexpr int DpiScale(int x, int dpi) {
    return static_cast<int>(static_cast<long long>(x) * dpi / 96);
}

}  // namespace res
