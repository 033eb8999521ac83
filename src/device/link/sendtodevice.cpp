/*
 * Routes every outgoing payload into one transmit ring. TrySendAllToDevice picks the USB ring
 * while g_UsbConnected is 1 and the TCP ring otherwise. Queue then checks each payload, frames it
 * into a ring slot and wakes that link's write thread. The Try functions report a SendResult, and
 * the bool wrappers reduce it to whether the payload was queued. ToDevice hands out one static
 * Sender whose Send takes the same path.
 */
#include "device/link/sendtodevice.h"

#include "device/link/linkevents.h"
#include "device/link/notice.h"
#include "device/link/rings.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"
#include "device/protocol/linkstate.h"

namespace device {

namespace {

// The steps both links share: the upgrade filter, the length check with its box, then the ring, which takes
// every payload or none.
template <typename Ring, typename Frame>
SendResult Queue(Ring& ring, sys::Event& ready, std::initializer_list<Payload> payloads, int maxLen,
                 NoticeKind overrun, const char* overrunText, Frame frame) {
    // Every payload is checked before any is framed, so a batch with one bad payload queues
    // nothing; the first failure found decides the result.
    for (const Payload& p : payloads) {
        if (p.empty()) return SendResult::Invalid;
        // While an upgrade runs, a code at or below kLastOrdinaryCommand is filtered, so only
        // codes above it pass.
        if (g_UpgradeRunning.load() == 1 && p[0] <= kLastOrdinaryCommand) return SendResult::Filtered;
        if (p.size() > std::size_t(maxLen)) {
            PostNotice({overrun, overrunText});
            return SendResult::TooLong;
        }
    }
    const bool queued = ring.PushAllWith(int(payloads.size()), [&](int i, auto& slot) {
        // initializer_list iterators are pointers, so begin()[i] is the i-th payload in the order
        // the caller gave.
        const Payload& p = payloads.begin()[i];
        frame(std::uint8_t(p.size()), p.data(), slot);
        // Counted before the device can take it, under the ring's producer lock: whoever queues after it
        // finds it counted.
        if (IsStatusQuery(p.data(), p.size())) MarkStatusQueryQueued();
    });
    if (!queued) return SendResult::RingFull;
    ready.Set();  // wakes the link's write thread
    return SendResult::Queued;
}

SendResult QueueUsb(std::initializer_list<Payload> payloads) {
    return Queue(g_UsbTxRing, UsbTxReady(), payloads, kUsbMaxPayload, NoticeKind::UsbSendOverrun,
                 kUsbSendOverrunText, FrameUsbReport);
}

}  // namespace

SendResult TryQueueUsbReport(std::uint8_t len, const std::uint8_t* data) {
    if (len == 0 || data == nullptr) return SendResult::Invalid;
    return QueueUsb({Payload(data, len)});
}

bool QueueUsbReport(std::uint8_t len, const std::uint8_t* data) {
    return TryQueueUsbReport(len, data) == SendResult::Queued;
}

SendResult TrySendAllToDevice(std::initializer_list<Payload> payloads) {
    // The link is chosen once per batch, so all payloads of one call go to the same ring.
    if (g_UsbConnected.load() == 1) return QueueUsb(payloads);
    return Queue(g_TcpTxRing, TcpTxReady(), payloads, kTcpMaxPayload, NoticeKind::TcpSendOverrun,
                 kTcpSendOverrunText, FrameTcp);
}

SendResult TrySendToDevice(std::uint8_t len, const std::uint8_t* data) {
    if (len == 0 || data == nullptr) return SendResult::Invalid;
    return TrySendAllToDevice({Payload(data, len)});
}

bool SendToDevice(std::uint8_t len, const std::uint8_t* data) {
    return TrySendToDevice(len, data) == SendResult::Queued;
}

Sender& ToDevice() {
    struct LinkSender final : Sender {
        bool Send(Payload payload) override { return TrySendAllToDevice({payload}) == SendResult::Queued; }
        void UpgradeFrameWaiting() override { TcpTxReady().Set(); }
    };
    static LinkSender sender;
    return sender;
}

}  // namespace device
