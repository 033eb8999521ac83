#pragma once
// The main window's services to its parts (WindowHost): the window's controls, texts, boxes and geometry,
// and the steps one part asks of another, handed to the part that owns each.
#include "mainwnd/windowhost.h"

namespace ui {
class TemplateDialog;
}

namespace mainwnd {

class ChannelStrips;
class ChannelTies;
class EqDisplay;
class EqPanel;
class LinkStatus;
class RoutingPanel;
class SettingsReset;
class WindowLayout;

// The parts the host hands steps to; they need not be made yet when the host is.
struct HostParts {
    LinkStatus& link;
    EqPanel& eq;
    // Where the row and graph refreshes go when set (a test's), else to eq.
    EqDisplay* eqDisplay;
    ChannelStrips& strips;
    ChannelTies& ties;
    RoutingPanel& routing;
    SettingsReset& reset;
    WindowLayout& layout;
};

class MainWindowHost : public WindowHost {
  public:
    MainWindowHost(ui::TemplateDialog& window, const HostParts& parts);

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

    CSpectrum& Spectrum() override;
    int StatusPictureBitmap(int pictureId) const override;
    int PeqMode() const override;

    void InvalidateControl(int id) override;
    void RedrawControl(int id) override;
    void ApplyModelLayout() override;
    int ShownModel() const override;
    void ShowCurrentChannelEq() override;
    void RefreshLoadedControls() override;
    void RedrawMatrixRow(int channel) override;
    void RedrawOverlayButtons() override;
    void RedrawBridgeButtons() override;
    void RedrawLinkButtons() override;
    void RedrawChannelSelectButtons() override;
    void RedrawSourceControls(int shownSource) override;
    void SelectSourceCombo() override;
    bool CheckBeforeSave() override;

  private:
    EqDisplay& Refreshes();

    ui::TemplateDialog& window_;
    HostParts parts_;
};

}  // namespace mainwnd
