#include "platform/sys/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sys {

namespace {

bool Fail(std::string& error, std::string text, std::string& bytes) {
    error = std::move(text);
    bytes.clear();
    return false;
}

struct Kind {
    FileKind kind;
    const char* name;  // "a FIFO", "a directory", ... as the reason a file is not read or written
};

Kind KindAndName(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG:
            return {FileKind::kRegular, "a regular file"};
        case S_IFDIR:
            return {FileKind::kDirectory, "a directory"};
        case S_IFIFO:
            return {FileKind::kFifo, "a FIFO"};
        case S_IFCHR:
            return {FileKind::kDevice, "a character device"};
        case S_IFBLK:
            return {FileKind::kDevice, "a block device"};
        case S_IFSOCK:
            return {FileKind::kSocket, "a socket"};
        default:
            return {FileKind::kOther, "of an unknown kind"};
    }
}

}  // namespace

FileKind KindOf(unsigned mode) {
    return KindAndName(mode).kind;
}

const char* FileKindName(unsigned mode) {
    return KindAndName(mode).name;
}

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

RegularFile OpenRegular(const std::string& path, int flags, unsigned create_mode) {
    RegularFile file;
    // Opening is not harmless: a FIFO's other end sees it, and some devices act on it (a tape rewinds, a
    // line hangs up). So the path is looked at first, as the open would follow it, and only a regular file,
    // or nothing yet, is opened.
    struct stat st {};
    const bool follow = (flags & O_NOFOLLOW) == 0;
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0) {
        if (!follow && S_ISLNK(st.st_mode)) {
            file.error = ELOOP;  // what the open would say
            return file;
        }
        if (!S_ISREG(st.st_mode)) {
            file.mode = st.st_mode;
            file.refusal = {KindOf(st.st_mode), path};
            return file;
        }
    }
    // The path may change between the look and the open: O_NONBLOCK, so a FIFO without a writer (or some
    // devices) put there meanwhile is not waited for, and the descriptor is looked at again.
    Fd fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, create_mode));
    if (fd.get() < 0) {
        file.error = errno;
        return file;
    }
    file.opened = true;
    if (::fstat(fd.get(), &st) != 0) {
        file.error = errno;
        return file;
    }
    file.mode = st.st_mode;
    file.size = static_cast<std::uint64_t>(st.st_size);
    if (!S_ISREG(st.st_mode)) {
        file.refusal = {KindOf(st.st_mode), path};
        return file;
    }
    file.fd = std::move(fd);
    return file;
}

bool ReadRegularFile(const std::string& path, std::size_t limit, OverLimit overLimit, std::string& bytes,
                     std::string& error, FileRefusal* refusal) {
    bytes.clear();
    if (refusal) *refusal = {};
    const RegularFile file = OpenRegular(path, O_RDONLY);
    const int fd = file.fd.get();
    if (fd < 0) {
        if (file.refusal) {
            if (refusal) *refusal = file.refusal;
            return Fail(error,
                        "Cannot read " + path + ": it is " + FileKindName(file.mode) + ", not a regular file",
                        bytes);
        }
        const char* verb = file.opened ? "Cannot read " : "Cannot open ";
        return Fail(error, verb + path + ": " + std::strerror(file.error), bytes);
    }
    const std::string tooLarge =
        "Cannot read " + path + ": it is larger than " + std::to_string(limit) + " bytes";
    if (overLimit == OverLimit::kRefuse && file.size > limit) {
        return Fail(error, tooLarge, bytes);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    // The file may grow while it is read: one byte past the limit tells a refused file from a full one.
    const std::size_t want = overLimit == OverLimit::kRefuse && limit < SIZE_MAX ? limit + 1 : limit;
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t got = 0;
    while (got < want) {
        bytes.resize(got + std::min(kChunk, want - got));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "Cannot read " + path + ": " + std::strerror(errno), bytes);
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (got > limit) return Fail(error, tooLarge, bytes);
    return true;
}

bool ResolveWriteTarget(const std::string& path, std::string& target, std::string& error,
                        FileRefusal& refusal) {
    target = path;
    error.clear();
    refusal = {};
    const auto refuse = [&](const std::string& place, unsigned mode) {
        refusal = {KindOf(mode), place};
        error = "Cannot write " + place + ": it is " + FileKindName(mode) + ", not a regular file";
        return false;
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return true;  // nothing there yet, or the write will say why not
    if (!S_ISLNK(st.st_mode)) return S_ISREG(st.st_mode) || refuse(path, st.st_mode);
    // A link is followed the way opening it for writing would follow it: O_PATH needs no rights on the file
    // and does nothing to it, and the kernel refuses links it protects (in /tmp, say) here as it would there.
    Fd fd(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR || err == ELOOP) {
            refusal = {FileKind::kBrokenLink, path};
            error = "Cannot write " + path + ": it is a link that leads to no file";
        } else {
            error = "Cannot write " + path + ": " + std::strerror(err);
        }
        return false;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        error = "Cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    target = real;
    std::free(real);
    if (::fstat(fd.get(), &st) != 0) {
        error = "Cannot write " + target + ": " + std::strerror(errno);
        return false;
    }
    return S_ISREG(st.st_mode) || refuse(target, st.st_mode);
}

}  // namespace sys
