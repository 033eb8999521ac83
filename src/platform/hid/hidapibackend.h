#pragma once
#include "platform/hid/backend.h"

namespace hid {

// Real HID devices through hidapi's hidraw backend. Paths are device nodes (/dev/hidrawN); a device that
// comes back often gets its old node's name, so DeviceInfo::instance is the node's inode number.
//
// An open device holds two hidraw handles, one for reading and one for writing, so a read thread and a write
// thread never share hidapi's per-handle state. hidapi keeps some state for the whole process (its last
// error), so calls that touch it are serialised by one process-wide lock.
//
// Notices: hidraw gives no arrival notices without udev; the removal of an open device is reported by its
// first failed read (a notice of kind kRemoval with its path), which is also how the reading thread learns of
// it.
//
// Arrivals: the backend watches /dev (inotify) for hidraw nodes that appear or change their access rights (a
// udev rule sets them just after the node appears), so WaitForArrival sleeps until one does. It also returns
// every few seconds, in case a change went unseen; where /dev cannot be watched it returns at once.
class HidapiBackend : public Backend {
  public:
    HidapiBackend();
    ~HidapiBackend() override;

    using Backend::Open;
    std::vector<DeviceInfo> Enumerate(std::uint16_t vendor_id, std::uint16_t product_id = 0) override;
    std::unique_ptr<Device> Open(const std::string& path, int& error) override;
    void WaitForArrival(std::stop_token stop) override;

  private:
    int watch_fd_ = -1;  // inotify on /dev
    int stop_fd_ = -1;   // an eventfd that a stop request makes readable
};

}  // namespace hid
