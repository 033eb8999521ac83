#pragma once
// The builders of every command but the firmware blocks (upgradeblocks.h). Each assembles its payload and
// hands it to the sender `to`; each returns whether its command was queued. The windows send theirs on the
// link with device/link/sendcommands.h.
#include <cstdint>

#include "device/protocol/sender.h"

namespace device {

constexpr int kMaxChunk = 58;  // bytes of image per chunk write, so the payload fits a HID report

bool SendStatusQuery(Sender& to);               // 01 13
bool RequestModeImage(Sender& to, bool bSlot);  // 0F 63 slot-in-use, or 0F 63 FF
bool SendInputSource(Sender& to, bool bSet);    // 10 source, or 10 00
bool RequestRoutingImage(Sender& to);           // 13
bool SendChannelName(Sender& to);               // 19 g_RenameChannel name[20]
bool SendAllChannelNames(Sender& to);  // 19 c name[20] for c = 0..11; true when all twelve were queued
// 19 c name[20] for each channel renamed here since the names were last asked for, then 1A: a rename the
// device never took (made with no device, say) is laid over what it reports, as the images' changes are. A
// rename the transmit ring refused keeps its mark.
bool RequestNames(Sender& to);
bool SendHlNoSignalMuteToggle(Sender& to);  // 1B 01 while the mute is off, 1B 00 while it is on
bool SendSingleByteCommand(Sender& to, std::uint8_t code);
bool SendUpgradeChecksum(Sender& to);  // FE checksum

// 11 (or 16) addr-hi addr-lo n, then n bytes of the image from addr. Nothing is sent when n is above 58 or
// the chunk does not lie inside the image. Takes g_ImageMutex to copy the bytes: do not call with it held.
bool SendDeviceImageChunk(Sender& to, int addr, int n);
bool SendRoutingImageChunk(Sender& to, int addr, int n);

}  // namespace device
