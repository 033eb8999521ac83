#include "device/link/devicestep.h"

#include <utility>

namespace device {

bool DeviceStep::Follow(bool linkUp, unsigned connection) {
    const bool ended = (linkUp_ && !linkUp) || (linkUp && connection != connection_);
    linkUp_ = linkUp;
    connection_ = connection;
    if (!ended) {
        if (linkUp && state_ == StepState::NoLink) state_ = StepState::Unread;
        return false;
    }
    // The next connection may be another device: nothing is written to it before it was read, and what the
    // last one had not proven it took stays the user's change.
    state_ = linkUp ? StepState::Unread : StepState::NoLink;
    identified_ = false;
    readStarted_ = false;
    stepBeforeTransfer_.reset();
    proofAt_.reset();
    readAgainArmed_ = false;
    readAgainAfterTransfer_ = false;
    return true;
}

void DeviceStep::DeviceIdentified() {
    identified_ = true;
}

bool DeviceStep::ConnectionReadDue() const {
    return linkUp_ && identified_ && !readStarted_;
}

void DeviceStep::ReadStarted() {
    // The read writes the shadows: a proof that came now would make half a read the base. What was not
    // proven yet is laid over what the read brings.
    state_ = StepState::Reading;
    readStarted_ = true;
    proofAt_.reset();
    readAgainArmed_ = false;
    readAgainAfterTransfer_ = false;
}

void DeviceStep::ReadDone() {
    state_ = StepState::InStep;
    proofAt_.reset();
    stepBeforeTransfer_.reset();
}

void DeviceStep::GaveUp() {
    state_ = StepState::OutOfStep;
    readAgainArmed_ = true;
}

bool DeviceStep::BlockAfterGiveUp() {
    return readAgainArmed_.exchange(false);
}

bool DeviceStep::AnsweredAgain(bool linkUp) {
    if (state_ == StepState::Transfer) {
        readAgainAfterTransfer_ = true;
        return false;
    }
    return state_ == StepState::OutOfStep && linkUp && linkUp_ && identified_;
}

void DeviceStep::TransferStarted() {
    if (state_ == StepState::Transfer) return;
    if (state_ == StepState::InStep)
        stepBeforeTransfer_ = connection_;
    else
        stepBeforeTransfer_.reset();
    state_ = StepState::Transfer;
}

bool DeviceStep::TransferEnded(bool deviceTookBlock) {
    const std::optional<unsigned> before = std::exchange(stepBeforeTransfer_, std::nullopt);
    const bool answered = std::exchange(readAgainAfterTransfer_, false);
    // A lost link ended the hold already.
    if (state_ != StepState::Transfer) return false;
    const bool resume = !deviceTookBlock && before && *before == connection_ && linkUp_;
    state_ = resume ? StepState::InStep : StepState::OutOfStep;
    // A device that answered again and never began its upgrade holds what it held: read it.
    return !resume && !deviceTookBlock && answered && linkUp_ && identified_;
}

void DeviceStep::UsbRemoved() {
    // The link is seen down at the next look, which ends the rest.
    state_ = StepState::NoLink;
}

void DeviceStep::ChunkPushed(unsigned queriesQueued, unsigned dropped) {
    if (!proofAt_) droppedBeforeProof_ = dropped;
    proofAt_ = queriesQueued + 1;
}

bool DeviceStep::QueryNeeded(unsigned queriesQueued) const {
    return proofAt_ && queriesQueued < *proofAt_;
}

DeviceStep::Proof DeviceStep::TakeAsBase(unsigned answers, unsigned dropped) {
    if (!proofAt_ || answers < *proofAt_) return Proof::Awaited;
    proofAt_.reset();
    // A chunk the link dropped never reached the device, answer or not.
    return dropped == droppedBeforeProof_ ? Proof::Taken : Proof::Dropped;
}

StepBar DeviceStep::Bar(bool transferRunning, bool silent, bool changesNotTaken) const {
    if (state_ == StepState::InStep) return silent && changesNotTaken ? StepBar::DeviceSilent : StepBar::None;
    if (!linkUp_ || !identified_) return StepBar::None;
    if (state_ == StepState::OutOfStep || (state_ == StepState::Transfer && !transferRunning))
        return StepBar::OutOfStep;
    return StepBar::None;
}

}  // namespace device
