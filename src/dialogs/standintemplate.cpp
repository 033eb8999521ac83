#include "dialogs/standintemplate.h"

#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"

namespace dialogs {

res::DialogTemplate StandInTemplate(int id, res::LangText caption, gfx::Size size,
                                    std::vector<res::DialogItem> items) {
    using res::ItemKind;
    // Buttons are 14 units high at size.cy - 21, which leaves 7 units below them; Cancel ends 7
    // units from the right edge and OK ends 7 units left of Cancel.
    const int y = size.cy - 21;
    items.push_back({ui::IDOK,
                     ItemKind::kButton,
                     gfx::RectFromSize(size.cx - 114, y, 50, 14),
                     res::kDefaultButton | res::kTabStop,
                     {"OK", "确定"}});
    items.push_back({ui::IDCANCEL,
                     ItemKind::kButton,
                     gfx::RectFromSize(size.cx - 57, y, 50, 14),
                     res::kTabStop,
                     {"Cancel", "取消"}});
    // Unlike the borderless side templates, this one has a caption style.
    return {id, {"MS Shell Dlg", 8}, size, std::move(caption), res::kCaption, std::move(items)};
}

ui::LRESULT SendToMainWindow(ui::Application& app, ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) {
    ui::Window* main = app.MainWindow();
    // With no main window nothing is sent and the result is 0.
    return main ? main->SendMessage(message, wParam, lParam) : 0;
}

}  // namespace dialogs
