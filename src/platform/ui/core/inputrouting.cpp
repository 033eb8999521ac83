/*
 * Gives the input layer shared helpers: a check that a window and its ancestors are enabled, and,
 * as the application's friend, its timers and text-input switch.
 */
#include "platform/ui/core/inputrouting.h"

#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"

namespace ui {

bool InputRouting::AcceptsInput(const Window* w) {
    for (; w; w = w->GetParent()) {
        if (!w->IsWindowEnabled()) return false;
    }
    // A null window also counts as accepting input.
    return true;
}

TimerQueue& InputRouting::Timers(Application& app) {
    return app.timers_;
}

void InputRouting::SyncTextInput(Application& app) {
    app.SyncTextInput();
}

}  // namespace ui
