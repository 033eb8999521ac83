/*
 * Gives each link test a known starting point: status is reset and all four rings are drained
 * before and after the test. While the test runs, every notice the link posts is appended to
 * notices. TakeTcpPayloads and TakeUsbPayloads empty the matching transmit ring, check each
 * frame's framing with non-fatal expectations and return the payloads in queue order, so a test
 * can compare what was sent without re-parsing frames.
 */
#pragma once
// Shared set-up for the link tests: clean status, empty rings, and the notices the link posted.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "device/link/notice.h"
#include "device/link/rings.h"
#include "device/model/status.h"

class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device::ResetStatus();
        DrainAll();
        // The sink captures this; TearDown clears it before draining, so no later notice reaches a
        // fixture that is gone.
        device::SetNoticeSink([this](const device::Notice& n) { notices.push_back(n); });
    }
    void TearDown() override {
        device::SetNoticeSink(nullptr);
        DrainAll();
        device::ResetStatus();
    }
    static void DrainAll() {
        g_UsbTxRing.Drain();
        g_UsbRxRing.Drain();
        g_TcpTxRing.Drain();
        g_TcpRxRing.Drain();
    }
    // The payload of every queued TCP frame, checked for head, length and sum on the way.
    static std::vector<std::vector<std::uint8_t>> TakeTcpPayloads() {
        std::vector<std::vector<std::uint8_t>> out;
        TcpFrame f;
        while (g_TcpTxRing.Pop(f)) {
            // A TCP frame is 0x5A, a length byte, the payload and a one-byte checksum over the
            // payload only; for a 4-byte payload that is 7 bytes, with the sum at byte 6.
            EXPECT_EQ(f.bytes[0], 0x5A);
            const int len = f.bytes[1];
            EXPECT_EQ(f.length, len + 3);
            EXPECT_EQ(f.bytes[2 + len], device::Checksum8(f.bytes + 2, len));
            out.emplace_back(f.bytes + 2, f.bytes + 2 + len);
        }
        return out;
    }
    static std::vector<std::vector<std::uint8_t>> TakeUsbPayloads() {
        std::vector<std::vector<std::uint8_t>> out;
        UsbReport r;
        while (g_UsbTxRing.Pop(r)) {
            // A USB report starts with a zero byte and then the length; unlike TCP there is no
            // total length to check, only the checksum after the payload.
            EXPECT_EQ(r.bytes[0], 0);
            const int len = r.bytes[1];
            EXPECT_EQ(r.bytes[2 + len], device::Checksum8(r.bytes + 2, len));
            out.emplace_back(r.bytes + 2, r.bytes + 2 + len);
        }
        return out;
    }

    std::vector<device::Notice> notices;
};
