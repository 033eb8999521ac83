/*
 * Hold sleeps only what remains of the pace since the last Done; before any Done it never waits.
 */
#include "platform/sys/pacer.h"

#include "platform/sys/event.h"

namespace sys {

bool Pacer::Hold(std::stop_token stop) {
    if (!last_) return false;
    const Clock::duration left = *last_ + pace_ - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    SleepFor(left, stop);
    return true;
}

}  // namespace sys
