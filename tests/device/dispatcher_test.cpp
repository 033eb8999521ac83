/*
 * Feeds device replies through the dispatcher on both links, USB and TCP, using the DispatchTest
 * fixture's Send, Usb and Tcp helpers, and checks the outcome returned, the globals set and the
 * calls the target records. Status replies, names, image blocks and firmware upgrade requests each
 * have tests. An image read completes only with blocks that came after StartFullRead,
 * StartRoutingRead or a resend, and an upgrade answers block requests, then sends a checksum and
 * an end. The last test ties status queries queued in the TX rings, and the device's answers to
 * them, to the connection.
 */
#include "device/protocol/dispatcher.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "device/link/readrequests.h"
#include "device/link/rings.h"
#include "device/link/sendcommands.h"
#include "device/link/sendtodevice.h"
#include "device/protocol/commands.h"
#include "device/protocol/deviceimage.h"
#include "dispatchtarget.h"

namespace {

using device::DispatchOutcome;
using device::Link;

// A status reply of length len: slots, a 14-character version, source, flags.
std::vector<std::uint8_t> StatusReply(int len, int saveSlot, int currentSlot, const char* version, int source,
                                      int flags) {
    // Start at no fewer than 20 bytes so the flags byte at 19 can be written, then trim to len: 19
    // bytes drop the flags, and 18 also drop the current slot.
    std::vector<std::uint8_t> p(std::max(len, 20), 0);
    p[0] = RSP_STATUS;
    p[1] = kStatusSubCode;
    p[2] = std::uint8_t(saveSlot);
    // The version goes in at offset 3 with no terminator, at most 14 bytes, so it ends at byte 16
    // before the source at 17.
    std::memcpy(p.data() + 3, version, std::min<std::size_t>(14, std::strlen(version)));
    p[17] = std::uint8_t(source);
    p[18] = std::uint8_t(currentSlot);
    p[19] = std::uint8_t(flags);
    p.resize(len);
    return p;
}

// Code, block number, then count bytes, each seed + block * 3 + i cut to a byte, so a test can
// tell where every byte landed: block 2 with seed 1 starts with 7.
std::vector<std::uint8_t> Block(std::uint8_t code, int block, int count, int seed) {
    std::vector<std::uint8_t> p = {code, std::uint8_t(block)};
    for (int i = 0; i < count; ++i) p.push_back(std::uint8_t(seed + block * 3 + i));
    return p;
}

// Each TEST_P of this suite runs once per link, and Send goes over the link given as the
// parameter.
class DispatchLinkTest : public DispatchTest, public ::testing::WithParamInterface<Link> {};

INSTANTIATE_TEST_SUITE_P(BothLinks, DispatchLinkTest, ::testing::Values(Link::Usb, Link::Tcp),
                         [](const auto& info) { return info.param == Link::Usb ? "Usb" : "Tcp"; });

TEST_P(DispatchLinkTest, StatusReplyFieldsAndFlags) {
    // Slots past 7 read as 0, so 9 and 8 give 0; the mute is bit 0 of the flags, so 0x41 gives 1
    // and 0x40 gives 0; a 19-byte reply clears both flags and mute.
    const struct {
        int len, save, current, flags;
        int wantSave, wantCurrent, wantFlags, wantMute;
    } cases[] = {
        {19, 3, 5, 0x41, 3, 5, 0, 0},     // no flags byte: flags and mute 0
        {20, 3, 5, 0x41, 3, 5, 0x41, 1},  // flags byte present on either link
        {20, 9, 8, 0x40, 0, 0, 0x40, 0},  // slots past 7 read as 0
        {62, 7, 7, 0x01, 7, 7, 0x01, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.len);
        // Preset to nonzero values so that a reply clearing them shows.
        g_HlNoSignalMute = 1;
        g_DeviceFlags = 0xFF;
        EXPECT_EQ(Send(GetParam(), StatusReply(c.len, c.save, c.current, "0N1_V1221130AB", 5, c.flags)),
                  DispatchOutcome::Handled);
        EXPECT_EQ(g_SaveModeSlot, c.wantSave);
        EXPECT_EQ(g_CurrentModeSlot, c.wantCurrent);
        EXPECT_EQ(g_DeviceFlags, c.wantFlags);
        EXPECT_EQ(g_HlNoSignalMute, c.wantMute);
        // Every reply carries source 5 at byte 17.
        EXPECT_EQ(g_InputSource, 5);
    }
}

// The target hears of the no-signal mute only when a status reply changes it (a reply without the flags byte
// says 0), so the settings dialog needs no poll.
TEST_P(DispatchLinkTest, AChangedNoSignalMuteIsTold) {
    const struct {
        int len, flags;
        bool told;
    } replies[] = {{20, 0x00, false}, {20, 0x01, true},  {20, 0x41, false}, {20, 0x01, false},
                   {19, 0x01, true},  {20, 0x40, false}, {20, 0x01, true},  {20, 0x00, true}};
    // Traced from mute 0: 0x00 keeps 0; 0x01 sets 1 and tells; 0x41 keeps bit 0 at 1; 0x01 again
    // keeps 1; a 19-byte reply clears it and tells; 0x40 keeps 0; 0x01 sets 1 and tells; 0x00
    // clears it and tells.
    g_HlNoSignalMute = 0;
    for (const auto& r : replies) {
        SCOPED_TRACE(testing::Message() << r.len << " " << r.flags);
        target.calls.clear();
        ASSERT_EQ(Send(GetParam(), StatusReply(r.len, 0, 0, "0N1_V1221130AB", 1, r.flags)),
                  DispatchOutcome::Handled);
        EXPECT_EQ(std::count(target.calls.begin(), target.calls.end(), "mute"), r.told ? 1 : 0);
        // Bit 0 of the flags byte is the mute; with no flags byte it is 0.
        EXPECT_EQ(g_HlNoSignalMute, r.len > 19 ? r.flags & 1 : 0);
    }
}

TEST_P(DispatchLinkTest, FirstStatusReplyIdentifiesOnce) {
    // The check runs inside the target's call, so it sees the state during the handler.
    target.onCall = [](const std::string& what) {
        if (what != "identified") return;
        // The handler runs before the flag is set, with the model already decoded.
        EXPECT_EQ(g_DeviceIdentified, 0);
        EXPECT_EQ(g_DeviceModel, 8);
        EXPECT_EQ(g_FirmwareDate, 221130);
    };
    const auto reply = StatusReply(20, 0, 0, "08C_V1221130AB", 1, 0);
    // Three identical replies: only the first identifies the device.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(target.calls, std::vector<std::string>{"identified"});
    EXPECT_EQ(g_DeviceIdentified, 1);
    std::lock_guard lock(g_VersionMutex);
    EXPECT_STREQ(g_DeviceVersion, "08C_V1221130AB");
}

TEST_P(DispatchLinkTest, StatusRepliesThatAreSkipped) {
    auto badSub = StatusReply(20, 1, 1, "08C_V1221130AB", 3, 1);
    badSub[1] = 0x12;
    // An 18-byte reply is too short and a sub code other than kStatusSubCode is not a status
    // reply; neither identifies, tells the target or takes the source 3 they carry.
    for (const auto& reply : {StatusReply(18, 1, 1, "08C_V1221130AB", 3, 1), badSub}) {
        EXPECT_NE(Send(GetParam(), reply), DispatchOutcome::Handled);
    }
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(g_DeviceIdentified, 0);
    EXPECT_EQ(g_InputSource, 1);
}

TEST_P(DispatchLinkTest, MediaVersionOncePerConnection) {
    // Code, sub code, a 0 byte, then the version text.
    std::vector<std::uint8_t> reply = {RSP_MEDIA_VERSION, kStatusSubCode, 0};
    for (char ch : std::string("MEDIA-1.2.3")) reply.push_back(std::uint8_t(ch));
    // One byte short of the text: the reply must hold it all.
    EXPECT_EQ(Send(GetParam(), {reply.begin(), reply.end() - 1}), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    // A different version in a later reply is AlreadyKnown and leaves the first one, since the
    // media version is taken once per connection.
    reply[3] = 'X';
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::AlreadyKnown);
    std::lock_guard lock(g_VersionMutex);
    EXPECT_STREQ(g_MediaVersion, "MEDIA-1.2.3");
    EXPECT_EQ(g_MediaVersionReceived, 1);
}

TEST_P(DispatchLinkTest, NamesAreBoundedAndChecked) {
    // Code, channel, then a 20-byte name with no terminator; the stored name must still end after
    // 20 characters.
    std::vector<std::uint8_t> name = {RSP_CHANNEL_NAME, 3};
    for (int i = 0; i < 20; ++i) name.push_back('a' + i);
    EXPECT_EQ(Send(GetParam(), name), DispatchOutcome::Handled);
    // Channel 12 is out of range, and a name one byte short is Short; neither reaches the target.
    name[1] = 12;
    EXPECT_EQ(Send(GetParam(), name), DispatchOutcome::OutOfRange);
    name[1] = 4;
    EXPECT_EQ(Send(GetParam(), {name.begin(), name.end() - 1}), DispatchOutcome::Short);
    EXPECT_EQ(target.calls, std::vector<std::string>{"name 3"});

    std::vector<std::uint8_t> mode = name;
    mode[0] = RSP_MODE_NAME;
    mode[1] = 7;
    // Mode slot 7 is taken and slot 8 is out of range.
    EXPECT_EQ(Send(GetParam(), mode), DispatchOutcome::Handled);
    mode[1] = 8;
    EXPECT_EQ(Send(GetParam(), mode), DispatchOutcome::OutOfRange);
    std::lock_guard lock(g_NameMutex);
    EXPECT_STREQ(g_ChannelNames[3], "abcdefghijklmnopqrst");
    // The short reply for channel 4 left its name empty.
    EXPECT_STREQ(g_ChannelNames[4], "");
    EXPECT_STREQ(g_ModeNames[7], "abcdefghijklmnopqrst");
}

// The answer to a names request holds the names the device had when asked; a channel renamed here after the
// request keeps its new name, the others take the answer's, and the next request ends the protection.
TEST_P(DispatchLinkTest, ANamesAnswerLeavesAChannelRenamedSinceTheRequest) {
    // The answer pads the name with zeros to 20 bytes.
    const auto answer = [&](int channel, const char* text) {
        std::vector<std::uint8_t> p = {RSP_CHANNEL_NAME, std::uint8_t(channel)};
        p.resize(2 + 20, 0);
        std::memcpy(p.data() + 2, text, std::strlen(text));
        return Send(GetParam(), p);
    };
    const auto name = [](int channel) {
        std::lock_guard lock(g_NameMutex);
        return std::string(g_ChannelNames[channel]);
    };
    // Writes a name from this side and marks it changed here, which the next names answer honors.
    const auto renameHere = [](int channel, const char* text) {
        std::lock_guard lock(g_NameMutex);
        std::memset(g_ChannelNames[channel], 0, sizeof g_ChannelNames[channel]);
        std::memcpy(g_ChannelNames[channel], text, std::strlen(text));
        g_ChannelNameChangedHere[channel] = true;
    };
    renameHere(5, "Before");  // renamed before the request: the device has it when it answers
    ASSERT_TRUE(device::RequestNames());
    // Renamed after the request, so the device's answer still holds the old name.
    renameHere(2, "New");
    EXPECT_EQ(answer(2, "Old"), DispatchOutcome::Handled);
    EXPECT_EQ(answer(3, "Other"), DispatchOutcome::Handled);
    EXPECT_EQ(answer(5, "Before"), DispatchOutcome::Handled);
    EXPECT_EQ(name(2), "New");
    EXPECT_EQ(name(3), "Other");
    EXPECT_EQ(name(5), "Before");

    // A new request clears the protection, so the device's name wins.
    ASSERT_TRUE(device::RequestNames());
    EXPECT_EQ(answer(2, "Device"), DispatchOutcome::Handled);
    EXPECT_EQ(name(2), "Device");
}

TEST_P(DispatchLinkTest, CodesOutsideTheTableAreSkipped) {
    // Codes missing from the dispatch table are UnknownCode and reach no one; a save-done reply
    // with no body is handled and tells the target.
    for (std::uint8_t code : {0x00, 0x03, 0x05, 0x10, 0x80, 0xFD}) {
        EXPECT_EQ(Send(GetParam(), {code, 1, 2, 3}), DispatchOutcome::UnknownCode);
    }
    EXPECT_EQ(Send(GetParam(), {RSP_SAVE_DONE}), DispatchOutcome::Handled);
    EXPECT_EQ(target.calls, std::vector<std::string>{"saved"});
}

TEST_P(DispatchLinkTest, FullImageCompletesOnlyWithEveryBlockSinceTheRequest) {
    // Preset so that the reset each handled block does shows.
    g_LoadWatchdogTicks = 9;
    device::StartFullRead();
    // Drop the request StartFullRead queued, leaving only the replies to check.
    TakeTcpPayloads();
    // 99 blocks of 32 bytes, the last of 27, hold 98 * 32 + 27 = 3163 bytes; block 50 is left out,
    // so the read cannot complete.
    for (int b = 0; b < 99; ++b) {
        if (b == 50) continue;
        ASSERT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, b, b == 98 ? 27 : 32, 1)),
                  DispatchOutcome::Handled);
    }
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(g_Progress, 999u);  // the last block without a full read leaves the dialog open
    // A handled block resets the load watchdog to 0.
    EXPECT_EQ(g_LoadWatchdogTicks, 0);

    // The watchdog's resend: blocks of the broken read do not count.
    device::ResendPendingRead();
    // Blocks 50 and 98 after the resend do not complete the read, because the other blocks came
    // before it.
    ASSERT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 50, 32, 2)), DispatchOutcome::Handled);
    ASSERT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 98, 27, 2)), DispatchOutcome::Handled);
    EXPECT_TRUE(target.calls.empty());

    // The target hears of the image while progress is still below 1000, so progress reaches 1000
    // only after that call.
    target.onCall = [](const std::string&) { EXPECT_LT(g_Progress, 1000u); };
    // Sent from 98 down to 0, so block 98 comes while the others are missing; the loop ends with
    // every block in yet no completion, and only block 98 sent again completes the read.
    for (int b = 98; b >= 0; --b) {  // any order; completion at the last block
        ASSERT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, b, b == 98 ? 27 : 32, 3)),
                  DispatchOutcome::Handled);
    }
    EXPECT_TRUE(target.calls.empty());
    ASSERT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 98, 27, 3)), DispatchOutcome::Handled);
    EXPECT_EQ(target.calls, std::vector<std::string>{"image"});
    EXPECT_EQ(g_Progress, 1000u);
    std::lock_guard lock(g_ImageMutex);
    // Byte i came from block i / 32 with seed 3: byte 40 sits in block 1 at index 8, so it holds 3
    // + 3 + 8 = 14; the shadow matches the image.
    for (int i = 0; i < EQ_USER_PARA_NUM; ++i) {
        const int b = i / 32;
        ASSERT_EQ(g_DeviceImage[i], std::uint8_t(3 + b * 3 + i % 32)) << i;
        ASSERT_EQ(g_DeviceImageShadow[i], g_DeviceImage[i]) << i;
    }
}

TEST_P(DispatchLinkTest, ShortImageHasFiftyBlocks) {
    // Model 1 with this date has the short image of 1579 bytes: 49 blocks of 32 and a last block
    // 49 of 11, so 10 bytes are Short and blocks 50 and 98 are out of range.
    g_DeviceModel = 1;
    g_FirmwareDate = 190820;
    device::StartFullRead();
    for (int b = 0; b < 49; ++b) Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, b, 32, 0));
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 49, 10, 0)), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 50, 32, 0)), DispatchOutcome::OutOfRange);
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 98, 27, 0)), DispatchOutcome::OutOfRange);
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 49, 11, 0)), DispatchOutcome::Handled);
    EXPECT_EQ(target.calls, std::vector<std::string>{"image"});
    EXPECT_EQ(g_Progress, 1000u);
    std::lock_guard lock(g_ImageMutex);
    // Byte 1578 is index 10 of block 49 with seed 0: 49 * 3 + 10.
    EXPECT_EQ(g_DeviceImage[1578], std::uint8_t(49 * 3 + 10));
    EXPECT_EQ(g_DeviceImage[1579], 0);  // nothing past the short image
}

TEST_P(DispatchLinkTest, BadBlocksChangeNothing) {
    // Preset values that no rejected block may change.
    g_Progress = 123;
    g_LoadWatchdogTicks = 5;
    // Blocks 99 and 255 are past the 99 blocks; 31 bytes are short of a full block, 26 of the
    // 27-byte last one, and the code alone holds no block number.
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 99, 32, 1)), DispatchOutcome::OutOfRange);
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 255, 32, 1)), DispatchOutcome::OutOfRange);
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 3, 31, 1)), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), Block(RSP_DEVICE_IMAGE_BLOCK, 98, 26, 1)), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), {RSP_DEVICE_IMAGE_BLOCK}), DispatchOutcome::Short);
    // Routing blocks: block 8 is past the 8 blocks, 55 bytes are short of 56, and 12 short of the
    // 13-byte last block.
    EXPECT_EQ(Send(GetParam(), Block(RSP_ROUTING_IMAGE_BLOCK, 8, 56, 1)), DispatchOutcome::OutOfRange);
    EXPECT_EQ(Send(GetParam(), Block(RSP_ROUTING_IMAGE_BLOCK, 0, 55, 1)), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), Block(RSP_ROUTING_IMAGE_BLOCK, 7, 12, 1)), DispatchOutcome::Short);
    EXPECT_EQ(g_Progress, 123u);
    EXPECT_EQ(g_LoadWatchdogTicks, 5);
    std::lock_guard lock(g_ImageMutex);
    for (int i = 0; i < EQ_USER_PARA_NUM; ++i) ASSERT_EQ(g_DeviceImage[i], 0) << i;
    for (int i = 0; i < SAVE_PARA_2_END; ++i) ASSERT_EQ(g_RoutingImage[i], 0) << i;
}

TEST_P(DispatchLinkTest, RoutingImageInEightBlocks) {
    // Eight routing blocks, seven of 56 bytes and the last of 13, hold 7 * 56 + 13 = 405 bytes.
    device::StartRoutingRead();
    g_Progress = 1000;
    for (int b = 0; b < 8; ++b) {
        // Set before each block to show that every handled block resets it.
        g_LoadWatchdogTicks = 4;
        ASSERT_EQ(Send(GetParam(), Block(RSP_ROUTING_IMAGE_BLOCK, b, b == 7 ? 13 : 56, 7)),
                  DispatchOutcome::Handled);
        EXPECT_EQ(g_LoadWatchdogTicks, 0);
    }
    EXPECT_EQ(target.calls, std::vector<std::string>{"routing"});
    EXPECT_EQ(g_Progress, 1000u);  // the routing read leaves the progress alone
    std::lock_guard lock(g_ImageMutex);
    for (int i = 0; i < SAVE_PARA_2_END; ++i) {
        // Byte i came from block i / 56 with seed 7; the shadow matches the image.
        ASSERT_EQ(g_RoutingImage[i], std::uint8_t(7 + (i / 56) * 3 + i % 56)) << i;
        ASSERT_EQ(g_RoutingImageShadow[i], g_RoutingImage[i]);
    }
}

// A block is taken only while a read of its image waits: the late answer of a read that gave up (or a block
// of the other image) changes neither image, the progress nor the watchdog, and completes nothing; the target
// hears of each such block (the device answers again).
TEST_P(DispatchLinkTest, BlocksNoReadWaitsForAreDropped) {
    using device::PendingRead;
    const struct {
        const char* name;
        PendingRead read;
        std::uint8_t code;
    } cases[] = {
        {"main image, no read", PendingRead::None, RSP_DEVICE_IMAGE_BLOCK},
        {"main image, routing read", PendingRead::RoutingImage, RSP_DEVICE_IMAGE_BLOCK},
        {"routing image, no read", PendingRead::None, RSP_ROUTING_IMAGE_BLOCK},
        {"routing image, full read", PendingRead::FullRead, RSP_ROUTING_IMAGE_BLOCK},
        {"routing image, recall", PendingRead::Recall, RSP_ROUTING_IMAGE_BLOCK},
    };
    g_Progress = 1000;
    g_LoadWatchdogTicks = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pending read is set directly; none of these reads waits for blocks of the code sent.
        device::SetPendingRead(c.read);
        const bool main = c.code == RSP_DEVICE_IMAGE_BLOCK;
        const int blocks = main ? 99 : 8;
        target.calls.clear();
        for (int b = 0; b < blocks; ++b) {
            const int count = main ? (b == 98 ? 27 : 32) : (b == 7 ? 13 : 56);
            // Every block of the image is NotAsked, and the target hears "unasked" once for each.
            ASSERT_EQ(Send(GetParam(), Block(c.code, b, count, 1)), DispatchOutcome::NotAsked) << b;
        }
        EXPECT_EQ(target.calls, std::vector<std::string>(blocks, "unasked"));
    }
    EXPECT_EQ(g_Progress, 1000u);
    EXPECT_EQ(g_LoadWatchdogTicks, 5);
    std::lock_guard lock(g_ImageMutex);
    // An OR of 0 means both image and shadow stayed zero.
    for (int i = 0; i < EQ_USER_PARA_NUM; ++i) ASSERT_EQ(g_DeviceImageShadow[i] | g_DeviceImage[i], 0) << i;
    for (int i = 0; i < SAVE_PARA_2_END; ++i) ASSERT_EQ(g_RoutingImageShadow[i] | g_RoutingImage[i], 0) << i;
}

TEST_F(DispatchTest, UsbReportsWithBadFramesAreSkipped) {
    UsbReport r{};
    const std::uint8_t payload[] = {RSP_SAVE_DONE};
    // Frame a one-byte payload as a USB report, then flip a framed byte so the sum no longer
    // matches.
    device::FrameUsbReport(1, payload, r);
    r.bytes[3] ^= 1;
    EXPECT_EQ(device::DispatchUsbReport(r, target, device::ToDevice()), DispatchOutcome::BadSum);
    // Byte 1 holds the length; 0, 63, 64 and 255 are each BadLength.
    for (std::uint8_t len : {0, 63, 64, 255}) {
        r.bytes[1] = len;
        EXPECT_EQ(device::DispatchUsbReport(r, target, device::ToDevice()), DispatchOutcome::BadLength)
            << int(len);
    }
    TcpRxEntry e{};
    // A TCP entry whose length byte is 0 is BadLength.
    e.bytes[0] = 0;
    EXPECT_EQ(device::DispatchTcpEntry(e, target, device::ToDevice()), DispatchOutcome::BadLength);
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(DispatchTest, UpgradeReadyDiffersByLink) {
    // On USB, the ready reply marks the upgrade running, clears the last-block flag and queues the
    // start command, without telling the target.
    g_UsbConnected = 1;
    g_UpgradeLastBlock = 1;
    EXPECT_EQ(Usb({RSP_UPGRADE_READY}), DispatchOutcome::Handled);
    EXPECT_EQ(g_UpgradeRunning, 1);
    EXPECT_EQ(g_UpgradeLastBlock, 0);
    EXPECT_EQ(TakeUsbPayloads(), (std::vector<std::vector<std::uint8_t>>{{CMD_UPGRADE_START}}));
    EXPECT_TRUE(target.calls.empty());

    g_UsbConnected = 0;
    g_UpgradeRunning = 0;
    std::vector<std::uint8_t> file(600, 1);
    {
        std::lock_guard lock(g_FirmwareMutex);
        g_FirmwareImage = file;
    }
    // On TCP, a block frame is staged before the ready reply; afterwards no frame is pending, the
    // target hears "upgrade" and nothing is queued on the TX ring.
    device::PrepareUpgradeBlockTcp(0, 0);
    EXPECT_EQ(Tcp({RSP_UPGRADE_READY}), DispatchOutcome::Handled);
    EXPECT_FALSE(device::TcpUpgradeFramePending());
    EXPECT_EQ(target.calls, std::vector<std::string>{"upgrade"});
    EXPECT_TRUE(TakeTcpPayloads().empty());
}

class UpgradeConversationTest : public DispatchTest {
  protected:
    // The file's last byte is the Checksum8 of all the bytes before it.
    void Load(int size) {
        std::vector<std::uint8_t> file(size);
        for (int i = 0; i + 1 < size; ++i) file[i] = std::uint8_t(i * 5 + 3);
        file[size - 1] = device::Checksum8(file.data(), size - 1);
        std::lock_guard lock(g_FirmwareMutex);
        g_FirmwareImage = file;
        g_FirmwarePath = "fw.img";
    }
    // Sends a block request with its number high byte first over USB and returns what was queued
    // in reply.
    std::vector<std::vector<std::uint8_t>> Request(int hi, int lo) {
        EXPECT_EQ(Usb({RSP_UPGRADE_BLOCK_REQUEST, std::uint8_t(hi), std::uint8_t(lo)}),
                  DispatchOutcome::Handled);
        return TakeUsbPayloads();
    }
};

TEST_F(UpgradeConversationTest, UsbTransferOf1121Bytes) {
    g_UsbConnected = 1;
    g_UpgradeRunning = 1;
    Load(1121);
    // A 1121-byte file gives 20 blocks; each request gets one 59-byte payload with the block
    // number at byte 2, and progress after block k is k * 1000 / 20, so 950 after block 19.
    for (int k = 0; k < 20; ++k) {
        EXPECT_FALSE(device::UpgradeDataSent());
        const auto sent = Request(0, k);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 59u);
        EXPECT_EQ(sent[0][2], k);
        EXPECT_EQ(g_Progress, std::uint64_t(k * 1000 / 20));
    }
    EXPECT_EQ(g_UpgradeLastBlock, 1);
    EXPECT_TRUE(device::UpgradeDataSent()) << "the device now checks and ends, which may take long";
    // FF FF straight after the last block gets the checksum first; the next FF FF ends.
    auto sent = Request(0xFF, 0xFF);
    ASSERT_EQ(sent.size(), 1u);
    std::uint8_t sum;
    {
        std::lock_guard lock(g_FirmwareMutex);
        sum = g_FirmwareImage[1120];
    }
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{CMD_UPGRADE_CHECKSUM, sum}));
    // UpgradeEnds stays 0 after the checksum and is 1 once the end is sent.
    EXPECT_EQ(device::UpgradeEnds(), 0);
    EXPECT_EQ(Request(0xFF, 0xFF), (std::vector<std::vector<std::uint8_t>>{{CMD_UPGRADE_END}}));
    EXPECT_EQ(device::UpgradeEnds(), 1);
    // The end clears the running flag, sets progress to done and frees the image and path.
    EXPECT_EQ(g_UpgradeRunning, 0);
    EXPECT_EQ(g_Progress, 1000u);
    std::lock_guard lock(g_FirmwareMutex);
    EXPECT_TRUE(g_FirmwarePath.empty());
    EXPECT_TRUE(g_FirmwareImage.empty());
}

TEST_F(UpgradeConversationTest, RequestsPastTheEndAreNotAnswered) {
    g_UsbConnected = 1;
    g_UpgradeRunning = 1;
    // A 57-byte file has one block, 0; requests for block 1 or 256 get no answer.
    Load(57);
    EXPECT_TRUE(Request(0, 1).empty());
    EXPECT_TRUE(Request(1, 0).empty());
    EXPECT_EQ(Request(0, 0).size(), 1u);  // the only block: the next request of any number gets the sum
    EXPECT_EQ(Request(0, 7)[0][0], CMD_UPGRADE_CHECKSUM);
    // With no image loaded, even block 0 gets no answer.
    device::ResetFirmware();
    EXPECT_TRUE(Request(0, 0).empty());  // nothing loaded
}

// A request that comes once the transfer has ended (a device that goes on late, or one left in the receive
// queue by a USB device pulled out) is still answered, but the progress stays done: the progress dialog that
// closes on it would otherwise wait for ever.
TEST_F(UpgradeConversationTest, ARequestAfterTheTransferEndedLeavesTheProgressDone) {
    g_UsbConnected = 1;
    Load(1121);
    // The transfer has ended and progress is done; a USB request is still answered and a TCP
    // request still stages a frame, but neither moves the progress.
    g_UpgradeRunning = 0;
    g_Progress = 1000;
    EXPECT_EQ(Request(0, 5).size(), 1u);
    EXPECT_EQ(g_Progress, 1000u);
    EXPECT_EQ(Tcp({RSP_UPGRADE_BLOCK_REQUEST, 0, 2}), DispatchOutcome::Handled);
    EXPECT_TRUE(device::TcpUpgradeFramePending());
    EXPECT_EQ(g_Progress, 1000u);
}

TEST_F(UpgradeConversationTest, TcpBlocksGoToTheFrame) {
    Load(1121);
    // On TCP a block goes into a frame rather than onto the TX ring: byte 4 holds the block number
    // and data starts at 5; block 2 starts at file byte 1024, so data byte 95 is file byte 1119,
    // the last before the checksum, and the byte after it is 0xFF.
    EXPECT_EQ(Tcp({RSP_UPGRADE_BLOCK_REQUEST, 0, 2}), DispatchOutcome::Handled);
    UpgradeFrameTcp frame;
    ASSERT_TRUE(device::TakeTcpUpgradeFrame(frame));
    EXPECT_EQ(frame.bytes[4], 2);
    EXPECT_EQ(frame.bytes[5 + 95], std::uint8_t(1119 * 5 + 3));
    EXPECT_EQ(frame.bytes[5 + 96], 0xFF);
    EXPECT_EQ(g_UpgradeLastBlock, 1);
    EXPECT_TRUE(TakeTcpPayloads().empty());
    // After the last block, the next request gets the checksum on the TCP ring.
    EXPECT_EQ(Tcp({RSP_UPGRADE_BLOCK_REQUEST, 0, 0}), DispatchOutcome::Handled);
    EXPECT_EQ(TakeTcpPayloads()[0][0], CMD_UPGRADE_CHECKSUM);
    // A request with only its high byte is Short.
    EXPECT_EQ(Tcp({RSP_UPGRADE_BLOCK_REQUEST, 0xFF}), DispatchOutcome::Short);
}

}  // namespace

namespace {

// What proves the device took a command: the status queries queued on a connection and the device's answers
// to them, both counted per connection. Only a status query counts, on either link, whoever queues it; a
// ring without room queues and counts nothing; another connection starts both at 0. An answer counts only
// against a query the link sent on its connection (the test plays the transport's part): a device that
// answers twice, or unasked, proves nothing more, and its answer is not taken for one of the device's
// answers; a query still in the ring has no answer yet.
TEST_P(DispatchLinkTest, StatusQueriesAndAnswersAreCountedPerConnection) {
    // The USB flag chooses the link whose ring the queries go to.
    g_UsbConnected = GetParam() == Link::Usb ? 1 : 0;
    // A new connection starts its counts of queries and answers at 0.
    device::BeginConnection();
    const unsigned first = device::ConnectionCount();
    EXPECT_EQ(device::StatusQueriesQueued(first), 0u);
    ASSERT_TRUE(device::SendStatusQuery());
    // Only a status query with kStatusSubCode counts, extra bytes or not: the routing request and
    // the query with sub code 0x12 leave the count at 2.
    ASSERT_TRUE(device::RequestRoutingImage(device::ToDevice()));  // not a query
    const std::uint8_t marked[] = {CMD_QUERY_STATUS, kStatusSubCode, 7};
    ASSERT_TRUE(device::SendToDevice(sizeof marked, marked));  // a query with a byte more is one too
    const std::uint8_t other[] = {CMD_QUERY_STATUS, 0x12};
    ASSERT_TRUE(device::SendToDevice(sizeof other, other));
    EXPECT_EQ(device::StatusQueriesQueued(first), 2u);
    // Fill the ring; a query refused for lack of room adds nothing.
    while (device::SendStatusQuery()) {
    }
    const unsigned full = device::StatusQueriesQueued(first);
    EXPECT_FALSE(device::SendStatusQuery());
    EXPECT_EQ(device::StatusQueriesQueued(first), full) << "a full ring counts nothing";

    // The injected clock stamps the last answer; -1 means none yet.
    device::SetLinkClock([] { return std::int64_t{777}; });
    EXPECT_EQ(device::LastStatusAnswerMs(), -1);
    const auto reply = StatusReply(20, 0, 0, "08C_V1221130AB", 1, 0);
    // Plays the transport sending one queued query, which an answer may then prove.
    device::MarkStatusQuerySent();
    // A short reply is skipped and answers nothing; the full one counts once and stamps 777.
    EXPECT_EQ(Send(GetParam(), StatusReply(18, 0, 0, "08C_V1221130AB", 1, 0)), DispatchOutcome::Short);
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(device::StatusAnswers(first), 1u) << "a reply skipped answers nothing";
    EXPECT_EQ(device::LastStatusAnswerMs(), 777);

    // On the second connection both counts start at 0, and a count asked for the first connection
    // now reads 0.
    device::BeginConnection();
    const unsigned second = device::ConnectionCount();
    EXPECT_EQ(device::StatusAnswers(second), 0u);
    EXPECT_EQ(device::StatusQueriesQueued(second), 0u);
    EXPECT_EQ(device::StatusAnswers(first), 0u) << "no count is read for another connection";
    device::SetLinkClock([] { return std::int64_t{900}; });
    // No query was sent on this connection yet, so the answer counts nothing and the stamp stays
    // 777.
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(device::StatusAnswers(second), 0u) << "an answer nobody asked for";
    EXPECT_EQ(device::LastStatusAnswerMs(), 777);
    // Empty the ring of the link in use so the new queries fit.
    if (GetParam() == Link::Usb)
        g_UsbTxRing.Drain();
    else
        g_TcpTxRing.Drain();
    ASSERT_TRUE(device::SendStatusQuery());
    ASSERT_TRUE(device::SendStatusQuery());
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(device::StatusAnswers(second), 0u) << "both queries still wait in the ring";
    // One query sent: three answers count once, and the stamp moves to 900.
    device::MarkStatusQuerySent();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(device::StatusAnswers(second), 1u) << "three answers to the one query sent";
    EXPECT_EQ(device::LastStatusAnswerMs(), 900);
    device::MarkStatusQuerySent();
    EXPECT_EQ(Send(GetParam(), reply), DispatchOutcome::Handled);
    EXPECT_EQ(device::StatusAnswers(second), 2u);
    // Restore the default clock and the USB flag for the tests after.
    device::SetLinkClock(nullptr);
    g_UsbConnected = 0;
}

}  // namespace
