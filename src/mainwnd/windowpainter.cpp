// The window's own paint: the background skin of the UI language drawn to the client area's size, then the
// link pictures, the logo and the master volume's scale ticks, all on the window's canvas; and the colours
// its controls draw with.
#include "mainwnd/windowpainter.h"

#include "device/model/status.h"
#include "mainwnd/quenbargeometry.h"
#include "mainwnd/quenbarids.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "platform/ui/controls/controlmessages.h"
#include "platform/ui/core/window.h"
#include "res/skin/skinpalette.h"
#include "res/uilanguage.h"

namespace mainwnd {

WindowPainter::WindowPainter(WindowHost& host, const PainterParts& parts) : host_(host), parts_(parts) {}

void WindowPainter::CreateBrushes(gfx::Color background) {
    dialogBrush_ = gfx::Brush::Solid(background);
    editBrush_ = gfx::Brush::Solid(background);
}

void WindowPainter::Paint(gfx::Canvas& canvas) {
    const int id = BackgroundBitmap(g_LangId);
    const gfx::Rect client = host_.ClientRect();
    res::Skin& skin = host_.Skin();
    if ((id != bkRunsId_ || bkRuns_.Width() != client.Width() || bkRuns_.Height() != client.Height()) &&
        skin.Contains(id)) {
        // The skin drawn at the client area's size. It is flat colour for the most part: kept as runs, it
        // costs kilobytes instead of a bitmap of the client's size (14 MB at 192 DPI).
        bkRuns_ = gfx::RunImage(skin.PaintAt(id, {client.Width(), client.Height()}));
        bkRunsId_ = id;
    }
    if (id == bkRunsId_ && !bkRuns_.IsNull())
        bkRuns_.StretchTo(canvas, client);
    else
        canvas.FillRect(client, dialogBrush_);
    DrawLinkPictures(canvas);
    DrawLogo(canvas);
    DrawMasterScale(canvas);
}

void WindowPainter::DrawMasterScale(gfx::Canvas& canvas) {
    // Two columns of 16 ticks beside the master slider: a long tick at each label's height, four short
    // ones between two long ones, each tick some adjacent one-pixel lines.
    const int dpi = host_.ScreenDpi();
    const int b = res::DpiBand(dpi);
    ui::Window* slider = host_.Item(IDC_MASTER_SLIDER);
    if (!slider) return;
    const gfx::Rect track = slider->RectInParent();
    const geo::ScaleLabels labels = geo::MasterScaleLabels(b);
    const int lines = kBandGeometry[b].tickLines;
    const int longLen = res::DpiScale(9, dpi), shortLen = res::DpiScale(5, dpi);
    const gfx::Pen old = canvas.SetPen(gfx::Pen::Solid(1, res::palette::kFullWhite));
    const int offset = labels.size.cy / 2 - 2;  // 96 DPI: 6 below the label's top
    for (int mark = 0; mark < geo::kScaleMarks; ++mark) {
        const int y0 = labels.y[mark] + offset;
        const int next = mark + 1 < geo::kScaleMarks ? labels.y[mark + 1] + offset : y0;
        for (int t = 0; t < (mark + 1 < geo::kScaleMarks ? 5 : 1); ++t) {
            const int y = y0 + (next - y0) * t / 5;
            const int len = t == 0 ? longLen : shortLen;
            for (int l = 0; l < lines; ++l) {
                canvas.Line({track.left - len, y + l}, {track.left, y + l});
                canvas.Line({track.right, y + l}, {track.right + len, y + l});
            }
        }
    }
    canvas.SetPen(old);
}

namespace {

// Edits that keep a solid dark ground when they ask as statics (read-only or disabled): the frequency and Q
// edits, and the gain and delay edits of CH9..CH12.
bool SolidWhenStatic(int id) {
    for (int k = 0; k < kBands; ++k) {
        if (id == g_BandFreqEditIds[k] || id == g_BandQEditIds[k]) return true;
    }
    for (int c = 8; c < kChannels; ++c) {
        if (id == g_ChannelGainEditIds[c] || id == g_DelayEditIds[c]) return true;
    }
    return false;
}

}  // namespace

// Statics and buttons: white text on whatever lies behind them, the input labels of a source not in use grey;
// edits white on the dark blue.
const gfx::Brush* WindowPainter::ControlColours(gfx::Canvas& canvas, ui::Window* control, int kind) {
    static const gfx::Brush kHollow = gfx::Brush::Null();
    switch (kind) {
        case ui::CTLCOLOR_EDIT:
        case ui::CTLCOLOR_LISTBOX:
            canvas.SetTextColor(res::palette::kFullWhite);
            canvas.SetBkColor(editBrush_.color);
            return &editBrush_;
        case ui::CTLCOLOR_STATIC:
        case ui::CTLCOLOR_BTN: {
            const int id = control ? control->GetDlgCtrlID() : 0;
            canvas.SetTextColor(LabelTextColour(InputLabelGroup(id, g_DeviceModel), g_InputSource));
            if (SolidWhenStatic(id)) {
                // The text's own ground matches the brush, so no light box shows behind it.
                canvas.SetBkColor(dialogBrush_.color);
                return &dialogBrush_;
            }
            canvas.SetBkMode(gfx::BkMode::kTransparent);
            return &kHollow;
        }
        case ui::CTLCOLOR_DLG:
            return &dialogBrush_;
        default:
            return nullptr;
    }
}

}  // namespace mainwnd
