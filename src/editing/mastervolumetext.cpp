/*
 * Formats and parses the master volume, which is stored as positive attenuation in dB.
 */
#include "editing/mastervolumetext.h"

#include "device/model/channelmodel.h"
#include "editing/textscan.h"

namespace editing {

namespace {
constexpr std::size_t kMasterChars = 3;
}

void FormatMasterVolume(std::string& text) {
    const int v = g_MasterVolume;
    // Example: 12 gives "-12dB"; any value at or above kMasterVolumeMax gives "OFF".
    text = v >= kMasterVolumeMax ? std::string("OFF") : std::to_string(-v) + "dB";
}

std::optional<int> ParseMasterVolumeText(std::string_view text) {
    // Text longer than 3 characters is refused; ReadLevelText checks the rest.
    if (CharCount(text) > kMasterChars) return std::nullopt;
    return ReadLevelText(text);
}

}  // namespace editing
