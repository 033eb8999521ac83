/*
 * Every override returns a fixed value or does nothing, except Frame, HostApp and Skin, which
 * reach the application given at construction. The stub keeps that application by reference and
 * builds its own frame on it, so the application must outlive the stub.
 */
#pragma once
// A window host without a window: no controls, nothing drawn. A test derives from it and records the calls it
// is about.
#include <string>

#include "mainwnd/windowhost.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"

class StubHost : public mainwnd::WindowHost {
  public:
    explicit StubHost(ui::Application& app) : app_(app), frame_(&app) {}

    ui::Window& Frame() override { return frame_; }
    // Item gives null for every id, so code under test must cope with a missing control.
    ui::Window* Item(int) override { return nullptr; }
    void SetItemText(int, const std::string&) override {}
    std::string ItemText(int) override { return {}; }
    // Every alert is answered IDCANCEL without showing anything, so callers see the user cancel.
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
    void InvalidateControl(int) override {}
    void RedrawControl(int) override {}

  private:
    ui::Application& app_;
    ui::Window frame_;
};
