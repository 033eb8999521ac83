#include "platform/sys/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/sys/paths.h"
#include "platform/sys/regularfile.h"

namespace sys {

std::string InstanceLock::DefaultPath(const EnvLookup& env, std::string_view name) {
    std::optional<std::string> runtime = env("XDG_RUNTIME_DIR");
    if (runtime && runtime->starts_with('/')) {
        return JoinPath(*runtime, std::string(name) + ".lock");
    }
    // /tmp is shared by all users: a folder of the user's own in it, which no one else can fill, rather than
    // a file by a name anyone could create first.
    return JoinPath("/tmp/" + std::string(name) + "-" + std::to_string(getuid()),
                    std::string(name) + ".lock");
}

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    Release();
}

namespace {

// Why folder is no place for the lock (made here, for this user alone, where it is missing); empty where it
// is one: a folder, not a link, owned by this user and written by no one else. The sticky /tmp lets no one
// else rename or remove a folder of ours, so what is checked here is what the open then finds.
std::string PrivateFolderFault(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "its folder " + folder + " cannot be made: " + std::strerror(errno);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return "its folder " + folder + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return "its folder " + folder + " is a symbolic link";
    if (!S_ISDIR(st.st_mode)) return "its folder " + folder + " is " + FileKindName(st.st_mode);
    if (st.st_uid != ::geteuid()) return "its folder " + folder + " belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "other users may write to its folder " + folder;
    return {};
}

}  // namespace

InstanceLock::Result InstanceLock::TryAcquire() {
    if (fd_ >= 0) return Result::kAcquired;
    error_.clear();
    const auto fail = [this](const std::string& why) {
        error_ = "Cannot lock " + path_ + ": " + why;
        return Result::kError;
    };
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    if (std::string fault = PrivateFolderFault(folder); !fault.empty()) return fail(fault);
    // O_NOFOLLOW: a link at the path must not make us create or lock another file. Nor is anything but a
    // regular file locked (a FIFO or device there is not even opened).
    RegularFile file = OpenRegular(path_, O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (file.fd.get() < 0) {
        if (file.refusal)
            return fail(std::string("it is ") + FileKindName(file.mode) + ", not a regular file");
        return fail(file.error == ELOOP ? "it is a symbolic link" : std::strerror(file.error));
    }
    int rc;
    do {
        rc = flock(file.fd.get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) return errno == EWOULDBLOCK ? Result::kHeldByOther : fail(std::strerror(errno));
    fd_ = file.fd.release();
    return Result::kAcquired;
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

}  // namespace sys
