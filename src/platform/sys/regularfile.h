#pragma once
// Reading files that arrive from outside (a chosen path, a name in a folder anyone can write to). The path
// may name a FIFO or a device: opening one must not block, and reading one may never end, so only regular
// files are read.
#include <cstddef>
#include <string>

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

// A file refused for its kind: what it is, and its path (where a link was followed, the file it names).
struct FileRefusal {
    FileKind kind = FileKind::kRegular;
    std::string path;
    explicit operator bool() const { return kind != FileKind::kRegular; }
};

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
