#pragma once
#include "platform/gfx/bitmap.h"
#include "platform/ui/controls/static.h"

namespace ui {

// A picture static (SS_BITMAP): its bitmap stretched over its whole rectangle, or drawn at its own size in
// the middle with kCenterImage. Without a bitmap it paints only the colour step's background.
//
// Given an icon instead (SS_ICON), it takes the desktop's icon size, 32 pixels at 96 DPI scaled to the
// application's DPI, from its top-left corner, and draws the icon smoothly scaled to it and blended over its
// background, so the icon's transparent parts show the dialog.
class Picture : public Static {
  public:
    explicit Picture(Application* app = nullptr) : Static(app) {}

    void SetBitmap(const gfx::Bitmap& bitmap);
    void SetIcon(const gfx::Bitmap& icon);
    void ClearBitmap();
    const gfx::Bitmap& GetBitmap() const { return bitmap_; }

  protected:
    void OnPaint(gfx::Canvas& canvas) override;

  private:
    // The icon size at the application's DPI.
    int IconSize() const;

    gfx::Bitmap bitmap_;
    bool icon_ = false;
};

}  // namespace ui
