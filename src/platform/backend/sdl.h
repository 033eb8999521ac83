#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace ui {

// A real display through SDL2: one SDL window per top-level window, the monotonic clock, keyboard (with SDL
// text input for characters), mouse (held buttons capture the pointer, so moves outside the window still
// arrive), wheel, and the display's DPI.
//
// An idle program wakes for its timers many times a second, so a wake costs one system call: the wait is one
// poll of the display connection and our wake-up pipe until the loop's deadline, and the display is read only
// when that poll saw it readable (and on the wakes of the next half second), or after we talked to it
// ourselves (a reply read then may have brought events along, which a poll would not see). A timer's wake
// in a program at rest reads nothing.
//
// A window is kept once: paints go straight into SDL's window surface (where the display takes the pixels
// from), not into a back buffer that is then copied there. A present puts on the screen only the rows the
// paint changed (told by a hash of each painted row before and after); a paint that changed nothing puts
// nothing. Where the surface cannot take Cairo's pixels, the window's back buffer is painted and only the
// pixels that differ are copied over.
//
// A window that belongs to a shown window (a dialog, a message box) is that window's transient, of the dialog
// type and modal where it is made modal, so the desktop keeps it above that window, minimises it with it and
// lists it in no panel. On X11 every title also reaches WM_NAME in a form every X client reads (x11window.h).
//
// On X11, a display that goes away (its server ended, the connection broke) ends the program as a quit signal
// does. The wait sees the connection hang up, and from then on the backend leaves the display alone (a call
// into Xlib would now meet its fatal error) and asks the loop to quit. Where Xlib meets the broken connection
// first, inside a call, its error handler cannot return: it destroys the main window at once (which stops the
// workers) and ends the process. Either way a close that takes longer than 1.5 s is cut short: the process
// ends with exit code 1. A Wayland connection is not watched: SDL's Wayland driver turns its loss into a quit
// event, which closes the program as a quit signal does.
class SdlBackend : public Backend {
  public:
    // Initialises SDL video on the desktop's display (SDL's x11 or wayland driver); null with a reason when
    // there is none. dpi_variable: AppConfig's.
    static std::unique_ptr<SdlBackend> Open(const std::string& dpi_variable, std::string* error);
    ~SdlBackend() override;

    const char* Name() const override { return "sdl"; }
    int64_t Now() const override;
    int Dpi() const override { return dpi_; }
    gfx::Rect ScreenRect() const override;
    gfx::Rect WorkArea(gfx::Point near) const override;
    void PollEvents() override;
    void Wait(std::optional<int64_t> deadline, WaitKind kind) override;
    void Wake() override;
    NativeWindow* CreateNative(const NativeWindowSpec& spec, std::string* error) override;
    void DestroyNative(NativeWindow* native) override;
    void ShowNative(NativeWindow& native, bool show) override;
    void MinimizeNative(NativeWindow& native) override;
    void MoveNative(NativeWindow& native, const gfx::Rect& screen) override;
    void SetNativeTitle(NativeWindow& native, const std::string& title) override;
    void SetNativeIcon(NativeWindow& native, const gfx::Bitmap& icon) override;
    gfx::Bitmap PaintTarget(NativeWindow& native, gfx::Size size, gfx::Rect& dirty) override;
    void Present(NativeWindow& native, const gfx::Bitmap& back, const gfx::Rect& changed) override;
    void SetTextInputRect(NativeWindow& native, const gfx::Rect& caret) override;
    void SetTextInputEnabled(bool on) override;
    unsigned long X11WindowId(const NativeWindow& native) const override;
    bool CoalescesTimers() const override { return true; }
    std::string GetClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    bool DisplayLost() const override;

    // The display broke inside a call that cannot return to the loop (Xlib's fatal error): the main window
    // goes at once, then the process ends. Never returns.
    [[noreturn]] void EndForLostDisplay();

  private:
    SdlBackend() = default;
    void Translate(const void* sdl_event);
    // Before a call into the display: false once it is lost (the call must not be made); else the display is
    // read before the next wait, as the call may have brought events along.
    bool UseDisplay();
    // Our record of an SDL window; null for a window not ours.
    static NativeWindow* FromSdlWindow(uint32_t window_id);

    // Hands X's keyboard focus to the top shown window.
    void FocusTopmostShown();
    // Reads the display into SDL's queue when it may hold something, and turns a quit signal into
    // RequestQuit.
    void PumpIfNeeded();
    // From now on the display is left alone; says so on standard error and asks the program to quit, which
    // must end within 1.5 s.
    void LoseDisplay();
    // The window shows again what it showed before it was covered or unmapped.
    void Reexpose(NativeWindow& native);
    // The next present puts the whole buffer.
    static void MarkWhole(NativeWindow& native);

    int dpi_ = 96;
    std::vector<std::unique_ptr<NativeWindow>> natives_;
    uint32_t wake_event_ = 0;
    int wake_pipe_[2] = {-1, -1};
    std::atomic<bool> wake_pending_{false};  // a byte is in the pipe, or about to be
    std::atomic<int> x11_fd_{-1};            // the X connection, once a window exists
    // UI thread: whether the display must be read before the next wait (see above). It starts true: the
    // connection was used to open the display.
    bool read_display_ = true;
    // For a moment after the display spoke, every wake reads it: SDL hands on some of what it heard (a focus
    // change) only on a later read, about 200 ms on.
    static constexpr int64_t kFollowDisplayMs = 500;
    int64_t read_display_until_ = 0;
    bool text_input_on_ = false;
};

// SDL key symbol to virtual key code (0 when it has none).
unsigned VirtualKeyFromSdl(int32_t sym);

}  // namespace ui
