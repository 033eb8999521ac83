/*
 * Maps a device model, the chosen source and the AUX-3/4 hide flag to the input-volume dialog's
 * layout. It gives the input bits shown as rows and their order, the number of output columns, the
 * background bitmap, the close button's place, which sliders and edits are enabled, and the
 * navigation ranges. ModelRows is the base for the rest: SliderEnabling turns its rows into a
 * bitmask, so a row that is not shown is never enabled. Models outside 1..6, 8 and 9 get no rows,
 * twelve columns and background 0.
 */
#include "dialogs/inputvollayout.h"

#include "device/model/eqmodel.h"
#include "editing/inputsource.h"
#include "editing/modeloutputs.h"

namespace dialogs::inputvol {

namespace {

// Input bits by name.
constexpr int kHi1to6[] = {0, 1, 2, 3, 4, 5};
// The bits follow kMixRowLabels: 12 and 13 are Hi.7 and Hi.8, 6 and 7 are AUX-1 and AUX-2, 14 and
// 15 are AUX-3 and AUX-4, and 8..11 are Opt-L, Opt-R, BT-L and BT-R.
constexpr int kHi78[] = {12, 13};
constexpr int kAux12[] = {6, 7};
constexpr int kAux34[] = {14, 15};
constexpr int kOptBt[] = {8, 9, 10, 11};

// Braced literals such as {16, 17} take this overload, and the named arrays take the template
// below; both append in the order given.
void Append(std::vector<int>& rows, std::initializer_list<int> bits) {
    rows.insert(rows.end(), bits.begin(), bits.end());
}
template <std::size_t N>
void Append(std::vector<int>& rows, const int (&bits)[N]) {
    rows.insert(rows.end(), bits, bits + N);
}

// Each bit b sets 1 << b, so rows {0, 1, 6} give 67. The largest bit used is 19, which fits in an
// int.
int MaskOf(const std::vector<int>& bits) {
    int mask = 0;
    for (int b : bits) mask |= 1 << b;
    return mask;
}

}  // namespace

bool IsLaidOut(int model) {
    return (model >= 1 && model <= 6) || model == 8 || model == 9;
}

std::vector<int> ModelRows(int model, bool hideAux34) {
    std::vector<int> rows;
    // Rows appear top to bottom in push order. Model 1 with the flag clear gives 0..5, 6, 7, 14,
    // 15 and then 8..11, which is 14 rows; with the flag set it gives 12.
    switch (model) {
        case 1:
        case 4:
            Append(rows, kHi1to6);
            Append(rows, kAux12);
            if (!hideAux34) Append(rows, kAux34);
            break;
        case 2:
            Append(rows, kHi1to6);
            Append(rows, kHi78);
            Append(rows, kAux12);
            if (!hideAux34) Append(rows, kAux34);
            break;
        case 3:
            Append(rows, kHi1to6);
            Append(rows, kHi78);
            Append(rows, kAux12);
            break;
        case 5:
            // Model 5 shows only Hi.1 to Hi.4.
            Append(rows, {0, 1, 2, 3});
            Append(rows, kAux12);
            break;
        case 6:
            Append(rows, kHi1to6);
            Append(rows, kHi78);
            Append(rows, kAux12);
            Append(rows, kAux34);
            break;
        case 8:
            Append(rows, kHi1to6);
            Append(rows, kHi78);
            // Bits 16 and 17 are Hi.9 and Hi.10; model 9 adds Hi.11 and Hi.12 as 18 and 19.
            Append(rows, {16, 17});
            Append(rows, kAux12);
            break;
        case 9:
            Append(rows, kHi1to6);
            Append(rows, kHi78);
            Append(rows, {16, 17, 18, 19});
            Append(rows, kAux12);
            Append(rows, kAux34);
            break;
        default:
            // This returns before the optical and Bluetooth group is appended, so a model that is
            // not laid out gets an empty list.
            return rows;
    }
    // Every laid-out model ends with the optical and Bluetooth rows.
    Append(rows, kOptBt);
    return rows;
}

int ModelColumns(int model) {
    // Model 7 has ten outputs, but it is left to its template, whose twelve cell columns all stay: only its
    // column headers go by the model's outputs (ColumnHeaderHidden).
    return IsLaidOut(model) ? editing::ModelOutputs(model) : kChannels;
}

bool ColumnHeaderHidden(int model, int channel) {
    // This applies on every model, including those left to the template, whose cell columns all
    // stay.
    return channel >= editing::ModelOutputs(model);
}

int BackgroundOf(int model, bool hideAux34) {
    switch (model) {
        case 1:
            // Model 1 is the only model whose background depends on the flag; its full variant is
            // the one shared by models 2, 6, 8 and 9.
            return hideAux34 ? 738 : 718;
        case 3:
        case 4:
            return 310;
        case 5:
            return 717;
        case 2:
        case 6:
        case 8:
        case 9:
            return 718;
        default:
            return 0;
    }
}

gfx::Rect ClosePlace(int clientWidth, const CloseLook& look) {
    const int w = look.size.cx, h = look.size.cy;
    // The button's right edge stands half a width from the client's right, and its top centres it
    // in the band with the odd pixel going below. At band 0, w = 40, h = 22 and the band is 36, so
    // x = clientWidth - 60 and y = 7.
    return gfx::RectFromSize(clientWidth - 3 * (w / 2), (look.titleBand - h + 1) / 2, w, h);
}

std::optional<Enabling> SliderEnabling(int model, int source, bool hideAux34) {
    if (model != 1 && model != 2 && model != 4 && model != 8 && model != 9) return std::nullopt;
    // A slider is enabled only when its input is both fed by the source and shown as a row.
    int inputs = editing::SourceInputs(source) & MaskOf(ModelRows(model, hideAux34));
    // Model 9 shows AUX-3 and AUX-4 but never lets their sliders move.
    if (model == 9) inputs &= ~(1 << 14 | 1 << 15);
    // The enabling visits 8 outputs on model 1 and 12 on the others.
    return Enabling{inputs, model == 1 ? 8 : 12};
}

std::optional<Enabling> EditEnabling(int model, int source, bool hideAux34) {
    if (model != 1) return std::nullopt;
    return SliderEnabling(model, source, hideAux34);
}

int LastOutput(int model) {
    // This is the last output index, not a count: 7 covers model 1's 8 outputs.
    if (model == 1) return 7;
    if (model == 3) return 9;
    return 11;
}

// These are row indices into the navigation table, not input bits. High level and any unlisted
// source start at 0.
int FirstRow(int source) {
    switch (source) {
        case editing::kSourceAux:
            return 12;
        case editing::kSourceOptical:
            return 16;
        case editing::kSourceBluetooth:
        case editing::kSourceUsb:
            return 18;
        default:
            return 0;
    }
}

// High level stops at a model-dependent row. AUX stops early when AUX-3 and AUX-4 are hidden, and
// unlisted sources can reach the last row, 19.
int LastRow(int source, int model, bool hideAux34) {
    switch (source) {
        case editing::kSourceHighLevel:
            if (model == 1) return 5;
            if (model == 8) return 9;
            if (model == 9) return 11;
            return 7;
        case editing::kSourceAux:
            return hideAux34 ? 13 : 15;
        case editing::kSourceOptical:
            return 17;
        case editing::kSourceBluetooth:
        case editing::kSourceUsb:
            return 19;
        default:
            return 19;
    }
}

}  // namespace dialogs::inputvol
