#pragma once
// The main window's pictures: its own paint (the background skin of the UI language at the client area's
// size, the link pictures, the logo and the master volume's scale ticks), the colours its controls draw with,
// and its owner-drawn buttons, drawn from the model as it stands.
#include <map>
#include <string>
#include <utility>

#include "mainwnd/drawchoices.h"
#include "mainwnd/ownerdrawkinds.h"
#include "mainwnd/windowhost.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/pen.h"
#include "platform/gfx/runimage.h"

namespace ui {
struct DrawItemStruct;
}

namespace mainwnd {

// What the painter reads of the other parts: the state of the link pictures and of the EQ.
class PainterParts {
  public:
    // The skin bitmap a link picture (1265 or 1266) shows, 0 before the first draw.
    virtual int StatusPictureBitmap(int pictureId) const = 0;
    // 1 while the EQ shows the parametric bands.
    virtual int PeqMode() const = 0;

  protected:
    ~PainterParts() = default;
};

class WindowPainter {
  public:
    WindowPainter(WindowHost& host, const PainterParts& parts);

    // The brushes of the window's ground and of its edits, in the window's colour (a step of the start-up).
    void CreateBrushes(gfx::Color background);
    // The window's own paint, over the whole client area.
    void Paint(gfx::Canvas& canvas);
    // The colours control draws with and its ground's brush; null for a kind the window leaves to its base.
    const gfx::Brush* ControlColours(gfx::Canvas& canvas, ui::Window* control, int kind);
    // Draws an owner-drawn button of the window: its kind and the values it shows pick a skin bitmap, which
    // the skin painted once and keeps, so a draw is a blit and, for captioned kinds, one line of text.
    void DrawItem(int id, ui::DrawItemStruct& dis);

  private:
    // The model value a button shows, as far as it picks the button's bitmap.
    ButtonValue ShownValue(const OwnerDrawItem& item);
    void DrawCaption(const OwnerDrawItem& item, gfx::Canvas& canvas, const gfx::Rect& rect);
    // One font per face and height, made on first use.
    const gfx::Font& CaptionFont(const char* face, int height);
    // The TCP and USB pictures and the logo, on the window's own canvas.
    void DrawLinkPictures(gfx::Canvas& canvas);
    void DrawLogo(gfx::Canvas& canvas);
    void DrawMasterScale(gfx::Canvas& canvas);

    WindowHost& host_;
    const PainterParts& parts_;
    gfx::Brush dialogBrush_;
    gfx::Brush editBrush_;
    // Owner-drawn captions: fonts by face and height.
    std::map<std::pair<std::string, int>, gfx::Font> captionFonts_;
    // The background skin of the UI language as runs, and its bitmap id.
    gfx::RunImage bkRuns_;
    int bkRunsId_ = 0;
};

}  // namespace mainwnd
