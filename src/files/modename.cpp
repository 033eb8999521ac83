/*
 * Converts a typed UTF-8 name into the device's fixed GBK field, and stores it into a scene slot
 * under g_NameMutex.
 */
#include "files/modename.h"

#include <algorithm>
#include <mutex>

#include "device/model/names.h"
#include "platform/sys/textcodec.h"

namespace files {

device::ModeNameField ModeNameField(std::string_view utf8Name) {
    char field[kNameLen + 1] = {};
    sys::Utf8ToGbkField(utf8Name, field, kNameLen, /*terminate=*/false);
    device::ModeNameField name{};
    std::copy_n(field, kNameLen, name.begin());
    return name;
}

bool StoreModeName(int slot, std::string_view utf8Name) {
    if (slot < 0 || slot >= kModeSlots) return false;
    const device::ModeNameField name = ModeNameField(utf8Name);
    std::lock_guard lock(g_NameMutex);
    std::copy(name.begin(), name.end(), g_ModeNames[slot]);
    // Each g_ModeNames row has a byte past the field, which is zeroed here so the stored name ends
    // even when it fills all twenty bytes.
    g_ModeNames[slot][kNameLen] = 0;
    return true;
}

}  // namespace files
