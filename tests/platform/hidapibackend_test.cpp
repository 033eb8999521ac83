#include "platform/hid/hidapibackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stop_token>
#include <thread>

namespace hid {
namespace {

constexpr std::uint16_t kVendor = 0x048E;
constexpr std::uint16_t kNormal = 0x5763;
constexpr std::uint16_t kBoot = 0x584F;

TEST(HidapiBackend, NoDevicePresent) {
    HidapiBackend backend;
    if (!backend.Enumerate(kVendor).empty()) GTEST_SKIP() << "a device of the vendor is plugged in";
    EXPECT_TRUE(backend.Enumerate(kVendor, kNormal).empty());
    EXPECT_TRUE(backend.Enumerate(kVendor, kBoot).empty());
    // Asking again works the same (hidapi keeps process-wide state between calls).
    EXPECT_TRUE(backend.Enumerate(kVendor, kNormal).empty());
}

TEST(HidapiBackend, BadPathsDoNotOpen) {
    HidapiBackend backend;
    EXPECT_EQ(backend.Open(""), nullptr);
    EXPECT_EQ(backend.Open("/dev/hidraw-does-not-exist"), nullptr);
    EXPECT_EQ(backend.Open("loopback:0"), nullptr);
    EXPECT_EQ(backend.Open(std::filesystem::temp_directory_path().string()), nullptr);  // a directory
}

// The discovery thread sleeps here between scans; stopping the link must end the sleep at once, or joining
// the thread would wait out the rescan period (or forever).
TEST(HidapiBackend, AStopEndsTheWaitForAnArrival) {
    HidapiBackend backend;
    std::stop_source stop;
    const auto start = std::chrono::steady_clock::now();
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.request_stop();
    });
    backend.WaitForArrival(stop.get_token());
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    // A stop that came before the wait ends it too.
    backend.WaitForArrival(stop.get_token());
}

}  // namespace
}  // namespace hid
