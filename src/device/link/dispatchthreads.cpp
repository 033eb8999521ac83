/*
 * Runs the USB and TCP dispatch loops on one shared template. Each loop takes any pending drain
 * request, then sleeps on its ring's event while the link is down or the ring is empty. Otherwise
 * it dispatches one entry per pacing slot to the shared target.
 */
#include "device/link/dispatchthreads.h"

#include <chrono>

#include "device/link/linkevents.h"
#include "device/link/rings.h"
#include "device/link/sendtodevice.h"
#include "platform/sys/event.h"
#include "platform/sys/pacer.h"

namespace device {

namespace {

constexpr auto kPacing = std::chrono::milliseconds(5);

// One message per 5 ms; a thread with nothing to take waits on its event.
template <typename Ring, typename Dispatch>
void Run(std::stop_token stop, Ring& ring, sys::Event& ready, const std::function<bool()>& linkUp,
         Dispatch dispatch) {
    sys::Pacer pacer(kPacing);
    while (!stop.stop_requested()) {
        // This runs first, so a requested drain happens even while the link is down.
        ring.TakeDrainRequest();
        if (!linkUp() || ring.Empty()) {
            ready.Wait(stop);
            continue;
        }
        // When Hold returns true, the loop starts over, so the stop request and the ring are
        // checked again.
        if (pacer.Hold(stop)) continue;
        ring.PopWith(dispatch);
        pacer.Done();
    }
}

}  // namespace

void UsbDispatchThread(std::stop_token stop, DispatchTarget& target) {
    Run(
        stop, g_UsbRxRing, UsbRxReady(), [] { return true; },
        [&](const UsbReport& r) { DispatchUsbReport(r, target, ToDevice()); });
}

void TcpDispatchThread(std::stop_token stop, DispatchTarget& target, const std::function<int()>& tcpState) {
    Run(
        stop, g_TcpRxRing, TcpRxReady(), [&] { return tcpState() != 0; },
        [&](const TcpRxEntry& e) { DispatchTcpEntry(e, target, ToDevice()); });
}

}  // namespace device
