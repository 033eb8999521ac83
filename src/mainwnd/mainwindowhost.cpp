// The window's services to its parts, and the steps one part asks of another.
#include "mainwnd/mainwindowhost.h"

#include "device/model/status.h"
#include "mainwnd/channelstrips.h"
#include "mainwnd/channelties.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/linkstatus.h"
#include "mainwnd/routingpanel.h"
#include "mainwnd/settingsreset.h"
#include "mainwnd/windowlayout.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "res/screendpi.h"
#include "res/uilanguage.h"

namespace mainwnd {

MainWindowHost::MainWindowHost(ui::TemplateDialog& window, const HostParts& parts)
    : window_(window), parts_(parts) {}

// The window itself.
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
int MainWindowHost::Alert(const std::string& text, unsigned flags) {
    return window_.MessageBox(text, g_MsgCaption, flags);
}
ui::Window* MainWindowHost::Focus() {
    return window_.GetFocus();
}
ui::LRESULT MainWindowHost::SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) {
    return window_.SendMessage(message, wParam, lParam);
}
ui::Application& MainWindowHost::HostApp() {
    return window_.App();
}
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
    if (!w || !w->IsWindowEnabled()) return;
    const gfx::Rect r = w->RectInParent();
    window_.InvalidateRect(&r, true);
}
void MainWindowHost::RedrawControl(int id) {
    if (ui::Window* w = window_.GetDlgItem(id)) w->Invalidate();
}

// The graph the EQ panel keeps.
CSpectrum& MainWindowHost::Spectrum() {
    return parts_.eq.Graph();
}
int MainWindowHost::StatusPictureBitmap(int pictureId) const {
    return parts_.link.Bar().PictureBitmap(pictureId);
}
int MainWindowHost::PeqMode() const {
    return parts_.eq.PeqMode();
}

// One part's steps that another asks for.
EqDisplay& MainWindowHost::Refreshes() {
    if (parts_.eqDisplay) return *parts_.eqDisplay;
    return parts_.eq;
}
void MainWindowHost::ApplyModelLayout() {
    parts_.layout.ApplyModelLayout();
}
int MainWindowHost::ShownModel() const {
    return parts_.layout.LayoutModel();
}
void MainWindowHost::ShowCurrentChannelEq() {
    Refreshes().RefreshEqRow();
    Refreshes().UpdateEqCurve(true);
}
void MainWindowHost::RefreshLoadedControls() {
    parts_.strips.ShowLoadedValues();
    // The current channel's bands and crossover; the graph takes them at its next sync tick.
    Refreshes().RefreshEqRow();
}
void MainWindowHost::RedrawMatrixRow(int channel) {
    parts_.routing.RedrawMatrixRow(channel);
}
void MainWindowHost::RedrawOverlayButtons() {
    parts_.eq.RedrawOverlayButtons();
}
void MainWindowHost::RedrawBridgeButtons() {
    parts_.routing.RedrawBridgeButtons();
}
void MainWindowHost::RedrawLinkButtons() {
    parts_.ties.RedrawLinkButtons();
}
void MainWindowHost::RedrawChannelSelectButtons() {
    parts_.strips.RedrawChannelSelectButtons();
}
void MainWindowHost::RedrawSourceControls(int shownSource) {
    parts_.routing.RedrawSourceControls(shownSource);
}
void MainWindowHost::SelectSourceCombo() {
    parts_.routing.SelectSourceCombo();
}
bool MainWindowHost::CheckBeforeSave() {
    return parts_.reset.CheckBeforeSave();
}

}  // namespace mainwnd
