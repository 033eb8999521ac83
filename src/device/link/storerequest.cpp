#include "device/link/storerequest.h"

#include <atomic>
#include <cstdint>

#include "device/link/linkstate.h"
#include "device/link/sendtodevice.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"

namespace device {

namespace {
std::atomic<int> g_StoreSlot{-1};  // -1: none kept, the slot in use
}  // namespace

void RequestStore(int slot) {
    if (slot < 0 || slot >= kModeSlots) return;
    g_StoreSlot = slot;
    g_StoreModeRequest = 1;
}

void CancelStore() {
    g_StoreModeRequest = 0;
    g_StoreSlot = -1;
}

bool SendPendingStore() {
    if (g_StoreModeRequest.load() != 1) return true;
    const int kept = g_StoreSlot.load();
    const std::uint8_t payload[] = {CMD_STORE_MODE,
                                    std::uint8_t(kept >= 0 ? kept : g_CurrentModeSlot.load())};
    const SendResult sent = TrySendToDevice(sizeof payload, payload);
    if (sent == SendResult::RingFull) return false;
    if (sent == SendResult::Queued) MarkStoreSent();  // the device's RSP_SAVE_DONE is awaited from now
    g_StoreModeRequest = 0;
    g_StoreSlot = -1;
    return true;
}

}  // namespace device
