// The merge of what the user changed while out of step with what a read brings: value by value, over the
// bytes the device sent, with the base and the shadows left as the read's.
#include "device/link/readmerge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "device/link/diffsync.h"
#include "device/link/rings.h"
#include "device/protocol/imagebytes.h"
#include "device/protocol/routingimage.h"
#include "modelfixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every bit the pack writes lies in exactly one field, and no field holds a bit it leaves alone: packed over
// all-zero and all-one bytes, an owned bit comes out the same.
template <std::size_t N, typename Pack>
void ExpectFieldsCoverThePack(const device::ImageFields& fields, Pack pack) {
    std::array<std::uint8_t, N> zeros{}, ones{};
    ones.fill(0xFF);
    pack(zeros);
    pack(ones);
    std::array<std::uint8_t, N> covered{};
    for (const device::ImageField& f : fields) {
        ASSERT_GE(f.count, 1);
        for (int p = 0; p < f.count; ++p) {
            const auto [offset, mask] = f.parts[p];
            ASSERT_LT(offset, int(N));
            EXPECT_EQ(covered[offset] & mask, 0) << "two fields share a bit of byte " << offset;
            covered[offset] |= mask;
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint8_t owned = std::uint8_t(~(zeros[i] ^ ones[i]));
        EXPECT_EQ(int(covered[i]), int(owned)) << "byte " << i;
    }
}

class ReadMergeTest : public ModelTest {
  protected:
    // The device sends `main` and `routing` as a read does: image and shadow take them.
    static void Receive(const Bytes& main, const Bytes& routing) {
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(g_DeviceImage, main.data(), main.size());
        std::memcpy(g_DeviceImageShadow, main.data(), main.size());
        std::memcpy(g_RoutingImage, routing.data(), routing.size());
        std::memcpy(g_RoutingImageShadow, routing.data(), routing.size());
    }
    // A read of `main` and `routing` completes: the merge, then the unpack into the model. How many values
    // of each image were laid over.
    struct Laid {
        int device, routing;
    };
    static Laid ReadAndMerge(const Bytes& main, const Bytes& routing) {
        Receive(main, routing);
        const Laid laid{device::MergeDeviceImageRead(), device::MergeRoutingImageRead()};
        device::UnpackDeviceImage();
        device::UnpackRoutingImage();
        return laid;
    }
    static Bytes Packed() {
        Bytes b(EQ_USER_PARA_NUM);
        device::PackDeviceImage(device::DeviceImageBytes(b.data(), EQ_USER_PARA_NUM));
        return b;
    }
    static Bytes PackedRouting() {
        Bytes b(SAVE_PARA_2_END);
        device::PackRoutingImage(device::RoutingImageBytes(b.data(), SAVE_PARA_2_END));
        return b;
    }
    static Bytes Image() {
        std::lock_guard lock(g_ImageMutex);
        return {g_DeviceImage, g_DeviceImage + EQ_USER_PARA_NUM};
    }
    static Bytes Routing() {
        std::lock_guard lock(g_ImageMutex);
        return {g_RoutingImage, g_RoutingImage + SAVE_PARA_2_END};
    }
    static Bytes Base() {
        std::lock_guard lock(g_ImageMutex);
        return {g_DeviceImageBase, g_DeviceImageBase + EQ_USER_PARA_NUM};
    }
};

TEST_F(ReadMergeTest, TheFieldsHoldEveryBitThePackWritesOnce) {
    FillDistinctModel();
    FillDistinctRouting();
    ExpectFieldsCoverThePack<EQ_USER_PARA_NUM>(
        device::DeviceImageFields(), [](auto& b) { device::PackDeviceImage(device::DeviceImageBytes(b)); });
    ExpectFieldsCoverThePack<SAVE_PARA_2_END>(device::RoutingImageFields(), [](auto& b) {
        device::PackRoutingImage(device::RoutingImageBytes(b));
    });
}

// The console read device A (the base); while out of step the user changes a few values; then device B is
// read. B shows everywhere but where the user changed a value, and there the user's value shows whole,
// while a value sharing its byte keeps B's.
TEST_F(ReadMergeTest, TheUsersValuesGoOverTheReadAndNothingElse) {
    FillDistinctModel();
    FillDistinctRouting();
    Bytes deviceA = Packed();
    const Bytes routingA = PackedRouting();
    device::TakeModelAsBase();  // as read from A

    // Device B: another gain on CH2 (its low bits share a byte with the phase), another band 6 gain on CH3
    // (168 on A) with a high byte of 1, another routing flag beside the one the user toggles, another master.
    g_ChannelGain[1] += 3;
    g_EqGain[2][5] = 296;
    g_RoutingMask[0] ^= 0x8;
    g_MasterVolume = 12;
    const Bytes deviceB = Packed(), routingB = PackedRouting();
    // Back to A's values in the model, then the user's edits: CH2's phase, band 6 of CH3 (its low byte
    // only), input 6 of CH1.
    device::UnpackDeviceImage(device::DeviceImageBytes(deviceA.data(), EQ_USER_PARA_NUM));
    device::UnpackRoutingImage(
        std::span<const std::uint8_t, SAVE_PARA_2_END>(routingA.data(), SAVE_PARA_2_END));
    ASSERT_EQ(g_EqGain[2][5], 168);
    g_PhaseMask ^= 0x2;
    g_EqGain[2][5] = 169;
    g_RoutingMask[0] ^= 0x20;

    const Laid laid = ReadAndMerge(deviceB, routingB);
    EXPECT_EQ(laid.device, 2);
    EXPECT_EQ(laid.routing, 1);

    std::vector<int> changed;
    const Bytes merged = Image();
    for (int i = 0; i < EQ_USER_PARA_NUM; ++i) {
        if (merged[i] != deviceB[i]) changed.push_back(i);
    }
    const int band = device::DeviceRecordOffset(2) + 62 + 2 * 5;
    EXPECT_EQ(changed, (std::vector<int>{13, band, band + 1}));
    EXPECT_EQ(merged[13], deviceB[13] ^ 0x80) << "B's gain bits, the user's phase";
    EXPECT_EQ(g_EqGain[2][5], 169) << "the user's value whole, not B's high byte beside the user's low one";
    EXPECT_EQ(g_ChannelGain[1], ((deviceB[2] >> 4) << 7) | (deviceB[13] & 0x7F));
    EXPECT_EQ(g_PhaseMask & 0x2, (deviceB[13] & 0x80) ? 0 : 0x2);
    EXPECT_EQ(g_MasterVolume, 12);
    const Bytes routing = Routing();
    for (int i = 0; i < SAVE_PARA_2_END; ++i) {
        EXPECT_EQ(routing[i], i == 2 ? std::uint8_t(routingB[2] ^ 0x20) : routingB[i]) << "routing " << i;
    }
    // The base and the shadows are what was read.
    EXPECT_EQ(Base(), deviceB);
    std::lock_guard lock(g_ImageMutex);
    EXPECT_EQ(Bytes(g_DeviceImageShadow, g_DeviceImageShadow + EQ_USER_PARA_NUM), deviceB);
}

// What the push handed to the device is the base: device B, read next, keeps its own values there, while a
// value queued but not handed (the shadow holds it, the base does not) or not pushed at all is the user's
// and goes over B. The short image's bytes past its size are never sent: the base keeps its own there.
TEST_F(ReadMergeTest, WhatThePushHandedIsTheBaseAndStaysOffTheNextDevice) {
    FillDistinctModel();
    FillDistinctRouting();
    const Bytes deviceA = Packed(), routingA = PackedRouting();
    Receive(deviceA, routingA);
    device::TakeModelAsBase();  // as read from A
    const auto pushAll = [] {
        const Bytes main = Packed(), routing = PackedRouting();
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(g_DeviceImageShadow, main.data(), main.size());
        std::memcpy(g_RoutingImageShadow, routing.data(), routing.size());
    };
    // Pushed and handed: CH2's phase and input 6 of CH1.
    g_PhaseMask ^= 0x2;
    g_RoutingMask[0] ^= 0x20;
    pushAll();
    device::TakeShadowsAsBase();
    // Pushed, and dropped with the link: band 6 of CH3 (168 on A); never pushed: the master.
    g_EqGain[2][5] = 169;
    pushAll();
    g_MasterVolume = 12;

    // Device B holds CH2's phase and CH1's input 6 as A held them before it took the user's, and another
    // gain on CH1.
    Bytes deviceB = deviceA;
    const Bytes& routingB = routingA;
    deviceB[12] ^= 0x01;
    const Laid laid = ReadAndMerge(deviceB, routingB);
    EXPECT_EQ(laid.device, 2);
    EXPECT_EQ(laid.routing, 0);
    const Bytes merged = Image();
    EXPECT_EQ(merged[12], deviceB[12]);
    EXPECT_EQ(merged[13], deviceB[13]);
    EXPECT_EQ(Routing(), routingB);
    EXPECT_EQ(g_MasterVolume, 12);
    EXPECT_EQ(g_EqGain[2][5], 169);

    // The short image: the bytes past its size keep the base's.
    g_DeviceModel = 1;
    g_FirmwareDate = 190101;
    const int size = device::GetDeviceImageSize();
    ASSERT_LT(size, EQ_USER_PARA_NUM);
    const Bytes base = Base();
    {
        std::lock_guard lock(g_ImageMutex);
        for (int i = 0; i < EQ_USER_PARA_NUM; ++i) g_DeviceImageShadow[i] = std::uint8_t(base[i] ^ 0xFF);
    }
    device::TakeShadowsAsBase();
    const Bytes taken = Base();
    for (int i : {0, size - 1}) EXPECT_EQ(int(taken[i]), base[i] ^ 0xFF) << i;
    for (int i : {size, EQ_USER_PARA_NUM - 1}) EXPECT_EQ(int(taken[i]), int(base[i])) << i;
}

// A change of the console's own (a model's routing chosen by hand) is no change of the user's: the next
// read keeps the device's values there, while what the user changed before it still goes over the read,
// a flag of the user's beside the changed ones in the same mask included.
TEST_F(ReadMergeTest, AConsoleChangeGoesIntoTheBaseAndTheUsersChangesStay) {
    FillDistinctModel();
    FillDistinctRouting();
    const Bytes device = Packed(), routing = PackedRouting();
    Receive(device, routing);
    device::TakeModelAsBase();
    g_PhaseMask ^= 0x2;        // the user's: CH2's phase
    g_RoutingMask[0] ^= 0x20;  // and input 6 of CH1
    device::RunConsoleChange([] {
        g_RoutingMask[0] ^= 0x3;  // inputs 1 and 2 of CH1
        g_RoutingMask[2] = 0x541;
    });
    EXPECT_TRUE(device::ChangesNotTaken());

    const Laid laid = ReadAndMerge(device, routing);  // the same device, read again
    EXPECT_EQ(laid.device, 1);
    EXPECT_EQ(laid.routing, 1);
    EXPECT_EQ(Image()[13], device[13] ^ 0x80);
    Bytes expected = routing;
    expected[2] ^= 0x20;
    EXPECT_EQ(Routing(), expected);

    // A flag the push sent and no answer proved, then set by the console itself: the console's value, no
    // longer unknown on the device, is not laid over the next read, which keeps the device's flag.
    const auto pushAll = [] {
        while (!device::PushChanges().imagesMatchShadows) g_TcpTxRing.Drain();
        g_TcpTxRing.Drain();
    };
    pushAll();
    device::TakeShadowsAsBase();  // the device answered for the user's changes
    ASSERT_EQ(device::CountChangesNotTaken(), 0);
    const Bytes before = PackedRouting();
    g_RoutingMask[4] ^= 0x1;
    pushAll();
    EXPECT_EQ(device::CountChangesNotTaken(), 1);
    device::RunConsoleChange([] { g_RoutingMask[4] ^= 0x1; });
    EXPECT_EQ(device::CountChangesNotTaken(), 0);
    Bytes deviceFlag = before;
    deviceFlag[14] ^= 0x01;  // CH5's input 1, as the device holds it
    EXPECT_EQ(ReadAndMerge(Packed(), deviceFlag).routing, 0);
    EXPECT_EQ(Routing(), deviceFlag);
}

// Changes not taken: a value the user changed that the device is not known to hold. A chunk the push
// queued counts only once it was handed (the base took the shadows).
TEST_F(ReadMergeTest, ChangesNotTakenAreTheUsersValuesTheBaseLacks) {
    FillDistinctModel();
    FillDistinctRouting();
    const Bytes device = Packed(), routing = PackedRouting();
    Receive(device, routing);
    device::TakeModelAsBase();
    EXPECT_FALSE(device::ChangesNotTaken());

    g_EqGain[7][30] ^= 1;  // pushed: the shadow holds it
    {
        const Bytes sent = Packed();
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(g_DeviceImageShadow, sent.data(), sent.size());
    }
    EXPECT_TRUE(device::ChangesNotTaken());
    device::TakeShadowsAsBase();  // and handed
    EXPECT_FALSE(device::ChangesNotTaken());
    g_LinkGroupMask[3] ^= 0x4;  // not taken
    EXPECT_TRUE(device::ChangesNotTaken());
    g_LinkGroupMask[3] ^= 0x4;  // and back
    EXPECT_FALSE(device::ChangesNotTaken());
}

// Sent and not proven is not known. The push sends CH2's phase and input 6 of CH1, then the user puts both
// back before the device answers: the model equals the base, yet the device may hold either. Both count as
// not taken, and a read of a device that took the first sends lays the user's values over it; nothing else
// of the device changes. A proof takes them; a dropped write sends them again, though they equal the base.
TEST_F(ReadMergeTest, AValueSentAndNotProvenIsNotKnownEvenWhereItIsBackAtTheBase) {
    FillDistinctModel();
    FillDistinctRouting();
    const Bytes device = Packed(), routing = PackedRouting();
    Receive(device, routing);
    device::TakeModelAsBase();
    // Push ticks until nothing differs (a chunk of each image a tick; the link takes them from the ring):
    // how many chunks of the main image went out.
    const auto pushAll = [] {
        for (unsigned chunks = 0;;) {
            const device::SyncResult r = device::PushChanges();
            g_TcpTxRing.Drain();
            chunks += r.deviceChunkSent;
            if (r.imagesMatchShadows) return chunks;
        }
    };
    const auto editAndUndo = [&] {
        g_PhaseMask ^= 0x2;
        g_RoutingMask[0] ^= 0x20;
        EXPECT_EQ(pushAll(), 1u);
        g_PhaseMask ^= 0x2;
        g_RoutingMask[0] ^= 0x20;
        EXPECT_EQ(pushAll(), 1u);
    };
    editAndUndo();
    ASSERT_EQ(Packed(), device);
    EXPECT_EQ(device::CountChangesNotTaken(), 2);

    Bytes tookFirst = device, routingTookFirst = routing;
    tookFirst[13] ^= 0x80;
    routingTookFirst[2] ^= 0x20;
    const Laid laid = ReadAndMerge(tookFirst, routingTookFirst);
    EXPECT_EQ(laid.device, 1);
    EXPECT_EQ(laid.routing, 1);
    EXPECT_EQ(Image(), device) << "the user's values over the read, and the device's everywhere else";
    EXPECT_EQ(Routing(), routing);
    EXPECT_EQ(Base(), tookFirst);
    EXPECT_EQ(device::CountChangesNotTaken(), 2) << "until they are sent and answered";
    EXPECT_EQ(pushAll(), 1u);
    device::TakeShadowsAsBase();
    EXPECT_EQ(device::CountChangesNotTaken(), 0);

    // The same again, and the link drops a write: both go out once more.
    editAndUndo();
    device::TakeBaseAsShadows();
    EXPECT_EQ(device::CountChangesNotTaken(), 2);
    EXPECT_EQ(pushAll(), 1u);
    {
        std::lock_guard lock(g_ImageMutex);
        EXPECT_EQ(Bytes(g_DeviceImageShadow, g_DeviceImageShadow + EQ_USER_PARA_NUM), device);
        EXPECT_EQ(Bytes(g_RoutingImageShadow, g_RoutingImageShadow + SAVE_PARA_2_END), routing);
    }
    device::TakeShadowsAsBase();
    EXPECT_EQ(device::CountChangesNotTaken(), 0);
    EXPECT_EQ(Base(), device);
}

}  // namespace
