#pragma once
// The layout by device model as data: which outputs and inputs a model has, where its input pairs stand in
// the routing matrix, and where the channel strips, the matrix cells, the input labels and the overlay
// buttons go at a given DPI.
//
// The strip rows are given at 96 DPI and, for the select buttons and the delay edits, at 192; the rest of
// every band follows one rule:
// - x: every position and right edge of the strip area scales with the group's column pitch, so 96 DPI
//   keeps its values and the columns keep their order;
// - y: the select row takes geo::SelectRowY, the delay-edit row stands by the delay caption (3 pixels above
//   its top at 96 DPI, 4 at 192, Between in the bands between); the rows between keep their
//   order and sizes (DpiScale of the 96 DPI size, the track's height for the sliders) and share the free
//   height in the proportions of the 96 DPI gaps. The delay-unit buttons stand DpiScale(1) above the delay
//   edits. Where model 9's matrix (the tallest) would not fit between the link row and the delay-unit row,
//   the delay-edit row moves down until it does;
// - the matrix fills the height between the link row and the delay-unit row: its first row's offset and
//   its pitch scale with that height (model 9: the pitch is its cell plus 2);
// - the input labels and the overlay column take DpiScale of their 96 DPI values;
// - the bottom bar (the link pictures and the status texts) stands under the delay-edit row (StatusRowOf).
// The window's client area is the extent of the shown controls plus the skin's margin (kSkinMargin96).
#include <array>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "platform/gfx/geometry.h"

namespace mainwnd::layout {

// g_LastLayoutModel before the first pass.
inline constexpr int kNoLayoutYet = 255;

// Input pairs: pair p holds the input bits 2p (left sub-column) and 2p + 1 (right).
enum Pair { kHi12, kHi34, kHi56, kAux12, kOpt, kBt, kHi78, kAux34, kHi910, kHi1112, kPairs };

// 8, 10 or 12 (the editing layer's table). A model outside 1..9 shows everything, as the twelve-output group.
int OutputsOf(int model);

// A model's matrix at 96 DPI.
struct ModelRows {
    std::array<int, kPairs> position{};  // row position from the top, -1: the model lacks the pair
    int onlyOnCh9Ch10 = -1;              // a pair only CH9 and CH10 have, unlabelled (model 3's Hi.11/12)
    int y0 = 0;                          // the first row's y
    int pitch = 0;
};
ModelRows RowsOf(int model, bool hideAux34);

// Whether output `channel` (0..11) shows the cell of input `bit`, and whether the label of `bit` shows.
bool CellShown(int model, bool hideAux34, int channel, int bit);
bool LabelShown(int model, bool hideAux34, int bit);

// The strip of CH1 for a group at a DPI; channel c stands pitch x c to the right.
struct Strip {
    int pitch = 0;
    gfx::Rect select, link, phase, gainEdit, slider, mute, delayUnit, delayEdit;
    std::array<gfx::Rect, 3> scaleLabels;  // "0", "-30", "OFF"
    int matrixLeftX = 0, matrixRightX = 0;
    int matrixTop = 0, matrixBottom = 0;  // between the link row and the delay-unit row
};
Strip StripOf(int outputs, int dpi);

// The matrix cell of output `channel` and input `bit` for a model, shown or not.
gfx::Rect CellRect(int model, bool hideAux34, int channel, int bit, int dpi);
// CH1's label of input `bit`, on the row of its pair (a pair the model lacks: the row position 0).
gfx::Rect LabelRect(int model, bool hideAux34, int bit, int dpi);
// The graph overlay button of `channel`, `size` its bitmap's.
gfx::Rect OverlayButtonRect(int outputs, int channel, gfx::Size size, int dpi);
// The six bridge buttons, never shown, in a column near the right edge.
gfx::Rect BridgeButtonRect(int pair, gfx::Size size, int dpi);

// The room the skin leaves right of and below the controls at 96 DPI: its 1272 x 676 pixels hold controls
// up to x 1264 (the master scale's right labels) and y 671 (the link pictures). The window keeps it at every
// DPI, as DpiScale of these.
inline constexpr gfx::Size kSkinMargin96{8, 5};

// The right edge of the window's right-hand column (the top bar's close button, the command buttons, the
// master volume with its caption and scale): 1264 at 96 DPI. The bands place that column by their own tables,
// not by the DPI, and the window ends there.
int RightColumnEdge(int dpi);

// The bottom bar: the TCP and USB pictures at their bitmaps' size and the status texts beside them. Across,
// the bar spans what the controls above it span: the template's x and widths at 96 DPI, scaled by the right
// column's edge; the texts are DpiScale(16) high. The pictures stand 8 pixels below the delay row and its
// caption, the texts DpiScale(7) below the pictures' top.
struct StatusRow {
    int pictureTop = 0;
    int textTop = 0;
    int bottom = 0;  // the taller picture's bottom edge
};
StatusRow StatusRowOf(int dpi);
// The window's client area at a DPI: up to the right column's edge and the bottom bar, and the skin's
// margin past them (1272 x 676 at 96 DPI). The same for every model; the window has no frame of its own.
gfx::Size MainClientSize(int dpi);
// An item of the bar (the two pictures and the seven status texts of g_StatusTextIds); empty for other ids.
gfx::Rect StatusBarItemRect(int id, int dpi);

}  // namespace mainwnd::layout
