#pragma once
// Reading files that arrive from outside (a chosen path, a name in a folder anyone can write to). The path
// may name a FIFO or a device: opening one must not block, and reading one may never end, so only regular
// files are read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace sys {

// What a path names, where that is not a regular file: the reason a file is neither read nor replaced.
enum class FileKind {
    kRegular,     // a regular file, or nothing yet (a file to create): no refusal
    kDirectory,   //
    kFifo,        //
    kDevice,      // a character or block device
    kSocket,      //
    kBrokenLink,  // a symbolic link to nothing (or a loop of links)
    kOther,       //
};

// What a file of this st_mode is.
FileKind KindOf(unsigned mode);
// The same in words, as the reason a file is not used: "a FIFO", "a directory", "a character device", ...
const char* FileKindName(unsigned mode);

// A file refused for its kind: what it is, and its path (where a link was followed, the file it names).
struct FileRefusal {
    FileKind kind = FileKind::kRegular;
    std::string path;
    explicit operator bool() const { return kind != FileKind::kRegular; }
};

// An open file descriptor, closed when it goes.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept;
    int get() const { return fd_; }
    // Hands the descriptor over: the caller closes it.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_ = -1;
};

// A file OpenRegular opened, or why it did not.
struct RegularFile {
    Fd fd;                   // -1 where path was not opened or not kept
    int error = 0;           // errno, where the open (or, with opened, the look at what it opened) failed
    bool opened = false;     // the open itself ran and succeeded (never for a refused kind found before it)
    unsigned mode = 0;       // st_mode of what was found or opened
    std::uint64_t size = 0;  // its size in bytes
    FileRefusal refusal;     // what was found where it is not a regular file
};

// Opens path with flags (and create_mode, where it creates the file) and keeps it only where it is a regular
// file. What the path names is looked at before the open (through links, unless flags hold O_NOFOLLOW, which
// refuses a link with ELOOP): anything but a regular file is refused without being opened. The descriptor is
// looked at again after the open, and O_NONBLOCK, O_NOCTTY and O_CLOEXEC are added, so a FIFO or device put
// there meanwhile neither blocks nor takes a terminal (the descriptor stays non-blocking).
RegularFile OpenRegular(const std::string& path, int flags, unsigned create_mode = 0);

enum class OverLimit {
    kCut,     // read the first `limit` bytes and ignore the rest
    kRefuse,  // refuse a file of more than `limit` bytes before reading it
};

// Opens path without blocking, refuses anything but a regular file, and reads at most `limit` bytes. False,
// with a reason naming the path in error, when the file cannot be opened, is not a regular file (then also in
// refusal, where given), is too large (kRefuse) or cannot be read; bytes is then empty.
bool ReadRegularFile(const std::string& path, std::size_t limit, OverLimit overLimit, std::string& bytes,
                     std::string& error, FileRefusal* refusal = nullptr);

// Where writing to path lands: path itself, or, where path is a symbolic link, the file the links lead to,
// followed as opening path would follow them (so the kernel's protection of links in shared folders holds).
// False, with a reason naming the path in error and what was found in refusal, when that place holds
// anything but a regular file or the link leads nowhere: a FIFO would block the writer, and a device or
// folder must never be replaced by a file. A place that does not exist yet is fine (a file to create); one
// that cannot be looked at is left to the write, which then says why.
bool ResolveWriteTarget(const std::string& path, std::string& target, std::string& error,
                        FileRefusal& refusal);

}  // namespace sys
