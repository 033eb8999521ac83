// From the first status reply to the routing image loaded, against the device stand-in over loopback TCP and
// over the loopback HID. The dispatch pacing (one message per 5 ms) sets a floor: the media reply, the 99
// blocks of the main image and the 8 of the routing image after the status reply.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "device-stand-in/standin.h"
#include "device-stand-in/tcpserver.h"
#include "device-stand-in/usbplayer.h"
#include "device/link/devicelink.h"
#include "device/link/readrequests.h"
#include "device/link/rings.h"
#include "device/link/sendcommands.h"
#include "device/model/status.h"
#include "device/protocol/linkstate.h"
#include "platform/hid/loopbackbackend.h"

namespace {

using Clock = std::chrono::steady_clock;
// The pacing floor: 1 media reply + 99 main-image blocks + 8 routing-image blocks = 108 messages
// at 5 ms each, 540 ms.
constexpr double kFloorMs = (1 + 99 + 8) * 5.0;

// Serves as both dispatch target and listener for the link; only three callbacks act, the rest
// ignore their events.
struct Target : device::DispatchTarget, device::LinkListener {
    void DeviceIdentified() override { identifiedAt = Clock::now(); }
    // Chains the routing read onto the end of the main image, so one timed span covers both
    // images.
    void DeviceImageLoaded() override { device::StartRoutingRead(); }
    void RoutingImageLoaded() override { loaded = true; }
    void UnaskedImageBlock() override {}
    void ChannelNameChanged(int) override {}
    void UpgradeRequested() override {}
    void SaveDone() override {}
    void NoSignalMuteChanged() override {}
    void UsbUnknownProduct() override {}
    void UsbUpgradeDeviceOpened() override {}
    void UsbRemoved() override {}
    void UsbAccessDenied(const std::string&) override {}
    void LinkNotice(const device::Notice&) override {}
    Clock::time_point identifiedAt;
    std::atomic<bool> loaded{false};
};

// Polls every 200 µs with no time limit: it returns only once done() holds.
template <typename Done>
void Wait(Done done) {
    while (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void Run(benchmark::State& state, bool overUsb) {
    standin::DeviceStandIn stand;
    hid::LoopbackBackend hid;
    standin::StandInUsb usb(stand, hid);
    standin::StandInTcpServer server(stand);
    if (overUsb) {
        usb.Plug();
    } else if (!server.Start("127.0.0.1", 0)) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    for (auto _ : state) {
        // Clears the global status and link state so each iteration starts unidentified; otherwise
        // g_DeviceIdentified could still be 1 and the next wait would pass at once.
        device::ResetStatus();
        device::ResetLinkState();
        Target target;
        device::DeviceLink link(target, target);
        link.Start(overUsb ? device::LinkConfig{&hid, "", 0}
                           : device::LinkConfig{nullptr, "127.0.0.1", server.Port()});
        // The link is up once the USB flag is set or the TCP state leaves 0.
        Wait([&] { return g_UsbConnected.load() == 1 || link.TcpState() != 0; });
        device::SendStatusQuery();
        Wait([] { return g_DeviceIdentified.load() == 1; });
        device::StartFullRead();
        Wait([&] { return target.loaded.load(); });
        // Timed from identifiedAt, stamped in DeviceIdentified, so connecting and the status round
        // trip are left out.
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - target.identifiedAt).count();
        state.SetIterationTime(ms / 1000.0);
        link.Stop();
    }
    state.counters["floor_ms"] = kFloorMs;
}

void BM_StatusToRoutingLoadedTcp(benchmark::State& state) {
    Run(state, false);
}
void BM_StatusToRoutingLoadedUsb(benchmark::State& state) {
    Run(state, true);
}

// Manual time, three iterations each.
BENCHMARK(BM_StatusToRoutingLoadedTcp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatusToRoutingLoadedUsb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
