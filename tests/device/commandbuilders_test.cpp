/*
 * Checks the device command builders by calling each one and reading back what it queued on the
 * transmit link that the LinkTest fixture captures. The builders read model globals such as the
 * mode slot, input source and channel names when called, so each test sets those first. Payloads
 * are drained from the TCP or the USB ring, depending on g_UsbConnected. Beyond single payloads,
 * the tests cover one command's framing on both links, the size and range limits of image chunks,
 * the order of a full name send, and a names request that meets a ring filling partway.
 */
#include "device/protocol/commandbuilders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "device/link/sendtodevice.h"
#include "device/model/channelmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/protocol/images.h"
#include "linktest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Clears the shared name and image tables both before and after each test, so nothing one test
// writes into those globals reaches the next.
class CommandBuilderTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        device::ResetNames();
        device::ResetImages();
    }
    void TearDown() override {
        device::ResetNames();
        device::ResetImages();
        LinkTest::TearDown();
    }
};

// Builds the expected 22-byte name payload: the code, the channel index, then the text padded with
// zeros to 20 bytes; text must be at most 20 characters.
Bytes Name(std::uint8_t code, std::uint8_t index, const char* text) {
    Bytes b = {code, index};
    b.resize(22, 0);
    std::memcpy(b.data() + 2, text, std::strlen(text));
    return b;
}

// Each case sets its globals, calls one builder, and expects a true result and exactly one queued
// payload. The builders read their state at call time: the mode image request sends 0xFF in place
// of the slot when false is passed, a cleared input source sends 0 whatever g_InputSource holds,
// and the no-signal mute toggle sends the opposite of the current g_HlNoSignalMute.
TEST_F(CommandBuilderTest, PayloadOfEveryBuilder) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> build;
        Bytes payload;
    } cases[] = {
        {"status query", [] {}, [] { return device::SendStatusQuery(device::ToDevice()); }, {0x01, 0x13}},
        {"mode image, settings in use",
         [] { g_CurrentModeSlot = 3; },
         [] { return device::RequestModeImage(device::ToDevice(), false); },
         {0x0F, 0x63, 0xFF}},
        {"mode image, slot 3",
         [] { g_CurrentModeSlot = 3; },
         [] { return device::RequestModeImage(device::ToDevice(), true); },
         {0x0F, 0x63, 0x03}},
        {"input source",
         [] { g_InputSource = 9; },
         [] { return device::SendInputSource(device::ToDevice(), true); },
         {0x10, 0x09}},
        {"input source cleared",
         [] { g_InputSource = 9; },
         [] { return device::SendInputSource(device::ToDevice(), false); },
         {0x10, 0x00}},
        {"routing image", [] {}, [] { return device::RequestRoutingImage(device::ToDevice()); }, {0x13}},
        {"names", [] {}, [] { return device::RequestNames(device::ToDevice()); }, {0x1A}},
        {"no-signal mute on",
         [] { g_HlNoSignalMute = 0; },
         [] { return device::SendHlNoSignalMuteToggle(device::ToDevice()); },
         {0x1B, 0x01}},
        {"no-signal mute off",
         [] { g_HlNoSignalMute = 1; },
         [] { return device::SendHlNoSignalMuteToggle(device::ToDevice()); },
         {0x1B, 0x00}},
        {"factory reset",
         [] {},
         [] { return device::SendSingleByteCommand(device::ToDevice(), 0x17); },
         {0x17}},
        {"upgrade checksum",
         [] { g_FirmwareChecksum = 0xA7; },
         [] { return device::SendUpgradeChecksum(device::ToDevice()); },
         {0xFE, 0xA7}},
        {"channel name",
         [] {
             g_RenameChannel = 11;
             std::lock_guard lock(g_NameMutex);
             std::memcpy(g_ChannelNames[11], "ABCDEFGHIJKLMNOPQRST", 20);  // all 20 bytes, no zero
         },
         [] { return device::SendChannelName(device::ToDevice()); }, Name(0x19, 11, "ABCDEFGHIJKLMNOPQRST")},
        {"device image chunk",
         [] {
             // A chunk payload is the code, the address high byte then low byte, the count, then
             // the bytes: 0x123 gives 0x01 0x23, and 404 (0x194) gives 0x01 0x94.
             std::lock_guard lock(g_ImageMutex);
             g_DeviceImage[0x123] = 0x44, g_DeviceImage[0x124] = 0x55;
         },
         [] { return device::SendDeviceImageChunk(device::ToDevice(), 0x123, 2); },
         {0x11, 0x01, 0x23, 0x02, 0x44, 0x55}},
        {"routing image chunk",
         [] {
             std::lock_guard lock(g_ImageMutex);
             g_RoutingImage[404] = 0x9C;
         },
         [] { return device::SendRoutingImageChunk(device::ToDevice(), 404, 1); },
         {0x16, 0x01, 0x94, 0x01, 0x9C}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device::ResetStatus();
        c.setUp();
        EXPECT_TRUE(c.build());
        // Taking the payloads empties the ring, so each case counts only its own.
        const auto sent = TakeTcpPayloads();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.payload);
    }
}

// The TCP frame starts with 0x5A and the USB report with 0x00; after that, both carry 0x02 (the
// payload's length), the payload 0x01 0x13, and 0x14, the sum of those two bytes.
TEST_F(CommandBuilderTest, StatusQueryFramesOnBothLinks) {
    device::SendStatusQuery(device::ToDevice());
    TcpFrame f;
    ASSERT_TRUE(g_TcpTxRing.Pop(f));
    EXPECT_EQ(Bytes(f.bytes, f.bytes + f.length), (Bytes{0x5A, 0x02, 0x01, 0x13, 0x14}));
    g_UsbConnected = 1;
    device::SendStatusQuery(device::ToDevice());
    UsbReport r;
    ASSERT_TRUE(g_UsbTxRing.Pop(r));
    EXPECT_EQ(Bytes(r.bytes, r.bytes + 5), (Bytes{0x00, 0x02, 0x01, 0x13, 0x14}));
}

// A chunk holds at most 58 bytes and must end within 3163. From 3105 (3163 − 58) it ends exactly
// at 3163 and is sent, while a start one byte later is refused, as are 59 bytes and a negative
// address. In the routing image 392 + 13 = 405 is accepted and 393 + 13 = 406 refused. Every case
// runs on TCP and then on USB.
TEST_F(CommandBuilderTest, ChunkSizesAndBounds) {
    const struct {
        bool routing;
        int addr, n;
        bool sent;
    } cases[] = {
        {false, 0, 58, true},          {false, 0, 59, false}, {false, 3163 - 58, 58, true},
        {false, 3163 - 57, 58, false}, {false, -1, 1, false}, {true, 0, 58, true},
        {true, 0, 59, false},          {true, 392, 13, true}, {true, 393, 13, false},
    };
    for (int usb = 0; usb < 2; ++usb) {
        g_UsbConnected = usb;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "usb " << usb << " routing " << c.routing << " " << c.addr << "+" << c.n);
            const bool sent = c.routing ? device::SendRoutingImageChunk(device::ToDevice(), c.addr, c.n)
                                        : device::SendDeviceImageChunk(device::ToDevice(), c.addr, c.n);
            EXPECT_EQ(sent, c.sent);
            const auto got = usb ? TakeUsbPayloads() : TakeTcpPayloads();
            ASSERT_EQ(got.size(), c.sent ? 1u : 0u);
            if (c.sent) {
                EXPECT_EQ(int(got[0].size()), c.n + 4);  // a 58-byte chunk is a 62-byte payload
            }
            EXPECT_TRUE(notices.empty());
        }
    }
}

// Expects one name payload per channel, 12 in all, in index order.
TEST_F(CommandBuilderTest, AllChannelNamesGoOutInChannelOrder) {
    {
        std::lock_guard lock(g_NameMutex);
        for (int c = 0; c < kChannels; ++c)
            std::snprintf(g_ChannelNames[c], sizeof g_ChannelNames[c], "Ch%d", c);
    }
    EXPECT_TRUE(device::SendAllChannelNames(device::ToDevice()));
    const auto sent = TakeTcpPayloads();
    ASSERT_EQ(sent.size(), 12u);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(sent[c], Name(0x19, c, ("Ch" + std::to_string(c)).c_str()));
    }
}

// Index 12 is one past the last channel, so nothing is queued; the index is set back to 0
// afterwards.
TEST_F(CommandBuilderTest, NameIndexOutsideItsTableSendsNothing) {
    g_RenameChannel = 12;
    EXPECT_FALSE(device::SendChannelName(device::ToDevice()));
    EXPECT_TRUE(TakeTcpPayloads().empty());
    g_RenameChannel = 0;
}

// A names request sends the names renamed here first; a rename the full transmit ring refused keeps its mark,
// so the device's answer does not bring back the name it replaced.
TEST_F(CommandBuilderTest, NamesRequestClearsOnlyTheMarksOfRenamesItQueued) {
    const int renamed[] = {2, 5, 9};
    for (int usb = 0; usb < 2; ++usb) {
        SCOPED_TRACE(usb ? "usb" : "tcp");
        g_UsbConnected = usb;
        {
            std::lock_guard lock(g_NameMutex);
            for (int c : renamed) {
                std::snprintf(g_ChannelNames[c], sizeof g_ChannelNames[c], "New%d", c);
                g_ChannelNameChangedHere[c] = true;
            }
        }
        // Room for two of the three renames and no request.
        for (int i = 0; i < 47; ++i) {
            // With the 47 filler payloads in place, the ring holds exactly two more, as the 49
            // taken below show.
            const std::uint8_t p[] = {0x10, std::uint8_t(i)};
            ASSERT_TRUE(device::SendToDevice(2, p)) << i;
        }
        // The request reports failure: only the renames of channels 2 and 5 fit, so neither
        // channel 9's rename nor the request itself went out.
        EXPECT_FALSE(device::RequestNames(device::ToDevice()));
        const auto sent = usb ? TakeUsbPayloads() : TakeTcpPayloads();
        ASSERT_EQ(sent.size(), 49u);
        EXPECT_EQ(sent[47], Name(0x19, 2, "New2"));
        EXPECT_EQ(sent[48], Name(0x19, 5, "New5"));
        {
            std::lock_guard lock(g_NameMutex);
            EXPECT_FALSE(g_ChannelNameChangedHere[2]);
            EXPECT_FALSE(g_ChannelNameChangedHere[5]);
            EXPECT_TRUE(g_ChannelNameChangedHere[9]);
        }
        // With room, the kept rename goes out before the request and its mark goes.
        EXPECT_TRUE(device::RequestNames(device::ToDevice()));
        const auto again = usb ? TakeUsbPayloads() : TakeTcpPayloads();
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0], Name(0x19, 9, "New9"));
        EXPECT_EQ(again[1], Bytes{0x1A});
        std::lock_guard lock(g_NameMutex);
        EXPECT_FALSE(g_ChannelNameChangedHere[9]);
    }
}

}  // namespace
