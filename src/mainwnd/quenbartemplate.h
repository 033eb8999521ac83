#pragma once
// Template 102, the main window, as data: every control the window binds, places, draws or hides, with its
// kind, style and state, in English and Chinese. Both variants hold the same 906 controls; most captions
// are the Chinese ones in both, since the code writes the texts the user reads. They differ where the
// window has always differed: the filter captions are in the variant's language, the TCP picture is
// created hidden in the Chinese variant, and the hidden scene and upgrade buttons are also disabled in the
// English one.
//
// Rectangles are in dialog units of "MS Shell Dlg" 9 pt (727 x 386 units make the 1272 x 676 skin at
// 96 DPI), taken from where the layout puts each control at 96 DPI; the layout moves most of them again
// for the DPI band and the device model. The controls it never moves (the graph, the crossover controls,
// the captions, the status texts and pictures) stand where the skin expects them in every band.
#include <array>

#include "mainwnd/quenbarids.h"
#include "platform/gfx/geometry.h"
#include "platform/res/dialogtable.h"
#include "platform/res/dialogtemplate.h"
#include "platform/res/dpi.h"

constexpr int IDD_QUENBAR_DIALOG = 102;

namespace mainwnd {

// The variant of template 102 for lang (1033 or 2052; any other reads English).
res::DialogTemplate MakeQuenbarTemplate(int lang);

// Registers templates 102 and 100 (the About box) in both languages.
void RegisterQuenbarTemplates(res::DialogTable& table);

// The buttons of the right-hand column, all DpiScale(84) x DpiScale(18), in the order of
// BandGeometry::commandButtons.
inline constexpr int kCommandButtons = 5;
inline constexpr std::array<int, kCommandButtons> kCommandButtonIds{IDC_RESET_ALL, IDC_EQ_MODE, IDC_RESET_EQ,
                                                                    IDC_BYPASS_ALL, IDC_SOURCE_BUTTON};

// Where the layout puts the window's controls in one DPI band, for what the template's scale would put wrong:
// each band has coordinates of its own, drawn for its skin. Sizes written "DpiScale(n)" follow the real DPI
// and are computed where used; the places known only at 96 and 192 DPI follow geo::Between.
struct BandGeometry {
    // The EQ grid: 31 columns of pitch eqPitch; the sliders stand their track's width plus bandSliderGap
    // apart.
    int eqPitch;
    int bandSliderX, bandSliderGap, bandSliderY;
    int bandEditX, bandNumberY, freqRowY, qRowY, gainRowY;
    int bandButtonX, bandButtonY;
    // The band edits' font height, fixed in the two lowest bands; 0: DpiScale(10).
    int bandEditFont;
    // The lists' closed field height.
    int comboFieldHeight;
    // Master volume; its scale's ticks are each drawn as tickLines adjacent one-pixel lines.
    gfx::Point masterSlider, masterEdit, masterMute;
    int tickLines;
    std::array<gfx::Point, kCommandButtons> commandButtons;
    // The top bar: settings, minimise and close, at y DpiScale(2).
    int settingsX, minimiseX, closeX;
    // The graph ends this far left of the command buttons' column.
    int graphGap;
    // CH1's delay caption; the strips' rows stand by it.
    gfx::Point delayCaption;
    // The strips' column pitch of the eight-, ten- and twelve-output models.
    std::array<int, 3> stripPitch;
    // Model 9's matrix cells (its pitch is the cell plus 2).
    int smallCell;
};

// By res::DpiBand; the bands' own DPIs are res::kBandDpi.
// clang-format off
inline constexpr std::array<BandGeometry, res::kDpiBands> kBandGeometry{{
    // EQ grid (pitch; slider x, gap, y; edit x; number, freq, Q, gain rows; button x, y); edit font;
    // field; master slider, edit, mute; tick lines; command buttons; settings, minimise, close x; graph gap;
    // delay caption; strip pitches (8, 10, 12 outputs); model 9's cells
    // 96 DPI
    {32, 159, 6, 327, 157, 266, 281, 297, 313, 164, 421, 10, 18,
     {1203, 63}, {1195, 206}, {1171, 206}, 2,
     {{{1171, 233}, {1171, 263}, {1171, 293}, {1171, 323}, {1171, 406}}},
     1118, 1164, 1210, 21, {20, 620}, {140, 113, 94}, 10},
    // 120 DPI
    {37, 174, 4, 422, 173, 342, 362, 382, 402, 182, 542, 11, 23,
     {1375, 81}, {1364, 258}, {1334, 258}, 2,
     {{{1334, 296}, {1334, 335}, {1334, 374}, {1334, 413}, {1334, 524}}},
     1257, 1319, 1381, 21, {25, 797}, {160, 130, 107}, 13},
    // 144 DPI
    {46, 227, 7, 520, 224, 417, 443, 467, 491, 236, 662, 0, 30,
     {1718, 100}, {1706, 302}, {1670, 302}, 3,
     {{{1670, 350}, {1670, 401}, {1670, 452}, {1670, 503}, {1670, 638}}},
     1607, 1672, 1737, 20, {32, 975}, {199, 163, 135}, 18},
    // 168 DPI
    {55, 269, 4, 587, 268, 475, 503, 531, 559, 282, 754, 0, 30,
     {2063, 111}, {2049, 355}, {2006, 355}, 3,
     {{{2006, 406}, {2006, 462}, {2006, 518}, {2006, 574}, {2006, 726}}},
     1914, 1995, 2076, 20, {40, 1106}, {238, 195, 161}, 20},
    // 192 DPI
    {59, 303, 7, 685, 301, 551, 583, 615, 647, 317, 876, 0, 40,
     {2234, 130}, {2218, 398}, {2170, 398}, 4,
     {{{2170, 462}, {2170, 528}, {2170, 594}, {2170, 660}, {2170, 842}}},
     2060, 2152, 2244, 20, {39, 1284}, {259, 212, 175}, 24},
}};
// clang-format on

}  // namespace mainwnd
