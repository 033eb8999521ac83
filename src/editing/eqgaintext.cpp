/*
 * Parses and formats an EQ band's gain for the current channel. A stored code is kEqGainFlat minus
 * the boost in tenths of a dB, or plus the cut, so larger codes mean more cut.
 */
#include "editing/eqgaintext.h"

#include "device/model/eqmodel.h"
#include "editing/indexes.h"
#include "editing/textscan.h"
#include "editing/valueshape.h"

namespace editing {

namespace {
constexpr long kEqWholeLimit = 20;
constexpr long kEqTenthsMax = 150;  // 15.0 dB either way
}  // namespace

int SetBandGainFromText(int band, std::string_view text) {
    const int ch = CurrentChannel();
    if (ch < 0 || !IsBand(band)) return 0;
    const auto shaped = CheckValueShape(text, true, kEqWholeLimit);
    if (!shaped) return 0;
    const Tenths x = ReadTenths(shaped->number);
    // Above 150 tenths is refused. At exactly 150 tenths, the text is also refused when rest is
    // set.
    if (x.value > kEqTenthsMax || (x.value == kEqTenthsMax && x.rest)) return 0;
    // Example: "-3.5" stores kEqGainFlat + 35, and "2.0" stores kEqGainFlat - 20.
    const int code = static_cast<int>(shaped->negative ? kEqGainFlat + x.value : kEqGainFlat - x.value);
    // Returns 0 when the value is unchanged, so the caller can skip sending it.
    if (g_EqGain[ch][band] == code) return 0;
    g_EqGain[ch][band] = code;
    return 1;
}

void FormatEqGain(std::string& text, int band) {
    const int ch = CurrentChannel();
    if (ch < 0 || !IsBand(band)) return;
    const int code = g_EqGain[ch][band];
    // For a code outside 0..kEqGainMax, the text is left as it was.
    if (code < 0 || code > kEqGainMax) return;
    const int tenths = code <= kEqGainFlat ? kEqGainFlat - code : code - kEqGainFlat;
    // Only cuts get a minus sign; kEqGainFlat itself formats as "0.0".
    text = (code <= kEqGainFlat ? "" : "-") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace editing
