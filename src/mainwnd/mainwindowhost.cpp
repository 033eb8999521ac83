// The window's services to its parts.
#include "mainwnd/mainwindowhost.h"

#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "res/screendpi.h"
#include "res/uilanguage.h"

namespace mainwnd {

// Holds a reference only; the dialog must outlive this host.
MainWindowHost::MainWindowHost(ui::TemplateDialog& window) : window_(window) {}

ui::Window& MainWindowHost::Frame() {
    return window_;
}
ui::Window* MainWindowHost::Item(int id) {
    return window_.GetDlgItem(id);
}
void MainWindowHost::SetItemText(int id, const std::string& text) {
    window_.SetDlgItemText(id, text);
}
std::string MainWindowHost::ItemText(int id) {
    return window_.GetDlgItemText(id);
}
// Every box carries the shared caption g_MsgCaption. The return value is the box's answer, as the
// flags allowed.
int MainWindowHost::Alert(const std::string& text, unsigned flags) {
    return window_.MessageBox(text, g_MsgCaption, flags);
}
ui::Window* MainWindowHost::Focus() {
    return window_.GetFocus();
}
// A send, not a post: the caller waits for the window to handle it and gets its result.
ui::LRESULT MainWindowHost::SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) {
    return window_.SendMessage(message, wParam, lParam);
}
ui::Application& MainWindowHost::HostApp() {
    return window_.App();
}
// Read from the global horizontal value, not from the window or its application.
int MainWindowHost::ScreenDpi() const {
    return g_ScreenDpiX;
}
bool MainWindowHost::Subclass(int id, ui::Window& control) {
    return window_.SubclassDlgItem(id, control);
}
const res::DialogTemplate* MainWindowHost::ItemTemplate() const {
    return window_.Template();
}
res::Skin& MainWindowHost::Skin() {
    return window_.App().Skin();
}
gfx::Rect MainWindowHost::ClientRect() const {
    return window_.GetClientRect();
}
int MainWindowHost::WindowWidth() const {
    // The outer width, frame included, unlike ClientRect.
    return window_.GetWindowRect().Width();
}
gfx::Size MainWindowHost::ShownExtent() const {
    return ui::ShownChildrenExtent(window_);
}
void MainWindowHost::ResizeClient(gfx::Size size) {
    window_.ResizeInWorkArea(size);
}
void MainWindowHost::InvalidateWindow() {
    window_.Invalidate(true);
}
void MainWindowHost::InvalidateControl(int id) {
    ui::Window* w = window_.GetDlgItem(id);
    // A missing or disabled control invalidates nothing.
    if (!w || !w->IsWindowEnabled()) return;
    // The control's rectangle in the window's coordinates: the window repaints that area,
    // background erased, rather than the control itself.
    const gfx::Rect r = w->RectInParent();
    window_.InvalidateRect(&r, true);
}
void MainWindowHost::RedrawControl(int id) {
    // Unlike InvalidateControl, this invalidates the control itself, whether it is enabled or not.
    if (ui::Window* w = window_.GetDlgItem(id)) w->Invalidate();
}

}  // namespace mainwnd
