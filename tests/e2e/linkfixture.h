#pragma once
// The console's link against the device stand-in, over loopback TCP and the loopback HID, without a window:
// a target that does what the main window's link handlers do with the images.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "device-stand-in/standin.h"
#include "device-stand-in/tcpserver.h"
#include "device-stand-in/usbplayer.h"
#include "device/link/devicelink.h"
#include "device/link/linkevents.h"
#include "device/link/readrequests.h"
#include "device/link/rings.h"
#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "device/protocol/blocktracker.h"
#include "device/protocol/deviceimage.h"
#include "device/protocol/images.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/routingimage.h"
#include "device/protocol/upgradeblocks.h"
#include "linkname.h"
#include "platform/hid/loopbackbackend.h"
#include "resetlink.h"
#include "waitfor.h"

class LinkTarget : public device::DispatchTarget, public device::LinkListener {
  public:
    void DeviceIdentified() override { ++identified; }
    void DeviceImageLoaded() override {
        device::UnpackDeviceImage();
        device::EndPendingRead();
        ++imagesLoaded;
        device::StartRoutingRead();
        if (!namesRequested.exchange(true)) device::RequestNames();
    }
    void RoutingImageLoaded() override {
        device::UnpackRoutingImage();
        device::EndPendingRead();
        ++routingLoaded;
    }
    void UnaskedImageBlock() override { ++unaskedBlocks; }
    void ChannelNameChanged(int channel) override {
        ++namesChanged;
        if (onNameChanged) onNameChanged(channel);
    }
    void UpgradeRequested() override { ++upgradeRequests; }
    void SaveDone() override { ++saves; }
    void NoSignalMuteChanged() override {}
    void UsbUnknownProduct() override { ++unknownProducts; }
    void UsbUpgradeDeviceOpened() override { ++upgradeRequests; }
    void UsbRemoved() override { ++removals; }
    void UsbAccessDenied(const std::string&) override { ++accessDenials; }
    void LinkNotice(const device::Notice&) override { ++notices; }

    std::atomic<int> identified{0}, imagesLoaded{0}, routingLoaded{0}, namesChanged{0}, upgradeRequests{0},
        saves{0}, unknownProducts{0}, removals{0}, accessDenials{0}, notices{0}, unaskedBlocks{0};
    std::atomic<bool> namesRequested{false};
    std::function<void(int)> onNameChanged;  // on the dispatch thread; set before the request
};

class LinkE2eTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        link.Stop();
        usb.reset();
        server.reset();
        ResetAll();
    }
    static void ResetAll() { ResetLinkGlobals(); }

    // The stand-in over loopback TCP, and the link pointed at it.
    void StartTcp(standin::Options options = {}) {
        stand = std::make_unique<standin::DeviceStandIn>(options);
        server = std::make_unique<standin::StandInTcpServer>(*stand);
        ASSERT_TRUE(server->Start("127.0.0.1", 0));
        link.Start({nullptr, "127.0.0.1", server->Port()});
    }
    // The stand-in on the loopback HID, and the link with that backend.
    void StartUsb(standin::Options options = {}) {
        stand = std::make_unique<standin::DeviceStandIn>(options);
        usb = std::make_unique<standin::StandInUsb>(*stand, hid);
        usb->Plug();
        link.Start({&hid, "", 0});
    }

    bool LinkUp() const { return g_UsbConnected.load() == 1 || link.TcpState() != 0; }
    // The USB discovery waits on the link-down event only where it decided not to scan. Set from here, the
    // event stays set until the discovery takes it, so this returns true once the discovery went round its
    // loop after the call, past its decision whether to scan, and waits again.
    static bool DiscoveryWentRoundWithoutScanning() {
        for (int round = 0; round < 2; ++round) {  // the first wake-up may find it waiting already
            device::LinkDown().Set();
            if (!WaitFor([] { return !device::LinkDown().IsSet(); })) return false;
        }
        return true;
    }

    // Connects, identifies and reads both images as the poll timer would.
    void Identify() {
        ASSERT_TRUE(WaitFor([&] { return LinkUp(); }));
        ASSERT_TRUE(device::SendStatusQuery());
        ASSERT_TRUE(WaitFor([] { return g_DeviceIdentified.load() == 1; }));
    }
    void FullRead() {
        const int before = target.routingLoaded.load();
        ASSERT_TRUE(device::StartFullRead());
        ASSERT_TRUE(WaitFor([&] { return target.routingLoaded.load() > before; }));
    }

    static std::vector<std::uint8_t> ConsoleImage() {
        std::lock_guard lock(g_ImageMutex);
        return {g_DeviceImage, g_DeviceImage + EQ_USER_PARA_NUM};
    }
    static std::vector<std::uint8_t> ConsoleRouting() {
        std::lock_guard lock(g_ImageMutex);
        return {g_RoutingImage, g_RoutingImage + SAVE_PARA_2_END};
    }

    LinkTarget target;
    device::DeviceLink link{target, target};
    hid::LoopbackBackend hid;
    std::unique_ptr<standin::DeviceStandIn> stand;
    std::unique_ptr<standin::StandInTcpServer> server;
    std::unique_ptr<standin::StandInUsb> usb;
    std::unique_ptr<standin::DeviceStandIn> stand2;
};
