/*
 * Holds all timers in an unordered vector, looked up by linear scan on window and id, so each pair
 * appears at most once. The loop asks NextWake how long it may sleep, then calls TakeDue
 * repeatedly; each call hands back one due timer and reschedules it at once.
 */
#include "platform/ui/core/timerqueue.h"

#include <algorithm>

namespace ui {

void TimerQueue::Set(uint32_t window, UINT_PTR id, int64_t period, int64_t now,
                     std::function<void()> action) {
    // Clamping to 1 ms keeps the deadline moving forward, so TakeDue cannot return the same timer
    // endlessly.
    period = std::max<int64_t>(period, 1);
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            t.period = period;
            t.deadline = now + period;
            // A restarted timer gets a new seq, so it ties after timers set before it.
            t.seq = ++seq_;
            t.action = std::move(action);
            return;
        }
    }
    timers_.push_back(Timer{window, id, period, now + period, ++seq_, std::move(action)});
}

bool TimerQueue::Kill(uint32_t window, UINT_PTR id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void TimerQueue::KillAll(uint32_t window) {
    std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

bool TimerQueue::Has(uint32_t window, UINT_PTR id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

std::optional<int64_t> TimerQueue::NextDeadline() const {
    std::optional<int64_t> best;
    for (const Timer& t : timers_) {
        if (!best || t.deadline < *best) best = t.deadline;
    }
    return best;
}

std::optional<int64_t> TimerQueue::NextWake(bool coalesce) const {
    if (!coalesce) return NextDeadline();
    std::optional<int64_t> wake;
    for (const Timer& t : timers_) {
        // Slack is an eighth of the period in integer ms: deadline 1000 with period 80 may wait
        // until 1010, deadline 1005 with period 1000 until 1130, so the wake is 1010; periods
        // under 8 ms get no slack.
        const int64_t latest = t.deadline + t.period / 8;
        if (!wake || latest < *wake) wake = latest;
    }
    return wake;
}

// Returns a copy taken before rescheduling. Period 100, deadline 1000: at now 1050 the next
// deadline is 1100; at now 1250 it would be 1100, not after now, so it becomes 1350 and the missed
// ticks are dropped.
std::optional<TimerQueue::Timer> TimerQueue::TakeDue(int64_t now) {
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        if (t.deadline > now) continue;
        if (!best || t.deadline < best->deadline || (t.deadline == best->deadline && t.seq < best->seq))
            best = &t;
    }
    if (!best) return std::nullopt;
    Timer due = *best;
    best->deadline += best->period;
    if (best->deadline <= now) best->deadline = now + best->period;
    return due;
}

}  // namespace ui
