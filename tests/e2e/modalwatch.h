#pragma once
// Bounds the time a test spends inside modal dialogs. A wait that runs the UI loop (RunUntil) looks at its
// condition only in its own loop: a modal dialog opened under it (a model chooser that nothing ends, a
// progress dialog whose device never answers) runs a loop of its own, and the wait would hang there until
// ctest's time-out, saying nothing. The watch ends such a dialog once the wait's limit has passed, and the
// test fails naming the wait and the dialog; the wait then returns false. A dialog opened outside any wait
// (from a send or a clock jump of the test itself) has kBareLimit.
//
// A thread of its own wakes the UI thread every kProbeMs with a probe, which looks at the innermost modal
// dialog only: ending it lets its loop return, and the next probe finds the one below. UI thread, but for the
// thread's wake-ups.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/dialog.h"

class ModalWatch {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kBareLimit{30};
    static constexpr std::chrono::milliseconds kProbeMs{50};

  private:
    struct Limit {
        Clock::time_point deadline;
        std::string what;
    };
    struct Seen {
        std::uint32_t handle;
        Limit limit;
    };
    struct State {
        std::vector<Limit> waits;  // innermost last
        std::vector<Seen> seen;    // the modal dialogs seen open, with the limit each has
        std::atomic<bool> probing{false};
    };

  public:
    explicit ModalWatch(ui::Application& app) : app_(app), state_(std::make_shared<State>()) {
        thread_ = std::jthread([&app, state = state_](std::stop_token stop) { Wake(app, state, stop); });
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // A wait with a deadline, for as long as it lives: the modal dialogs first seen while it is the innermost
    // one end at its deadline.
    class Wait {
      public:
        Wait(ModalWatch& watch, Clock::time_point deadline, std::string what) : state_(watch.state_) {
            // The dialog the wait runs in (a test's wait inside a dialog's observer) keeps the limit it had.
            Note(watch.app_, *state_);
            state_->waits.push_back({deadline, std::move(what)});
        }
        ~Wait() { state_->waits.pop_back(); }
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

      private:
        std::shared_ptr<State> state_;
    };

  private:
    // The innermost modal dialog, noted with the limit of the innermost wait (or kBareLimit from now) when
    // it is first seen; null when there is none but the main window.
    static const Seen* Note(ui::Application& app, State& state) {
        std::erase_if(state.seen, [&](const Seen& s) { return !app.FromHandle(s.handle); });
        ui::Window* w = app.ActiveModal();
        if (!w || w == app.MainWindow()) return nullptr;
        const auto at = std::ranges::find(state.seen, w->Handle(), &Seen::handle);
        if (at != state.seen.end()) return &*at;
        Limit limit = state.waits.empty() ? Limit{Clock::now() + kBareLimit,
                                                  "a modal dialog opened outside any wait (limit " +
                                                      std::to_string(kBareLimit.count()) + " s)"}
                                          : state.waits.back();
        state.seen.push_back({w->Handle(), std::move(limit)});
        return &state.seen.back();
    }

    static std::string TypeName(const ui::Window& w) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(w).name();
        std::free(name);
        return out;
    }

    static void Probe(ui::Application& app, State& state) {
        state.probing = false;
        const Seen* seen = Note(app, state);
        if (!seen || Clock::now() < seen->limit.deadline) return;
        auto* dialog = dynamic_cast<ui::Dialog*>(app.FromHandle(seen->handle));
        if (!dialog) {
            ADD_FAILURE() << seen->limit.what
                          << " is past its limit inside a modal window that cannot be ended";
            return;
        }
        if (dialog->IsEnded()) return;  // its loop returns once the loops above it have
        ADD_FAILURE() << seen->limit.what << " is past its limit inside the modal " << TypeName(*dialog)
                      << ", which nothing ended: the watch ends it";
        dialog->EndDialog(ui::IDCANCEL);
    }

    // The watch's thread: a probe every kProbeMs, one at a time.
    static void Wake(ui::Application& app, const std::shared_ptr<State>& state, std::stop_token stop) {
        std::mutex m;
        std::condition_variable_any cv;
        std::unique_lock lock(m);
        while (!cv.wait_for(lock, stop, kProbeMs, [] { return false; }) && !stop.stop_requested()) {
            if (state->probing.exchange(true)) continue;
            app.Post([&app, state] { Probe(app, *state); });
        }
    }

    ui::Application& app_;
    std::shared_ptr<State> state_;
    std::jthread thread_;  // last: it stops before the state it shares goes
};
