#pragma once
#include <chrono>
#include <optional>
#include <stop_token>

namespace sys {

// One piece of work per pace at most, for a worker that also waits on an event while it has none: the pace
// is waited out only when work comes sooner than that after the last piece, so an idle worker wakes once
// per piece instead of once more at the end of every pace.
//
//     if (nothing to do) { event.Wait(stop); continue; }
//     if (pacer.Hold(stop)) continue;  // look again: the work may have changed meanwhile
//     do one piece; pacer.Done();
class Pacer {
  public:
    using Clock = std::chrono::steady_clock;
    explicit Pacer(Clock::duration pace) : pace_(pace) {}

    // Sleeps out what is left of the pace since the last Done and returns true (or when stop is requested
    // meanwhile); false at once when the pace has passed.
    bool Hold(std::stop_token stop);
    // A piece of work ended now.
    void Done() { last_ = Clock::now(); }

  private:
    const Clock::duration pace_;
    std::optional<Clock::time_point> last_;
};

}  // namespace sys
