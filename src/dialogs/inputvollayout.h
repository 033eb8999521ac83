#pragma once
// Where the input-volume dialog puts its controls, as tables: which inputs (rows, top to bottom) and how many
// outputs (columns) a device model shows, one geometry table by DPI band, the background
// per model, and the bitmaps by band. The window takes the size of what it shows (ContentMargin96). The
// dialog lays itself out once, from these and the model, flag, source and DPI it opens with. Everything here
// is a pure function of its arguments.
#include <array>
#include <optional>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/res/dpi.h"

namespace dialogs::inputvol {

// A model the dialog lays out itself (1..6, 8, 9); the others keep the template's places.
bool IsLaidOut(int model);
// The shown inputs, top row first, by input bit; empty when the model is not laid out.
std::vector<int> ModelRows(int model, bool hideAux34);
// The number of shown cell columns (CH1 first): the model's outputs; 12 when the model is not laid out.
int ModelColumns(int model);
// Whether column header i is hidden: the headers of the outputs the model lacks (on every model).
bool ColumnHeaderHidden(int model, int channel);

// The background bitmap; 0 (none) for a model left to the template.
int BackgroundOf(int model, bool hideAux34);
// The room right of and below the shown controls at 96 DPI (DpiScale of it at others): as far as the row
// labels stand from the left edge.
inline constexpr int kContentMargin96 = 8;

// A grid: the control of column ch and row r stands at (x0 + ch * dx, y0 + r * dy).
struct Grid {
    int x0, dx, y0, dy;
    gfx::Point At(int ch, int row) const { return {x0 + ch * dx, y0 + row * dy}; }
};

// The close button's bitmaps (pressed, normal) and the height of the title band it is centred in.
struct CloseLook {
    int pressed, normal;
    gfx::Size size;
    int titleBand;
};
// The close button's place in a client area of width clientWidth.
gfx::Rect ClosePlace(int clientWidth, const CloseLook& look);

// The sliders' bitmaps and thumb offset in a band.
struct SliderLook {
    int thumb = 0;
    gfx::Size thumbSize;
    int highlighted = 0, plain = 0;
    gfx::Size trackSize;  // also the slider's size
    int thumbOffset = 0;
};

// The dialog's geometry in one DPI band (res::DpiBand), in pixels.
struct BandLayout {
    Grid columnHeaders;  // dy unused; y0 the headers' y
    Grid rowLabels;      // dx unused; x0 the labels' x
    Grid edits;
    int editWidth;
    Grid sliders;
    CloseLook close;
    SliderLook slider;
};
// clang-format off
inline constexpr std::array<BandLayout, res::kDpiBands> kBandLayouts = {{
    {{114, 96, 42, 0}, {8, 0, 70, 33}, {77, 96, 68, 33}, 32, {110, 96, 66, 33},
     {300, 301, {40, 22}, 36}, {312, {8, 16}, 313, 311, {60, 20}, 1}},
    {{124, 115, 54, 0}, {6, 0, 86, 36}, {84, 115, 86, 36}, 38, {122, 115, 84, 36},
     {393, 396, {52, 27}, 40}, {378, {10, 20}, 381, 384, {76, 24}, 0}},
    {{163, 144, 63, 0}, {16, 0, 104, 43}, {120, 144, 103, 43}, 46, {167, 144, 101, 43},
     {394, 397, {60, 30}, 49}, {379, {12, 24}, 382, 385, {86, 28}, 0}},
    {{172, 162, 78, 0}, {14, 0, 120, 50}, {130, 162, 120, 50}, 52, {184, 162, 118, 50},
     {609, 608, {73, 38}, 56}, {672, {13, 26}, 674, 684, {100, 32}, 0}},
    {{209, 194, 87, 0}, {14, 0, 136, 56}, {160, 194, 136, 56}, 58, {220, 194, 134, 56},
     {395, 398, {82, 44}, 72}, {380, {16, 32}, 383, 386, {114, 36}, 0}},
}};
// clang-format on

// The inputs whose sliders are enabled, and the outputs the enabling visits; nullopt when the model leaves
// its sliders as created (3, 5, 6 and the template's models).
struct Enabling {
    int inputs;
    int columns;
};
std::optional<Enabling> SliderEnabling(int model, int source, bool hideAux34);
// Model 1 enables the edits of CH1..CH8 by the same rule as its sliders; nullopt on every other model.
std::optional<Enabling> EditEnabling(int model, int source, bool hideAux34);

// The navigation's ranges: outputs 0..LastOutput, rows (of g_MixNavRowBits) FirstRow..LastRow.
int LastOutput(int model);
int FirstRow(int source);
int LastRow(int source, int model, bool hideAux34);

}  // namespace dialogs::inputvol
