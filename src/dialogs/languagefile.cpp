#include "dialogs/languagefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dialogs/sidestrings.h"
#include "platform/sys/language.h"
#include "platform/sys/regularfile.h"
#include "res/uilanguage.h"

namespace dialogs {

namespace {

namespace fs = std::filesystem;

// Writes the two bytes of id; otherwise what to tell the user, naming the place.
std::optional<std::string> WriteId(const std::string& path, sys::LangId id) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    const auto failed = [&](int err) {
        return res::LoadUiString(IDS_FILE_WRITE_FAILED, {path, std::strerror(err)});
    };
    // Only a regular file (through a link too) is written: a FIFO at this path would block the open, and
    // with it the whole program.
    std::string target, error;
    sys::FileRefusal refusal;
    if (!sys::ResolveWriteTarget(path, target, error, refusal)) return FileErrorText(error, refusal, true);
    // Opened without waiting, and no O_TRUNC before the check: a FIFO or device put there since is neither
    // waited for nor written.
    sys::RegularFile file = sys::OpenRegular(target, O_WRONLY | O_CREAT, 0644);
    if (file.fd.get() < 0)
        return file.refusal ? FileErrorText(error, file.refusal, true) : failed(file.error);
    const int fd = file.fd.release();
    const unsigned char bytes[2] = {static_cast<unsigned char>(id & 0xFF),
                                    static_cast<unsigned char>(id >> 8)};
    const bool written = ::ftruncate(fd, 0) == 0 && ::write(fd, bytes, 2) == 2;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) return failed(writeErrno);
    if (!closed) return failed(errno);
    return std::nullopt;
}

}  // namespace

LanguageChoiceResult ApplyLanguageChoice(const std::vector<std::string>& candidates,
                                         std::optional<sys::LangId> choice) {
    std::vector<std::pair<std::string, std::string>> failures;  // place, what to tell the user
    if (!choice) {
        for (const std::string& path : candidates) {
            std::error_code ec;
            const fs::file_status status = fs::symlink_status(path, ec);
            // A folder by the file's name is no file of ours, and the next start reads it as none: it stays.
            if (!fs::exists(status) || fs::is_directory(status)) continue;
            if (!fs::remove(path, ec) && ec)
                failures.emplace_back(path, res::LoadUiString(IDS_FILE_DELETE_FAILED, {path, ec.message()}));
        }
    } else {
        for (const std::string& path : candidates) {
            const std::optional<std::string> error = WriteId(path, *choice);
            if (!error) break;
            failures.emplace_back(path, *error);
            // The next start reads the first file that is there, whatever it is: a file written after one
            // that stays in the way would never be read.
            if (sys::LanguageFileIsThere(path)) break;
        }
    }
    LanguageChoiceResult result;
    result.takesEffect = sys::ReadLanguageFile(candidates) == choice;
    if (result.takesEffect) return result;
    // The place in the way is the file the next start reads, else the first that failed.
    for (const std::string& path : candidates) {
        if (!sys::LanguageFileIsThere(path)) continue;
        for (const auto& [place, report] : failures) {
            if (place == path) return {false, report};
        }
        return {false, path};
    }
    if (!failures.empty()) result.report = failures.front().second;
    return result;
}

}  // namespace dialogs
