#include "device/link/usbtransport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "device/link/linkevents.h"
#include "device/link/rings.h"
#include "device/model/status.h"
#include "device/protocol/frames.h"
#include "device/protocol/linkstate.h"
#include "platform/sys/event.h"
#include "platform/sys/pacer.h"

namespace device {

using namespace std::chrono_literals;

namespace {
constexpr auto kScanPeriod = 100ms;
constexpr auto kReadTimeout = 50ms;
constexpr auto kWritePacing = 5ms;
}  // namespace

UsbTransport::UsbTransport(hid::Backend& backend, LinkListener& listener, std::function<int()> tcpState)
    : backend_(backend), listener_(listener), tcpState_(std::move(tcpState)) {}

UsbTransport::~UsbTransport() {
    std::lock_guard lock(deviceMutex_);
    device_.reset();
    g_UsbConnected = 0;
}

void UsbTransport::Start(sys::WorkerGroup& group) {
    group.Start("usb-read", [this](std::stop_token stop) { ReadThread(stop); });
    group.Start("usb-write", [this](std::stop_token stop) { WriteThread(stop); });
    group.Start("usb-discovery", [this](std::stop_token stop) { DiscoveryThread(stop); });
}

bool UsbTransport::WriteIdle() const {
    // The ring first: a report taken from it is marked as held before it leaves the ring.
    return g_UsbTxRing.Empty() && !holding_.load();
}

unsigned UsbTransport::Dropped() const {
    return heldDropped_.load() + g_UsbTxRing.DroppingDrains();
}

bool UsbTransport::MayScan() const {
    return g_UsbConnected.load() == 0 && tcpState_() == 0 && !unknownReported_;
}

void UsbTransport::DiscoveryThread(std::stop_token stop) {
    while (!stop.stop_requested()) {
        // No scan while a link is up or after an unknown product: the thread sleeps until a link goes down,
        // and then a scan period more, as it would have slept anyway; the window's poll sees the link down
        // before a device can be opened again.
        if (!MayScan()) {
            if (LinkDown().Wait(stop) == sys::WaitResult::kStopped) return;
            if (!sys::SleepFor(kScanPeriod, stop)) return;
            continue;
        }
        Scan(stop);
        // Scans run at most every 100 ms, and then only once a device may have arrived (where the backend
        // can tell).
        if (!sys::SleepFor(kScanPeriod, stop)) return;
        if (MayScan()) backend_.WaitForArrival(stop);
    }
}

bool UsbTransport::WaitForDrains(std::stop_token stop, bool received) {
    g_UsbTxRing.RequestDrain();
    UsbTxReady().Set();
    if (received) {
        g_UsbRxRing.RequestDrain();
        UsbRxReady().Set();
    }
    for (int i = 0; i < 1000; ++i) {
        if (!g_UsbTxRing.DrainPending() && !g_UsbRxRing.DrainPending()) return true;
        if (!sys::SleepFor(1ms, stop)) return false;
    }
    return false;
}

bool UsbTransport::Scan(std::stop_token stop) {
    const std::vector<hid::DeviceInfo> present = backend_.Enumerate(USB_VENDOR_ID);
    // A refused device that left is forgotten: when it comes back, that is a new plug and is told again.
    std::erase_if(refused_,
                  [&](const hid::DeviceInfo& d) { return std::ranges::find(present, d) == present.end(); });
    for (const hid::DeviceInfo& info : present) {
        if (info.product_id != USB_PID_NORMAL && info.product_id != USB_PID_BOOT) {
            unknownReported_ = true;
            listener_.UsbUnknownProduct();
            return false;
        }
        int error = 0;
        std::unique_ptr<hid::Device> opened = backend_.Open(info.path, error);
        if (!opened) {  // a failed open leaves the link down
            if (error == EACCES && std::ranges::find(refused_, info) == refused_.end()) {
                refused_.push_back(info);
                listener_.UsbAccessDenied(info.path);
            }
            continue;
        }
        const bool normal = info.product_id == USB_PID_NORMAL;
        // A normal-mode device starts with empty rings; the consumers drain them before the link is up.
        if (normal && !WaitForDrains(stop, true)) return false;
        // TCP came up during the scan: it stays, and no connection of ours begins over it (linkstate.h).
        if (tcpState_() != 0) return false;
        {
            std::lock_guard lock(deviceMutex_);
            device_ = std::move(opened);
        }
        BeginConnection();
        g_UsbConnected = 1;
        // TCP may have connected during the scan; it checks us the same way after connecting, so at most one
        // link stays.
        if (tcpState_() != 0) {
            {
                std::lock_guard lock(deviceMutex_);
                device_.reset();
            }
            g_UsbConnected = 0;
            return false;
        }
        UsbOpened().Set();
        if (!normal) listener_.UsbUpgradeDeviceOpened();
        return true;
    }
    return false;
}

void UsbTransport::Removed(std::stop_token stop) {
    // The handle goes before the link is marked down: discovery opens a new device only after that.
    {
        std::lock_guard lock(deviceMutex_);
        device_.reset();
    }
    // What the device sent before it went is handled while it still counts as identified: a status answer
    // handled after the mark below would pass for a device that came back and identified itself.
    for (int i = 0; i < 1000 && !g_UsbRxRing.Empty(); ++i) {
        if (!sys::SleepFor(1ms, stop)) break;
    }
    g_UsbConnected = 0;
    // What was queued or held for the device that went never reaches the next one, which may be another (an
    // upgrade-mode open keeps the rings). Discovery looks again only once the drop is done.
    WaitForDrains(stop, false);
    LinkDown().Set();
    g_Progress = kProgressDone;
    g_DeviceIdentified = 0;
    g_MediaVersionReceived = 0;
    listener_.UsbRemoved();
}

void UsbTransport::ReadThread(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (g_UsbConnected.load() != 1) {
            UsbOpened().Wait(stop);
            continue;
        }
        hid::Report report;
        const hid::ReadResult result = device_->Read(report, kReadTimeout);
        if (result == hid::ReadResult::kGone) {
            Removed(stop);
            continue;
        }
        if (result != hid::ReadResult::kReport) continue;
        // A full ring makes the reader wait; nothing is overwritten.
        while (!g_UsbRxRing.PushWith(
            [&](UsbReport& slot) { std::copy(report.begin(), report.end(), slot.bytes); })) {
            if (!sys::SleepFor(1ms, stop)) return;
        }
        UsbRxReady().Set();
    }
}

void UsbTransport::WriteThread(std::stop_token stop) {
    std::optional<UsbReport> pending;
    sys::Pacer pacer(kWritePacing);  // one report per 5 ms
    while (!stop.stop_requested()) {
        if (g_UsbTxRing.DrainPending()) {
            if (pending) ++heldDropped_;  // counted while still marked as held
            pending.reset();
            g_UsbTxRing.TakeDrainRequest();
        }
        if (!pending) {
            holding_ = true;
            UsbReport next;
            if (g_UsbTxRing.Pop(next)) {
                pending = next;
                // Counted once, before its first write: the answer may come before the write returns.
                if (IsStatusQuery(next.bytes + 2, next.bytes[1])) MarkStatusQuerySent();
            }
        }
        holding_ = pending.has_value();
        if (!pending) {
            UsbTxReady().Wait(stop);
            continue;
        }
        if (pacer.Hold(stop)) continue;
        bool written = false;
        if (g_UsbConnected.load() == 1) {
            hid::Report report;
            std::copy(pending->bytes, pending->bytes + kUsbReportSize, report.begin());
            std::lock_guard lock(deviceMutex_);
            written = device_ && device_->Write(report);
        }
        if (written) {
            pending.reset();
            holding_ = false;
            pacer.Done();
        } else {
            // Kept and tried again: the device refused it, or it is gone until the next connection.
            UsbTxReady().WaitFor(g_UsbConnected.load() == 1 ? kWritePacing : kScanPeriod, stop);
        }
    }
}

}  // namespace device
