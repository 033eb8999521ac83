// A worker's pace: one piece of work per pace at most, and no wait at all when the work comes later than
// that.
#include "platform/sys/pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <thread>

namespace sys {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(Pacer, HoldsOnlyWhenWorkComesWithinThePace) {
    Pacer pacer(20ms);
    EXPECT_FALSE(pacer.Hold({})) << "nothing done yet";
    pacer.Done();
    const auto start = Clock::now();
    EXPECT_TRUE(pacer.Hold({}));
    EXPECT_GE(Clock::now() - start, 19ms) << "waited out the rest of the pace";
    EXPECT_FALSE(pacer.Hold({})) << "the pace has passed";
    pacer.Done();
    std::this_thread::sleep_for(25ms);
    EXPECT_FALSE(pacer.Hold({})) << "work that comes later than the pace goes at once";
}

TEST(Pacer, AStopEndsTheHold) {
    Pacer pacer(std::chrono::hours(1));
    pacer.Done();
    std::stop_source stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(10ms);
        stop.request_stop();
    });
    EXPECT_TRUE(pacer.Hold(stop.get_token()));
    stopper.join();
}

}  // namespace
}  // namespace sys
