/*
 * Gives every value edit its shared input handling: key messages aimed at the edit reach the
 * PreKey hooks before dispatch, Up and Down step on each press and reselect all on release, a
 * click focuses and selects all, and a single wheel notch while focused steps like a key.
 */
#include "controls/valueedit.h"

#include "controls/editmessages.h"
#include "platform/ui/core/application.h"

namespace controls {

ValueEdit::ValueEdit(ui::Application* app) : ui::Edit(app) {
    SetCondenseToFit(true);
    // The message does anything only when TakesMoveFocus allows it.
    AddMessage(WM_MOVE_FOCUS, [this] {
        if (TakesMoveFocus()) TakeFocusSelectAll();
    });
}

bool ValueEdit::PreTranslateMessage(ui::MSG& msg) {
    if (msg.hwnd == this) {
        if (msg.message == ui::WM_KEYDOWN) PreKeyDown(static_cast<unsigned>(msg.wParam));
        if (msg.message == ui::WM_KEYUP) PreKeyUp(static_cast<unsigned>(msg.wParam));
    }
    return ui::Edit::PreTranslateMessage(msg);
}

void ValueEdit::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags) {
    if (vk == ui::VK_UP || vk == ui::VK_DOWN) OnStepKey(vk);
    ui::Edit::OnKeyDown(vk, repeat, flags);
}

void ValueEdit::OnKeyUp(unsigned vk, unsigned repeat, unsigned flags) {
    if (vk == ui::VK_UP || vk == ui::VK_DOWN) SelectAll();
    ui::Edit::OnKeyUp(vk, repeat, flags);
}

void ValueEdit::OnLButtonDown(unsigned, gfx::Point) {
    SetFocus();
    SelectAll(false);
}

bool ValueEdit::OnMouseWheel(unsigned keys, int delta, gfx::Point screen) {
    // A delta other than exactly one notch either way does not step, but it still passes to the
    // base edit.
    if (HasFocus() && (delta == ui::WHEEL_DELTA || delta == -ui::WHEEL_DELTA))
        OnWheelKey(delta > 0 ? ui::VK_UP : ui::VK_DOWN, delta);
    return ui::Edit::OnMouseWheel(keys, delta, screen);
}

ui::Window* ValueEdit::MainWindow() const {
    return App().MainWindow();
}

}  // namespace controls
