#pragma once
// The console's step with the device: whether the push may write the screen's values to the connected device,
// and what the device is known to hold. Nothing is written to a device before it was read on this
// connection; a read that runs, gives up or a firmware transfer stops the push; what the user changes
// meanwhile is kept and laid over the next read (readmerge.h).
//
// The base (readmerge.h) holds what the device is known to hold. A chunk the push handed to the link joins
// it only when the device has answered a status query queued after the chunk on the same connection: the
// device takes commands in order, so that answer proves it took them all (linkstate.h counts both). Until
// then the chunk is a change not taken, laid over the next read after a break or a restart.
//
// The window feeds it what happens and asks it what to do; it keeps no timer and shows nothing, so it is
// tested alone. UI thread, but for BlockAfterGiveUp.
#include <atomic>
#include <optional>

namespace device {

enum class StepState {
    NoLink,     // no link is up
    Unread,     // a connection whose full read has not started (its device may not have identified itself)
    Reading,    // a read of the device's settings runs: the connection's, a recall, or one again
    InStep,     // this connection's full read completed and nothing runs since: the push writes the changes
    OutOfStep,  // a read gave up, or a transfer ended after the device took a block: edits are kept
    Transfer,   // a firmware transfer holds the push, from the request for the upgrade mode on
};

// What the bottom bar says of the step.
enum class StepBar {
    None,
    OutOfStep,     // "Not in step with the device: edits are kept"
    DeviceSilent,  // "The device does not answer: edits are kept"
};

// How long a device in step may answer nothing, with changes not taken, before the bar says so (five polls).
constexpr long long kDeviceSilentMs = 1500;

class DeviceStep {
  public:
    // The link as the window sees it now. Down, or a connection other than the one followed: the step, the
    // identification and the proof awaited end with it. Returns true when the followed connection ended.
    bool Follow(bool linkUp, unsigned connection);
    // The device identified itself on the followed connection.
    void DeviceIdentified();
    // The connection's full read is due: the device identified itself and no read of this connection
    // started yet.
    bool ConnectionReadDue() const;
    // A read of the device's settings starts: the connection's full read (also again after a give-up) or a
    // recall. Out of step until it completes; an image block from an earlier read asks for nothing.
    void ReadStarted();
    // Both images of the read are in, and the merge made them the base: in step.
    void ReadDone();
    // The read's watchdog gave up: out of step, and the first image block the device sends after this asks
    // for a new full read.
    void GaveUp();
    // Any thread (the dispatch threads): an image block no read asked for came. True once per give-up.
    bool BlockAfterGiveUp();
    // The device answered after a give-up (BlockAfterGiveUp was true): a new full read is due now when out
    // of step with a device that is there and nothing else runs. During a firmware transfer it is due once
    // the transfer ends without the device's upgrade (TransferEnded).
    bool AnsweredAgain(bool linkUp);
    // A firmware transfer holds the push from the request for the upgrade mode. A second call (the transfer's
    // start after the file choice) keeps what the first found.
    void TransferStarted();
    // The transfer ended without the device's end. Before the device took a block it never left its
    // settings: in step again if it was with this connection before; otherwise out of step. True when a new
    // full read is due: the device answered a read that had given up while the transfer held the step.
    bool TransferEnded(bool deviceTookBlock);
    // The USB device went: nothing is pushed to it, nor was anything of what was queued.
    void UsbRemoved();

    // The push queued a chunk; `queriesQueued` is StatusQueriesQueued of the followed connection right after
    // it, `dropped` DeviceLink::DroppedWrites.
    void ChunkPushed(unsigned queriesQueued, unsigned dropped);
    // A status query must be queued to prove the chunks pushed since the base moved.
    bool QueryNeeded(unsigned queriesQueued) const;
    // The device's status answers on the followed connection so far: whether they prove it took every chunk
    // pushed since the base last moved (the shadows are then the base), or the link dropped a write meanwhile
    // (the shadows then hold bytes the device never got: what is not proven must be sent again).
    enum class Proof { Awaited, Taken, Dropped };
    Proof TakeAsBase(unsigned answers, unsigned dropped);
    bool ProofAwaited() const { return proofAt_.has_value(); }

    // Decisions.
    bool PushOn() const { return state_ == StepState::InStep; }
    // silent: the device has answered nothing for kDeviceSilentMs; changesNotTaken: readmerge's
    // ChangesNotTaken (asked only when it matters); transferRunning: g_UpgradeRunning.
    StepBar Bar(bool transferRunning, bool silent, bool changesNotTaken) const;
    // Closing with changes the device has not taken asks first only while a link to a device is up, whether
    // or not it has identified itself on it.
    static bool AskBeforeClose(bool linkUp, bool changesNotTaken) { return linkUp && changesNotTaken; }

    StepState State() const { return state_; }
    unsigned Connection() const { return connection_; }
    bool Identified() const { return identified_; }
    // A full read started on the followed connection (a give-up keeps it started).
    bool ConnectionReadStarted() const { return readStarted_; }

  private:
    StepState state_ = StepState::NoLink;
    bool linkUp_ = false;
    unsigned connection_ = 0;
    bool identified_ = false;
    bool readStarted_ = false;
    // While a transfer holds the push: the connection it was in step with before, if it was.
    std::optional<unsigned> stepBeforeTransfer_;
    // The first status query queued after the last chunk pushed since the base moved (1 is the connection's
    // first); none while every chunk is proven.
    std::optional<unsigned> proofAt_;
    unsigned droppedBeforeProof_ = 0;
    std::atomic<bool> readAgainArmed_{false};
    bool readAgainAfterTransfer_ =
        false;  // the device answered after a give-up while a transfer held the step
};

}  // namespace device
