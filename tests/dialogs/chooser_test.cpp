// The start-up model chooser and the filter-setup dialog.
#include <string>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/status.h"
#include "dialogs/dialogfiltersetup.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/sidetemplates.h"
#include "res/skin/sidedialogskin.h"
#include "sidedialogfixture.h"

namespace {

// Each test starts and ends with the device unidentified, no manual choice made and the model at
// 4, so a model or identification set by one test cannot carry into the next.
class ChooserTest : public SideDialogTest {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_DeviceIdentified = 0;
        g_DeviceModel = 4;
        g_ModelChosenManually = 0;
    }
};

TEST_F(ChooserTest, ConfirmingChoosesTheOptionsModel) {
    // Each case drives the open chooser by keys or clicks and gives the model it should report.
    // Enter or the confirm button alone gives 4, the default option. Picking the other option by
    // its label or its mark gives 8. Picking it and then going back gives 4 again.
    struct Case {
        const char* name;
        std::function<void(ui::HeadlessBackend&, ui::Dialog&)> choose;
        int model;
    } cases[] = {
        {"Enter key untouched", [](auto& hl, auto&) { hl.KeyPress(ui::VK_RETURN); }, 4},
        {"Enter button untouched", [](auto& hl, auto& w) { hl.ClickItem(w, IDC_LOGO_CONFIRM); }, 4},
        {"VLT 4403 C", [](auto& hl, auto& w) { hl.ClickItem(w, 1823), hl.KeyPress(ui::VK_RETURN); }, 8},
        {"its mark", [](auto& hl, auto& w) { hl.ClickItem(w, 1765), hl.ClickItem(w, IDC_LOGO_CONFIRM); }, 8},
        {"back to VLT 305 C",
         [](auto& hl, auto& w) { hl.ClickItem(w, 1823), hl.ClickItem(w, 1822), hl.KeyPress(ui::VK_RETURN); },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Setting 1 here, a value no case expects, shows whether DoModal writes the choice into
        // the global or only reports it through ChosenModel.
        g_DeviceModel = 1;
        CDialogLogo chooser(&app);
        OnModal([&](ui::Dialog& w) { c.choose(hl, w); });
        EXPECT_EQ(chooser.DoModal(), ui::IDOK);
        EXPECT_EQ(chooser.ChosenModel(), c.model);
        EXPECT_EQ(g_DeviceModel.load(), 1) << "the window applies it";
    }
}

// The band's background size, but wider where the template's items reach past it: at 168 DPI the close box
// (169 units at 11 pixels per 4, and 73 wide) ends at 538, and the window 10 pixels past it.
TEST_F(ChooserTest, ShowsTwoOptionsAndIsSizedToItsBandsBackground) {
    // The 96 and 192 DPI sizes are exact multiples: 300 by 156 doubles to 600 by 312. Only 168 DPI
    // is widened by its items.
    struct Case {
        int dpi;
        gfx::Size size;
    } cases[] = {{96, {300, 156}}, {168, {548, 272}}, {192, {600, 312}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        SideDialogEnv env(c.dpi);
        CDialogLogo chooser(&env.app);
        env.OnModal([&](ui::Dialog& w) {
            EXPECT_EQ(w.GetClientRect().Width(), c.size.cx);
            EXPECT_EQ(w.GetClientRect().Height(), c.size.cy);
            int shown = 0;
            // Every entry of kChooserOptions is checked: its mark and its label must both match
            // its visible flag. Exactly two entries may be visible.
            for (const dialogs::ChooserOption& o : dialogs::kChooserOptions) {
                EXPECT_EQ(w.GetDlgItem(o.mark)->IsWindowVisible(), o.visible) << o.mark;
                EXPECT_EQ(w.GetDlgItem(o.label)->IsWindowVisible(), o.visible) << o.label;
                shown += o.visible;
            }
            EXPECT_EQ(shown, 2);
            // The dialog is rendered first so that both marks have been painted before LastBitmap
            // is read. The expected pictures are the skin's chosen and not-chosen marks for this
            // DPI's band.
            w.Render();
            EXPECT_EQ(chooser.LastBitmap(1764), res::sideskin::kMarkChosen[res::DpiBand(c.dpi)]);
            EXPECT_EQ(chooser.LastBitmap(1765), res::sideskin::kMarkNotChosen[res::DpiBand(c.dpi)]);
            // Enter ends the modal loop, so DoModal below returns and the next DPI can run.
            env.hl.KeyPress(ui::VK_RETURN);
        });
        chooser.DoModal();
    }
}

// A device that identifies itself ends the chooser, changing nothing: told while it shows, or before it
// opened (told so, or seen identified), when it shows and ends at once. Nothing else ends it: it keeps no
// timer.
TEST_F(ChooserTest, AnIdentifyingDeviceClosesItWithoutAManualChoice) {
    CDialogLogo chooser(&app);
    OnModal([&](ui::Dialog& w) {
        // A long advance of the clock must leave the chooser open. Only the identification call
        // below may end it.
        hl.AdvanceClock(60000);
        EXPECT_FALSE(w.IsEnded());
        g_DeviceModel = 9;  // what the device reported
        chooser.DeviceIdentified();
    });
    EXPECT_EQ(chooser.DoModal(), ui::IDOK);
    EXPECT_EQ(g_DeviceModel.load(), 9);
    // No chosen model shows that the chooser ended by identification, not by a manual choice.
    EXPECT_EQ(chooser.ChosenModel(), std::nullopt);
    // These are the two routes by which identification can happen before opening: the call itself,
    // or the global flag already set.
    for (bool told : {true, false}) {
        SCOPED_TRACE(told ? "told before" : "identified before");
        CDialogLogo again(&app);
        int shown = 0;
        OnModal([&](ui::Dialog&) { ++shown; });
        if (told)
            again.DeviceIdentified();
        else
            g_DeviceIdentified = 1;
        // DoModal must return without the clock moving, yet the modal callback runs once. The
        // window is shown and then ends straight away, rather than never opening.
        const int64_t opened = app.Now();
        EXPECT_EQ(again.DoModal(), ui::IDOK);
        EXPECT_EQ(app.Now(), opened);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(again.ChosenModel(), std::nullopt);
    }
}

TEST_F(ChooserTest, ClosingItClosesTheMainWindow) {
    struct Case {
        const char* name;
        std::function<void(ui::HeadlessBackend&, ui::Dialog&)> close;
    } cases[] = {
        {"Esc", [](auto& hl, auto&) { hl.KeyPress(ui::VK_ESCAPE); }},
        {"close button", [](auto& hl, auto& w) { hl.ClickItem(w, ui::IDCANCEL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are cleared for each case so that the WM_CLOSE count below belongs to this case
        // alone.
        main.requests.clear();
        CDialogLogo chooser(&app);
        OnModal([&](ui::Dialog& w) { c.close(hl, w); });
        EXPECT_EQ(chooser.DoModal(), ui::IDCANCEL);
        // Cancelling sends exactly one WM_CLOSE to the main window, returns IDCANCEL and reports
        // no model.
        EXPECT_EQ(main.Of(ui::WM_CLOSE).size(), 1u);
        EXPECT_EQ(chooser.ChosenModel(), std::nullopt);
    }
}

// The EQ model is reset before and after each test, and the current channel is set back to 0,
// because these tests write per-channel filter values.
class FilterSetupTest : public SideDialogTest {
  protected:
    void SetUp() override { device::ResetEqModel(); }
    void TearDown() override {
        device::ResetEqModel();
        g_CurrentChannel = 0;
    }
};

TEST_F(FilterSetupTest, ShowsTheCurrentChannelAndSendsOneRequestPerListChange) {
    // Channel 3 gets high-pass type 1, shown as "Bessel", and high-pass slope 8, shown as "
    // OFF". Its low-pass slope of 2 selects list index 2. The untouched frequencies show their
    // reset values, 20 and 20000.
    g_CurrentChannel = 3;
    g_HighPassType[3] = 1;
    g_HighPassSlope[3] = 8;
    g_LowPassSlope[3] = 2;
    CDialogFilterSetup d(nullptr, &app);
    OnModal([&](ui::Dialog& w) {
        EXPECT_EQ(d.List(0).GetLBText(d.List(0).GetCurSel()), "Bessel");
        EXPECT_EQ(d.List(1).GetLBText(d.List(1).GetCurSel()), "   OFF");
        EXPECT_EQ(d.List(3).GetCurSel(), 2);
        EXPECT_EQ(d.HighPassEdit().GetWindowText(), "20");
        EXPECT_EQ(d.LowPassEdit().GetWindowText(), "20000");
        // Each of the four lists is set to index 1, and CBN_SELCHANGE is sent with that list's
        // control id. The main window must then get one WM_FILTER_SETUP per list, with the list's
        // index as wparam and 1 as lparam.
        for (int which = 0; which < 4; ++which) {
            d.List(which).SetCurSel(1);
            const int ids[4] = {IDC_FILTER_HP_TYPE, IDC_FILTER_HP_SLOPE, IDC_FILTER_LP_TYPE,
                                IDC_FILTER_LP_SLOPE};
            w.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ids[which], ui::CBN_SELCHANGE),
                          ui::LPARAM(&d.List(which)));
        }
        // Enter does not end the dialog: DoModal returns IDCANCEL, which comes from the Esc that
        // follows.
        hl.KeyPress(ui::VK_RETURN);
        hl.KeyPress(ui::VK_ESCAPE);
    });
    EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(main.Of(WM_FILTER_SETUP), (std::vector<RequestWindow::Request>{{WM_FILTER_SETUP, 0, 1},
                                                                             {WM_FILTER_SETUP, 1, 1},
                                                                             {WM_FILTER_SETUP, 2, 1},
                                                                             {WM_FILTER_SETUP, 3, 1}}));
}

}  // namespace
