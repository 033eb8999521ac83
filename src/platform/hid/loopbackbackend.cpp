/*
 * Plays HID devices in the same process. Plug makes a LoopbackPort that is shared by the backend's
 * list, the returned LoopbackDevice and every host handle Open makes. Reports and unplugging
 * travel only through that port. mutex_ guards ports_, next_id_ and arrived_, while each port's
 * own mutex guards its queues and state; Open takes the backend lock before the port lock. Plug
 * and WaitForArrival pair through arrived_ and arrival_, so a plug made between two waits is not
 * lost.
 */
#include "platform/hid/loopbackbackend.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace hid {
namespace {

// The host's handle on a loopback device.
class LoopbackHostDevice : public Device {
  public:
    explicit LoopbackHostDevice(std::shared_ptr<LoopbackPort> port) : port_(std::move(port)) {}

    // Reads what the device side queued with SendToHost.
    ReadResult Read(Report& report, std::chrono::milliseconds timeout) override {
        return port_->Take(port_->to_host, report, timeout);
    }

    bool Write(const Report& report) override {
        // A report whose byte 0 is not 0 is refused without being queued.
        return report[0] == 0 && port_->Put(port_->to_device, report);
    }

    const std::string& Path() const override { return port_->info.path; }

  private:
    const std::shared_ptr<LoopbackPort> port_;
};

}  // namespace

LoopbackBackend::~LoopbackBackend() {
    // The ports are moved out under mutex_, so each port lock below is taken without the backend
    // lock held.
    std::vector<std::shared_ptr<LoopbackPort>> ports;
    {
        std::lock_guard lock(mutex_);
        ports.swap(ports_);
    }
    // Wake host reads still waiting on these ports; the notice handler is not told, it may belong to an
    // object that is already gone.
    for (auto& port : ports) {
        std::lock_guard lock(port->mutex);
        port->plugged = false;
        port->changed.notify_all();
    }
}

std::shared_ptr<LoopbackDevice> LoopbackBackend::Plug(std::uint16_t vendor_id, std::uint16_t product_id,
                                                      int open_error) {
    std::shared_ptr<LoopbackPort> port;
    {
        std::lock_guard lock(mutex_);
        port = std::make_shared<LoopbackPort>(
            DeviceInfo{vendor_id, product_id, "loopback:" + std::to_string(next_id_++), 0});
        port->open_error = open_error;
        // Ports of unplugged devices are dropped here, so the list does not grow with every replug.
        std::erase_if(ports_, [](const std::shared_ptr<LoopbackPort>& p) { return !p->Plugged(); });
        ports_.push_back(port);
        // The flag stays set until a wait clears it, so a plug made before the wait starts still
        // ends that wait.
        arrived_ = true;
    }
    arrival_.notify_all();
    // Sent after mutex_ is released, on the calling thread.
    Notices()->Notify({Notice::Kind::kArrival, port->info.path});
    return std::make_shared<LoopbackDevice>(port, Notices());
}

void LoopbackBackend::WaitForArrival(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns when stop is requested, and arrived_ is cleared in either case.
    arrival_.wait(lock, stop, [this] { return arrived_; });
    arrived_ = false;
}

std::vector<DeviceInfo> LoopbackBackend::Enumerate(std::uint16_t vendor_id, std::uint16_t product_id) {
    std::vector<DeviceInfo> found;
    std::lock_guard lock(mutex_);
    for (const auto& port : ports_) {
        if (vendor_id != 0 && port->info.vendor_id != vendor_id) continue;
        if (product_id != 0 && port->info.product_id != product_id) continue;
        // Unplugged ports stay in ports_ until the next Plug drops them, so they are filtered out
        // here.
        if (port->Plugged()) found.push_back(port->info);
    }
    return found;
}

std::unique_ptr<Device> LoopbackBackend::Open(const std::string& path, int& error) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(ports_.begin(), ports_.end(), [&](const auto& p) { return p->info.path == path; });
    // Both an unknown path and an unplugged port fail with ENOENT.
    error = ENOENT;
    if (it == ports_.end()) return nullptr;
    {
        std::lock_guard port_lock((*it)->mutex);
        if (!(*it)->plugged) return nullptr;
        // Counted before open_error is checked, so refused opens count too.
        ++(*it)->open_attempts;
        error = (*it)->open_error;
        if (error != 0) return nullptr;
    }
    return std::make_unique<LoopbackHostDevice>(*it);
}

}  // namespace hid
