/*
 * Implements the test backend: it keeps records of the windows it is asked to make, and a clock
 * that is either virtual or real. The real clock is shifted by a skipped offset and can stand
 * still while held. Wait and Wake meet through a mutex-guarded flag and a condition variable.
 * Every input call becomes an InputEvent posted to host_, and AdvanceClock and RunPending drive
 * host_'s loop, so host_ must be set before they are used.
 */
#include "platform/backend/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/sys/textcodec.h"

namespace ui {

// The real clock counts milliseconds from this moment.
HeadlessBackend::HeadlessBackend(Clock clock) : clock_(clock), start_(std::chrono::steady_clock::now()) {}

// Creation cannot fail, so the error is left untouched. The backend owns the record, and the
// pointer stays valid until DestroyNative.
NativeWindow* HeadlessBackend::CreateNative(const NativeWindowSpec& spec, std::string*) {
    natives_.push_back(std::make_unique<HeadlessNative>(spec));
    return natives_.back().get();
}

// Removes and destroys the matching record; a pointer that is not among natives_ changes nothing.
void HeadlessBackend::DestroyNative(NativeWindow* native) {
    std::erase_if(natives_, [&](const std::unique_ptr<HeadlessNative>& n) { return n.get() == native; });
}

namespace {
int64_t RealElapsedMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

int64_t HeadlessBackend::Now() const {
    if (clock_ == Clock::kVirtual) return virtual_now_.load();
    if (held_.load()) return held_now_.load();
    // For example, 500 ms of real time since start plus 2000 ms skipped reads 2500.
    return RealElapsedMs(start_) + real_skipped_.load();
}

void HeadlessBackend::MoveClockTo(int64_t t) {
    if (clock_ == Clock::kVirtual) {
        if (t > virtual_now_.load()) virtual_now_.store(t);
        return;
    }
    if (held_.load()) {
        if (t > held_now_.load()) held_now_.store(t);
        return;
    }
    // Running real clock: with Now() at 2500 and t at 3000, 500 is added to the skip, so the next
    // Now() reads 3000. A t behind Now() adds nothing.
    const int64_t ahead = t - Now();
    if (ahead > 0) real_skipped_ += ahead;
}

void HeadlessBackend::HoldClock(bool hold) {
    if (clock_ != Clock::kReal || hold == held_.load()) return;
    if (hold) {
        held_now_.store(Now());
        held_.store(true);
    } else {
        // Runs on from where it stood: the real time spent held is skipped back.
        real_skipped_.store(held_now_.load() - RealElapsedMs(start_));
        held_.store(false);
    }
    // A loop blocked in Wait looks again, since holding changes how it waits.
    Wake();
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard lock(mutex_);
        // The flag is set under the mutex, so a wait cannot miss it between testing its predicate
        // and sleeping.
        woken_ = true;
    }
    cv_.notify_all();
}

void HeadlessBackend::Wait(std::optional<int64_t> deadline, WaitKind) {
    std::unique_lock lock(mutex_);
    if (clock_ == Clock::kReal) {
        if (held_.load()) {
            // No deadline comes by itself: only other threads wake the loop, and its caller looks again
            // now and then (a test's loop watches its own real-time limit).
            cv_.wait_for(lock, std::chrono::milliseconds(10), [&] { return woken_; });
        } else if (deadline)
            cv_.wait_until(lock, start_ + std::chrono::milliseconds(*deadline - real_skipped_.load()),
                           [&] { return woken_; });
        else
            cv_.wait(lock, [&] { return woken_; });
        woken_ = false;
        return;
    }
    // A pending wake-up is consumed without moving the virtual clock.
    if (woken_) {
        woken_ = false;
        return;
    }
    if (deadline) {
        // Nothing else can happen before the next timer: the virtual clock jumps there.
        if (*deadline > virtual_now_.load()) virtual_now_.store(*deadline);
        return;
    }
    // No deadline and no wake-up: waits in real time up to stall_limit_ (20 s unless set), then
    // aborts.
    if (!cv_.wait_for(lock, stall_limit_, [&] { return woken_; })) {
        std::fprintf(stderr,
                     "headless loop stalled: a modal loop has no timer and nothing was queued for %lld ms\n",
                     static_cast<long long>(stall_limit_.count()));
        std::abort();
    }
    woken_ = false;
}

void HeadlessBackend::AdvanceClock(int64_t ms) {
    // The target is fixed once, at the call.
    const int64_t target = Now() + ms;
    for (;;) {
        host_->RunUntilIdle();
        const auto next = host_->NextTimerDeadline();
        // For example, a 1000 ms timer with AdvanceClock(2500) steps to 1000, then 2000, then
        // 2500, running the loop at each step.
        if (next && *next <= target) {
            MoveClockTo(*next);
            continue;
        }
        // A modal loop run meanwhile may have carried the clock past the target; it never goes back.
        MoveClockTo(target);
        // Runs what became due exactly at the target.
        host_->RunUntilIdle();
        return;
    }
}

void HeadlessBackend::RunPending() {
    host_->RunUntilIdle();
}

void HeadlessBackend::Inject(const InputEvent& e) {
    host_->PostInput(e);
}

void HeadlessBackend::Mouse(InputEvent::Type type, gfx::Point screen, int button) {
    InputEvent e;
    e.type = type;
    e.screen = screen;
    e.button = button;
    Inject(e);
}

void HeadlessBackend::MouseMove(gfx::Point screen) {
    Mouse(InputEvent::Type::kMouseMove, screen, 0);
}

void HeadlessBackend::MouseDown(gfx::Point screen, int button) {
    Mouse(InputEvent::Type::kMouseDown, screen, button);
}

void HeadlessBackend::MouseUp(gfx::Point screen, int button) {
    Mouse(InputEvent::Type::kMouseUp, screen, button);
}

void HeadlessBackend::Click(gfx::Point screen) {
    MouseMove(screen);
    MouseDown(screen);
    MouseUp(screen);
}

void HeadlessBackend::DoubleClick(gfx::Point screen) {
    Click(screen);
    MouseDown(screen);
    MouseUp(screen);
}

void HeadlessBackend::Wheel(int delta, gfx::Point screen) {
    InputEvent e;
    e.type = InputEvent::Type::kWheel;
    e.wheel_delta = delta;
    e.screen = screen;
    Inject(e);
}

void HeadlessBackend::PointerLeft() {
    InputEvent e;
    e.type = InputEvent::Type::kPointerLeft;
    Inject(e);
}

void HeadlessBackend::Key(InputEvent::Type type, unsigned vk, unsigned modifiers) {
    InputEvent e;
    e.type = type;
    e.vk = vk;
    e.modifiers = modifiers;
    Inject(e);
}

void HeadlessBackend::KeyDown(unsigned vk, unsigned modifiers) {
    Key(InputEvent::Type::kKeyDown, vk, modifiers);
}

void HeadlessBackend::KeyUp(unsigned vk, unsigned modifiers) {
    Key(InputEvent::Type::kKeyUp, vk, modifiers);
}

void HeadlessBackend::Quit() {
    // Without a host the quit is dropped.
    if (host_) host_->RequestQuit();
}

void HeadlessBackend::LoseDisplayInsideACall() {
    if (!host_) return;
    host_->RequestQuit();
    // The quit is requested before the window goes.
    host_->DestroyMainWindowNow();
}

void HeadlessBackend::CloseByWindowManager(uint32_t window) {
    if (host_) host_->CloseRequested(window);
}

void HeadlessBackend::KeyPress(unsigned vk, unsigned modifiers) {
    KeyDown(vk, modifiers);
    KeyUp(vk, modifiers);
}

void HeadlessBackend::Compose(const std::string& utf8) {
    InputEvent e;
    e.type = InputEvent::Type::kComposition;
    e.text = utf8;
    Inject(e);
}

void HeadlessBackend::Commit(const std::string& utf8) {
    // The empty composition ends the one shown before the text arrives as characters.
    Compose("");
    Type(utf8);
}

void HeadlessBackend::Type(const std::string& utf8) {
    // One kChar event per decoded code point.
    for (char32_t cp : sys::Utf8ToU32(utf8)) {
        InputEvent e;
        e.type = InputEvent::Type::kChar;
        e.ch = cp;
        Inject(e);
    }
}

}  // namespace ui
