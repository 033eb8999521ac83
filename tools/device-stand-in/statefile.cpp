#include "device-stand-in/statefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/sys/regularfile.h"

namespace standin {

namespace {

// The file's first line: another file, or another layout of the settings, is never taken for them.
constexpr std::string_view kHeader = "dsp-console device stand-in settings 1\n";
constexpr std::size_t kLargest = 64 * 1024;

}  // namespace

StateFile::StateFile(DeviceStandIn& device, std::string path) : device_(device), path_(std::move(path)) {}

StateLoad StateFile::Load(std::string& why) {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0 && errno == ENOENT) {
        saved_.clear();
        return loaded_ = StateLoad::kMissing;
    }
    // Whatever happens now, the file is not written over until the settings change.
    saved_ = device_.KeptState();
    std::string bytes, error;
    // A file it cannot read may be anyone's: it is not taken for the stand-in's.
    if (!sys::ReadRegularFile(path_, kLargest, sys::OverLimit::kRefuse, bytes, error)) {
        why = error;
        return loaded_ = StateLoad::kForeign;
    }
    if (!bytes.starts_with(kHeader)) {
        why = path_ + " holds no settings of the device stand-in";
        return loaded_ = StateLoad::kForeign;
    }
    const std::vector<std::uint8_t> state(bytes.begin() + kHeader.size(), bytes.end());
    std::string fault;
    if (!device_.RestoreKeptState(state, fault)) {
        why = path_ + " is damaged: " + fault;
        return loaded_ = StateLoad::kDamaged;
    }
    saved_ = state;
    return loaded_ = StateLoad::kTaken;
}

bool StateFile::Keep(std::string& why) {
    if (loaded_ == StateLoad::kForeign) {
        why = path_ + " is not the device stand-in's: it is not written over";
        return false;
    }
    if (loaded_ == StateLoad::kMissing) {
        if (!Save(device_.KeptState(), why)) return false;
        loaded_ = StateLoad::kTaken;
        return true;
    }
    // A write makes a file beside it and renames it over it: where that file can be made, so can the rest.
    const std::string temp = TempPath();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot write " + path_ + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(temp.c_str());
    return true;
}

bool StateFile::SaveIfChanged(std::string& why) {
    if (loaded_ == StateLoad::kForeign) return Keep(why);
    std::vector<std::uint8_t> state = device_.KeptState();
    return state == saved_ || Save(state, why);
}

std::string StateFile::TempPath() const {
    return path_ + "." + std::to_string(::getpid()) + ".new";
}

bool StateFile::Save(const std::vector<std::uint8_t>& state, std::string& why) {
    const std::string temp = TempPath();
    const auto fail = [&](const std::string& step) {
        why = "cannot " + step + " " + path_ + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail("write");
    std::string bytes(kHeader);
    bytes.append(state.begin(), state.end());
    std::size_t done = 0;
    int err = 0;
    while (err == 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0 || errno != EINTR)
            err = n == 0 ? EIO : errno;
    }
    // On the disk before the name points at it: a crash never leaves the name on an empty file.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        errno = err;
        return fail("write");
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) return fail("replace");
    saved_ = state;
    return true;
}

}  // namespace standin
