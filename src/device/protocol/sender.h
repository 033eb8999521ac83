#pragma once
// What the protocol's builders and the dispatcher send through, as a driver's protocol code sends through its
// transport: the link provides it (device::ToDevice, device/link/sendtodevice.h), so the protocol needs
// nothing of the link above it.
#include <cstdint>
#include <span>

namespace device {

using Payload = std::span<const std::uint8_t>;

class Sender {
  public:
    // Frames one payload (payload[0] is the code) for the link in use and queues it; true when it was queued.
    // Any thread.
    virtual bool Send(Payload payload) = 0;
    // A firmware frame for TCP waits (upgradeblocks.h): the TCP send thread sends it before its ring.
    virtual void UpgradeFrameWaiting() = 0;

  protected:
    ~Sender() = default;
};

}  // namespace device
