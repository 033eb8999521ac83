#pragma once
// A window host that hands every call to another (the window's own, once the window is made). A test derives
// from it and records the calls it is about before handing them on.
#include <string>

#include "mainwnd/windowhost.h"

class ForwardingHost : public mainwnd::WindowHost {
  public:
    mainwnd::WindowHost* inner = nullptr;

    ui::Window& Frame() override { return inner->Frame(); }
    ui::Window* Item(int id) override { return inner->Item(id); }
    void SetItemText(int id, const std::string& text) override { inner->SetItemText(id, text); }
    std::string ItemText(int id) override { return inner->ItemText(id); }
    int Alert(const std::string& text, unsigned flags) override { return inner->Alert(text, flags); }
    ui::Window* Focus() override { return inner->Focus(); }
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
    CSpectrum& Spectrum() override { return inner->Spectrum(); }
    int StatusPictureBitmap(int pictureId) const override { return inner->StatusPictureBitmap(pictureId); }
    int PeqMode() const override { return inner->PeqMode(); }
    void InvalidateControl(int id) override { inner->InvalidateControl(id); }
    void RedrawControl(int id) override { inner->RedrawControl(id); }
    void ApplyModelLayout() override { inner->ApplyModelLayout(); }
    int ShownModel() const override { return inner->ShownModel(); }
    void ShowCurrentChannelEq() override { inner->ShowCurrentChannelEq(); }
    void RefreshLoadedControls() override { inner->RefreshLoadedControls(); }
    void RedrawMatrixRow(int channel) override { inner->RedrawMatrixRow(channel); }
    void RedrawOverlayButtons() override { inner->RedrawOverlayButtons(); }
    void RedrawBridgeButtons() override { inner->RedrawBridgeButtons(); }
    void RedrawLinkButtons() override { inner->RedrawLinkButtons(); }
    void RedrawChannelSelectButtons() override { inner->RedrawChannelSelectButtons(); }
    void RedrawSourceControls(int shownSource) override { inner->RedrawSourceControls(shownSource); }
    void SelectSourceCombo() override { inner->SelectSourceCombo(); }
    bool CheckBeforeSave() override { return inner->CheckBeforeSave(); }
};
