#include "platform/hid/hidapibackend.h"

#include <fcntl.h>
#include <hidapi.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>

namespace hid {
namespace {

// hidapi's process-wide state (initialisation, the global error text) is not guarded by hidapi itself.
std::mutex& HidapiGlobalLock() {
    static std::mutex lock;
    return lock;
}

// Opens path; on failure error says why. hidapi keeps the reason only as text, so the node's rights are
// asked again: a node the user may not read and write is a refusal (EACCES), not a fault of the device.
hid_device* OpenPath(const std::string& path, int& error) {
    hid_device* device = nullptr;
    {
        std::lock_guard lock(HidapiGlobalLock());
        if (hid_init() == 0) device = hid_open_path(path.c_str());
    }
    if (device != nullptr) {
        error = 0;
    } else {
        error = faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0 ? EIO : errno;
    }
    return device;
}

class HidapiDevice : public Device {
  public:
    HidapiDevice(std::string path, hid_device* reader, hid_device* writer, std::shared_ptr<NoticeHub> notices)
        : path_(std::move(path)), reader_(reader), writer_(writer), notices_(std::move(notices)) {}

    ~HidapiDevice() override {
        std::lock_guard lock(HidapiGlobalLock());
        hid_close(reader_);
        hid_close(writer_);
    }

    ReadResult Read(Report& report, std::chrono::milliseconds timeout) override {
        const int ms =
            static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
        if (gone_.load()) return ReadResult::kGone;
        errno = 0;
        int n = hid_read_timeout(reader_, report.data() + 1, kReportSize - 1, ms);
        // A signal that interrupts the wait is no removal.
        if (n < 0 && errno == EINTR) return ReadResult::kTimedOut;
        if (n < 0) {
            // Report the removal once, however often the reader tries again.
            if (!gone_.exchange(true)) notices_->Notify({Notice::Kind::kRemoval, path_});
            return ReadResult::kGone;
        }
        if (n == 0) return ReadResult::kTimedOut;
        report[0] = 0;
        std::fill(report.begin() + 1 + n, report.end(), 0);
        return ReadResult::kReport;
    }

    bool Write(const Report& report) override {
        if (report[0] != 0) return false;
        return hid_write(writer_, report.data(), report.size()) == static_cast<int>(report.size());
    }

    const std::string& Path() const override { return path_; }

  private:
    const std::string path_;
    hid_device* const reader_;
    hid_device* const writer_;
    const std::shared_ptr<NoticeHub> notices_;
    std::atomic<bool> gone_{false};
};

// A change that went unseen is found this late at most.
constexpr auto kRescanPeriod = std::chrono::seconds(2);

// Reads what the watch queued; true when a hidraw node came or changed, or events were lost.
bool HidrawChanged(int watch_fd) {
    alignas(inotify_event) char buf[4096];
    bool changed = false;
    for (;;) {
        const ssize_t n = read(watch_fd, buf, sizeof buf);
        if (n <= 0) return changed;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if ((e->mask & IN_Q_OVERFLOW) || (e->len > 0 && std::strncmp(e->name, "hidraw", 6) == 0))
                changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

}  // namespace

HidapiBackend::HidapiBackend() {
    watch_fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_fd_ >= 0 && inotify_add_watch(watch_fd_, "/dev", IN_CREATE | IN_ATTRIB | IN_MOVED_TO) < 0) {
        close(watch_fd_);
        watch_fd_ = -1;
    }
    stop_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

HidapiBackend::~HidapiBackend() {
    if (watch_fd_ >= 0) close(watch_fd_);
    if (stop_fd_ >= 0) close(stop_fd_);
}

void HidapiBackend::WaitForArrival(std::stop_token stop) {
    if (watch_fd_ < 0 || stop_fd_ < 0) return;
    std::stop_callback on_stop(stop, [this] {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(stop_fd_, &one, sizeof one);
    });
    const auto end = std::chrono::steady_clock::now() + kRescanPeriod;
    while (!stop.stop_requested()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd fds[2] = {{watch_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
        const int n = poll(fds, 2, static_cast<int>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || fds[1].revents != 0) break;
        if (HidrawChanged(watch_fd_)) break;
    }
    uint64_t count;
    [[maybe_unused]] const ssize_t n = read(stop_fd_, &count, sizeof count);
}

std::vector<DeviceInfo> HidapiBackend::Enumerate(std::uint16_t vendor_id, std::uint16_t product_id) {
    std::vector<DeviceInfo> found;
    std::lock_guard lock(HidapiGlobalLock());
    if (hid_init() != 0) return found;
    hid_device_info* list = hid_enumerate(vendor_id, product_id);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        if (d->path == nullptr || (vendor_id != 0 && d->vendor_id != vendor_id)) continue;
        if (product_id != 0 && d->product_id != product_id) continue;
        // A device with several interfaces may be listed once per interface under one node.
        DeviceInfo info{d->vendor_id, d->product_id, d->path, 0};
        struct stat node {};
        if (stat(d->path, &node) == 0) info.instance = node.st_ino;  // a new node for every plug
        if (std::find(found.begin(), found.end(), info) == found.end()) found.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<Device> HidapiBackend::Open(const std::string& path, int& error) {
    hid_device* reader = OpenPath(path, error);
    if (reader == nullptr) return nullptr;
    hid_device* writer = OpenPath(path, error);
    if (writer == nullptr) {
        std::lock_guard lock(HidapiGlobalLock());
        hid_close(reader);
        return nullptr;
    }
    return std::make_unique<HidapiDevice>(path, reader, writer, Notices());
}

}  // namespace hid
