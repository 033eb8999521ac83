/*
 * Assembles each command's payload bytes and queues it on a Sender. Three helpers cover the
 * payload shapes: a fixed byte list, a code-index-name message and an image chunk with a 16-bit
 * address. The name builders hold g_NameMutex for the whole send. The chunk builders hold
 * g_ImageMutex only while copying the image bytes.
 */
#include "device/protocol/commandbuilders.h"

#include <cstring>
#include <mutex>

#include "device/model/channelmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"
#include "device/protocol/images.h"

namespace device {

namespace {

bool Send(Sender& to, std::initializer_list<std::uint8_t> payload) {
    return to.Send(Payload(payload.begin(), payload.size()));
}

// code, index, then the 20 bytes of a name as stored.
bool SendName(Sender& to, std::uint8_t code, int index, const char (&name)[kNameLen + 1]) {
    // The name copy overwrites the 20 zero bytes that follow. The terminator at index kNameLen is
    // not sent.
    std::uint8_t payload[2 + kNameLen] = {code, std::uint8_t(index)};
    std::memcpy(payload + 2, name, kNameLen);
    return to.Send(payload);
}

bool SendChunk(Sender& to, std::uint8_t code, const std::uint8_t* image, int size, int addr, int n) {
    // Written as addr > size - n so that addr + n is never computed. With size 100 and n 58, addr
    // can run from 0 to 42.
    if (n < 0 || n > kMaxChunk || addr < 0 || addr > size - n) return false;
    // The address goes high byte first, and n always fits the fourth byte because it is at most
    // 58.
    std::uint8_t payload[4 + kMaxChunk] = {code, std::uint8_t(addr >> 8), std::uint8_t(addr),
                                           std::uint8_t(n)};
    {
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(payload + 4, image + addr, n);
    }
    // Only the header and the n copied bytes go out, not the whole buffer.
    return to.Send(Payload(payload, std::size_t(4 + n)));
}

}  // namespace

bool SendStatusQuery(Sender& to) {
    return Send(to, {CMD_QUERY_STATUS, kStatusSubCode});
}

bool RequestModeImage(Sender& to, bool bSlot) {
    return Send(to, {CMD_READ_MODE, kDeviceImageBlocks,
                     bSlot ? std::uint8_t(g_CurrentModeSlot.load()) : kSettingsInUse});
}

bool SendInputSource(Sender& to, bool bSet) {
    return Send(to, {CMD_SET_INPUT_SOURCE, bSet ? std::uint8_t(g_InputSource.load()) : std::uint8_t(0)});
}

bool RequestRoutingImage(Sender& to) {
    return Send(to, {CMD_REQUEST_ROUTING_IMAGE});
}

bool SendChannelName(Sender& to) {
    // The channel is read once, so the range check and the send use the same value.
    const int channel = g_RenameChannel;
    if (channel < 0 || channel >= kChannels) return false;
    std::lock_guard lock(g_NameMutex);
    return SendName(to, CMD_SET_CHANNEL_NAME, channel, g_ChannelNames[channel]);
}

bool SendAllChannelNames(Sender& to) {
    std::lock_guard lock(g_NameMutex);
    bool all = true;
    // SendName is called before the && test, so one refused channel does not skip the rest.
    for (int c = 0; c < kChannels; ++c) all = SendName(to, CMD_SET_CHANNEL_NAME, c, g_ChannelNames[c]) && all;
    return all;
}

bool RequestNames(Sender& to) {
    {
        // Before the request: a change made after it is marked and survives the answer. A name the full ring
        // refused stays marked, so the answer does not bring the old one back.
        std::lock_guard lock(g_NameMutex);
        for (int c = 0; c < kChannels; ++c) {
            // A mark is cleared only when its rename was queued.
            if (g_ChannelNameChangedHere[c] && SendName(to, CMD_SET_CHANNEL_NAME, c, g_ChannelNames[c]))
                g_ChannelNameChangedHere[c] = false;
        }
    }
    // The result reflects only the names request, not the renames sent before it.
    return Send(to, {CMD_REQUEST_NAMES});
}

bool SendHlNoSignalMuteToggle(Sender& to) {
    return Send(to,
                {CMD_SET_HL_NOSIGNAL_MUTE, g_HlNoSignalMute.load() == 0 ? std::uint8_t(1) : std::uint8_t(0)});
}

bool SendSingleByteCommand(Sender& to, std::uint8_t code) {
    return Send(to, {code});
}

bool SendUpgradeChecksum(Sender& to) {
    return Send(to, {CMD_UPGRADE_CHECKSUM, g_FirmwareChecksum.load()});
}

bool SendDeviceImageChunk(Sender& to, int addr, int n) {
    return SendChunk(to, CMD_WRITE_DEVICE_IMAGE, g_DeviceImage, EQ_USER_PARA_NUM, addr, n);
}

bool SendRoutingImageChunk(Sender& to, int addr, int n) {
    return SendChunk(to, CMD_WRITE_ROUTING_IMAGE, g_RoutingImage, SAVE_PARA_2_END, addr, n);
}

}  // namespace device
