#include "platform/backend/sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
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

#include "platform/backend/changedpixels.h"
#include "platform/backend/desktopdisplays.h"
#include "platform/backend/desktopdpi.h"
#include "platform/backend/x11window.h"
#include "platform/sys/environment.h"

namespace ui {

namespace {

// Set once the display connection is lost: nothing may call into the display library any more.
std::atomic<bool> g_display_lost{false};

// An SDL window; the SDL window's data "ui" points back at this record.
struct SdlNative : NativeWindow {
    SdlNative(uint32_t w, SDL_Window* s) : NativeWindow(w), sdl(s) {}
    ~SdlNative() override {
        if (!g_display_lost.load()) SDL_DestroyWindow(sdl);
    }
    SDL_Window* const sdl;
    unsigned long x11 = 0;  // the X window, where SDL runs on X11
    Display* x11_display = nullptr;
    // The window it belongs to (NativeWindowSpec's), by its handle: that window may go first.
    uint32_t owner = 0;
    bool modal = false;
    // The window surface as the last present left it, which then held what the window shows. A surface made
    // anew (a resize) or a window whose contents the display dropped (unmapped) gets the whole buffer.
    SDL_Surface* shown = nullptr;
    void* shown_pixels = nullptr;
    bool whole = true;
    // Whether paints go straight into the window surface (see PaintTarget), and the hashes of the rows about
    // to be painted there.
    bool in_place = false;
    gfx::Rect hashed;
    std::vector<uint64_t> row_hashes;
};

SDL_Window* Native(NativeWindow& native) {
    return static_cast<SdlNative&>(native).sdl;
}

// Before (mapped false) and after a hidden window is shown: a window that belongs to another becomes that
// window's transient, a dialog, modal or not. An X window manager reads all of it as it maps the window;
// SDL's Wayland driver gives a parent only to a shown window. An owner not shown (the main window while it
// starts) ties nothing: the window is then the program's only one, with a panel entry of its own.
void TieToOwner(SdlNative& n, const std::vector<std::unique_ptr<NativeWindow>>& natives, bool mapped) {
    if (!n.owner || mapped != (n.x11 == 0)) return;
    const auto owner =
        std::find_if(natives.begin(), natives.end(), [&](const auto& o) { return o->window == n.owner; });
    if (owner == natives.end() || (SDL_GetWindowFlags(Native(**owner)) & SDL_WINDOW_HIDDEN)) return;
    SDL_SetWindowModalFor(n.sdl, Native(**owner));
    if (n.x11) MarkX11Dialog(n.x11_display, n.x11, n.modal);
}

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

// Cairo's ARGB32 in the machine's byte order: the window surfaces of a 24- or 32-bit display take its
// pixels as they are.
bool TakesCairoPixels(const SDL_Surface* s) {
    return s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00FF0000 &&
           s->format->Gmask == 0x0000FF00 && s->format->Bmask == 0x000000FF;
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

NativeWindow* SdlBackend::CreateNative(const NativeWindowSpec& spec, std::string* error) {
    if (!UseDisplay()) {
        if (error) *error = "the display is gone";
        return nullptr;
    }
    const gfx::Rect& r = spec.screen;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!spec.framed) flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* w = SDL_CreateWindow(spec.title.c_str(), r.left, r.top, r.Width(), r.Height(), flags);
    if (!w) {
        if (error) *error = std::string("cannot create a window: ") + SDL_GetError();
        return nullptr;
    }
    auto& n = static_cast<SdlNative&>(*natives_.emplace_back(std::make_unique<SdlNative>(spec.window, w)));
    SDL_SetWindowData(w, "ui", &n);
    n.owner = spec.owner ? spec.owner->window : 0;
    n.modal = spec.modal;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) {
        n.x11 = info.info.x11.window;
        n.x11_display = info.info.x11.display;
        if (x11_fd_.load() < 0) x11_fd_.store(ConnectionNumber(info.info.x11.display));
        SetX11WindowName(n.x11_display, n.x11, spec.title);
    }
    return &n;
}

unsigned long SdlBackend::X11WindowId(const NativeWindow& native) const {
    return static_cast<const SdlNative&>(native).x11;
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

void SdlBackend::DestroyNative(NativeWindow* native) {
    read_display_ = true;
    std::erase_if(natives_, [&](const std::unique_ptr<NativeWindow>& n) { return n.get() == native; });
    FocusTopmostShown();
}

void SdlBackend::FocusTopmostShown() {
    // Without a window manager nobody hands the keyboard on when a dialog goes: X's focus would fall to None
    // and keys would reach no window. The last created of the shown windows is the one on top (a modal's
    // owner is created before it).
    if (DisplayLost()) return;
    for (auto it = natives_.rbegin(); it != natives_.rend(); ++it) {
        SDL_Window* w = Native(**it);
        const Uint32 flags = SDL_GetWindowFlags(w);
        if ((flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) {
            SDL_SetWindowInputFocus(w);
            return;
        }
    }
}

void SdlBackend::MinimizeNative(NativeWindow& native) {
    if (!UseDisplay()) return;
    SDL_MinimizeWindow(Native(native));
}

void SdlBackend::ShowNative(NativeWindow& native, bool show) {
    if (!UseDisplay()) return;
    SDL_Window* w = Native(native);
    // An unmapped window's contents are gone: the next present puts all of it.
    MarkWhole(native);
    if (show) {
        const bool hidden = (SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN) != 0;
        auto& n = static_cast<SdlNative&>(native);
        if (hidden) TieToOwner(n, natives_, false);
        SDL_ShowWindow(w);
        if (hidden) TieToOwner(n, natives_, true);
        SDL_RaiseWindow(w);
        SDL_SetWindowInputFocus(w);
    } else {
        SDL_HideWindow(w);
        FocusTopmostShown();
    }
}

void SdlBackend::MoveNative(NativeWindow& native, const gfx::Rect& screen) {
    if (!UseDisplay()) return;
    SDL_Window* w = Native(native);
    int x, y, cw, ch;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &cw, &ch);
    if (x != screen.left || y != screen.top) SDL_SetWindowPosition(w, screen.left, screen.top);
    if (cw != screen.Width() || ch != screen.Height()) {
        SDL_SetWindowSize(w, screen.Width(), screen.Height());
        MarkWhole(native);
    }
}

void SdlBackend::SetNativeTitle(NativeWindow& native, const std::string& title) {
    if (!UseDisplay()) return;
    SDL_SetWindowTitle(Native(native), title.c_str());
    const auto& n = static_cast<SdlNative&>(native);
    if (n.x11) SetX11WindowName(n.x11_display, n.x11, title);
}

void SdlBackend::SetNativeIcon(NativeWindow& native, const gfx::Bitmap& icon) {
    if (icon.IsNull() || !UseDisplay()) return;
    // Cairo keeps premultiplied alpha; SDL wants it straight.
    std::vector<uint32_t> pixels(static_cast<std::size_t>(icon.Width()) * icon.Height());
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            const gfx::Color c = icon.PixelAt(x, y);
            pixels[static_cast<std::size_t>(y) * icon.Width() + x] =
                (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                        icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(Native(native), s);
    SDL_FreeSurface(s);
}

gfx::Bitmap SdlBackend::PaintTarget(NativeWindow& native, gfx::Size size, gfx::Rect& dirty) {
    auto& n = static_cast<SdlNative&>(native);
    if (!UseDisplay()) return {};  // the window's own back buffer takes the paint
    SDL_Surface* dst = SDL_GetWindowSurface(n.sdl);
    gfx::Bitmap target;
    if (dst && dst->w == size.cx && dst->h == size.cy && TakesCairoPixels(dst) && !SDL_MUSTLOCK(dst))
        target = gfx::Bitmap::Over(static_cast<unsigned char*>(dst->pixels), dst->w, dst->h, dst->pitch);
    const bool in_place = !target.IsNull();
    // A surface made anew holds nothing, and one painted elsewhere meanwhile (or a back buffer, while the
    // surface was painted) is out of date: the whole window is painted, and put.
    if (in_place != n.in_place || n.whole || n.shown != dst || (dst && n.shown_pixels != dst->pixels)) {
        dirty = {0, 0, size.cx, size.cy};
        n.whole = true;
    }
    n.in_place = in_place;
    n.hashed = {};
    n.row_hashes.clear();
    if (in_place && !n.whole) {
        n.hashed = {std::max(dirty.left, 0), std::max(dirty.top, 0), std::min(dirty.right, size.cx),
                    std::min(dirty.bottom, size.cy)};
        n.row_hashes = RowHashes({static_cast<uint32_t*>(dst->pixels), dst->pitch / 4}, n.hashed);
    }
    return target;
}

void SdlBackend::Present(NativeWindow& native, const gfx::Bitmap& back, const gfx::Rect& changed) {
    auto& n = static_cast<SdlNative&>(native);
    if (back.IsNull() || !UseDisplay()) return;
    SDL_Surface* dst = SDL_GetWindowSurface(n.sdl);
    if (!dst) return;
    cairo_surface_t* cs = back.Surface();
    cairo_surface_flush(cs);
    const gfx::Rect all{0, 0, std::min(back.Width(), dst->w), std::min(back.Height(), dst->h)};
    const bool whole = n.whole || n.shown != dst || n.shown_pixels != dst->pixels;
    gfx::Rect area =
        whole ? all
              : gfx::Rect{std::max(changed.left, 0), std::max(changed.top, 0),
                          std::min(changed.right, all.right), std::min(changed.bottom, all.bottom)};
    if (area.IsEmpty()) return;
    std::vector<gfx::Rect> put;
    if (cairo_image_surface_get_data(cs) == dst->pixels) {
        // Painted in place: the rows whose hash the paint changed.
        put = whole || area != n.hashed
                  ? std::vector<gfx::Rect>{area}
                  : ChangedRows(n.row_hashes, {static_cast<uint32_t*>(dst->pixels), dst->pitch / 4}, area);
    } else if (TakesCairoPixels(dst) && !SDL_MUSTLOCK(dst)) {
        const PixelRows from{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cs)),
                             cairo_image_surface_get_stride(cs) / 4};
        const PixelRows to{static_cast<uint32_t*>(dst->pixels), dst->pitch / 4};
        put = CopyChangedPixels(from, to, area);
        if (whole) put.assign(1, area);  // the window shows none of it yet, equal or not
    } else {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(cs), back.Width(), back.Height(), 32,
            cairo_image_surface_get_stride(cs), SDL_PIXELFORMAT_ARGB8888);
        if (!src) return;
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_Rect r{area.left, area.top, area.Width(), area.Height()};
        SDL_Rect d = r;
        SDL_BlitSurface(src, &r, dst, &d);
        SDL_FreeSurface(src);
        put.assign(1, area);
    }
    n.shown = dst;
    n.shown_pixels = dst->pixels;
    n.whole = false;
    n.row_hashes.clear();
    if (put.empty()) return;  // no pixel changed
    std::vector<SDL_Rect> rects;
    rects.reserve(put.size());
    for (const gfx::Rect& r : put) rects.push_back({r.left, r.top, r.Width(), r.Height()});
    SDL_UpdateWindowSurfaceRects(n.sdl, rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::MarkWhole(NativeWindow& native) {
    static_cast<SdlNative&>(native).whole = true;
}

void SdlBackend::Reexpose(NativeWindow& native) {
    // The surface still holds what the window showed: put it again rather than paint it all anew.
    auto& n = static_cast<SdlNative&>(native);
    if (!UseDisplay()) return;
    SDL_Surface* now = SDL_GetWindowSurface(n.sdl);
    if (n.whole || !now || n.shown != now || n.shown_pixels != now->pixels) {
        host_->RepaintRequested(n.window);
        return;
    }
    SDL_UpdateWindowSurface(n.sdl);
}

NativeWindow* SdlBackend::FromSdlWindow(uint32_t window_id) {
    SDL_Window* w = SDL_GetWindowFromID(window_id);
    return w ? static_cast<NativeWindow*>(SDL_GetWindowData(w, "ui")) : nullptr;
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
