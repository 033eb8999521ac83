#pragma once
// The model packed over a copy of an image, for a caller that keeps the image itself as it is.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "device/protocol/images.h"

namespace device {

// A copy of `image` (taken under g_ImageMutex) with the model packed into it by `pack` (PackDeviceImage or
// PackRoutingImage): the bytes the console does not own stay the image's.
template <std::size_t N>
std::array<std::uint8_t, N> PackedOver(const std::uint8_t (&image)[N],
                                       void (*pack)(std::span<std::uint8_t, N>)) {
    std::array<std::uint8_t, N> bytes;
    {
        std::lock_guard lock(g_ImageMutex);
        std::copy(std::begin(image), std::end(image), bytes.begin());
    }
    pack(bytes);
    return bytes;
}

}  // namespace device
