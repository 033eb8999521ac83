#pragma once
#include <string>
#include <vector>

namespace gfx {

// A font as the program asks for it: a face name as written in the program ("宋体", "MS Shell Dlg", ...), a
// height in pixels and a weight (400 normal, 700 bold). The height reads like a LOGFONT height: positive is
// the cell height (ascent + descent), negative the character (em) height.
struct Font {
    std::string face = "MS Shell Dlg";
    int height = 13;
    int weight = 400;
    bool operator==(const Font&) const = default;
};

// The installed families (a Pango family list) that stand in for a face of the program. The one table of
// faces.
const char* InstalledFamilies(const std::string& face);

// The em size in pixels that gives the font its requested height (see Font).
double EmPixels(const Font& font);

// The program's boxes were sized for Arial's widths (Microsoft Sans Serif has the same digits): the value
// characters of kWidthProbe take 7.396 em there. The Latin faces are drawn with the installed face nearest to
// it, so a value fits the box it was given without our naming one font.
inline constexpr const char* kWidthProbe = "0123456789.-dB";
inline constexpr double kProbeWidthPerEm = 7.396;

struct MeasuredFamily {
    std::string family;
    double probe_per_em = 0;  // the width of kWidthProbe per em
};
// The family whose probe width is nearest kProbeWidthPerEm; the earlier one on a tie; "" for none.
std::string NearestInWidth(const std::vector<MeasuredFamily>& installed);

// The face drawn for the program's Latin faces: NearestInWidth among the installed candidates, measured once.
const std::string& LatinFamily();

}  // namespace gfx
