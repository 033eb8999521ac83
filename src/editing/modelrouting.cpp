/*
 * Writes each channel's default input-routing mask for the device model. Reset and the model
 * chooser share one table of rows, indexed by model and by whether AUX-3/4 are hidden. Two chooser
 * cases swap in their own rows.
 */
#include "editing/modelrouting.h"

#include "device/model/channelmodel.h"
#include "device/model/status.h"

namespace editing {

namespace {

// The building blocks: one high-level input, one AUX input, and optical and Bluetooth of the same side (left
// for odd channels, right for even ones).
constexpr int L1 = 0x541, R2 = 0xA82, L3 = 0x544, R4 = 0xA88, L5 = 0x550, R6 = 0xAA0, L7 = 0x1540,
              R8 = 0x2A80, L9 = 0x10540, R10 = 0x20A80;
// Each X/Y block is the matching L/R block with the AUX bit moved from 6/7 (AUX-1/2) to 14/15
// (AUX-3/4). For example, X1 = L1 - 0x40 + 0x4000.
constexpr int X1 = 0x4501, Y2 = 0x8A02, X3 = 0x4504, Y4 = 0x8A08, X5 = 0x4510, Y6 = 0x8A20, X7 = 0x5500,
              Y8 = 0xAA00, X11 = 0x44500, Y12 = 0x88A00;

using Row = int[12];

// [model - 1][0 = AUX-3/4 present, 1 = hidden]
constexpr Row kResetTable[9][2] = {
    {{L1, R2, X3, Y4, L5, R6, X1, Y2, 0, 0, 0, 0}, {L1, R2, L3, R4, L5, R6, L1, R2, 0, 0, 0, 0}},
    {{L1, R2, X3, Y4, L5, R6, X7, Y8, L1, R2, X3, Y4}, {L1, R2, L3, R4, L5, R6, L7, R8, L1, R2, L3, R4}},
    {{L1, R2, X3, Y4, L5, R6, X1, Y2, L3, R4, X5, Y6}, {L1, R2, X3, Y4, L5, R6, X1, Y2, L3, R4, X5, Y6}},
    {{L1, R2, L3, R4, L5, R6, L1, R2, L3, R4, 0, 0}, {L1, R2, L3, R4, L5, R6, L1, R2, L3, R4, 0, 0}},
    {{L1, R2, L3, R4, L1, R2, L3, R4, 0, 0, 0, 0}, {L1, R2, L3, R4, L1, R2, L3, R4, 0, 0, 0, 0}},
    {{L1, R2, X3, Y4, L5, R6, X7, Y8, 0, 0, 0, 0}, {L1, R2, X3, Y4, L5, R6, X7, Y8, 0, 0, 0, 0}},
    {{L1, R2, L1, R2, L1, R2, L1, R2, L1, R2, 0, 0}, {L1, R2, L1, R2, L1, R2, L1, R2, L1, R2, 0, 0}},
    {{L1, R2, L3, R4, L5, R6, L7, R8, L9, R10, L1, R2}, {L1, R2, L3, R4, L5, R6, L7, R8, L9, R10, L1, R2}},
    {{L1, R2, X3, Y4, L5, R6, X7, Y8, L9, R10, X11, Y12},
     {L1, R2, X3, Y4, L5, R6, X7, Y8, L9, R10, X11, Y12}},
};

// The chooser's rows where they differ from the reset table.
constexpr Row kChooserModel4Present = {L1, R2, X3, Y4, L5, R6, X1, Y2, L3, R4, 0, 0};
// With AUX-3/4 present, model 4's chooser row puts X3/Y4 and X1/Y2 where reset has L3/R4 and
// L1/R2. With them hidden, model 6's chooser row uses L3/R4 and L7/R8 in place of X3/Y4 and X7/Y8.
constexpr Row kChooserModel6Hidden = {L1, R2, L3, R4, L5, R6, L7, R8, 0, 0, 0, 0};

// For a model outside 1..9, DefaultRouting returns false and g_RoutingMask keeps its values.
void WriteRouting(bool fromChooser) {
    int masks[12];
    if (DefaultRouting(g_DeviceModel, g_HideAux34 != 0, fromChooser, masks)) {
        for (int c = 0; c < kChannels; ++c) g_RoutingMask[c] = masks[c];
    }
}

}  // namespace

// Model 0 (not yet known) and any value above 9 have no row.
bool DefaultRouting(int model, bool hideAux34, bool fromChooser, int (&masks)[12]) {
    if (model < 1 || model > 9) return false;
    // Rows are stored from model 1, so model 3 reads kResetTable[2]. Column 1 is the
    // hidden-AUX-3/4 row.
    const int* row = kResetTable[model - 1][hideAux34 ? 1 : 0];
    if (fromChooser && model == 4 && !hideAux34) row = kChooserModel4Present;
    if (fromChooser && model == 6 && hideAux34) row = kChooserModel6Hidden;
    // A row lists all twelve channels. For example, model 1's row leaves CH9..CH12 at 0, and the
    // model has 8 outputs.
    for (int c = 0; c < 12; ++c) masks[c] = row[c];
    return true;
}

// The reset path always uses the table rows.
void ResetModelRouting() {
    WriteRouting(false);
}

// The chooser path takes the two chooser-specific rows where they apply.
void ApplyModelRouting() {
    WriteRouting(true);
}

}  // namespace editing
