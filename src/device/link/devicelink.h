#pragma once
// The whole device link of one run: the TCP threads (connect, receive, dispatch, send), then the USB threads
// (read, write, dispatch, discovery), all in one worker group with one stop flag. Stop raises the flag, wakes
// and joins every thread, and closes the device and the socket; a new Start runs the link afresh, so tests
// start and stop it many times in one process.
#include <cstdint>
#include <memory>
#include <string>

#include "device/link/linklistener.h"
#include "device/link/rxcountdown.h"
#include "device/protocol/dispatcher.h"
#include "device/protocol/linkstate.h"
#include "platform/hid/backend.h"
#include "platform/sys/workergroup.h"

namespace device {

class TcpTransport;
class UsbTransport;

struct LinkConfig {
    hid::Backend* hid = nullptr;  // no USB link when null
    std::string host;             // no TCP link when empty
    std::uint16_t port = 6000;
};

class DeviceLink {
  public:
    DeviceLink(DispatchTarget& target, LinkListener& listener);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // clock: the application's clock, which the link's timed rules read while it runs (see SetLinkClock).
    void Start(const LinkConfig& config, LinkClock clock = {});
    // Any pending cross-thread send must be released by the caller first (the window layer does so at stop).
    void Stop();
    bool Running() const { return group_ != nullptr; }
    // A link is up: the USB device is open or a TCP connection stands.
    bool LinkUp() const;

    // The TCP client's state: 0 disconnected, 1 connected, 2 network down.
    int TcpState() const;
    // Ends the TCP connection (the connect thread makes a new one).
    void DropTcp();
    // Every command queued for the device has been written to the link (true when the link is not running).
    bool TransmitIdle() const;
    // Grows whenever commands queued for the device are dropped unwritten (a lost link drops what was queued
    // for it): once the transmit side is idle with the count unchanged since a command was queued, the
    // command was written.
    unsigned DroppedWrites() const;
    // The TCP receive side's byte countdown; it outlives every run of the link.
    RxCountdown& ReceiveCountdown() { return rxCountdown_; }

  private:
    DispatchTarget& target_;
    LinkListener& listener_;
    std::unique_ptr<TcpTransport> tcp_;
    std::unique_ptr<UsbTransport> usb_;
    std::unique_ptr<sys::WorkerGroup> group_;
    RxCountdown rxCountdown_;
};

}  // namespace device
