/*
 * Makes a static text ignore presses unless it has kNotify; with kNotify it reports clicks and
 * double clicks to its parent. Painting asks the parent's colour step for the background, then
 * draws the text in the colour that step left on the canvas. TextBaseline and AlignBaseline move
 * the control vertically so its caption's baseline sits at a chosen y in the parent.
 */
#include "platform/ui/controls/static.h"

namespace ui {

Static::Static(Application* app) : Control(app) {
    // Transparent until OnControlStyleChanged sees kNotify; double clicks are enabled so a
    // notifying static gets OnLButtonDblClk.
    SetHitTestTransparent(true);
    SetWantsDoubleClicks(true);
}

void Static::OnControlStyleChanged() {
    // Runs on every style change, so adding or removing kNotify switches whether presses land here
    // or on the window below.
    SetHitTestTransparent(!HasControlStyle(res::kNotify));
}

void Static::OnLButtonDown(unsigned, gfx::Point) {
    if (HasControlStyle(res::kNotify)) NotifyParent(STN_CLICKED);
}

void Static::OnLButtonDblClk(unsigned, gfx::Point) {
    if (HasControlStyle(res::kNotify)) NotifyParent(STN_DBLCLK);
}

int Static::TextBaseline() const {
    const std::string text = GetWindowText();
    const int baseline = gfx::Baseline(text, GetFont());
    if (!HasControlStyle(res::kCenterImage)) return baseline;
    // One line, centred as PaintText centres it.
    return (GetClientRect().Height() - gfx::MeasureText(text, GetFont()).cy) / 2 + baseline;
}

void Static::AlignBaseline(int y) {
    const gfx::Rect r = RectInParent();
    // Only the top moves: y 40 and a caption baseline of 13 put the top at 27, while the left edge
    // and the size stay.
    MoveWindow(gfx::RectFromSize(r.left, y - TextBaseline(), r.Width(), r.Height()));
}

gfx::Brush Static::PaintBackground(gfx::Canvas& canvas) {
    // Asking the colour step also sets the canvas text colour that PaintText reads, so this must
    // run first.
    const gfx::Brush brush = AskCtlColor(*this, canvas, CTLCOLOR_STATIC);
    canvas.FillRect(GetClientRect(), brush);
    return brush;
}

void Static::PaintText(gfx::Canvas& canvas) {
    const std::string text = GetWindowText();
    if (text.empty()) return;
    unsigned flags = gfx::kTextLeft;
    if (HasControlStyle(res::kTextCenter)) flags = gfx::kTextCenter;
    // Checked after centre, so right wins when both styles are set.
    if (HasControlStyle(res::kTextRight)) flags = gfx::kTextRight;
    // SS_CENTERIMAGE on a text static centres one line vertically.
    if (HasControlStyle(res::kCenterImage)) flags |= gfx::kTextVCenter | gfx::kTextSingleLine;
    // An enabled static keeps whatever colour the colour step put on the canvas.
    const gfx::Color color = IsWindowEnabled() ? canvas.TextColor() : syscolor::kGrayText;
    canvas.SetFont(GetFont());
    canvas.SetTextColor(color);
    canvas.DrawText(text, GetClientRect(), flags);  // in the background mode the colour step set
}

void Static::OnPaint(gfx::Canvas& canvas) {
    PaintBackground(canvas);
    // The order matters: the text colour comes from the canvas state that the background call set.
    PaintText(canvas);
}

}  // namespace ui
