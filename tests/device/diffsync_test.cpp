/*
 * Drives the chunked sync of the device and routing images over TCP: a test flips bytes in an
 * image, each call to SyncChangedChunks or PushChanges sends at most one changed chunk of each
 * image, and Sent reads the chunk writes back from the captured TCP payloads. Once a chunk is
 * queued, its range of the shadow matches the image, so a later tick skips it. SetUp and TearDown
 * reset the images, and TearDown also cancels any requested store, so each test starts with images
 * and shadows equal.
 */
#include "device/link/diffsync.h"

#include <cstring>

#include "device/link/sendtodevice.h"
#include "device/link/storerequest.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/images.h"
#include "device/protocol/routingimage.h"
#include "linktest.h"

namespace {

class DiffSyncTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        device::ResetImages();
    }
    void TearDown() override {
        device::CancelStore();
        device::ResetImages();
        LinkTest::TearDown();
    }
    static void Change(std::uint8_t* image, int offset) {
        std::lock_guard lock(g_ImageMutex);
        // XOR with 0xA5 changes the byte whatever it held, so the image always differs from its
        // shadow there.
        image[offset] ^= 0xA5;
    }
    // Offset and length of each chunk write sent.
    std::vector<std::pair<int, int>> Sent(std::uint8_t code) {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : TakeTcpPayloads()) {
            // Byte 0 is the command code, bytes 1 and 2 the offset, high byte first, and byte 3
            // the length.
            if (p[0] == code) out.emplace_back(p[1] << 8 | p[2], p[3]);
        }
        return out;
    }
};

TEST_F(DiffSyncTest, MainImageChunks) {
    const struct {
        std::vector<int> changed;
        int model, date;
        std::vector<std::vector<std::pair<int, int>>> ticks;  // chunk writes per tick
    } cases[] = {
        {{55}, 4, 222222, {{{55, 56}}, {}}},
        {{54}, 4, 222222, {{{0, 55}}, {}}},
        {{10, 3000}, 4, 222222, {{{0, 55}}, {{2967, 56}}, {}}},
        {{3162}, 4, 222222, {{{3135, 28}}}},
        {{1570, 2000}, 1, 190820, {{{1567, 12}}, {}}},  // the short image stops at 1579 bytes
    };
    // Chunks are 55 bytes at offset 0 and 56 bytes after that: offset 3000 falls in the chunk at
    // 55 + 52 * 56 = 2967; offset 3162 falls in the long image's last chunk, 28 bytes from 3135;
    // and model 1 with that date ends at 1579, so offset 2000 sends nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed[0]);
        device::ResetImages();
        g_DeviceModel = c.model;
        g_FirmwareDate = c.date;
        for (int offset : c.changed) Change(g_DeviceImage, offset);
        for (const auto& tick : c.ticks) {
            // One chunk per tick, the lowest changed first; a tick with an empty list checks that
            // nothing is left to send.
            device::SyncChangedChunks();
            EXPECT_EQ(Sent(CMD_WRITE_DEVICE_IMAGE), tick);
        }
    }
}

TEST_F(DiffSyncTest, RoutingChunkAndStepState) {
    Change(g_RoutingImage, 404);
    Change(g_DeviceImage, 100);
    auto r = device::SyncChangedChunks();
    EXPECT_TRUE(r.deviceChunkSent && r.routingChunkSent && r.imagesMatchShadows);
    // Offset 404 lies in the routing chunk at 392, which is 13 bytes long.
    EXPECT_EQ(Sent(CMD_WRITE_ROUTING_IMAGE), (std::vector<std::pair<int, int>>{{392, 13}}));
    // The first tick brought the shadow in line, so nothing is left to send.
    EXPECT_FALSE(device::SyncChangedChunks().deviceChunkSent);
}

TEST_F(DiffSyncTest, AFullRingKeepsTheChunkForTheNextTick) {
    const std::uint8_t query[] = {CMD_QUERY_STATUS, kStatusSubCode};
    // Fill the TX ring with status queries until SendToDevice refuses, so the chunk write cannot
    // be queued.
    while (device::SendToDevice(sizeof query, query)) {
    }
    Change(g_DeviceImage, 200);
    // A chunk that could not be queued leaves the shadow as it was, so the next tick finds it
    // changed again.
    EXPECT_FALSE(device::SyncChangedChunks().deviceChunkSent);
    // Taking the payloads empties the ring and makes room.
    TakeTcpPayloads();
    EXPECT_TRUE(device::SyncChangedChunks().deviceChunkSent);
    std::lock_guard lock(g_ImageMutex);
    EXPECT_EQ(std::memcmp(g_DeviceImage, g_DeviceImageShadow, EQ_USER_PARA_NUM), 0);
}

// The push tick packs both images from the model (the delays and the overlay mask among it), one changed
// chunk of each goes, and a requested store, with its name, goes in the tick that leaves nothing to send,
// after the chunks.
TEST_F(DiffSyncTest, APushTickPacksWhatChangedAndStoresOnlyOnceInStep) {
    device::ResetChannelModel();
    device::ResetEqModel();
    // Pack both images from the reset models, then copy them into the shadows, so only the changes
    // made below differ.
    device::PackDeviceImage();
    device::PackRoutingImage();
    {
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(g_DeviceImageShadow, g_DeviceImage, sizeof g_DeviceImage);
        std::memcpy(g_RoutingImageShadow, g_RoutingImage, sizeof g_RoutingImage);
    }
    device::RequestStore(3, device::ModeNameField{'T', 'h', 'r', 'e', 'e'});
    g_ChannelDelay[0] = 100;   // in the header's chunk
    g_ChannelDelay[11] = 200;  // in CH12's record, a later chunk
    g_OverlayMask = 1 << 4;
    const auto codes = [] {
        std::vector<int> out;
        for (const auto& p : TakeTcpPayloads()) out.push_back(p[0]);
        return out;
    };
    // The first tick sends one chunk of each image; CH12's chunk still differs, so the images do
    // not match their shadows and the store waits.
    device::SyncResult r = device::PushChanges();
    EXPECT_TRUE(r.deviceChunkSent && r.routingChunkSent && !r.imagesMatchShadows);
    EXPECT_EQ(codes(), (std::vector<int>{CMD_WRITE_DEVICE_IMAGE, CMD_WRITE_ROUTING_IMAGE}));
    // The second tick sends CH12's chunk and leaves both images matching, so the mode name and
    // then the store go out after the chunk.
    r = device::PushChanges();
    EXPECT_TRUE(r.deviceChunkSent && !r.routingChunkSent && r.imagesMatchShadows);
    EXPECT_EQ(codes(), (std::vector<int>{CMD_WRITE_DEVICE_IMAGE, CMD_SET_MODE_NAME, CMD_STORE_MODE}));
    EXPECT_FALSE(device::PushChanges().deviceChunkSent);
    EXPECT_TRUE(codes().empty()) << "the store went once";
}

}  // namespace
