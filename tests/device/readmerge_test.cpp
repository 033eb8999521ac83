// The merge of what the user changed while out of step with what a read brings: value by value, over the
// bytes the device sent, with the base and the shadows left as the read's.
#include "device/link/readmerge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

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

    Receive(deviceB, routingB);
    EXPECT_EQ(device::MergeDeviceImageRead(), 2);
    EXPECT_EQ(device::MergeRoutingImageRead(), 1);
    device::UnpackDeviceImage();
    device::UnpackRoutingImage();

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

// Changes not taken: a value changed since the read that the device is not known to hold.
TEST_F(ReadMergeTest, ChangesNotTakenAreTheUsersValuesTheShadowLacks) {
    FillDistinctModel();
    FillDistinctRouting();
    const Bytes device = Packed(), routing = PackedRouting();
    Receive(device, routing);
    device::TakeModelAsBase();
    EXPECT_FALSE(device::ChangesNotTaken());

    g_EqGain[7][30] ^= 1;  // taken by the device: the push copied it into the shadow
    {
        const Bytes sent = Packed();
        std::lock_guard lock(g_ImageMutex);
        std::memcpy(g_DeviceImageShadow, sent.data(), sent.size());
    }
    EXPECT_FALSE(device::ChangesNotTaken());
    g_LinkGroupMask[3] ^= 0x4;  // not taken
    EXPECT_TRUE(device::ChangesNotTaken());
    g_LinkGroupMask[3] ^= 0x4;  // and back
    EXPECT_FALSE(device::ChangesNotTaken());
}

}  // namespace
