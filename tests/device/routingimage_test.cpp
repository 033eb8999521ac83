/*
 * Checks the byte layout of the routing image that PackRoutingImage writes from the model's
 * routing globals and UnpackRoutingImage reads back into them. Each test packs into, or unpacks
 * from, the fixture's zeroed local image and then compares bytes or globals. A pack rewrites only
 * the bytes the console owns, and how much of the links an unpack reads depends on g_FirmwareDate.
 */
#include "device/protocol/routingimage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "modelfixture.h"

namespace {

class RoutingImageTest : public ModelTest {
  protected:
    std::uint8_t image[SAVE_PARA_2_END] = {};
    std::vector<std::uint8_t> Bytes() const { return {image, image + SAVE_PARA_2_END}; }
};

// Each channel takes three bytes, high byte first. CH1's 0x0F00A5 splits into 0x0F, 0x00 and 0xA5,
// and CH12 sits at bytes 33..35.
TEST_F(RoutingImageTest, RoutingMaskIs24BitBigEndian) {
    g_RoutingMask[0] = 1 << 0 | 1 << 2 | 1 << 5 | 1 << 7 | 0xF << 16;
    g_RoutingMask[11] = 0xFFFFF;
    device::PackRoutingImage(image);
    EXPECT_EQ(image[0], 0x0F);
    EXPECT_EQ(image[1], 0x00);
    EXPECT_EQ(image[2], 0xA5);
    EXPECT_EQ(image[33], 0x0F);
    EXPECT_EQ(image[34], 0xFF);
    EXPECT_EQ(image[35], 0xFF);
}

// Byte 48 holds the mix-in switch in bit 7 and the volume below it. An in-range volume rewrites
// the whole byte, so 0xFF with volume 12 and the switch off becomes 0x0C.
TEST_F(RoutingImageTest, MixByte) {
    const struct {
        int volume;
        int mixIn;
        int before, after;
    } cases[] = {
        {12, 1, 0x00, 0x8C},
        {12, 0, 0xFF, 0x0C},
        {60, 1, 0x00, 0xBC},
        {0, 0, 0x80, 0x00},
        // A volume outside 0..60 leaves the byte alone; the switch can then only set bit 7.
        {100, 0, 0xE4, 0xE4},
        {100, 1, 0x64, 0xE4},
        {-1, 0, 0x85, 0x85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.mixIn << " " << c.before);
        g_HighLevelMixVolume = c.volume;
        g_HighLevelMixIn = std::uint8_t(c.mixIn);
        image[48] = std::uint8_t(c.before);
        device::PackRoutingImage(image);
        EXPECT_EQ(image[48], c.after);
    }
}

// Inputs 0..15 of channel c lie at byte 50 + 16c + input, and inputs 16..19 at 341 + 4c + (input -
// 16). For index 2, input 17, that gives 341 + 8 + 1 = 350. Every other byte must stay 0.
TEST_F(RoutingImageTest, InputLevelsLandInTheirBytes) {
    const struct {
        int channel, input, byte;
    } cases[] = {{2, 17, 350}, {0, 0, 50}, {0, 15, 65}, {11, 15, 241}, {0, 16, 341}, {11, 19, 388}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << "/" << c.input);
        ResetAll();
        std::fill(std::begin(image), std::end(image), 0);
        g_InputVolume[c.channel][c.input] = 60;
        device::PackRoutingImage(image);
        for (int i = 0; i < SAVE_PARA_2_END; ++i) ASSERT_EQ(image[i], i == c.byte ? 60 : 0) << i;
    }
}

// Byte 340 is rewritten from the flags, one bit for each pair, so the 0xFF already there is lost:
// CH3/4 gives 0x02 and CH11/12 gives 0x20. The overlay mask goes to bytes 338..339, high byte
// first.
TEST_F(RoutingImageTest, BridgeByteFollowsTheFlags) {
    image[340] = 0xFF;
    g_BridgeCh34 = 1;
    g_BridgeCh1112 = 1;
    g_BridgeCh56 = 2;  // only a flag of exactly 1 counts
    g_OverlayMask = 0x0A05;
    device::PackRoutingImage(image);
    EXPECT_EQ(image[340], 0x22);
    EXPECT_EQ(image[338], 0x0A);
    EXPECT_EQ(image[339], 0x05);
}

// An unpack keeps 20 bits of a channel's mask and 12 bits of a link group, and drops the higher
// bits the bytes carry.
TEST_F(RoutingImageTest, LoadMasksAndLimits) {
    image[0] = 0xF0, image[1] = 0x00, image[2] = 0x01;  // bits 20..23 and bit 0
    image[306] = 0xF1, image[307] = 0x23;               // group 0: bits 12..15 and 0x123
    image[50] = 200;                                    // levels are taken as they are
    device::UnpackRoutingImage(image);
    EXPECT_EQ(g_RoutingMask[0], 0x000001);
    EXPECT_EQ(g_LinkGroupMask[0], 0x123);
    EXPECT_EQ(g_InputVolume[0][0], 200);

    // Byte 48: bit 7 the mix-in switch, the rest the volume, limited to 60.
    const struct {
        std::uint8_t byte;
        int mixIn, volume;
    } mixCases[] = {{0x7F, 0, 60}, {0xBC, 1, 60}, {0xFF, 1, 60}, {0x8C, 1, 12}, {0x00, 0, 0}, {0x3D, 0, 60}};
    // 0x7F has the switch off and 127 in the volume bits, which comes out as 60. 0x3D is 61, which
    // also becomes 60.
    for (const auto& c : mixCases) {
        image[48] = c.byte;
        device::UnpackRoutingImage(image);
        EXPECT_EQ(g_HighLevelMixIn, c.mixIn) << int(c.byte);
        EXPECT_EQ(g_HighLevelMixVolume, c.volume) << int(c.byte);
    }
}

// The report compares what was read with the model as it stood before. Packing and then unpacking
// the same model changes nothing, while setting byte 3 * 5 + 2 flags channel index 5 only.
TEST_F(RoutingImageTest, LoadReportsWhatChanged) {
    g_RoutingMask[3] = 0x42;
    device::PackRoutingImage(image);
    auto load = device::UnpackRoutingImage(image);
    for (bool changed : load.maskChanged) EXPECT_FALSE(changed);
    EXPECT_FALSE(load.mixInChanged);

    image[3 * 5 + 2] = 0x01;
    image[48] |= 0x80;
    load = device::UnpackRoutingImage(image);
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(load.maskChanged[c], c == 5) << c;
    EXPECT_TRUE(load.mixInChanged);
    EXPECT_EQ(g_HighLevelMixIn, 1);
}

// A date of 0 counts as older. 0x29 sets bits 0, 3 and 5.
TEST_F(RoutingImageTest, BridgeFlagsAndOverlayAreReadBackFromFirmware190821) {
    const struct {
        int date;
        bool read;
    } cases[] = {{190820, false}, {190821, true}, {222222, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ResetAll();
        g_FirmwareDate = c.date;
        image[338] = 0x08, image[339] = 0x41;
        image[340] = 0x29;  // CH1/2, CH7/8, CH11/12
        g_OverlayMask = 0x0003;
        const auto load = device::UnpackRoutingImage(image);
        EXPECT_EQ(load.linksRead, c.read);
        EXPECT_EQ(g_OverlayMask, c.read ? 0x0841 : 0x0003) << "an older device's image leaves the mask";
        const int flags[] = {g_BridgeCh12, g_BridgeCh34,  g_BridgeCh56,
                             g_BridgeCh78, g_BridgeCh910, g_BridgeCh1112};
        const int expected[] = {1, 0, 0, 1, 0, 1};
        for (int p = 0; p < 6; ++p) EXPECT_EQ(flags[p], c.read ? expected[p] : 0) << p;
    }
}

// At 190820 the unpack does not take the bit, and the pack writes byte 340 from the model's flags,
// so the device's bit is cleared.
TEST_F(RoutingImageTest, BridgeBitOfAnOlderDeviceIsClearedByTheNextPack) {
    g_FirmwareDate = 190820;
    image[340] = 0x01;
    device::UnpackRoutingImage(image);
    device::PackRoutingImage(image);
    EXPECT_EQ(image[340], 0x00);
}

// The pack goes over fixed-seed noise. Unpacking and packing again over the same noise must give
// the same bytes, so no owned value is lost on its way through the model.
TEST_F(RoutingImageTest, RoundTripOfADistinctModelIsByteExact) {
    std::mt19937 rng(11);
    for (auto& byte : image) byte = std::uint8_t(rng());
    const std::vector<std::uint8_t> noise = Bytes();

    FillDistinctRouting();
    const int overlay = g_OverlayMask;
    device::PackRoutingImage(image);
    const std::vector<std::uint8_t> first = Bytes();

    ResetAll();  // firmware 222222: links are read back
    device::UnpackRoutingImage(image);
    EXPECT_EQ(g_OverlayMask, overlay);
    for (auto& byte : image) byte = 0;
    std::copy(noise.begin(), noise.end(), image);
    device::PackRoutingImage(image);
    EXPECT_EQ(Bytes(), first);

    // Bytes the console does not own keep what was there.
    for (int i : {36, 47, 49, 242, 305, 330, 337, 389, 404}) EXPECT_EQ(first[i], noise[i]) << i;
}

// The calls without arguments go through the shared image, so values cleared between the pack and
// the unpack come back.
TEST_F(RoutingImageTest, GlobalImageWrappersUseTheSharedImage) {
    g_LinkGroupMask[7] = 0x0C0;
    g_OverlayMask = 0x3;
    device::PackRoutingImage();
    g_LinkGroupMask[7] = 0;
    g_OverlayMask = 0;
    device::UnpackRoutingImage();
    EXPECT_EQ(g_OverlayMask, 0x3);
    EXPECT_EQ(g_LinkGroupMask[7], 0x0C0);
}

}  // namespace
