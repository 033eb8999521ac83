#pragma once
#include <string>
#include <string_view>

#include "platform/sys/environment.h"

namespace sys {

// Keeps a second copy of the program from running: an exclusive flock on a lock file. The lock belongs to the
// open file description, so the kernel drops it when the process ends, however it ends. The descriptor is
// close-on-exec, so programs started from here do not inherit the lock.
//
// flock locks conflict between separate open file descriptions even inside one process, so two InstanceLock
// objects on one path also exclude each other.
//
// Whoever may create or replace the lock file decides whether the program starts, so it lies only in a folder
// of the user's own: one that no one else may write to. A lock that would lie anywhere else is not taken.
class InstanceLock {
  public:
    enum class Result {
        kAcquired,     // this object holds the lock (also when it already did)
        kHeldByOther,  // another instance holds it
        kError,        // the lock file could not be made or locked (Error() says why); nothing is known
                       // about other instances
    };

    // The default lock file of the program called `name` (AppConfig::instance_lock):
    // $XDG_RUNTIME_DIR/name.lock, or, when XDG_RUNTIME_DIR is not an absolute path, name.lock in the user's
    // own folder /tmp/name-<uid>, which TryAcquire makes.
    static std::string DefaultPath(const EnvLookup& env, std::string_view name);

    explicit InstanceLock(std::string path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting. The lock file's folder is made first where it is missing (mode 0700,
    // its parent must exist), and must be a folder, not a link, owned by this user, that no other user may
    // write to. The lock file is created, never followed where it is a link, and only a regular file is
    // locked.
    Result TryAcquire();
    bool Held() const { return fd_ >= 0; }
    // Why the last TryAcquire gave kError, naming the path; empty otherwise.
    const std::string& Error() const { return error_; }
    // Gives the lock up (the file stays, so the path keeps naming the same lock).
    void Release();
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace sys
