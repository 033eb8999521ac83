#pragma once
// What the main window's parts need of the window: its controls by id, their texts and repaints, the focus,
// its own messages and boxes, and the steps of other parts that they call through it. The window implements
// it; a part never sees the window's class, so a test can give a part a host of its own.
#include <string>

#include "platform/ui/core/window.h"

namespace mainwnd {

class WindowHost {
  public:
    // The window's control with this id, or null.
    virtual ui::Window* Item(int id) = 0;
    // A control's text, set without a notice (nothing for a missing control).
    virtual void SetItemText(int id, const std::string& text) = 0;
    // A control's text, empty for a missing control.
    virtual std::string ItemText(int id) = 0;
    // Repaints a control, its background left as it is.
    virtual void RedrawControl(int id) = 0;
    // A box over the window with the program's alert caption; the button pressed.
    virtual int Alert(const std::string& text, unsigned flags) = 0;
    // The control with the keyboard focus, or null.
    virtual ui::Window* Focus() = 0;
    // A message to the window itself, handled before the call returns.
    virtual ui::LRESULT SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) = 0;
    // The application the window runs in.
    virtual ui::Application& HostApp() = 0;
    // The channel select buttons draw again (they light the current channel and its tied ones).
    virtual void RedrawChannelSelectButtons() = 0;

  protected:
    ~WindowHost() = default;
};

}  // namespace mainwnd
