// The application with the layer's own parts: the input router, the drawn message box and the popup menu. It
// lives here, above every folder whose part it takes, so that the core itself calls no code above it.
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"
#include "platform/ui/dialogs/popupmenu.h"
#include "platform/ui/input/inputrouter.h"

namespace ui {

namespace {

StockParts LayerParts() {
    StockParts parts;
    parts.make_input = [](Application& app) { return std::make_unique<InputRouter>(app); };
    parts.message_box = [](Application& app, Window* owner, const MessageBoxRecord& box) {
        return ShowMessageBox(app, owner, box.text, box.caption, box.flags);
    };
    parts.popup_menu = [](Application& app, Window* owner, const std::vector<MenuItem>& items,
                          gfx::Point screen) { return TrackPopupMenu(app, owner, items, screen); };
    return parts;
}

}  // namespace

Application::Application(std::unique_ptr<Backend> backend, AppConfig config)
    : Application(std::move(backend), std::move(config), LayerParts()) {}

}  // namespace ui
