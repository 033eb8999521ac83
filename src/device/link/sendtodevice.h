#pragma once
// The one entry point for every command: frames a payload for the link in use and queues it in that link's
// transmit ring. Callable from any thread.
#include <cstdint>
#include <initializer_list>

#include "device/protocol/sender.h"

namespace device {

enum class SendResult {
    Queued,
    Filtered,  // dropped: an ordinary command while an upgrade runs
    TooLong,   // dropped: longer than the link's frame; the overrun box was posted
    RingFull,  // dropped: the transmit ring holds 49 entries not yet sent
    Invalid,   // dropped: no payload
};

// Over USB while g_UsbConnected is 1, otherwise into the TCP transmit ring (where frames wait while no link
// is up). data[0] is the code; len is 1..62 over USB, 1..131 over TCP.
SendResult TrySendToDevice(std::uint8_t len, const std::uint8_t* data);
// True when the command was queued.
bool SendToDevice(std::uint8_t len, const std::uint8_t* data);
// Commands that mean something only together: every one is queued, in order, or none.
SendResult TrySendAllToDevice(std::initializer_list<Payload> payloads);

// Queues one report in the USB transmit ring; true when queued.
SendResult TryQueueUsbReport(std::uint8_t len, const std::uint8_t* data);
bool QueueUsbReport(std::uint8_t len, const std::uint8_t* data);

// The link as the protocol's sender: each payload through SendToDevice, and the TCP send thread woken for a
// waiting firmware frame.
Sender& ToDevice();

}  // namespace device
