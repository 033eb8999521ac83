#pragma once
// The window on a stand-in the test tunes, with what the device holds compared byte by byte: the fixture of
// the tests of what the console writes to a device and when it counts a change as taken.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "device/link/readmerge.h"
#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/devicemodel.h"
#include "device/model/eqmodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/imagebytes.h"
#include "device/protocol/routingimage.h"
#include "dialogs/dialogdelaycale.h"
#include "dialogs/modeslotdialog.h"
#include "editing/modeloutputs.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "res/uilanguage.h"
#include "shell/shellmessages.h"
#include "windowfixture.h"

// Bytes of an image, by offset: the value a byte must have.
using ByteChanges = std::map<int, std::uint8_t>;

struct Images {
    std::vector<std::uint8_t> main, routing;
};

class DeviceStepE2e : public WindowE2eTest {
  protected:
    // An installer's tune: levels, delays, phases, master, band gains and routing, all in range, so reading
    // it back and packing it again gives the same bytes. `seed` makes two devices differ.
    static void Tune(standin::DeviceStandIn& d, int seed) {
        for (int c = 0; c < kChannels; ++c) {
            const int gain = 200 + 17 * c + seed, delay = 90 + 23 * c + seed;
            const bool phase = (c + seed) % 3 == 0;
            const int gainDelay = c < 6 ? 2 * c : device::DeviceRecordOffset(c);
            const int delayLow = gainDelay + 1;
            const int phaseGain = c < 6 ? 12 + c : gainDelay + 2;
            d.SetMainImageByte(gainDelay, std::uint8_t((delay >> 8 & 0x0F) | (gain >> 7 & 0x0F) << 4));
            d.SetMainImageByte(delayLow, std::uint8_t(delay));
            d.SetMainImageByte(phaseGain, std::uint8_t((gain & 0x7F) | (phase ? 0x80 : 0)));
            // Band gains 3, 9 and 20 of the channel's record, as 16-bit codes.
            const int gains = device::DeviceRecordOffset(c) + (c < 6 ? 62 : 66);
            for (int b : {2, 8, 19}) {
                const int code = 100 + (7 * c + 3 * b + seed) % 100;
                d.SetMainImageByte(gains + 2 * b, std::uint8_t(code >> 8));
                d.SetMainImageByte(gains + 2 * b + 1, std::uint8_t(code));
            }
            // A routing mask of inputs 0..19.
            const int mask = (0x5A5A5 >> (c + seed % 4)) & 0xFFFFF;
            d.SetRoutingImageByte(3 * c, std::uint8_t(mask >> 16));
            d.SetRoutingImageByte(3 * c + 1, std::uint8_t(mask >> 8));
            d.SetRoutingImageByte(3 * c + 2, std::uint8_t(mask));
        }
        d.SetMainImageByte(18, std::uint8_t(30 + seed % 20));
    }
    static Images DeviceImages(const standin::DeviceStandIn& d) { return {d.MainImage(), d.RoutingImage()}; }

    // Every byte of the device as before, but for the changes given.
    static void ExpectOnly(const Images& before, const Images& now, const ByteChanges& main = {},
                           const ByteChanges& routing = {}) {
        const auto expect = [](std::vector<std::uint8_t> image, const ByteChanges& changes) {
            for (const auto& [offset, value] : changes) image.at(offset) = value;
            return image;
        };
        const std::vector<std::uint8_t> main0 = expect(before.main, main);
        const std::vector<std::uint8_t> routing0 = expect(before.routing, routing);
        ASSERT_EQ(now.main.size(), main0.size());
        for (std::size_t i = 0; i < main0.size(); ++i)
            EXPECT_EQ(int(now.main[i]), int(main0[i])) << "main " << i;
        for (std::size_t i = 0; i < routing0.size(); ++i)
            EXPECT_EQ(int(now.routing[i]), int(routing0[i])) << "routing " << i;
    }
    int Writes() const {
        return stand->CountReceived(CMD_WRITE_DEVICE_IMAGE) + stand->CountReceived(CMD_WRITE_ROUTING_IMAGE);
    }
    bool InStepWithDevice() const { return Synced() && dlg->Status().InStep() && ScreenIsDevice(); }
    // The bottom bar says that edits do not reach the device.
    bool StepTextShown() const {
        const ui::Window* text = dlg->GetDlgItem(IDC_STATIC_STEP);
        return text && text->IsWindowVisible();
    }

    // A device tuned with `seed` over TCP, its images in `tuned`, and the window on it; `beforeWindow` runs
    // once the device is tuned.
    void StartTunedTcp(int seed, const std::function<void()>& beforeWindow = {}) {
        stand = std::make_unique<standin::DeviceStandIn>();
        Tune(*stand, seed);
        tuned = DeviceImages(*stand);
        if (beforeWindow) beforeWindow();
        Serve(false);
    }
    Images tuned;
    // A tuned device over TCP that plays `faults`; once ready() holds, the clock jumps past the read's
    // watchdog from inside whatever loop runs (the full read's progress dialog runs its own); gaveUp turns
    // true once the jump is done.
    void StartTunedWithGiveUp(int seed, const standin::Faults& faults, std::function<bool()> ready) {
        StartTunedTcp(seed, [&] {
            stand->SetFaults(faults);
            giveUp_ = When(std::move(ready), [&] {
                app.Post([&] {
                    app.Headless()->AdvanceClock(7200);
                    gaveUp = true;
                });
            });
        });
    }
    void TearDown() override {
        giveUp_ = {};  // its condition reads the stand-in, which goes next
        WindowE2eTest::TearDown();
    }
    bool gaveUp = false;
    std::jthread giveUp_;

    // The read the device went silent on gives up: the clock jumps past the watchdog's limit.
    void GiveUp() {
        const std::string failed = res::LoadUiString(IDS_IMPORT_FAILED);  // in the UI language
        const int before = BoxesSaying(failed);
        app.Headless()->AdvanceClock(7200);
        ASSERT_TRUE(RunUntil([&] { return BoxesSaying(failed) == before + 1; }));
    }
    // A user's edits: CH2's phase (header byte 13, bit 7) and the matrix cell of CH1 and input 6 (routing
    // byte 2, bit 5), each turned over from what the screen shows (`shown`); the bytes they give on `device`,
    // where the other bits of those bytes keep the device's values.
    struct Edits {
        ByteChanges main, routing;
    };
    Edits ClickPhaseAndMatrix(const Images& shown, const Images& device) {
        ClickPhase(1);
        dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(g_RoutingButtonIds[0][5], ui::BN_CLICKED));
        const auto turned = [](std::uint8_t deviceByte, std::uint8_t shownByte, std::uint8_t bit) {
            return std::uint8_t((deviceByte & ~bit) | (~shownByte & bit));
        };
        return {{{13, turned(device.main[13], shown.main[13], 0x80)}},
                {{2, turned(device.routing[2], shown.routing[2], 0x20)}}};
    }
    Edits ClickPhaseAndMatrix(const Images& device) { return ClickPhaseAndMatrix(device, device); }
    // A device tuned with `seed` that plays `faults`, over USB or TCP, its images in `tuned`; the window on
    // it in step, with every change taken.
    void ServeTunedInStep(int seed, bool overUsb, const standin::Faults& faults = {}) {
        stand = std::make_unique<standin::DeviceStandIn>();
        Tune(*stand, seed);
        tuned = DeviceImages(*stand);
        stand->SetFaults(faults);
        Serve(overUsb);
        Synchronise();
        ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && !device::ChangesNotTaken(); }));
    }
    // The device is cut off (pulled out, or its connection breaks) and comes back having restarted: what it
    // held unanswered is forgotten, what it took it keeps.
    void CutOffAndForget(bool overUsb) {
        if (overUsb) {
            usb->Unplug();
            ASSERT_TRUE(RunUntil([&] { return g_UsbConnected.load() == 0; }));
            stand->Resume(false);
            usb->Plug();
        } else {
            server->DropConnection();
            ASSERT_TRUE(RunUntil([&] { return dlg->Status().Link().TcpState() == 0; }));
            stand->Resume(false);
        }
    }
    // The model's values are the device's after the read (not the console's own start values).
    void ExpectScreenShows(const Images& device) {
        EXPECT_EQ(g_MasterVolume, device.main[18]);
        EXPECT_EQ(g_ChannelGain[0], (device.main[0] >> 4) << 7 | (device.main[12] & 0x7F));
        EXPECT_EQ(g_RoutingMask[3], (device.routing[9] << 16 | device.routing[10] << 8 | device.routing[11]));
    }
};
