#pragma once
#include <vector>

namespace sys {

// The fatal signals a crash ends with: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT.
const std::vector<int>& FatalSignals();

// Makes a fatal signal leave a trace: one line on standard error naming it ("program: fatal signal SIGSEGV
// (segmentation fault)"), then the backtrace glibc gives, and the process dies of the signal as it would
// have without this (same status, same core dump rule).
//
// A signal whose action is no longer the default is left alone: a sanitizer's runtime handles some of them
// itself and reports more. Under ThreadSanitizer, whose runtime hides its handlers from sigaction, nothing is
// installed. Call it once, early in main, on the main thread (it gives that thread an alternate signal stack,
// so an overflowed stack is reported too). Returns the signals it now reports.
std::vector<int> ReportFatalSignals(const char* program);

}  // namespace sys
