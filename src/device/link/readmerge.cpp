#include "device/link/readmerge.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>

#include "device/protocol/deviceimage.h"
#include "device/protocol/images.h"
#include "device/protocol/packedover.h"
#include "device/protocol/routingimage.h"

namespace device {

namespace {

using DeviceBytes = std::array<std::uint8_t, EQ_USER_PARA_NUM>;
using RoutingBytes = std::array<std::uint8_t, SAVE_PARA_2_END>;

// The user's images: the model packed over a copy of the base.
DeviceBytes PackedDeviceOverBase() {
    return PackedOver(g_DeviceImageBase, &PackDeviceImage);
}
RoutingBytes PackedRoutingOverBase() {
    return PackedOver(g_RoutingImageBase, &PackRoutingImage);
}

// Whether a field's bits differ between two images.
bool Differs(const ImageField& f, const std::uint8_t* a, const std::uint8_t* b) {
    for (int p = 0; p < f.count; ++p) {
        if ((a[f.parts[p].offset] ^ b[f.parts[p].offset]) & f.parts[p].mask) return true;
    }
    return false;
}

// Whether any bit of a field is set in a mask of bits.
bool Touches(const ImageField& f, const std::uint8_t* bits) {
    for (int p = 0; p < f.count; ++p) {
        if (bits[f.parts[p].offset] & f.parts[p].mask) return true;
    }
    return false;
}

// A value the device is not known to hold as the user has it: changed from the base, or sent since the base
// moved and not proven (an edit undone before the device answered equals the base, yet the device may hold
// the edit).
bool NotKnownTaken(const ImageField& f, const std::uint8_t* user, const std::uint8_t* base,
                   const std::uint8_t* unproven) {
    return Differs(f, user, base) || Touches(f, unproven);
}

// One image at a read's end: what the user made of it (the model packed over the base), the image the read
// filled, its shadow (what was read), its base and its unproven bits.
struct ImagesAtRead {
    const std::uint8_t* user;
    std::uint8_t* image;
    const std::uint8_t* shadow;
    std::uint8_t* base;
    std::uint8_t* unproven;
    int size;      // bytes of the image
    int readSize;  // of them, those the read brought
};

// Lays every value the device is not known to hold as the user has it over what was read, whole and alone:
// a byte that holds two values (a gain's bits beside the phase) keeps the device's other one. Then what was
// read in [0, readSize) becomes the base, and nothing is unproven; past it (a short image is read only so
// far) the base takes the merged bytes, which are neither read nor sent.
int Merge(const ImageFields& fields, const ImagesAtRead& at) {
    int laid = 0;
    for (const ImageField& f : fields) {
        if (!NotKnownTaken(f, at.user, at.base, at.unproven)) continue;
        for (int p = 0; p < f.count; ++p) {
            const auto [offset, mask] = f.parts[p];
            at.image[offset] = std::uint8_t((at.image[offset] & ~mask) | (at.user[offset] & mask));
        }
        ++laid;
    }
    for (int i = 0; i < at.size; ++i) at.base[i] = i < at.readSize ? at.shadow[i] : at.image[i];
    std::fill_n(at.unproven, at.size, std::uint8_t{0});
    return laid;
}

// The values the device is not known to hold as the user has them. Values past `size` (a short image's) are
// never sent, so never taken.
int NotTaken(const ImageFields& fields, const std::uint8_t* user, const std::uint8_t* base,
             const std::uint8_t* unproven, int size) {
    int n = 0;
    for (const ImageField& f : fields) {
        if (f.parts[f.count - 1].offset >= size) continue;
        n += NotKnownTaken(f, user, base, unproven);
    }
    return n;
}

// The shadow takes the base, but for the unproven bits, which take the opposite of the user's: those the
// user put back to the base are sent again too.
void ShadowUnproven(const std::uint8_t* base, const std::uint8_t* user, const std::uint8_t* unproven,
                    std::uint8_t* shadow, int size) {
    for (int i = 0; i < size; ++i)
        shadow[i] = std::uint8_t((base[i] & ~unproven[i]) | (~user[i] & unproven[i]));
}

void ClearUnproven() {
    std::fill(std::begin(g_DeviceImageUnproven), std::end(g_DeviceImageUnproven), std::uint8_t{0});
    std::fill(std::begin(g_RoutingImageUnproven), std::end(g_RoutingImageUnproven), std::uint8_t{0});
}

// The bits that differ between `before` and `after` take their `after` value in the base, and are no
// longer unproven: the console's own value is no change of the user's, whatever was sent before.
template <std::size_t N>
void TakeChangedBits(const std::array<std::uint8_t, N>& before, const std::array<std::uint8_t, N>& after,
                     std::uint8_t (&base)[N], std::uint8_t (&unproven)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint8_t changed = before[i] ^ after[i];
        base[i] = std::uint8_t((base[i] & ~changed) | (after[i] & changed));
        unproven[i] = std::uint8_t(unproven[i] & ~changed);
    }
}

}  // namespace

void TakeModelAsBase() {
    std::lock_guard lock(g_ImageMutex);
    PackDeviceImage(g_DeviceImageBase);
    PackRoutingImage(g_RoutingImageBase);
    ClearUnproven();
}

void TakeShadowsAsBase() {
    const int size = GetDeviceImageSize();
    std::lock_guard lock(g_ImageMutex);
    std::copy_n(g_DeviceImageShadow, size, g_DeviceImageBase);
    std::copy(std::begin(g_RoutingImageShadow), std::end(g_RoutingImageShadow), g_RoutingImageBase);
    ClearUnproven();
}

void TakeBaseAsShadows() {
    const DeviceBytes device = PackedDeviceOverBase();
    const RoutingBytes routing = PackedRoutingOverBase();
    const int size = GetDeviceImageSize();
    std::lock_guard lock(g_ImageMutex);
    ShadowUnproven(g_DeviceImageBase, device.data(), g_DeviceImageUnproven, g_DeviceImageShadow, size);
    ShadowUnproven(g_RoutingImageBase, routing.data(), g_RoutingImageUnproven, g_RoutingImageShadow,
                   SAVE_PARA_2_END);
}

void RunConsoleChange(const std::function<void()>& change) {
    const DeviceBytes deviceBefore = PackedDeviceOverBase();
    const RoutingBytes routingBefore = PackedRoutingOverBase();
    change();
    const DeviceBytes deviceAfter = PackedDeviceOverBase();
    const RoutingBytes routingAfter = PackedRoutingOverBase();
    std::lock_guard lock(g_ImageMutex);
    TakeChangedBits(deviceBefore, deviceAfter, g_DeviceImageBase, g_DeviceImageUnproven);
    TakeChangedBits(routingBefore, routingAfter, g_RoutingImageBase, g_RoutingImageUnproven);
}

int MergeDeviceImageRead() {
    const DeviceBytes user = PackedDeviceOverBase();
    const int readSize = GetDeviceImageSize();
    std::lock_guard lock(g_ImageMutex);
    return Merge(DeviceImageFields(), {.user = user.data(),
                                       .image = g_DeviceImage,
                                       .shadow = g_DeviceImageShadow,
                                       .base = g_DeviceImageBase,
                                       .unproven = g_DeviceImageUnproven,
                                       .size = EQ_USER_PARA_NUM,
                                       .readSize = readSize});
}

int MergeRoutingImageRead() {
    const RoutingBytes user = PackedRoutingOverBase();
    std::lock_guard lock(g_ImageMutex);
    return Merge(RoutingImageFields(), {.user = user.data(),
                                        .image = g_RoutingImage,
                                        .shadow = g_RoutingImageShadow,
                                        .base = g_RoutingImageBase,
                                        .unproven = g_RoutingImageUnproven,
                                        .size = SAVE_PARA_2_END,
                                        .readSize = SAVE_PARA_2_END});
}

int CountChangesNotTaken() {
    const DeviceBytes device = PackedDeviceOverBase();
    const RoutingBytes routing = PackedRoutingOverBase();
    const int size = GetDeviceImageSize();
    std::lock_guard lock(g_ImageMutex);
    return NotTaken(DeviceImageFields(), device.data(), g_DeviceImageBase, g_DeviceImageUnproven, size) +
           NotTaken(RoutingImageFields(), routing.data(), g_RoutingImageBase, g_RoutingImageUnproven,
                    SAVE_PARA_2_END);
}

bool ChangesNotTaken() {
    return CountChangesNotTaken() > 0;
}

}  // namespace device
