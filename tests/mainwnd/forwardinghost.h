/*
 * Hands each WindowHost and LinkParts call on to another object held by pointer, so a test can
 * derive from these classes, override the calls it watches, record them and call the base to pass
 * them on. Each class has its own target pointer, and neither touches the other's. No state is
 * kept beyond the pointer, so every result, including references such as Frame and Skin, comes
 * straight from the target.
 */
#pragma once
// A window host, and what the link asks of the other parts, that hand every call to another (the window's
// own, once the window is made). A test derives from them and records the calls it is about before handing
// them on.
#include <string>

#include "mainwnd/linkstatus.h"
#include "mainwnd/windowhost.h"

class ForwardingHost : public mainwnd::WindowHost {
  public:
    // Must be set before the first call: every override dereferences it without a check, and it
    // stays null until assigned. The host does not own it, so the target must outlive the host.
    mainwnd::WindowHost* inner = nullptr;

    ui::Window& Frame() override { return inner->Frame(); }
    ui::Window* Item(int id) override { return inner->Item(id); }
    void SetItemText(int id, const std::string& text) override { inner->SetItemText(id, text); }
    std::string ItemText(int id) override { return inner->ItemText(id); }
    int Alert(const std::string& text, unsigned flags) override { return inner->Alert(text, flags); }
    ui::Window* Focus() override { return inner->Focus(); }
    // The message and both parameters go through unchanged, and the target's result is returned as
    // it is.
    ui::LRESULT SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override {
        return inner->SendToWindow(message, wParam, lParam);
    }
    ui::Application& HostApp() override { return inner->HostApp(); }
    int ScreenDpi() const override { return inner->ScreenDpi(); }
    bool Subclass(int id, ui::Window& control) override { return inner->Subclass(id, control); }
    const res::DialogTemplate* ItemTemplate() const override { return inner->ItemTemplate(); }
    res::Skin& Skin() override { return inner->Skin(); }
    gfx::Rect ClientRect() const override { return inner->ClientRect(); }
    int WindowWidth() const override { return inner->WindowWidth(); }
    gfx::Size ShownExtent() const override { return inner->ShownExtent(); }
    void ResizeClient(gfx::Size size) override { inner->ResizeClient(size); }
    void InvalidateWindow() override { inner->InvalidateWindow(); }
    void InvalidateControl(int id) override { inner->InvalidateControl(id); }
    void RedrawControl(int id) override { inner->RedrawControl(id); }
};

class ForwardingLinkParts : public mainwnd::LinkParts {
  public:
    // Follows the same rule as the host's pointer: set it before any call, and keep its target
    // alive.
    mainwnd::LinkParts* parts = nullptr;

    int ShownModel() const override { return parts->ShownModel(); }
    void ApplyModelLayout() override { parts->ApplyModelLayout(); }
    void RefreshLoadedControls() override { parts->RefreshLoadedControls(); }
    void RedrawMatrixRow(int channel) override { parts->RedrawMatrixRow(channel); }
    void RedrawOverlays() override { parts->RedrawOverlays(); }
    void RedrawBridgeButtons() override { parts->RedrawBridgeButtons(); }
    void RedrawLinkButtons() override { parts->RedrawLinkButtons(); }
    void RedrawSourceControls(int shownSource) override { parts->RedrawSourceControls(shownSource); }
    void SelectSourceCombo() override { parts->SelectSourceCombo(); }
};
