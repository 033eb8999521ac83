#pragma once
// The main window on its real start-up (headless, virtual clock, a loopback address where nothing answers),
// with the band row and graph refreshes that the layout pass asks for written into a log, and a way to cover
// the window with one colour so a test sees which area of it was painted again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/status.h"
#include "dialogs/dialoglogo.h"
#include "eqlog.h"
#include "mainwnd/quenbardlg.h"
#include "platform/backend/headless.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"
#include "res/uilanguage.h"

using LayoutDlg = CQuenbarDlg;

class LayoutWindowTest : public ::testing::Test {
  protected:
    // Covers the window as shown with one colour, so that what is painted again afterwards shows through it.
    static constexpr gfx::Color kMarker = gfx::Rgb(0x12, 0xE4, 0x56);
    static void CoverWithMarker(ui::Window& dlg) {
        gfx::Canvas canvas(dlg.BackBuffer());
        canvas.FillRect(dlg.GetClientRect(), kMarker);
    }
    void SetUp() override {
        device::ResetStatus();
        g_LangId = 1033;
    }
    void TearDown() override {
        device::ResetStatus();
        device::ResetChannelModel();
        device::ResetEqModel();
        g_LangId = 1033;
    }
    // Runs the window at dpi through its real start-up (the chooser confirmed at once); check sees it once
    // it shows, then it is closed.
    void Run(int dpi, const std::function<void(LayoutDlg&, ui::Application&)>& check) {
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(dpi);
        ui::MessageBoxRecorder boxes{app};
        LayoutDlg dlg(&app, {.eq = &eqLog});
        eqLog.panel = &dlg.Eq();
        dlg.SetLinkConfig({nullptr, "127.0.0.1", 9});
        app.SetMainWindow(&dlg);
        app.SetModalObserver([&](ui::Window& w) {
            if (dynamic_cast<CDialogLogo*>(&w)) {
                w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
                return;
            }
            if (&w != &dlg) return;
            app.RunUntilIdle();
            eqLog.log.clear();
            check(dlg, app);
            dlg.PostMessage(ui::WM_CLOSE);
        });
        dlg.DoModal();
        app.SetMainWindow(nullptr);
    }

    EqLog eqLog;
};
