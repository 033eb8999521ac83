#include "device/link/devicelink.h"

#include "device/link/dispatchthreads.h"
#include "device/link/linkevents.h"
#include "device/link/notice.h"
#include "device/link/tcptransport.h"
#include "device/link/usbtransport.h"
#include "device/model/status.h"

namespace device {

DeviceLink::DeviceLink(DispatchTarget& target, LinkListener& listener)
    : target_(target), listener_(listener) {}

DeviceLink::~DeviceLink() {
    Stop();
}

bool DeviceLink::LinkUp() const {
    return g_UsbConnected.load() == 1 || TcpState() != 0;
}

int DeviceLink::TcpState() const {
    return tcp_ ? tcp_->Client().GetState() : 0;
}

void DeviceLink::DropTcp() {
    if (tcp_) tcp_->Drop();
}

bool DeviceLink::TransmitIdle() const {
    return (!tcp_ || tcp_->SendIdle()) && (!usb_ || usb_->WriteIdle());
}

unsigned DeviceLink::DroppedWrites() const {
    return (tcp_ ? tcp_->Dropped() : 0) + (usb_ ? usb_->Dropped() : 0);
}

void DeviceLink::Start(const LinkConfig& config, LinkClock clock) {
    Stop();
    group_ = std::make_unique<sys::WorkerGroup>();
    SetLinkClock(std::move(clock));
    SetNoticeSink([this](const Notice& notice) { listener_.LinkNotice(notice); });
    const auto tcpState = [this] { return TcpState(); };
    if (!config.host.empty()) {
        tcp_ = std::make_unique<TcpTransport>(config.host, config.port, rxCountdown_);
        tcp_->Start(*group_);
        group_->Start("tcp-dispatch",
                      [this, tcpState](std::stop_token stop) { TcpDispatchThread(stop, target_, tcpState); });
    }
    if (config.hid != nullptr) {
        usb_ = std::make_unique<UsbTransport>(*config.hid, listener_, tcpState);
        usb_->Start(*group_);
        group_->Start("usb-dispatch", [this](std::stop_token stop) { UsbDispatchThread(stop, target_); });
    }
}

void DeviceLink::Stop() {
    if (!group_) return;
    group_->RequestStop();
    if (tcp_) tcp_->Shutdown();  // wakes a thread blocked in recv
    group_->Join();
    // Both may point into the window and its application, which can go once the link has stopped.
    SetNoticeSink(nullptr);
    SetLinkClock(nullptr);
    group_.reset();
    usb_.reset();  // closes the device, clears g_UsbConnected
    tcp_.reset();  // closes the socket
    // The events may hold a wake-up meant for this run.
    for (sys::Event* e : {&UsbTxReady(), &TcpTxReady(), &UsbRxReady(), &TcpRxReady(), &UsbOpened()})
        e->Reset();
}

}  // namespace device
