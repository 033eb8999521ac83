#pragma once
// The commands the windows give, sent on the link: the builders of device/protocol/commandbuilders.h with the
// link as their sender. Each returns whether its command was queued.
#include <cstdint>

#include "device/link/sendtodevice.h"
#include "device/protocol/commandbuilders.h"

namespace device {

inline bool SendStatusQuery() {
    return SendStatusQuery(ToDevice());
}
inline bool SendInputSource(bool bSet) {
    return SendInputSource(ToDevice(), bSet);
}
inline bool SendChannelName() {
    return SendChannelName(ToDevice());
}
inline bool SendAllChannelNames() {
    return SendAllChannelNames(ToDevice());
}
inline bool RequestNames() {
    return RequestNames(ToDevice());
}
inline bool SendHlNoSignalMuteToggle() {
    return SendHlNoSignalMuteToggle(ToDevice());
}
inline bool SendSingleByteCommand(std::uint8_t code) {
    return SendSingleByteCommand(ToDevice(), code);
}

}  // namespace device
