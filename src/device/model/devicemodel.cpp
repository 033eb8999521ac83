/*
 * Turns the device's version text into a model number and a firmware date, and builds model codes
 * that decode back to a chosen model. DecodeDeviceModel copies g_DeviceVersion under
 * g_VersionMutex and hands the copy to ModelFromVersion and FirmwareDateFromVersion. Both bound
 * their reads with TextLength, so a text without a zero byte is read for at most size characters.
 * ModelCodeFor is the inverse of ModelFromVersion.
 */
#include "device/model/devicemodel.h"

#include <cstring>
#include <mutex>

#include "device/model/status.h"

namespace device {

namespace {

// Characters of the text before its zero byte, at most size.
int TextLength(const char* text, int size) {
    int n = 0;
    while (n < size && text[n] != 0) ++n;
    return n;
}

}  // namespace

int ModelFromVersion(const char* text, int size, int current) {
    const int n = TextLength(text, size);
    // Characters past the text's end read as 0. A one-character text such as "A" has c1 = c2 = 0,
    // matches no family and falls through to model 2.
    const char c0 = n > 0 ? text[0] : 0;
    const char c1 = n > 1 ? text[1] : 0;
    const char c2 = n > 2 ? text[2] : 0;
    if (c2 == kFamilyA) {
        if (c1 == kVariantA1) return 4;
        if (c1 == kVariantA2) return 7;
        return 3;
    }
    if (c2 == kFamilyB) {
        if (c1 == kVariantB1) return 5;
        if (c1 == kVariantB2) return 6;
        // Only variant B3 looks at character 0: "931" gives model 6 and "031" gives model 1.
        if (c1 == kVariantB3) return c0 == kMarkP ? 6 : 1;
        return 6;
    }
    if (c2 == kFamilyC) {
        if (c1 == kVariantC1) return 8;
        if (c1 == kVariantC2) return 2;
        if (c1 == kVariantC3) return 9;
        // An unknown family-C variant returns the model passed in, so the decode leaves
        // g_DeviceModel unchanged.
        return current;
    }
    return 2;
}

int FirmwareDateFromVersion(const char* text, int size) {
    const int n = TextLength(text, size);
    int date = 0;
    // Stops at the first non-digit or at the end of the text. "0A1xxx240315" gives 240315, while a
    // ten-character text ending "2403" gives 2403.
    for (int i = 6; i < 12 && i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        date = date * 10 + (text[i] - '0');
    return date;
}

std::string ModelCodeFor(int model) {
    switch (model) {
        case 1:
            // Character 0 is always '0' here, so model 1's code is not read back as model 6
            // through the kMarkP rule.
            return {'0', kVariantB3, kFamilyB};
        case 2:
            return {'0', kVariantC2, kFamilyC};
        case 3:
            return {'0', '0', kFamilyA};
        case 4:
            return {'0', kVariantA1, kFamilyA};
        case 5:
            return {'0', kVariantB1, kFamilyB};
        case 6:
            return {'0', kVariantB2, kFamilyB};
        case 7:
            return {'0', kVariantA2, kFamilyA};
        case 8:
            return {'0', kVariantC1, kFamilyC};
        case 9:
            return {'0', kVariantC3, kFamilyC};
        default:
            // "000" matches no family, so ModelFromVersion reads it as model 2.
            return "000";
    }
}

void DecodeDeviceModel() {
    char text[kDeviceVersionLen];
    {
        std::lock_guard lock(g_VersionMutex);
        // The lock is held only for the copy, and both decoders then read the same snapshot.
        std::memcpy(text, g_DeviceVersion, sizeof text);
    }
    g_DeviceModel = ModelFromVersion(text, kDeviceVersionLen, g_DeviceModel.load());
    g_FirmwareDate = FirmwareDateFromVersion(text, kDeviceVersionLen);
}

}  // namespace device
