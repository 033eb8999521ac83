/*
 * Holds one bitmap and a flag for whether it is an icon. Each setter stores the bitmap and
 * repaints. SetIcon also resizes a created window to the DPI-scaled icon square. OnPaint paints
 * the background first, then an icon scaled to the client area, a bitmap centred at its own size,
 * or a bitmap stretched over the whole area.
 */
#include "platform/ui/controls/picture.h"

#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"

namespace ui {

namespace {

constexpr int kIconSize = 32;  // the desktop's icon at 96 DPI

}  // namespace

void Picture::SetBitmap(const gfx::Bitmap& bitmap) {
    bitmap_ = bitmap;
    icon_ = false;
    Invalidate();
}

void Picture::SetIcon(const gfx::Bitmap& icon) {
    bitmap_ = icon;
    icon_ = true;
    if (IsCreated()) {
        const gfx::Rect r = RectInParent();
        // Keeps the top-left corner and makes the window a square of the icon size at the current
        // DPI; a window not yet created keeps its size.
        MoveWindow(gfx::RectFromSize(r.left, r.top, IconSize(), IconSize()));
    }
    Invalidate();
}

void Picture::ClearBitmap() {
    bitmap_ = gfx::Bitmap();
    icon_ = false;
    Invalidate();
}

int Picture::IconSize() const {
    return res::DpiScale(kIconSize, App().Dpi());
}

void Picture::OnPaint(gfx::Canvas& canvas) {
    PaintBackground(canvas);
    if (bitmap_.IsNull()) return;
    const gfx::Rect src{0, 0, bitmap_.Width(), bitmap_.Height()};
    const gfx::Rect c = GetClientRect();
    if (icon_) {
        canvas.DrawImage(c, bitmap_, src);
    } else if (HasControlStyle(res::kCenterImage)) {
        // A bitmap larger than the client area gets negative offsets and is cut on both sides: 100
        // wide in an area 80 wide gives x = -10.
        const int x = (c.Width() - bitmap_.Width()) / 2, y = (c.Height() - bitmap_.Height()) / 2;
        canvas.BitBlt({x, y}, bitmap_);
    } else {
        canvas.StretchBlt(c, bitmap_, src);
    }
}

}  // namespace ui
