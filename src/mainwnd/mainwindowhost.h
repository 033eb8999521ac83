/*
 * MainWindowHost serves the WindowHost interface from one template dialog. Each service forwards
 * to that dialog or to its application, so the parts reach the window's controls, texts, boxes and
 * geometry without depending on the dialog's type.
 */
#pragma once
// The main window's services to its parts (WindowHost): the window's controls, texts, boxes and geometry.
#include "mainwnd/windowhost.h"

namespace ui {
class TemplateDialog;
}

namespace mainwnd {

class MainWindowHost : public WindowHost {
  public:
    explicit MainWindowHost(ui::TemplateDialog& window);

    ui::Window& Frame() override;
    ui::Window* Item(int id) override;
    void SetItemText(int id, const std::string& text) override;
    std::string ItemText(int id) override;
    int Alert(const std::string& text, unsigned flags) override;
    ui::Window* Focus() override;
    ui::LRESULT SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::Application& HostApp() override;

    int ScreenDpi() const override;
    bool Subclass(int id, ui::Window& control) override;
    const res::DialogTemplate* ItemTemplate() const override;
    res::Skin& Skin() override;
    gfx::Rect ClientRect() const override;
    int WindowWidth() const override;
    gfx::Size ShownExtent() const override;
    void ResizeClient(gfx::Size size) override;
    void InvalidateWindow() override;
    void InvalidateControl(int id) override;
    void RedrawControl(int id) override;

  private:
    // Not owned: the dialog given to the constructor must outlive this host.
    ui::TemplateDialog& window_;
};

}  // namespace mainwnd
