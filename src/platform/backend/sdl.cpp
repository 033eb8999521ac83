// SdlBackend: the display and the wait on it (its opening, the loop's wait and wake-ups, the quit signals, a
// display that goes away), the clipboard and text input. Its windows and their present: sdlwindows.cpp.
#include "platform/backend/sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/backend/desktopdisplays.h"
#include "platform/backend/desktopdpi.h"
#include "platform/sys/environment.h"

namespace ui {

namespace {

// Set once the display connection is lost: nothing may call into the display library any more.
std::atomic<bool> g_display_lost{false};

// SIGTERM and SIGINT (a logout, a kill) end the program through RequestQuit. The handler only notes the
// signal and wakes the loop's wait; the loop does the rest.
std::atomic<bool> g_quit_signal{false};
std::atomic<int> g_quit_wake_fd{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void OnQuitSignal(int) {
    g_quit_signal.store(true);
    const int fd = g_quit_wake_fd.load();
    if (fd < 0) return;
    const int saved = errno;  // the interrupted code may be about to read it
    const char c = 2;
    [[maybe_unused]] const ssize_t n = write(fd, &c, 1);
    errno = saved;
}

// The actions the signals had before we took them, given back when the backend goes.
struct QuitSignals {
    struct sigaction old_int = {};
    struct sigaction old_term = {};
    bool int_set = false;
    bool term_set = false;
};
QuitSignals g_quit_signals;

// Only where the signal still has its default action, as SDL does it: a program that ignores or handles it
// keeps its choice.
void TakeQuitSignal(int sig, struct sigaction& old, bool& set) {
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
    struct sigaction act {};
    act.sa_handler = OnQuitSignal;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    set = sigaction(sig, &act, nullptr) == 0;
}

void GiveBackQuitSignal(int sig, const struct sigaction& old, bool& set) {
    if (set) sigaction(sig, &old, nullptr);
    set = false;
}

// The open backend (SDL, and so the backend, is one per process), for Xlib's fatal error handler.
std::atomic<SdlBackend*> g_open_backend{nullptr};
XIOErrorHandler g_previous_io_error = nullptr;

// Xlib met a broken connection inside a call. Were the handler to return, Xlib would call exit() under the
// running program, whose static destructors then wait for worker threads that nobody stops.
int OnDisplayIOError(Display*) {
    if (SdlBackend* b = g_open_backend.load()) b->EndForLostDisplay();
    _exit(1);
}

// The display connection hung up: the server closed it or it broke.
bool HungUp(short revents) {
    return (revents & (POLLHUP | POLLERR | POLLNVAL | POLLRDHUP)) != 0;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& dpi_variable, std::string* error) {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
    const DesktopDisplays displays = FindDesktopDisplays(sys::ProcessEnvironment(), drivers);
    if (displays.drivers.empty()) {
        if (error) *error = displays.missing + kNoDisplayAdvice;
        return nullptr;
    }
    // Only the drivers of the displays named are tried, in SDL's order; SDL_VIDEODRIVER still wins. Any other
    // would fail, some aloud (the Wayland library without XDG_RUNTIME_DIR), or start unseen (offscreen).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displays.drivers.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An input method's long composition arrives whole, not cut to SDL's fixed buffer.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL would turn SIGTERM and SIGINT into a quit event only when it next reads the display; our handler
    // wakes the wait as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window manager's close of the last window is that window's close box (WM_CLOSE, which may ask
    // first), never a quit of the program.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (error) *error = "cannot open the display " + displays.named + kNoDisplayAdvice;
        return nullptr;
    }
    // SDL_VIDEODRIVER may name another driver (offscreen, dummy): the console would then run unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
        if (error) {
            const char* chosen = std::getenv("SDL_VIDEODRIVER");
            *error = std::string("SDL_VIDEODRIVER=") + (chosen ? chosen : "") + " gives SDL's \"" +
                     (driver ? driver : "") +
                     "\" driver, not the desktop's display (x11 or wayland); unset it or name one of those";
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // We draw everything ourselves: on X11 a plain X framebuffer, no GL context behind the window surface.
    // SDL's Wayland driver has no framebuffer of its own (the window would get no surface), so there SDL
    // chooses. Read when the first window surface is made.
    if (std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->wake_event_ = SDL_RegisterEvents(1);
    if (pipe2(b->wake_pipe_, O_NONBLOCK | O_CLOEXEC) != 0) b->wake_pipe_[0] = b->wake_pipe_[1] = -1;
    const DpiChoice dpi = ChooseDpi(ReadDisplayDpi(dpi_variable));
    b->dpi_ = dpi.dpi;
    b->dpi_refusal_ = dpi.refusal;
    // SDL starts with text input on; the application turns it on while an edit takes text.
    SDL_StopTextInput();
    if (b->wake_pipe_[1] >= 0) {
        g_quit_signal.store(false);
        g_quit_wake_fd.store(b->wake_pipe_[1]);
        TakeQuitSignal(SIGINT, g_quit_signals.old_int, g_quit_signals.int_set);
        TakeQuitSignal(SIGTERM, g_quit_signals.old_term, g_quit_signals.term_set);
    }
    g_display_lost.store(false);
    g_open_backend.store(b.get());
    g_previous_io_error = XSetIOErrorHandler(OnDisplayIOError);
    return b;
}

std::string SdlBackend::GetClipboardText() const {
    if (!const_cast<SdlBackend*>(this)->UseDisplay()) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlBackend::SetClipboardText(const std::string& text) {
    if (!UseDisplay()) return;
    SDL_SetClipboardText(text.c_str());
}

SdlBackend::~SdlBackend() {
    // First: Xlib's fatal error from here on (destroying a window of a display that is gone) must not reach
    // the host, which is going too; the handler then only ends the process.
    g_open_backend.store(nullptr);
    if (g_quit_wake_fd.load() == wake_pipe_[1] && wake_pipe_[1] >= 0) {
        GiveBackQuitSignal(SIGINT, g_quit_signals.old_int, g_quit_signals.int_set);
        GiveBackQuitSignal(SIGTERM, g_quit_signals.old_term, g_quit_signals.term_set);
        g_quit_wake_fd.store(-1);
    }
    natives_.clear();  // the windows go before the video subsystem
    // A lost display is left as it is: closing it would talk to it. The process is ending anyway.
    if (!DisplayLost()) {
        XSetIOErrorHandler(g_previous_io_error);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    for (int fd : wake_pipe_) {
        if (fd >= 0) close(fd);
    }
}

int64_t SdlBackend::Now() const {
    return static_cast<int64_t>(SDL_GetTicks64());
}

gfx::Rect SdlBackend::ScreenRect() const {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) != 0) return {0, 0, 1600, 1000};
    return gfx::RectFromSize(r.x, r.y, r.w, r.h);
}

// The usable bounds of the display under the point (the first display when none is), which leave out the
// desktop's panels; the display's bounds where it tells none.
gfx::Rect SdlBackend::WorkArea(gfx::Point near) const {
    if (DisplayLost()) return ScreenRect();  // the usable bounds are asked of the display
    const SDL_Point p{near.x, near.y};
    int display = SDL_GetPointDisplayIndex(&p);
    if (display < 0) display = 0;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
        if (SDL_GetDisplayBounds(display, &r) != 0) return ScreenRect();
    }
    return gfx::RectFromSize(r.x, r.y, r.w, r.h);
}

// On X11 the wait is a poll of the X connection and our own wake-up pipe. SDL's own blocking wait wakes
// itself by sending an event to one of its windows over a second connection, which races with the UI thread
// destroying that window (an X error that ends the process); a pipe has no such window.
void SdlBackend::Wait(std::optional<int64_t> deadline, WaitKind) {
    int timeout = -1;
    if (deadline) {
        const int64_t left = *deadline - Now();
        timeout = left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left, 1 << 30));
    }
    if (timeout == 0) return;
    const int x11 = x11_fd_.load();
    const auto drain_wake_pipe = [this] {
        // Cleared before the read: a wake-up after it writes again, one before it is read now.
        wake_pending_.store(false);
        char buf[64];
        [[maybe_unused]] const ssize_t n = read(wake_pipe_[0], buf, sizeof buf);
    };
    if (DisplayLost()) {
        // Only our own wake-ups and the deadline are left to wait for (without a pipe, a short nap).
        pollfd pipe{wake_pipe_[0], POLLIN, 0};
        const bool nap = wake_pipe_[0] < 0 && (timeout < 0 || timeout > 100);
        if (poll(&pipe, 1, nap ? 100 : timeout) > 0 && pipe.revents != 0) drain_wake_pipe();
        return;
    }
    if (x11 < 0 || wake_pipe_[0] < 0) {
        // No window yet: SDL's own wait, which hears of a quit signal only when it looks again.
        SDL_WaitEventTimeout(nullptr, timeout < 0 || timeout > 100 ? 100 : timeout);
        if (g_quit_signal.exchange(false) && host_) host_->RequestQuit();
        return;
    }
    // Events that came in with a reply to one of our calls sit in Xlib's queue, where the poll would not see
    // them.
    PumpIfNeeded();
    if (DisplayLost() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    pollfd fds[2] = {{x11, POLLIN | POLLRDHUP, 0}, {wake_pipe_[0], POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    if (ready > 0 && HungUp(fds[0].revents)) {
        // Before Xlib reads it: its read would meet the fatal error.
        LoseDisplay();
        return;
    }
    const int64_t now = Now();
    if (ready > 0 && fds[0].revents != 0) read_display_until_ = now + kFollowDisplayMs;
    // While text input is on, an input method may talk to SDL over the desktop's bus rather than the display.
    if (now < read_display_until_ || text_input_on_) read_display_ = true;
    if (ready > 0 && fds[1].revents != 0) drain_wake_pipe();
}

void SdlBackend::PumpIfNeeded() {
    if (g_quit_signal.exchange(false) && host_) host_->RequestQuit();
    if (!read_display_ || DisplayLost()) return;
    read_display_ = false;
    // The connection may have hung up since the last wait: Xlib's read would meet its fatal error.
    if (const int x11 = x11_fd_.load(); x11 >= 0) {
        pollfd fd{x11, POLLRDHUP, 0};
        if (poll(&fd, 1, 0) > 0 && HungUp(fd.revents)) {
            LoseDisplay();
            return;
        }
    }
    SDL_PumpEvents();
}

bool SdlBackend::DisplayLost() const {
    return g_display_lost.load();
}

bool SdlBackend::UseDisplay() {
    if (DisplayLost()) return false;
    read_display_ = true;
    return true;
}

void SdlBackend::LoseDisplay() {
    if (g_display_lost.exchange(true)) return;
    const char* x11 = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: lost the connection to the display %s\n", program_invocation_short_name,
                 x11 ? x11 : "");
    // However long the close takes (the window's handlers, the link's last writes, joining its threads), the
    // process ends soon; the kernel drops the instance lock. Without a thread to bound that time (none can be
    // made now), it ends at once.
    try {
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            _exit(1);
        }).detach();
    } catch (...) {
        _exit(1);
    }
    if (host_) host_->RequestQuit();
}

void SdlBackend::EndForLostDisplay() {
    LoseDisplay();
    // Windows are the UI thread's. Xlib is called from no other thread once a window exists.
    if (host_ && host_->IsUiThread()) host_->DestroyMainWindowNow();
    _exit(1);
}

void SdlBackend::Wake() {
    // The UI thread looks at the queue before it waits; only other threads need to interrupt a wait.
    if (host_ && host_->IsUiThread()) return;
    if (x11_fd_.load() >= 0 && wake_pipe_[1] >= 0) {
        if (wake_pending_.exchange(true)) return;  // the wait ends anyway
        const char c = 1;
        [[maybe_unused]] const ssize_t n = write(wake_pipe_[1], &c, 1);  // a full pipe is awake already
        return;
    }
    SDL_Event e{};
    e.type = wake_event_;
    SDL_PushEvent(&e);
}

void SdlBackend::SetTextInputRect(NativeWindow&, const gfx::Rect& caret) {
    if (!UseDisplay()) return;
    // SDL places the candidate window of the window with the keyboard focus, which is the caret's.
    SDL_Rect r{caret.left, caret.top, caret.Width(), caret.Height()};
    SDL_SetTextInputRect(&r);
}

void SdlBackend::SetTextInputEnabled(bool on) {
    // Keys make SDL_TEXTINPUT (and reach an input method) only while it is on, decided as SDL reads them.
    if (!UseDisplay()) return;
    text_input_on_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlBackend::PollEvents() {
    PumpIfNeeded();
    // What is queued already; SDL_PollEvent would read the display each time.
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (e.type == wake_event_) continue;
        Translate(&e);
    }
}

}  // namespace ui
