#include "platform/hid/hidapibackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <thread>
#include <vector>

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

// A failed open says why: only a node whose rights keep the user out is a refusal (EACCES), which the link
// reports as a missing udev rule.
TEST(HidapiBackend, BadPathsDoNotOpenAndSayWhy) {
    HidapiBackend backend;
    const std::string locked =
        (std::filesystem::temp_directory_path() / ("hidapi-locked-" + std::to_string(getpid()))).string();
    std::ofstream(locked).put('x');
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    struct Case {
        std::string path;
        bool refused;
    };
    std::vector<Case> cases = {
        {"", false},
        {"/dev/hidraw-does-not-exist", false},
        {"loopback:0", false},
        {std::filesystem::temp_directory_path().string(), false},  // a directory
    };
    // A file the user may not read or write. Root may open anything (and hidapi leaks what it allocated for
    // a file it opened that is no HID node), so the case is the other users'.
    if (geteuid() != 0) cases.push_back({locked, true});
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_EQ(backend.Open(c.path, error), nullptr) << c.path;
        EXPECT_NE(error, 0) << c.path;
        EXPECT_EQ(error == EACCES, c.refused) << c.path << ": " << error;
    }
    std::filesystem::remove(locked);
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
