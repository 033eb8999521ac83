#pragma once
// What the main window's parts need of the window itself: its controls by id, their texts and repaints, the
// focus, its own messages and boxes, its template, skin and geometry. MainWindowHost implements it for the
// window; a part never sees the window's class, so a test can give a part a host of its own, or put one
// before the window's (WindowSeams). The steps a part asks of another part are not the window's: the part
// takes them as a narrow interface of its own (EqDisplay, LinkParts, SceneParts, PainterParts).
#include <string>

#include "platform/gfx/geometry.h"
#include "platform/ui/core/window.h"

namespace res {
class Skin;
struct DialogTemplate;
}  // namespace res

namespace mainwnd {

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The window as a plain window: its timers, messages and boxes.
    virtual ui::Window& Frame() = 0;
    // The window's control with this id, or null.
    virtual ui::Window* Item(int id) = 0;
    // A control's text, set without a notice (nothing for a missing control).
    virtual void SetItemText(int id, const std::string& text) = 0;
    // A control's text, empty for a missing control.
    virtual std::string ItemText(int id) = 0;
    // A box over the window with the program's alert caption; the button pressed.
    virtual int Alert(const std::string& text, unsigned flags) = 0;
    // The control with the keyboard focus, or null.
    virtual ui::Window* Focus() = 0;
    // A message to the window itself, handled before the call returns.
    virtual ui::LRESULT SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) = 0;
    // The application the window runs in.
    virtual ui::Application& HostApp() = 0;

    // The screen's DPI as the start-up read it (96 until then); the geometry follows its band.
    virtual int ScreenDpi() const = 0;
    // Attaches the template's item `id` to a member control (from the start-up on); false when it cannot.
    virtual bool Subclass(int id, ui::Window& control) = 0;
    // The template the window was made from; null before it exists.
    virtual const res::DialogTemplate* ItemTemplate() const = 0;
    // The program's skin bitmaps.
    virtual res::Skin& Skin() = 0;
    // The client area, at (0, 0).
    virtual gfx::Rect ClientRect() const = 0;
    // The whole window's width, frame included.
    virtual int WindowWidth() const = 0;
    // The extent of the shown controls, from the client area's corner.
    virtual gfx::Size ShownExtent() const = 0;
    // Gives the client area this size, the window kept in the work area.
    virtual void ResizeClient(gfx::Size size) = 0;
    // The whole window is painted again, background and all.
    virtual void InvalidateWindow() = 0;
    // Invalidates an enabled control's area of the window, background included.
    virtual void InvalidateControl(int id) = 0;
    // Repaints a control, its background left as it is.
    virtual void RedrawControl(int id) = 0;
};

// Every control of ids that the window has draws again, background included.
template <class Ids>
void RedrawItems(WindowHost& host, const Ids& ids) {
    for (int id : ids) {
        if (ui::Window* w = host.Item(id)) w->Invalidate(true);
    }
}

}  // namespace mainwnd
