/*
 * Reads, formats, parses and steps one input-mix cell, addressed by channel and a single input
 * bit. The bit is mapped through g_MaskBitToStorage to its column in g_InputVolume.
 */
#include "editing/mixcell.h"

#include "device/model/channelmodel.h"
#include "editing/indexes.h"
#include "editing/textscan.h"

namespace editing {

namespace {
constexpr std::size_t kCellChars = 3;
}

// Finds j with bit == 1 << j. Any value that is not one of those bits maps to column 0.
int InputBitToIndex(int bit) {
    for (int j = 0; j < kInputs; ++j) {
        if (bit == 1 << j) return g_MaskBitToStorage[j];
    }
    return 0;
}

int GetMixCell(int channel, int inputBit) {
    if (!IsChannel(channel)) return 0;
    return g_InputVolume[channel][InputBitToIndex(inputBit)];
}

void SetMixCell(int channel, int inputBit, int value) {
    if (!IsChannel(channel)) return;
    g_InputVolume[channel][InputBitToIndex(inputBit)] = value;
}

void FormatMixCell(std::string& text, int channel, int inputBit) {
    const int v = GetMixCell(channel, inputBit);
    // An invalid channel or a stored value outside 0..kInputVolumeMax clears the text.
    if (!IsChannel(channel) || v < 0 || v > kInputVolumeMax) {
        text.clear();
    } else {
        // Example: 0 gives "0dB", and 12 gives "-12dB".
        text = (v == 0 ? "" : "-") + std::to_string(v) + "dB";
    }
}

int ParseMixCellText(std::string_view text, int channel, int inputBit) {
    if (!IsChannel(channel)) return 0;
    // Text longer than 3 characters returns 1 without storing anything; this is the exception
    // ParseGainText's header refers to.
    if (CharCount(text) > kCellChars) return 1;
    const auto level = ReadLevelText(text);
    if (!level) return 0;
    const int value = *level;
    // An unchanged value returns 0 and is not written.
    if (GetMixCell(channel, inputBit) == value) return 0;
    SetMixCell(channel, inputBit, value);
    return 1;
}

bool StepMixCellByKey(int key, int channel, int inputBit) {
    if (!IsChannel(channel)) return false;
    // Negated because Up lowers attenuation: Up steps -1 and Down steps +1.
    const int step = -KeyStep(key);
    // Any other key changes nothing and gives true.
    if (step == 0) return true;
    int v = GetMixCell(channel, inputBit);
    // Stays within 0..kInputVolumeMax; at either end the result is false and nothing is stored.
    if (!StepWithin(v, step, kInputVolumeMax)) return false;
    SetMixCell(channel, inputBit, v);
    return true;
}

}  // namespace editing
