#include "device-stand-in/usbplayer.h"

#include <chrono>
#include <utility>

#include "device/protocol/frames.h"

namespace standin {

using namespace std::chrono_literals;

// The thread stops before the unplug, so Run never answers on a device being pulled out.
StandInUsb::~StandInUsb() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    Unplug();
}

void StandInUsb::Plug(std::uint16_t productId) {
    auto fresh = backend_.Plug(kVendorId, productId);
    std::shared_ptr<hid::LoopbackDevice> old;
    {
        std::lock_guard lock(mutex_);
        // Swapped under the lock but unplugged outside it; Run holds its own copy of the pointer,
        // so a device it is using stays alive.
        old = std::exchange(plugged_, fresh);
    }
    if (old) old->Unplug();
    ++plugs_;
    // Later plugs, including those a restart makes from this thread, reuse the running thread.
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void StandInUsb::Unplug() {
    std::shared_ptr<hid::LoopbackDevice> old;
    {
        std::lock_guard lock(mutex_);
        old = std::exchange(plugged_, nullptr);
    }
    if (old) old->Unplug();
}

bool StandInUsb::Plugged() const {
    const auto dev = Current();
    return dev && dev->Plugged();
}

std::uint16_t StandInUsb::ProductId() const {
    const auto dev = Current();
    return dev && dev->Plugged() ? dev->Info().product_id : 0;
}

std::shared_ptr<hid::LoopbackDevice> StandInUsb::Current() const {
    std::lock_guard lock(mutex_);
    return plugged_;
}

void StandInUsb::Answer(hid::LoopbackDevice& dev, const Outcome& out) {
    for (const Message& m : out.messages) {
        hid::Report r{};
        const int n = int(m.payload.size());
        // Byte 0 stays zero; a 3-byte payload fills bytes 2..4 and its sum goes in byte 5.
        r[1] = std::uint8_t(n);
        std::copy(m.payload.begin(), m.payload.end(), r.begin() + 2);
        const std::uint8_t sum = device::Checksum8(m.payload.data(), m.payload.size());
        r[2 + n] = m.badSum ? std::uint8_t(sum + 1) : sum;
        dev.SendToHost(r);
    }
    if (out.restart == Outcome::Restart::AsUpgradeDevice) Plug(kProductUpgrade);
    if (out.restart == Outcome::Restart::AsNormalDevice) Plug(kProductNormal);
}

void StandInUsb::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const auto dev = Current();
        // With no device plugged in, the loop checks again every 5 ms.
        if (!dev || !dev->Plugged()) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        // A device resumed after a pause answers what it held first.
        Answer(*dev, device_.TakeHeldAnswers());
        hid::Report in{};
        if (dev->ReadFromHost(in, 20ms) != hid::ReadResult::kReport) continue;
        const int len = in[1];
        // A report with length 0, a length past kUsbMaxPayload, or a wrong sum gets no answer.
        if (len < 1 || len > kUsbMaxPayload || device::Checksum8(in.data() + 2, len) != in[2 + len]) continue;
        Answer(*dev, device_.Handle(Via::Usb, in.data() + 2, len));
    }
}

}  // namespace standin
