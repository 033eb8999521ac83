/*
 * Defines the image arrays declared in the header; they have static storage, so all are zero
 * before ResetImages runs. ResetImages zeroes all eight again under g_ImageMutex, so no dispatch
 * thread sees a half-cleared image.
 */
#include "device/protocol/images.h"

#include <cstring>

std::mutex g_ImageMutex;
std::uint8_t g_DeviceImage[EQ_USER_PARA_NUM];
std::uint8_t g_DeviceImageShadow[EQ_USER_PARA_NUM];
std::uint8_t g_RoutingImage[SAVE_PARA_2_END];
std::uint8_t g_RoutingImageShadow[SAVE_PARA_2_END];
std::uint8_t g_DeviceImageBase[EQ_USER_PARA_NUM];
std::uint8_t g_RoutingImageBase[SAVE_PARA_2_END];
std::uint8_t g_DeviceImageUnproven[EQ_USER_PARA_NUM];
std::uint8_t g_RoutingImageUnproven[SAVE_PARA_2_END];

namespace device {

void ResetImages() {
    std::lock_guard lock(g_ImageMutex);
    // Each memset takes sizeof of the array itself, so it covers the full EQ_USER_PARA_NUM or
    // SAVE_PARA_2_END bytes.
    std::memset(g_DeviceImage, 0, sizeof g_DeviceImage);
    std::memset(g_DeviceImageShadow, 0, sizeof g_DeviceImageShadow);
    std::memset(g_RoutingImage, 0, sizeof g_RoutingImage);
    std::memset(g_RoutingImageShadow, 0, sizeof g_RoutingImageShadow);
    std::memset(g_DeviceImageBase, 0, sizeof g_DeviceImageBase);
    std::memset(g_RoutingImageBase, 0, sizeof g_RoutingImageBase);
    std::memset(g_DeviceImageUnproven, 0, sizeof g_DeviceImageUnproven);
    std::memset(g_RoutingImageUnproven, 0, sizeof g_RoutingImageUnproven);
}

}  // namespace device
