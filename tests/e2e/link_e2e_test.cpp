#include <cerrno>
#include <string>

#include "device/link/sendtodevice.h"
#include "device/model/devicemodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"
#include "linkfixture.h"

namespace {

using namespace std::chrono_literals;

class BothLinks : public LinkE2eTest, public ::testing::WithParamInterface<bool> {
  protected:
    void Start(standin::Options options = {}) {
        if (GetParam())
            StartUsb(options);
        else
            StartTcp(options);
    }
};

INSTANTIATE_TEST_SUITE_P(Link, BothLinks, ::testing::Values(true, false), LinkName);

TEST_P(BothLinks, IdentifiesAndReadsBothImages) {
    stand = nullptr;
    Start({device::ModelCodeFor(8), 221130, "MEDIA-07"});
    stand->SetChannelName(2, "Door L");
    stand->SetRoutingImageByte(100, 0x2A);
    Identify();
    EXPECT_EQ(target.identified, 1);
    EXPECT_EQ(g_DeviceModel, 8);
    EXPECT_EQ(g_FirmwareDate, 221130);
    FullRead();
    EXPECT_EQ(target.imagesLoaded, 1);
    EXPECT_EQ(ConsoleImage(), stand->MainImage());
    EXPECT_EQ(ConsoleRouting(), stand->RoutingImage());
    EXPECT_EQ(g_Progress, 1000u);
    ASSERT_TRUE(WaitFor([&] { return target.namesChanged.load() == 12; }));
    std::lock_guard lock(g_NameMutex);
    EXPECT_STREQ(g_ChannelNames[2], "Door L");
    EXPECT_STREQ(g_ModeNames[0], "Default");
}

TEST_P(BothLinks, ChunkWritesReachTheStandIn) {
    Start();
    Identify();
    FullRead();
    {
        std::lock_guard lock(g_ImageMutex);
        g_DeviceImage[3000] ^= 0x5A;
        g_RoutingImage[404] ^= 0x33;
    }
    const unsigned dropped = link.DroppedWrites();
    ASSERT_TRUE(device::SendDeviceImageChunk(device::ToDevice(), 2967, 56));
    ASSERT_TRUE(device::SendRoutingImageChunk(device::ToDevice(), 392, 13));
    ASSERT_TRUE(WaitFor(
        [&] { return stand->MainImage() == ConsoleImage() && stand->RoutingImage() == ConsoleRouting(); }));
    EXPECT_EQ(link.DroppedWrites(), dropped) << "written, not dropped";
}

// What the console queues while no TCP connection stands was meant for the link that went: the next
// connection, which may be another device, never receives it. The drop is counted by the time the transmit
// side is idle.
TEST_F(LinkE2eTest, WhatIsQueuedWithNoConnectionNeverReachesTheNext) {
    StartTcp();
    Identify();
    const std::uint16_t port = server->Port();
    server->Stop();
    ASSERT_TRUE(WaitFor([&] { return link.TcpState() == 0; }));
    const unsigned dropped = link.DroppedWrites();
    device::SendDeviceImageChunk(device::ToDevice(), 0, 55);
    device::SendRoutingImageChunk(device::ToDevice(), 0, 56);
    device::SendSingleByteCommand(CMD_FACTORY_RESET);
    ASSERT_TRUE(WaitFor([&] { return link.TransmitIdle(); }));
    EXPECT_GT(link.DroppedWrites(), dropped);
    stand->ClearLog();
    server = std::make_unique<standin::StandInTcpServer>(*stand);
    ASSERT_TRUE(server->Start("127.0.0.1", port));
    Identify();
    ASSERT_TRUE(device::RequestRoutingImage(device::ToDevice()));
    ASSERT_TRUE(WaitFor([&] { return stand->CountReceived(CMD_REQUEST_ROUTING_IMAGE) == 1; }));
    for (std::uint8_t code : {CMD_WRITE_DEVICE_IMAGE, CMD_WRITE_ROUTING_IMAGE, CMD_FACTORY_RESET})
        EXPECT_EQ(stand->CountReceived(code), 0) << int(code);
}

TEST_P(BothLinks, MissingBlockLeavesTheReadOpenUntilItIsRepeated) {
    Start();
    standin::Faults f;
    f.missingBlock = 40;
    f.missingBlockReads = 1;
    stand->SetFaults(f);
    Identify();
    ASSERT_TRUE(device::StartFullRead());
    ASSERT_TRUE(
        WaitFor([&] { return stand->CountReceived(CMD_READ_MODE) == 1 && g_Progress.load() == 999; }));
    // The names asked for now are answered after every block of the read: once they are in, each block was
    // handled, and the read is still open.
    ASSERT_TRUE(device::RequestNames());
    ASSERT_TRUE(WaitFor([&] { return target.namesChanged.load() == kChannels; }));
    EXPECT_EQ(target.imagesLoaded, 0);
    EXPECT_EQ(device::GetPendingRead(), device::PendingRead::FullRead);
    ASSERT_TRUE(device::ResendPendingRead());  // what the watchdog does
    ASSERT_TRUE(WaitFor([&] { return target.routingLoaded.load() == 1; }));
    EXPECT_EQ(ConsoleImage(), stand->MainImage());
}

TEST_P(BothLinks, StartsAndStopsManyTimes) {
    Start();
    for (int i = 0; i < 15; ++i) {
        link.Stop();
        EXPECT_EQ(g_UsbConnected, 0);
        EXPECT_EQ(link.TcpState(), 0);
        link.Start(GetParam() ? device::LinkConfig{&hid, "", 0}
                              : device::LinkConfig{nullptr, "127.0.0.1", server->Port()});
        if (i % 5 == 4) Identify();
    }
}

TEST_F(LinkE2eTest, UsbRemovalDuringAReadEndsTheProgress) {
    StartUsb();
    Identify();
    standin::Faults f;
    f.silentReads = 1;
    stand->SetFaults(f);
    ASSERT_TRUE(device::StartFullRead());
    ASSERT_TRUE(WaitFor([&] { return stand->CountReceived(CMD_READ_MODE) == 1; }));
    usb->Unplug();
    ASSERT_TRUE(WaitFor([&] { return target.removals.load() == 1; }));
    EXPECT_EQ(g_UsbConnected, 0);
    EXPECT_EQ(g_Progress, 1000u);
    EXPECT_EQ(g_DeviceIdentified, 0);
    // Plugged in again: found, identified anew, and read.
    usb->Plug();
    Identify();
    EXPECT_EQ(target.identified, 2);
    FullRead();
}

// A removed device's last answers are still its own: a status answer that waited behind others when the
// device was pulled out is handled while the device still counts as identified, and never passes for a
// device that came back and identified itself.
TEST_F(LinkE2eTest, AStatusAnswerHandledAfterTheRemovalIdentifiesNoDevice) {
    StartUsb();
    Identify();
    // The dispatch thread is held on the first channel name until the device is gone, with the other eleven
    // names and the status answer (and what comes with it) in the receive ring.
    std::atomic<bool> release{false};
    target.onNameChanged = [&](int channel) {
        if (channel == 0) WaitFor([&] { return release.load(); });
    };
    ASSERT_TRUE(device::RequestNames());
    ASSERT_TRUE(device::SendStatusQuery());
    ASSERT_TRUE(WaitFor([] { return g_UsbRxRing.Size() > standin::kChannelCount - 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    usb->Unplug();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
    ASSERT_TRUE(WaitFor([&] { return target.removals.load() == 1 && g_UsbRxRing.Empty(); }));
    EXPECT_EQ(target.namesChanged, standin::kChannelCount);
    EXPECT_EQ(target.identified, 1);
    EXPECT_EQ(int(g_DeviceIdentified.load()), 0);
    EXPECT_EQ(g_UsbConnected, 0);
}

// The overrun box reaches the listener of the link that runs, and nothing once it stopped.
TEST_F(LinkE2eTest, OverrunNoticesGoToTheRunningLinksListener) {
    const std::vector<std::uint8_t> overlong(kTcpMaxPayload + 1, CMD_WRITE_DEVICE_IMAGE);
    const auto send = [&] { return device::SendToDevice(std::uint8_t(overlong.size()), overlong.data()); };
    StartTcp();
    EXPECT_FALSE(send());
    EXPECT_EQ(target.notices, 1);
    link.Stop();
    EXPECT_FALSE(send());
    EXPECT_EQ(target.notices, 1);
}

TEST_F(LinkE2eTest, TcpDropReconnects) {
    StartTcp();
    Identify();
    const int before = server->Connections();
    server->DropConnection();
    ASSERT_TRUE(WaitFor([&] { return link.TcpState() == 0; }));
    ASSERT_TRUE(WaitFor([&] { return server->Connections() > before && link.TcpState() == 1; }));
    FullRead();
}

TEST_F(LinkE2eTest, UnknownProductIsReportedOnce) {
    auto other = hid.Plug(0x048E, 0x1234);
    link.Start({&hid, "", 0});
    ASSERT_TRUE(WaitFor([&] { return target.unknownProducts.load() == 1; }));
    ASSERT_TRUE(DiscoveryWentRoundWithoutScanning());
    EXPECT_EQ(target.unknownProducts, 1);
    EXPECT_EQ(g_UsbConnected, 0);
}

// A device whose node refuses this user (plugged in without the udev rule) is told once per plug: discovery
// trying it again says nothing more, the device plugged in again is told again, and once its node lets the
// user in, the next scan opens it.
TEST_F(LinkE2eTest, ARefusedDeviceIsToldOncePerPlug) {
    std::shared_ptr<hid::LoopbackDevice> refused =
        hid.Plug(standin::kVendorId, standin::kProductNormal, EACCES);
    link.Start({&hid, "", 0});
    ASSERT_TRUE(WaitFor([&] { return target.accessDenials.load() == 1; }));
    // Discovery tries again whenever a device may have arrived: here, devices of another vendor.
    for (int round = 0; round < 3; ++round) {
        const int tried = refused->OpenAttempts();
        hid.Plug(0x1234, 0x0001);
        ASSERT_TRUE(WaitFor([&] { return refused->OpenAttempts() > tried; }));
    }
    EXPECT_EQ(target.accessDenials, 1);
    EXPECT_EQ(g_UsbConnected, 0);

    refused->Unplug();
    refused = hid.Plug(standin::kVendorId, standin::kProductNormal, EACCES);
    ASSERT_TRUE(WaitFor([&] { return target.accessDenials.load() == 2; }));

    refused->SetOpenError(0);  // the rule installed and the node's rights changed
    hid.Plug(0x1234, 0x0001);
    ASSERT_TRUE(WaitFor([] { return g_UsbConnected.load() == 1; }));
    EXPECT_EQ(target.accessDenials, 2);
}

TEST_F(LinkE2eTest, UsbWaitsWhileTcpIsUp) {
    stand = std::make_unique<standin::DeviceStandIn>();
    server = std::make_unique<standin::StandInTcpServer>(*stand);
    ASSERT_TRUE(server->Start("127.0.0.1", 0));
    link.Start({&hid, "127.0.0.1", server->Port()});
    ASSERT_TRUE(WaitFor([&] { return link.TcpState() == 1; }));
    // A device plugged in while TCP is up is left alone: one link at a time.
    stand2 = std::make_unique<standin::DeviceStandIn>();
    usb = std::make_unique<standin::StandInUsb>(*stand2, hid);
    usb->Plug();
    ASSERT_TRUE(DiscoveryWentRoundWithoutScanning());
    EXPECT_EQ(g_UsbConnected, 0);
    EXPECT_EQ(link.TcpState(), 1);
    // Once TCP goes down the waiting device is opened, and TCP stays down while it is.
    server->DropConnection();
    ASSERT_TRUE(WaitFor([] { return g_UsbConnected.load() == 1; }));
    EXPECT_EQ(link.TcpState(), 0);
}

TEST_F(LinkE2eTest, ANormalModeOpenStartsWithEmptyUsbRings) {
    stand = std::make_unique<standin::DeviceStandIn>();
    usb = std::make_unique<standin::StandInUsb>(*stand, hid);
    link.Start({&hid, "", 0});
    const std::uint8_t stale[] = {CMD_FACTORY_RESET};
    ASSERT_TRUE(device::QueueUsbReport(1, stale));  // left over from an earlier connection
    usb->Plug();
    ASSERT_TRUE(WaitFor([] { return g_UsbConnected.load() == 1; }));
    ASSERT_TRUE(device::SendStatusQuery());
    ASSERT_TRUE(WaitFor([] { return g_DeviceIdentified.load() == 1; }));
    EXPECT_EQ(stand->CountReceived(CMD_FACTORY_RESET), 0);
}

TEST_F(LinkE2eTest, AnUpgradeModeOpenKeepsWhatWasQueued) {
    stand = std::make_unique<standin::DeviceStandIn>();
    usb = std::make_unique<standin::StandInUsb>(*stand, hid);
    link.Start({&hid, "", 0});
    const std::uint8_t start[] = {CMD_UPGRADE_START};
    ASSERT_TRUE(device::QueueUsbReport(1, start));
    usb->Plug(standin::kProductUpgrade);
    ASSERT_TRUE(WaitFor([&] { return stand->CountReceived(CMD_UPGRADE_START) == 1; }));
    EXPECT_EQ(target.upgradeRequests, 1);
}

// What was queued for a USB device that is removed, or held for it, never reaches the next device, not even
// one in its upgrade mode, whose open keeps the rings; the drop is counted. What is queued after the removal
// does reach it.
TEST_F(LinkE2eTest, WhatWasQueuedForARemovedUsbDeviceNeverReachesTheNext) {
    StartUsb();
    Identify();
    const unsigned dropped = link.DroppedWrites();
    // More than the device takes before it is pulled out: one report per 5 ms.
    const std::uint8_t reset[] = {CMD_FACTORY_RESET};
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(device::QueueUsbReport(1, reset));
    usb->Unplug();
    ASSERT_TRUE(WaitFor([&] { return target.removals.load() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return link.TransmitIdle(); }));
    EXPECT_GT(link.DroppedWrites(), dropped);
    stand->ClearLog();
    usb->Plug(standin::kProductUpgrade);
    ASSERT_TRUE(WaitFor([&] { return target.upgradeRequests.load() == 1; }));
    const std::uint8_t start[] = {CMD_UPGRADE_START};
    ASSERT_TRUE(device::QueueUsbReport(1, start));
    ASSERT_TRUE(WaitFor([&] { return stand->CountReceived(CMD_UPGRADE_START) == 1; }));
    EXPECT_EQ(stand->CountReceived(CMD_FACTORY_RESET), 0);
}

}  // namespace
