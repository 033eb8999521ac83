/*
 * Maps input sources to the input bits they feed and maps back.
 */
#include "editing/inputsource.h"

#include "device/model/channelmodel.h"

namespace editing {

int SourceInputs(int source) {
    switch (source) {
        case kSourceHighLevel:
            // High level feeds bits 0..5, 12, 13 and 16..19.
            return 0x3F | 1 << 12 | 1 << 13 | 0xF0000;  // Hi.1..Hi.6, Hi.7/8, Hi.9..Hi.12
        case kSourceAux:
            return 1 << 6 | 1 << 7 | 1 << 14 | 1 << 15;  // AUX-1..AUX-4
        case kSourceBluetooth:
        case kSourceUsb:
            // USB and Bluetooth share bits 10 and 11.
            return 1 << 10 | 1 << 11;
        case kSourceOptical:
            return 1 << 8 | 1 << 9;
        default:
            return 0;
    }
}

int SourceOfInput(int bit) {
    if (bit < 0 || bit >= kInputs) return 0;
    // USB is absent from this list, so bits 10 and 11 report Bluetooth. The first source in this
    // order whose mask holds the bit wins.
    const int sources[] = {kSourceHighLevel, kSourceAux, kSourceBluetooth, kSourceOptical};
    for (int source : sources) {
        if (SourceInputs(source) >> bit & 1) return source;
    }
    return 0;
}

bool SourceFeeds(int source, int group) {
    // True on any shared input bit. Example: USB with the Bluetooth group gives true.
    return (SourceInputs(source) & SourceInputs(group)) != 0;
}

}  // namespace editing
