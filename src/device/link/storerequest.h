#pragma once
// A scene store to a device slot, whole or not at all: the slot's name and the store command go out together,
// once both images equal their shadows (after every changed chunk was sent), so the device stores the whole
// scene under its name, and never takes the name alone. The slot is kept when the user confirms it, so a
// later status reply (which rewrites g_CurrentModeSlot) cannot move the store elsewhere.
#include "device/model/names.h"

namespace device {

// Asks for 12 slot name (20 bytes of code page 936 text), then 0D slot, at the next push tick that finds
// nothing left to send. A slot outside 0..7 asks for nothing.
void RequestStore(int slot, const ModeNameField& name);
// Drops a pending request (a read of the device's settings starts); true when one was pending, which then
// never reaches the device.
bool CancelStore();

enum class StoreSend {
    None,     // no store asked
    Sent,     // both commands queued; the device's RSP_SAVE_DONE is awaited from now (MarkStoreSent)
    Later,    // the transmit ring has no room for both: still pending
    Dropped,  // the link refused them (an upgrade runs, or they do not fit its frames): the request is gone,
              // nothing went out
};
// When a store was requested: both commands, or neither. Once queued, g_ModeNames holds the slot's new name.
StoreSend SendPendingStore();

}  // namespace device
