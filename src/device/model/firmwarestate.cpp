/*
 * Defines the firmware upgrade state and unloads it under g_FirmwareMutex.
 */
#include "device/model/firmwarestate.h"

std::mutex g_FirmwareMutex;
std::string g_FirmwarePath;
std::vector<std::uint8_t> g_FirmwareImage;
std::atomic<std::uint8_t> g_FirmwareChecksum{0};

namespace device {

void ResetFirmware() {
    std::lock_guard lock(g_FirmwareMutex);
    g_FirmwarePath.clear();
    g_FirmwareImage.clear();
    // Asks the vector to return the image's memory, which clear alone keeps.
    g_FirmwareImage.shrink_to_fit();
    g_FirmwareChecksum = 0;
}

}  // namespace device
