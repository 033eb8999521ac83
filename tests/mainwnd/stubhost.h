#pragma once
// A window host without a window: no controls, nothing drawn, every step of another part left out. A test
// derives from it and records the calls it is about.
#include <string>

#include "controls/spectrum.h"
#include "mainwnd/windowhost.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"

class StubHost : public mainwnd::WindowHost {
  public:
    explicit StubHost(ui::Application& app) : app_(app), frame_(&app), graph_(&app) {}

    ui::Window& Frame() override { return frame_; }
    ui::Window* Item(int) override { return nullptr; }
    void SetItemText(int, const std::string&) override {}
    std::string ItemText(int) override { return {}; }
    int Alert(const std::string&, unsigned) override { return ui::IDCANCEL; }
    ui::Window* Focus() override { return nullptr; }
    ui::LRESULT SendToWindow(ui::UINT, ui::WPARAM, ui::LPARAM) override { return 0; }
    ui::Application& HostApp() override { return app_; }
    int ScreenDpi() const override { return 96; }
    bool Subclass(int, ui::Window&) override { return false; }
    const res::DialogTemplate* ItemTemplate() const override { return nullptr; }
    res::Skin& Skin() override { return app_.Skin(); }
    gfx::Rect ClientRect() const override { return {}; }
    int WindowWidth() const override { return 0; }
    gfx::Size ShownExtent() const override { return {}; }
    void ResizeClient(gfx::Size) override {}
    void InvalidateWindow() override {}
    void ShowCurrentChannelEq() override {}
    int StatusPictureBitmap(int) const override { return 0; }
    int PeqMode() const override { return 1; }
    CSpectrum& Spectrum() override { return graph_; }
    void InvalidateControl(int) override {}
    void RedrawControl(int) override {}
    void ApplyModelLayout() override {}
    int ShownModel() const override { return 0; }
    void RefreshLoadedControls() override {}
    void RedrawMatrixRow(int) override {}
    void RedrawOverlayButtons() override {}
    void RedrawBridgeButtons() override {}
    void RedrawLinkButtons() override {}
    void RedrawChannelSelectButtons() override {}
    void RedrawSourceControls(int) override {}
    void SelectSourceCombo() override {}
    bool CheckBeforeSave() override { return true; }

  private:
    ui::Application& app_;
    ui::Window frame_;
    CSpectrum graph_;
};
