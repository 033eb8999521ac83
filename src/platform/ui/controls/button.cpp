/*
 * Turns mouse and Space input into a pushed look and BN_ notices to the parent. A left press
 * (Press) takes the focus and the capture and sets tracking_. While tracking, pointer moves show
 * the button pushed only over the client area, and the release clicks only if it lands inside
 * while pushed. Space keeps its own flag, space_, so a keyboard push and a mouse push are tracked
 * apart. Painting asks the colour step first, then hands the whole face to PaintFace.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/core/application.h"

namespace ui {

void Button::SetOwnerDraw(bool owner_draw) {
    owner_draw_ = owner_draw;
    OnControlStyleChanged();
    Invalidate();
}

// Runs again on every style or owner-draw change, so the focus notices always follow the current
// kNotify style.
void Button::OnControlStyleChanged() {
    // Only buttons with the notify style report their focus changes.
    const bool notify = HasControlStyle(res::kNotify);
    SetFocusNotices(notify ? int{BN_SETFOCUS} : -1, notify ? int{BN_KILLFOCUS} : -1);
}

void Button::SetPushed(bool pushed) {
    // An unchanged state costs no repaint, so the stream of mouse moves over a held button paints
    // only when it crosses the edge.
    if (pushed == pushed_) return;
    pushed_ = pushed;
    Invalidate();
}

void Button::Click() {
    NotifyParent(BN_CLICKED);
}

void Button::Press() {
    SetFocus();
    tracking_ = true;
    SetCapture();
    SetPushed(true);
}

void Button::OnLButtonDown(unsigned, gfx::Point) {
    Press();
}

void Button::OnLButtonDblClk(unsigned, gfx::Point p) {
    if (owner_draw_ || HasControlStyle(res::kNotify)) {
        NotifyParent(BN_DOUBLECLICKED);
        return;
    }
    // A plain button takes the second press of a double click as a fresh press, so its release
    // sends another BN_CLICKED.
    OnLButtonDown(0, p);
}

void Button::OnMouseMove(unsigned, gfx::Point p) {
    if (tracking_) SetPushed(GetClientRect().Contains(p));
}

void Button::OnLButtonUp(unsigned, gfx::Point p) {
    if (!tracking_) return;
    tracking_ = false;
    // Read before SetPushed(false) clears it. Leaving and coming back before the release still
    // clicks, since OnMouseMove pushed the button again.
    const bool inside = GetClientRect().Contains(p) && pushed_;
    SetPushed(false);
    // Releases the capture only while it is still ours; another window may have taken it.
    if (App().GetCapture() == this) App().ReleaseCapture();
    // Click comes last, after the state is reset, so the parent's handler sees the button raised.
    if (inside) Click();
}

void Button::OnCaptureChanged(Window*) {
    // Losing the capture in the middle of a press cancels it: the button is raised and no click is
    // sent.
    if (!tracking_) return;
    tracking_ = false;
    SetPushed(false);
}

void Button::OnKeyDown(unsigned vk, unsigned, unsigned) {
    // !space_ ignores auto-repeated key-downs while Space is held.
    if (vk == VK_SPACE && !space_) {
        space_ = true;
        SetPushed(true);
    }
}

void Button::OnKeyUp(unsigned vk, unsigned, unsigned) {
    // A Space release without our own key-down before it sends no click.
    if (vk != VK_SPACE || !space_) return;
    space_ = false;
    SetPushed(false);
    Click();
}

void Button::OnSetFocus(Window* old_focus) {
    Control::OnSetFocus(old_focus);
    Invalidate();
}

void Button::OnKillFocus(Window* new_focus) {
    // Clearing space_ means the later key-up sends no click. A mouse press keeps its look, since
    // the capture still decides it.
    space_ = false;
    if (!tracking_) SetPushed(false);
    Control::OnKillFocus(new_focus);
    Invalidate();
}

void Button::OnPaint(gfx::Canvas& canvas) {
    const gfx::Brush brush = AskCtlColor(*this, canvas, CTLCOLOR_BTN);
    PaintState state = BaseState();
    state.pressed = pushed_;
    PaintFace(canvas, GetClientRect(), brush, state);
}

void Button::PaintFace(gfx::Canvas& canvas, const gfx::Rect& client, const gfx::Brush& background,
                       const PaintState& state) {
    if (owner_draw_) {
        AskDrawItem(canvas, ODT_BUTTON, 0, client, OdsState(state));
        return;
    }
    canvas.FillRect(client, background);
    // The whole client area takes the frame colour; the face inset by one pixel then covers all
    // but a one-pixel frame.
    canvas.FillRect(client, state.focused || HasControlStyle(res::kDefaultButton) ? syscolor::kHighlight
                                                                                  : syscolor::kBorder);
    const gfx::Rect face{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    canvas.FillRect(face, state.pressed ? syscolor::kPressedFace : syscolor::kButtonFace);
    const gfx::Color text = state.disabled ? syscolor::kGrayText : canvas.TextColor();
    canvas.DrawText(GetWindowText(), face, GetFont(), text,
                    gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
}

}  // namespace ui
