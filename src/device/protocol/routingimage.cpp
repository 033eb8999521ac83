/*
 * Moves the routing model between the global model variables and the routing image bytes.
 * PackRoutingImage writes each value at its offset from routingimage.h, UnpackRoutingImage reads
 * them back and reports which masks and switches changed, and RoutingImageFields lists the bits
 * each packed value occupies. The overloads without arguments work on g_RoutingImage under
 * g_ImageMutex. Pack, unpack and the field list all place levels through LevelOffset, so they
 * agree on where each level lives.
 */
#include "device/protocol/routingimage.h"

#include <algorithm>
#include <mutex>

#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "device/protocol/imagebytes.h"

namespace device {

namespace {

// The six bridge globals in pair order, so that bit p of the bridge byte maps to entry p in both
// pack and unpack.
int* const kBridgeFlags[6] = {&g_BridgeCh12, &g_BridgeCh34,  &g_BridgeCh56,
                              &g_BridgeCh78, &g_BridgeCh910, &g_BridgeCh1112};

// Inputs 0..15 take 16-byte rows from kRoutingLevelsStart, and inputs 16..19 take 4-byte rows from
// kRoutingLevelsHighStart. For example, c=1 with input 3 gives 50+16+3=69, and c=2 with input 17
// gives 341+8+1=350.
int LevelOffset(int c, int input) {
    return input < 16 ? kRoutingLevelsStart + 16 * c + input : kRoutingLevelsHighStart + 4 * c + (input - 16);
}

}  // namespace

void PackRoutingImage(RoutingImageBytes image) {
    std::uint8_t* img = image.data();
    for (int c = 0; c < kChannels; ++c) {
        // Each channel takes 3 bytes: bits 16..23 of the mask go in the first byte and the low 16
        // bits follow.
        img[3 * c] = std::uint8_t(g_RoutingMask[c] >> 16);
        Put16(img + 3 * c + 1, g_RoutingMask[c]);
    }
    // The unsigned cast makes a negative volume fail the same range check.
    if (unsigned(g_HighLevelMixVolume) <= unsigned(kMixVolumeMax)) {
        img[kRoutingMixByte] = std::uint8_t(g_HighLevelMixVolume);
    }
    if (g_HighLevelMixIn == 1) img[kRoutingMixByte] |= 0x80;
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kInputs; ++i) img[LevelOffset(c, i)] = std::uint8_t(g_InputVolume[c][i]);
        Put16(img + kRoutingLinkGroupsStart + 2 * c, g_LinkGroupMask[c]);
    }
    Put16(img + kRoutingOverlayMask, g_OverlayMask);
    std::uint8_t bridges = 0;
    for (int p = 0; p < 6; ++p) {
        if (*kBridgeFlags[p] == 1) bridges |= std::uint8_t(1 << p);
    }
    img[kRoutingBridgeByte] = bridges;
}

namespace {
ImageFields MakeRoutingImageFields() {
    ImageFields fields;
    AddFlagFields(fields, 0, 3 * kChannels);
    // The mix byte is listed as two fields, matching the pack: the volume in bits 0..6 and the
    // switch in bit 7.
    fields.push_back({{{{kRoutingMixByte, 0x7F}}}, 1});
    fields.push_back({{{{kRoutingMixByte, 0x80}}}, 1});
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kInputs; ++i) fields.push_back(ByteField(LevelOffset(c, i)));
    }
    AddFlagFields(fields, kRoutingLinkGroupsStart, 2 * kChannels);
    AddFlagFields(fields, kRoutingOverlayMask, 2);
    AddFlagFields(fields, kRoutingBridgeByte, 1);
    return fields;
}
}  // namespace

const ImageFields& RoutingImageFields() {
    // Built once on the first call; afterwards every caller shares the same list.
    static const ImageFields fields = MakeRoutingImageFields();
    return fields;
}

void PackRoutingImage() {
    std::lock_guard lock(g_ImageMutex);
    PackRoutingImage(g_RoutingImage);
}

RoutingImageLoad UnpackRoutingImage(std::span<const std::uint8_t, SAVE_PARA_2_END> image) {
    const std::uint8_t* img = image.data();
    RoutingImageLoad load;
    for (int c = 0; c < kChannels; ++c) {
        // Bits outside kRoutingMaskBits are dropped. A channel is flagged only when its mask
        // differs from the model.
        const int mask = (img[3 * c] << 16 | Get16(img + 3 * c + 1)) & kRoutingMaskBits;
        if (mask != g_RoutingMask[c]) {
            g_RoutingMask[c] = mask;
            load.maskChanged[c] = true;
        }
    }
    const std::uint8_t mixIn = img[kRoutingMixByte] >> 7;
    if (mixIn != g_HighLevelMixIn) {
        g_HighLevelMixIn = mixIn;
        load.mixInChanged = true;
    }
    // The low 7 bits can reach 127, so values above kMixVolumeMax are clamped to it.
    g_HighLevelMixVolume = std::min(img[kRoutingMixByte] & 0x7F, kMixVolumeMax);
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kInputs; ++i) g_InputVolume[c][i] = img[LevelOffset(c, i)];
        g_LinkGroupMask[c] = Get16(img + kRoutingLinkGroupsStart + 2 * c) & kLinkGroupBits;
    }
    // Older firmware leaves the overlay mask and bridge flags untouched and linksRead false.
    if (g_FirmwareDate.load() >= kRoutingReadBackFirmwareDate) {
        load.linksRead = true;
        g_OverlayMask = Get16(img + kRoutingOverlayMask);
        for (int p = 0; p < 6; ++p) *kBridgeFlags[p] = img[kRoutingBridgeByte] >> p & 1;
    }
    return load;
}

RoutingImageLoad UnpackRoutingImage() {
    std::lock_guard lock(g_ImageMutex);
    return UnpackRoutingImage(g_RoutingImage);
}

}  // namespace device
