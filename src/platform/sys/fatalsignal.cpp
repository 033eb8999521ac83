#include "platform/sys/fatalsignal.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define DSP_HAVE_BACKTRACE 1
#endif

#if defined(__SANITIZE_THREAD__)
#define DSP_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DSP_THREAD_SANITIZER 1
#endif
#endif

namespace sys {

namespace {

struct SignalName {
    int sig;
    const char* name;
    const char* meaning;
};

constexpr SignalName kNames[] = {
    {SIGSEGV, "SIGSEGV", "segmentation fault"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGFPE, "SIGFPE", "floating-point exception"},
    {SIGABRT, "SIGABRT", "aborted"},
};

// Written once before any handler is installed; the handler only reads it.
char g_program[64] = "";

// Appends text to the line without overrunning it (the handler may not allocate).
void Append(char* line, std::size_t size, std::size_t& used, const char* text) {
    for (; *text && used + 1 < size; ++text) line[used++] = *text;
}

[[maybe_unused]] void OnFatalSignal(int sig) {
    const SignalName* found = nullptr;
    for (const SignalName& n : kNames) {
        if (n.sig == sig) found = &n;
    }
    char line[192];
    std::size_t used = 0;
    Append(line, sizeof line, used, g_program);
    Append(line, sizeof line, used, ": fatal signal ");
    Append(line, sizeof line, used, found ? found->name : "?");
    Append(line, sizeof line, used, " (");
    Append(line, sizeof line, used, found ? found->meaning : "?");
    Append(line, sizeof line, used, ")\n");
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, used);
#ifdef DSP_HAVE_BACKTRACE
    void* frames[64];
    const int count = backtrace(frames, 64);
    if (count > 0) backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
    // The action is the default again (SA_RESETHAND) and the signal is not blocked (SA_NODEFER): this ends
    // the process as the signal would have.
    raise(sig);
}

}  // namespace

const std::vector<int>& FatalSignals() {
    static const std::vector<int> kSignals = [] {
        std::vector<int> out;
        for (const SignalName& n : kNames) out.push_back(n.sig);
        return out;
    }();
    return kSignals;
}

std::vector<int> ReportFatalSignals(const char* program) {
    std::vector<int> reported;
#ifdef DSP_THREAD_SANITIZER
    (void)program;
    return reported;
#else
    std::strncpy(g_program, program ? program : "", sizeof g_program - 1);
#ifdef DSP_HAVE_BACKTRACE
    // The first backtrace loads the unwinder, which allocates: done here, not in the handler.
    void* warm[1];
    backtrace(warm, 1);
#endif
    for (const SignalName& n : kNames) {
        struct sigaction old {};
        if (sigaction(n.sig, nullptr, &old) != 0) continue;
        const bool taken = (old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL;
        if (taken) continue;  // a sanitizer's own handler, or one the program chose
        struct sigaction act {};
        act.sa_handler = OnFatalSignal;
        sigemptyset(&act.sa_mask);
        act.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
        if (sigaction(n.sig, &act, nullptr) == 0) reported.push_back(n.sig);
    }
    // A stack overflow faults on the stack itself: the report needs a stack of its own. One already set (a
    // sanitizer's) stays.
    bool segv = false;
    for (int sig : reported) segv = segv || sig == SIGSEGV;
    stack_t current{};
    if (segv && sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        static char alt_stack[1 << 16];
        stack_t ss{};
        ss.ss_sp = alt_stack;
        ss.ss_size = sizeof alt_stack;
        sigaltstack(&ss, nullptr);
    }
    return reported;
#endif
}

}  // namespace sys
