#pragma once
// An X server of a test's own: Xvfb on a display number it picks itself (-displayfd), so that runs side by
// side never collide.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "scopedenv.h"

namespace xserver {

// Starts Xvfb with the options; the display's name (":N") once the server takes clients, or empty when it did
// not start. pid is the server's process.
inline std::string Start(pid_t& pid, const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1])};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

// An X server for the life of the object, and the display of the process (DISPLAY) meanwhile.
class Scoped {
  public:
    explicit Scoped(const std::vector<std::string>& options) : display_(Start(pid_, options)) {
        if (!display_.empty()) display_variable_.emplace("DISPLAY", display_.c_str());
    }
    ~Scoped() {
        display_variable_.reset();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    bool Started() const { return !display_.empty(); }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::optional<ScopedEnv> display_variable_;
};

}  // namespace xserver
