#pragma once
#include <functional>

#include "platform/backend/inputevent.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/core/messages.h"

namespace ui {

class Application;
class TimerQueue;
class Window;

// What the application and its windows ask of the routing of input: keyboard focus, mouse capture, the
// pointer, the low-level mouse hooks, and the one route of every queued message and input event to its
// window. The input layer answers it (platform/ui/input's InputRouter); the application is made with it.
class InputRouting {
  public:
    virtual ~InputRouting() = default;

    virtual Window* Focus() const = 0;
    // Kill-focus (and the old control's notice to its parent) runs before set-focus. Returns the old focus.
    virtual Window* SetFocus(Window* w) = 0;
    virtual Window* Capture() const = 0;
    virtual Window* SetCapture(Window* w) = 0;  // null releases; returns the old capture
    virtual void TrackMouse(Window* w, unsigned flags, int hover_ms) = 0;
    virtual short KeyState(unsigned vk) const = 0;
    // The pointer's last known position, screen coordinates (GetCursorPos).
    virtual gfx::Point PointerPos() const = 0;

    virtual int AddHook(std::function<void(UINT, gfx::Point)> hook) = 0;
    virtual void RemoveHook(int id) = 0;

    // The one route of every queued message (posts and input): the pre-translate steps of msg.hwnd and then
    // of its parents, any of which may consume it, then msg.hwnd's handler. The message stays addressed to
    // msg.hwnd whatever a pre-translate step does to the focus. Input to a window inside a disabled one (a
    // window below a modal dialog) is dropped; input to a disabled window itself passes the pre-translate
    // steps and reaches no handler, so a key to a disabled control that holds the focus can still move the
    // focus on. Returns whether the handler ran and the window still exists.
    virtual bool Route(MSG msg, bool input) = 0;
    // Dispatches one queued input event; target is the window a key was addressed to when queued. The mouse
    // and the wheel go to the capture, else to the window under the pointer (the hit test below): the wheel
    // never reaches a focused control elsewhere, and nothing below a modal dialog.
    virtual void Deliver(const InputEvent& e, Window* target) = 0;
    // The window under a screen point, after the hit test (HTTRANSPARENT and disabled children are skipped).
    virtual Window* WindowFromPoint(gfx::Point screen, LRESULT* hit = nullptr) const = 0;
    // Starts moving a top-level window with the pointer until the left button is released.
    virtual void BeginMove(Window* top) = 0;
    // Forgets a window that is being destroyed or hidden (focus, capture, tracking).
    virtual void Forget(Window* w) = 0;

    // Whether w and all its ancestors are enabled.
    static bool AcceptsInput(const Window* w);

  protected:
    // The application's own timers (window 0), and its switch of text input, which follows the focus.
    static TimerQueue& Timers(Application& app);
    static void SyncTextInput(Application& app);
};

}  // namespace ui
