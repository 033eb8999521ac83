#pragma once
#include <array>

#include "platform/gfx/color.h"

// The program's colours, in one place: the skin's bitmaps, the windows, the side dialogs and the skinned
// controls take theirs from here. Every bitmap is opaque and stands on the window's background, so each
// painter first fills with the colour of the surface it sits on (kBack, or kTopBar on the top bar).
namespace res::palette {

// --- Surfaces.
inline constexpr gfx::Color kBack = gfx::Rgb(0x21, 0x2C, 0x3D);  // the window's own colour, also behind edits
inline constexpr gfx::Color kTopBar = gfx::Rgb(0x17, 0x1F, 0x2C);
inline constexpr gfx::Color kTopBarPressed = gfx::Rgb(0x2A, 0x36, 0x4A);
inline constexpr gfx::Color kFrame = gfx::Rgb(0x33, 0x42, 0x59);  // outlines of the window's panels
inline constexpr gfx::Color kGroove = gfx::Rgb(0x10, 0x16, 0x20);
inline constexpr gfx::Color kBlack = gfx::Rgb(0, 0, 0);

inline constexpr gfx::Color kAccent = gfx::Rgb(0x2F, 0x8C, 0xFF);
inline constexpr gfx::Color kAccentDeep = gfx::Rgb(0x1C, 0x66, 0xD6);
inline constexpr gfx::Color kAccentLight = gfx::Rgb(0x7C, 0xBC, 0xFF);

inline constexpr gfx::Color kPlateTop = gfx::Rgb(0x4A, 0x58, 0x70);
inline constexpr gfx::Color kPlateBottom = gfx::Rgb(0x3A, 0x46, 0x5B);
inline constexpr gfx::Color kPlateEdge = gfx::Rgb(0x5C, 0x6C, 0x87);
inline constexpr gfx::Color kDarkFill = gfx::Rgb(0x18, 0x20, 0x2E);
inline constexpr gfx::Color kDarkEdge = gfx::Rgb(0x46, 0x55, 0x6E);

// --- Symbols and text.
inline constexpr gfx::Color kGlyph = gfx::Rgb(0x9A, 0xA7, 0xBB);  // grey symbols
inline constexpr gfx::Color kWhite = gfx::Rgb(0xFE, 0xFE, 0xFE);  // light text and symbols
inline constexpr gfx::Color kFullWhite = gfx::Rgb(0xFF, 0xFF, 0xFF);
inline constexpr gfx::Color kRed = gfx::Rgb(0xE8, 0x4C, 0x4C);
inline constexpr gfx::Color kOrange = gfx::Rgb(0xFF, 0x92, 0x30);
inline constexpr gfx::Color kGreen = gfx::Rgb(0x3E, 0xCE, 0x82);
inline constexpr gfx::Color kAmber = gfx::Rgb(0xF2, 0xB2, 0x3A);
inline constexpr gfx::Color kGreyText = gfx::Rgb(153, 153, 153);  // unlit labels, the graph's scale texts
inline constexpr gfx::Color kUnusedInputText = gfx::Rgb(0x69, 0x69, 0x69);  // the matrix's idle input labels
inline constexpr gfx::Color kLightGrey245 = gfx::Rgb(245, 245, 245);
inline constexpr gfx::Color kLightGrey250 = gfx::Rgb(250, 250, 250);
// The skinned lists' first text colour: the value 1, black to the eye.
inline constexpr gfx::Color kListText = gfx::Rgb(1, 0, 0);

inline constexpr gfx::Color kCapTop = gfx::Rgb(0xE4, 0xE9, 0xF0);  // slider thumbs
inline constexpr gfx::Color kCapBottom = gfx::Rgb(0xA9, 0xB4, 0xC4);
inline constexpr gfx::Color kCapEdge = gfx::Rgb(0x6A, 0x77, 0x8C);

// --- Side dialogs.
inline constexpr gfx::Color kFilterEditText = gfx::Rgb(0, 183, 238);
inline constexpr gfx::Color kFilterBackground = gfx::Rgb(40, 44, 51);
inline constexpr gfx::Color kPressedMuteText = gfx::Rgb(82, 200, 214);

// --- Combo boxes: the chosen item's fill and the frame of the item under the mouse.
inline constexpr gfx::Color kComboHighlight = gfx::Rgb(0, 0, 255);
inline constexpr gfx::Color kComboHighlightEdge = gfx::Rgb(141, 178, 227);

// --- The EQ graph.
inline constexpr gfx::Color kGraphBack = gfx::Rgb(15, 23, 32);
inline constexpr gfx::Color kGraphFrame = gfx::Rgb(52, 79, 58);
inline constexpr gfx::Color kGraphGrid = gfx::Rgb(49, 60, 43);
inline constexpr gfx::Color kGraphLabel = gfx::Rgb(77, 77, 77);
inline constexpr gfx::Color kQHandle = gfx::Argb(199, 255, 255, 0);
inline constexpr gfx::Color kPureRed = gfx::Rgb(255, 0, 0);  // the dragged Q handle; a curve of no channel
inline constexpr gfx::Color kCurveSelection =
    gfx::Argb(128, 69, 41, 22);  // under the selected band or filter
// The curve of each channel CH1..CH12.
inline constexpr std::array<gfx::Color, 12> kCurves = {
    gfx::Rgb(198, 41, 41), gfx::Rgb(156, 41, 156), gfx::Rgb(194, 36, 107), gfx::Rgb(17, 153, 153),
    gfx::Rgb(193, 68, 1),  gfx::Rgb(94, 43, 170),  gfx::Rgb(153, 153, 8),  gfx::Rgb(25, 134, 25),
    gfx::Rgb(43, 46, 170), gfx::Rgb(68, 115, 200), gfx::Rgb(8, 153, 86),   gfx::Rgb(193, 204, 15),
};

// --- The link buttons' group colours, group 0..11.
inline constexpr std::array<gfx::Color, 12> kLinkGroups = {
    gfx::Rgb(0x2F, 0x8C, 0xFF), gfx::Rgb(0xFF, 0x92, 0x30), gfx::Rgb(0x3E, 0xCE, 0x82),
    gfx::Rgb(0xE8, 0x4C, 0x8A), gfx::Rgb(0xA8, 0x6B, 0xF2), gfx::Rgb(0x2C, 0xC7, 0xD6),
    gfx::Rgb(0xE8, 0xC8, 0x3A), gfx::Rgb(0xE8, 0x5A, 0x4C), gfx::Rgb(0x8C, 0xC8, 0x3E),
    gfx::Rgb(0x5C, 0x6C, 0xF2), gfx::Rgb(0xD6, 0x7C, 0xD0), gfx::Rgb(0x9A, 0xA7, 0xBB),
};

// --- The program's icon: its tile, shaded top to bottom.
inline constexpr gfx::Color kIconTop = gfx::Rgb(0x30, 0x40, 0x5A);
inline constexpr gfx::Color kIconBottom = gfx::Rgb(0x18, 0x21, 0x30);
inline constexpr gfx::Color kIconEdge = gfx::Rgb(0x44, 0x57, 0x76);

}  // namespace res::palette
