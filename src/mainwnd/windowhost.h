#pragma once
// What the main window's parts need of the window itself. The window implements it; a test may give its own.
#include "platform/gfx/geometry.h"

namespace res {
class Skin;
struct DialogTemplate;
}  // namespace res
namespace ui {
class Window;
}
class CSpectrum;

namespace mainwnd {

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The screen's DPI as the start-up read it (96 until then); the geometry follows its band.
    virtual int ScreenDpi() const = 0;
    // A control of the window by its id; null when the window has none.
    virtual ui::Window* Item(int id) = 0;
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
    // An enabled control's area of the window is painted again, background included.
    virtual void InvalidateControl(int id) = 0;
    // The current channel changed under the band row and the graph: both show it again.
    virtual void ShowCurrentChannelEq() = 0;
    // The EQ graph (its overlay bits).
    virtual CSpectrum& Graph() = 0;
    // The skin bitmap a link picture (1265 or 1266) shows, 0 before the first draw.
    virtual int StatusPictureBitmap(int pictureId) const = 0;
    // 1 while the EQ shows the parametric bands.
    virtual int PeqMode() const = 0;
};

}  // namespace mainwnd
