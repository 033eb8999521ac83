/*
 * RecordingTarget stands in for the UI side of the dispatcher: each callback becomes a short
 * string appended to calls, and is then passed to onCall if a test has set one, so the test can
 * act in the middle of a dispatch. DispatchTest adds protocol state to LinkTest's clean link.
 * Images, names, firmware state, link state and the pending TCP upgrade frame are reset, and both
 * image reads are restarted, before and after each test. Usb and Tcp wrap a raw payload the way
 * each link delivers it and hand it to the dispatcher along with the recorder and the ToDevice()
 * sender; Send picks one by link.
 */
#pragma once
// A dispatch target that records what the UI thread would have been told, and a fixture with a clean link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device/link/sendtodevice.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/protocol/blocktracker.h"
#include "device/protocol/dispatcher.h"
#include "device/protocol/images.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/upgradeblocks.h"
#include "linktest.h"

struct RecordingTarget : device::DispatchTarget {
    void DeviceIdentified() override { Note("identified"); }
    void DeviceImageLoaded() override { Note("image"); }
    void RoutingImageLoaded() override { Note("routing"); }
    void UnaskedImageBlock() override { Note("unasked"); }
    void ChannelNameChanged(int channel) override { Note("name " + std::to_string(channel)); }
    void UpgradeRequested() override { Note("upgrade"); }
    void SaveDone() override { Note("saved"); }
    void NoSignalMuteChanged() override { Note("mute"); }
    // The call is recorded before onCall runs, so a hook that inspects calls already finds the
    // current entry at the back.
    void Note(const std::string& what) {
        calls.push_back(what);
        if (onCall) onCall(what);
    }
    std::vector<std::string> calls;
    // Optional hook; Note skips it while it is empty.
    std::function<void(const std::string&)> onCall;
};

class DispatchTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        // Runs after the base set-up, so the notice sink is in place and status is reset before
        // protocol state is cleared; TearDown clears in the reverse order.
        Clean();
    }
    void TearDown() override {
        Clean();
        LinkTest::TearDown();
    }
    static void Clean() {
        device::ResetImages();
        device::ResetNames();
        device::ResetFirmware();
        device::ResetLinkState();
        device::ClearTcpUpgradeFrame();
        device::g_DeviceImageRead.Begin();
        device::g_RoutingImageRead.Begin();
    }

    // Frames a payload as a USB report or a TCP entry and dispatches it.
    device::DispatchOutcome Usb(const std::vector<std::uint8_t>& payload) {
        UsbReport r{};
        // The length is narrowed to one byte, so a payload must stay at or under 255 bytes to be
        // framed as given.
        device::FrameUsbReport(std::uint8_t(payload.size()), payload.data(), r);
        return device::DispatchUsbReport(r, target, device::ToDevice());
    }
    device::DispatchOutcome Tcp(const std::vector<std::uint8_t>& payload) {
        TcpRxEntry e{};
        // A TCP entry carries the length in byte 0 with the payload right after it; a 3-byte
        // payload gives {3, p0, p1, p2}.
        e.bytes[0] = std::uint8_t(payload.size());
        std::copy(payload.begin(), payload.end(), e.bytes + 1);
        return device::DispatchTcpEntry(e, target, device::ToDevice());
    }
    device::DispatchOutcome Send(device::Link link, const std::vector<std::uint8_t>& payload) {
        return link == device::Link::Usb ? Usb(payload) : Tcp(payload);
    }

    RecordingTarget target;
};
