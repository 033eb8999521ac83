#pragma once
// The device's two parameter blocks as the console holds them, each with a shadow of what the device is known
// to hold. The dispatch threads store received blocks while the UI thread packs and compares: hold
// g_ImageMutex for every access to any of these arrays.
#include <cstdint>
#include <mutex>

constexpr int EQ_USER_PARA_NUM = 3163;       // main image
constexpr int kShortDeviceImageSize = 1579;  // main image of model 1 before firmware 190821
constexpr int SAVE_PARA_2_END = 405;         // routing image
constexpr int kShortImageFirmwareDate = 190821;

extern std::mutex g_ImageMutex;
extern std::uint8_t g_DeviceImage[EQ_USER_PARA_NUM];
extern std::uint8_t g_DeviceImageShadow[EQ_USER_PARA_NUM];
extern std::uint8_t g_RoutingImage[SAVE_PARA_2_END];
extern std::uint8_t g_RoutingImageShadow[SAVE_PARA_2_END];
// The images as the console last read them from the device, the base of what the user changed since
// (device/link/readmerge.h).
extern std::uint8_t g_DeviceImageBase[EQ_USER_PARA_NUM];
extern std::uint8_t g_RoutingImageBase[SAVE_PARA_2_END];
// The bits the push sent since the base last moved that no answer of the device has proven yet: the device
// may hold them or not, whatever the value now is (readmerge.h).
extern std::uint8_t g_DeviceImageUnproven[EQ_USER_PARA_NUM];
extern std::uint8_t g_RoutingImageUnproven[SAVE_PARA_2_END];

namespace device {

// Zeroes both images, their shadows, their bases and their unproven bits (their start value).
void ResetImages();

}  // namespace device
