// A fatal signal leaves a line naming it and a backtrace on standard error, and the process still dies of
// it; a signal a sanitizer's runtime already handles is left to it. Each case runs in a child process.
#include "platform/sys/fatalsignal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sys {
namespace {

struct ChildEnd {
    std::string err;  // all it wrote on standard error
    int status = 0;
};

// Forks; the child sends its standard error into a pipe, runs body and, should body return, exits with 0.
ChildEnd RunChild(void (*body)(int), int arg) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        body(arg);
        _exit(0);
    }
    close(fds[1]);
    ChildEnd end;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) end.err.append(buf, std::size_t(n));
    close(fds[0]);
    EXPECT_EQ(waitpid(pid, &end.status, 0), pid);
    return end;
}

void Say(const char* text) {
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, text, std::strlen(text));
}

// Installs the report and says whether it took the signal ("ours") or left the handler that was there
// ("kept"; "changed" would be a fault), then raises the signal, or faults for real when sig is 0.
void InstallAndRaise(int sig) {
    const int probe = sig == 0 ? SIGSEGV : sig;
    struct sigaction before {
    }, after{};
    sigaction(probe, nullptr, &before);
    const std::vector<int> reported = ReportFatalSignals("fatal-test");
    sigaction(probe, nullptr, &after);
    if (std::find(reported.begin(), reported.end(), probe) != reported.end())
        Say("ours\n");
    else
        Say(after.sa_handler == before.sa_handler ? "kept\n" : "changed\n");
    if (sig != 0) {
        raise(sig);
        return;
    }
    // A write to a page that may not be written: a real fault, which the handler sees come back until it
    // lets the process die.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

TEST(FatalSignal, ALineNamesTheSignalThenABacktraceAndTheProcessDiesOfIt) {
    struct Case {
        int sig;  // 0: a real write fault
        int dies;
        const char* line;
    } cases[] = {
        {SIGSEGV, SIGSEGV, "fatal-test: fatal signal SIGSEGV (segmentation fault)\n"},
        {0, SIGSEGV, "fatal-test: fatal signal SIGSEGV (segmentation fault)\n"},
        {SIGBUS, SIGBUS, "fatal-test: fatal signal SIGBUS (bus error)\n"},
        {SIGILL, SIGILL, "fatal-test: fatal signal SIGILL (illegal instruction)\n"},
        {SIGFPE, SIGFPE, "fatal-test: fatal signal SIGFPE (floating-point exception)\n"},
        {SIGABRT, SIGABRT, "fatal-test: fatal signal SIGABRT (aborted)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ChildEnd end = RunChild(InstallAndRaise, c.sig);
        if (end.err.rfind("kept\n", 0) == 0) {
            // A sanitizer's runtime handles this signal: its report stands, ours is not added.
            EXPECT_EQ(end.err.find("fatal-test: fatal signal"), std::string::npos) << end.err;
            EXPECT_FALSE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.err;
            continue;
        }
        ASSERT_EQ(end.err.rfind("ours\n", 0), 0u) << end.err;
        const std::string rest = end.err.substr(5);
        EXPECT_EQ(rest.rfind(c.line, 0), 0u) << rest;
        // backtrace_symbols_fd: one line per frame, each with its address in brackets.
        const std::string trace = rest.substr(std::min(rest.size(), std::strlen(c.line)));
        EXPECT_NE(trace.find("[0x"), std::string::npos) << rest;
        EXPECT_EQ(trace.find("fatal signal"), std::string::npos) << "one line only";
        ASSERT_TRUE(WIFSIGNALED(end.status)) << rest;
        EXPECT_EQ(WTERMSIG(end.status), c.dies);
    }
}

// A handler the program set before is kept: the report takes only signals still at their default action.
TEST(FatalSignal, AHandlerAlreadyThereIsKept) {
    const ChildEnd end = RunChild(
        [](int) {
            signal(SIGFPE, SIG_IGN);
            const std::vector<int> reported = ReportFatalSignals("fatal-test");
            struct sigaction now {};
            sigaction(SIGFPE, nullptr, &now);
            const bool kept = now.sa_handler == SIG_IGN &&
                              std::find(reported.begin(), reported.end(), SIGFPE) == reported.end();
            _exit(kept ? 7 : 1);
        },
        0);
    ASSERT_TRUE(WIFEXITED(end.status)) << end.err;
    EXPECT_EQ(WEXITSTATUS(end.status), 7) << end.err;
}

}  // namespace
}  // namespace sys
