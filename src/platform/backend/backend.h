#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/inputevent.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace ui {

// Why the loop waits: a modal loop must make progress on its own, an AdvanceClock pump stops at its target.
enum class WaitKind { kModal, kPump };

struct NativeWindow;

// What a native top-level window is made from.
struct NativeWindowSpec {
    uint32_t window = 0;  // the application's handle of the window it stands for
    gfx::Rect screen;
    std::string title;
    bool framed = false;  // a native title bar and frame
    // The top-level window it belongs to (a dialog's owner), or null: the desktop keeps it above that window,
    // minimises it with it and gives it no panel entry of its own. Modal: its owner takes no input meanwhile.
    NativeWindow* owner = nullptr;
    bool modal = false;
};

// The native side of a top-level window: made, owned and destroyed by the backend. The window keeps the
// pointer between CreateNative and DestroyNative; a backend keeps what it needs in its own derived record.
struct NativeWindow {
    explicit NativeWindow(uint32_t w) : window(w) {}
    virtual ~NativeWindow() = default;
    const uint32_t window;  // the application's handle of its window
};

// What a backend delivers to and asks of the loop it serves; the window layer's application implements it, so
// a backend knows no window: it names the application's top-level windows by their handles (NativeWindow's).
class BackendHost {
  public:
    // Any thread: queues input as the display delivered it.
    virtual void PostInput(const InputEvent& event) = 0;
    // Any thread: the display's quit (SIGTERM, SIGINT, a logout) ends the program.
    virtual void RequestQuit() = 0;
    virtual bool IsUiThread() const = 0;

    // UI thread. The desktop's events of a top-level window; a handle no longer known is ignored.
    // The window manager's close button or Alt+F4.
    virtual void CloseRequested(uint32_t window) = 0;
    // The desktop lost what the window showed: it is painted again.
    virtual void RepaintRequested(uint32_t window) = 0;
    // The desktop moved the window; its top-left corner on the screen now.
    virtual void Moved(uint32_t window, gfx::Point screen) = 0;
    // For a backend that cannot go back to the loop (its display broke inside a call): the main window is
    // destroyed at once, so its handlers stop what it runs (its worker threads). The backend then ends the
    // process.
    virtual void DestroyMainWindowNow() = 0;

    // UI thread, for a backend whose clock a test drives: runs everything ready now; the next timer's
    // deadline.
    virtual void RunUntilIdle() = 0;
    virtual std::optional<int64_t> NextTimerDeadline() const = 0;

  protected:
    ~BackendHost() = default;
};

// What a backend gives the loop: a clock, a way to block until something happens, native top-level windows,
// and the screen's DPI. Input and the desktop's events go to its host. One backend per application.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual void Attach(BackendHost& host) { host_ = &host; }
    virtual const char* Name() const = 0;

    // Milliseconds on the loop's clock (virtual for the headless backend).
    virtual int64_t Now() const = 0;
    // The desktop's logical DPI, or the override variable's (desktopdpi.h); windows work at its band's
    // nominal DPI (Application::Dpi).
    virtual int Dpi() const = 0;
    // Why Xft.dpi's or the override variable's value was refused (a line each, desktopdpi.h's DpiChoice),
    // empty when neither was.
    const std::string& DpiRefusal() const { return dpi_refusal_; }
    virtual gfx::Rect ScreenRect() const = 0;
    // The part of the screen that windows may take (without the desktop's panels) on the display that holds
    // `near`, in screen coordinates: dialogs are kept inside it.
    virtual gfx::Rect WorkArea(gfx::Point near) const { return (void)near, ScreenRect(); }

    // Moves native events into the application's queue; never blocks.
    virtual void PollEvents() = 0;
    // Blocks the UI thread until Wake, a native event or the deadline (nullopt: no deadline).
    virtual void Wait(std::optional<int64_t> deadline, WaitKind kind) = 0;
    // Ends a Wait from any thread.
    virtual void Wake() = 0;

    // A native top-level window, hidden; null (with a reason) when it cannot be made.
    virtual NativeWindow* CreateNative(const NativeWindowSpec& spec, std::string* error) = 0;
    // Destroys the record CreateNative returned; the pointer is invalid afterwards.
    virtual void DestroyNative(NativeWindow* native) = 0;
    virtual void ShowNative(NativeWindow& native, bool show) = 0;
    // Asks the desktop to minimise the window; showing it again restores it.
    virtual void MinimizeNative(NativeWindow& native) = 0;
    virtual void MoveNative(NativeWindow& native, const gfx::Rect& screen) = 0;
    virtual void SetNativeTitle(NativeWindow& native, const std::string& title) = 0;
    // The window's icon, which the desktop shows in its title bar, task bar and window menu.
    virtual void SetNativeIcon(NativeWindow& native, const gfx::Bitmap& icon) { (void)native, (void)icon; }
    // Where the next paint of a top-level window of this size goes: memory the backend shows the window
    // from, so that the window is not kept twice; a null bitmap when the backend has none (the window's own
    // back buffer is painted then). It may widen `dirty`: memory made anew holds nothing yet.
    virtual gfx::Bitmap PaintTarget(NativeWindow& native, gfx::Size size, gfx::Rect& dirty) {
        (void)native, (void)size, (void)dirty;
        return {};
    }
    // Puts a painted buffer (the paint target, or the window's back buffer) on the screen; `changed` (in the
    // buffer's coordinates) holds every pixel painted since the last present.
    virtual void Present(NativeWindow& native, const gfx::Bitmap& back, const gfx::Rect& changed) = 0;
    // Where the input method puts its candidate window: the caret of the edit that takes typed text, in the
    // native window's coordinates. Set again when the caret or the window moves.
    virtual void SetTextInputRect(NativeWindow& native, const gfx::Rect& caret) { (void)native, (void)caret; }
    // Whether the display makes text of the keys typed (and lets an input method compose): on only while a
    // window that takes typed text has the focus, so that elsewhere an input method leaves the keys alone.
    // Changes take effect for the events moved into the queue after the call.
    virtual void SetTextInputEnabled(bool on) { (void)on; }
    // Whether the loop may wait past a timer's deadline by a little of its period, so that timers falling due
    // close together share one wake. A real display's clock does; a test's clock keeps every tick exact.
    virtual bool CoalescesTimers() const { return false; }
    // The X11 id of the window, or 0 where it is not an X11 window (no display, Wayland).
    virtual unsigned long X11WindowId(const NativeWindow& native) const { return (void)native, 0; }
    // Whether the display connection was lost; the backend has asked the loop to quit then (RequestQuit).
    virtual bool DisplayLost() const { return false; }

    // The clipboard's text (UTF-8). Without a desktop's clipboard the backend keeps one text itself.
    virtual std::string GetClipboardText() const { return clipboard_; }
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

  protected:
    BackendHost* host_ = nullptr;
    std::string clipboard_;
    std::string dpi_refusal_;
};

// SDL when a display is present (DISPLAY or WAYLAND_DISPLAY set, and SDL's video starts on its x11 or wayland
// driver), headless otherwise.
// why_not_sdl receives the reason when the headless backend was chosen.
// dpi_variable: the environment variable that overrides the DPI (AppConfig's).
std::unique_ptr<Backend> ChooseBackend(const std::string& dpi_variable, std::string* why_not_sdl);

}  // namespace ui
