/*
 * Holds one pending store request and turns it into the name and store commands, sent as one
 * batch. RequestStore records the slot and name, then raises g_StoreModeRequest. SendPendingStore
 * builds both commands from them and, only once the batch is queued, copies the name into
 * g_ModeNames. CancelStore clears both the flag and the slot.
 */
#include "device/link/storerequest.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "device/link/sendtodevice.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"
#include "device/protocol/linkstate.h"

namespace device {

namespace {
// The request's slot and name: written by the UI thread, which alone sends them.
int g_StoreSlot = -1;
ModeNameField g_StoreName = {};
}  // namespace

void RequestStore(int slot, const ModeNameField& name) {
    if (slot < 0 || slot >= kModeSlots) return;
    g_StoreSlot = slot;
    g_StoreName = name;
    g_StoreModeRequest = 1;
}

bool CancelStore() {
    // exchange reads and clears the flag in one step, so a pending request is reported at most
    // once.
    const bool pending = g_StoreModeRequest.exchange(0) == 1;
    g_StoreSlot = -1;
    return pending;
}

StoreSend SendPendingStore() {
    if (g_StoreModeRequest.load() != 1 || g_StoreSlot < 0) return StoreSend::None;
    const std::uint8_t slot = std::uint8_t(g_StoreSlot);
    std::uint8_t name[2 + kNameLen] = {CMD_SET_MODE_NAME, slot};
    std::memcpy(name + 2, g_StoreName.data(), kNameLen);
    const std::uint8_t store[] = {CMD_STORE_MODE, slot};
    const SendResult sent = TrySendAllToDevice({name, store});
    // A full ring keeps the request for a later tick; any other failure ends it below.
    if (sent == SendResult::RingFull) return StoreSend::Later;
    CancelStore();
    if (sent != SendResult::Queued) return StoreSend::Dropped;
    {
        // The device now holds the name, as the names it reports.
        std::lock_guard lock(g_NameMutex);
        std::memcpy(g_ModeNames[slot], g_StoreName.data(), kNameLen);
        g_ModeNames[slot][kNameLen] = 0;
    }
    MarkStoreSent();
    return StoreSend::Sent;
}

}  // namespace device
