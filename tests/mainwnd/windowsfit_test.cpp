// Every window fits: at each DPI band's own desktop DPI (96, 120, 144, 168, 192) and, but under a sanitizer,
// at each band's first and last DPI (each opens its band's windows, made at the band's own DPI, whatever DPI
// in the band the desktop has), for every device model with and without the AUX-3/4 flag, in both languages,
// every shown control lies inside its window's client area, no two shown controls overlap (but where the
// windows' own geometry stacks them), and every window fits the work area of a screen of its DPI: 1920 x 1080
// up to 144 DPI, 2560 x 1440 above. The real windows on the headless backend, one test per language and DPI
// band so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/status.h"
#include "dialogs/inputvolids.h"
#include "dialogs/inputvollayout.h"
#include "everydialog.h"
#include "faultreport.h"
#include "mainwindowrun.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "mainwnd/routingids.h"
#include "platform/backend/headless.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"
#include "res/uilanguage.h"
#include "sanitized.h"

namespace {

// The DPIs of each band.
constexpr std::pair<int, int> kBandDpis[] = {{96, 109}, {110, 131}, {132, 157}, {158, 187}, {188, 192}};

// The windows work at their band's own DPI (the application takes it for any DPI of the band), so a DPI
// inside a band repeats that band's windows: the sweep takes each band's own DPI and its edges, which must
// come out as the band's own; under a sanitizer, which looks for memory faults rather than geometry and is
// many times slower, only each band's own DPI.
bool Swept(int dpi) {
    if (dpi % 24 == 0) return true;
    if (kSanitized) return false;
    for (const auto& [first, last] : kBandDpis) {
        if (dpi == first || dpi == last) return true;
    }
    return false;
}

gfx::Rect WorkAreaAt(int dpi) {
    return dpi <= 144 ? gfx::Rect{0, 0, 1920, 1080} : gfx::Rect{0, 0, 2560, 1440};
}

bool Inside(const gfx::Rect& r, const gfx::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

bool Overlap(const gfx::Rect& a, const gfx::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Text(const gfx::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

template <std::size_t N>
bool In(const std::array<int, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Two controls that the window's own geometry puts on top of each other.
using Stacked = std::function<bool(int a, int b)>;

// What is wrong with a window: shown controls outside its client area or on top of each other, and the
// window past its work area. Empty when it fits.
std::vector<std::string> Faults(const ui::Window& w, const gfx::Rect& work, const Stacked& stacked) {
    struct Shown {
        int id;
        gfx::Rect rect;
    };
    std::vector<Shown> shown;
    for (const ui::Window* c : w.Children()) {
        if (c->GetStyleVisible() && !c->RectInParent().IsEmpty())
            shown.push_back({c->GetDlgCtrlID(), c->RectInParent()});
    }
    std::vector<std::string> out;
    const gfx::Rect client = w.GetClientRect();
    for (const Shown& s : shown) {
        if (!Inside(s.rect, client))
            out.push_back(std::to_string(s.id) + " " + Text(s.rect) + " outside the client " + Text(client));
    }
    // A sweep along x.
    std::sort(shown.begin(), shown.end(),
              [](const Shown& a, const Shown& b) { return a.rect.left < b.rect.left; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size() && shown[j].rect.left < shown[i].rect.right; ++j) {
            if (!Overlap(shown[i].rect, shown[j].rect) || stacked(shown[i].id, shown[j].id) ||
                stacked(shown[j].id, shown[i].id))
                continue;
            out.push_back(std::to_string(shown[i].id) + " " + Text(shown[i].rect) + " on " +
                          std::to_string(shown[j].id) + " " + Text(shown[j].rect));
        }
    }
    const gfx::Rect r = w.GetWindowRect();
    if (!Inside(r, work)) out.push_back("the window " + Text(r) + " is past the work area " + Text(work));
    return out;
}

class WindowsFit : public ::testing::TestWithParam<std::tuple<int, int>> {
  protected:
    void SetUp() override {
        res::RegisterProgramStrings();
        lang = std::get<0>(GetParam());
        std::tie(firstDpi, lastDpi) = kBandDpis[std::get<1>(GetParam())];
    }
    void TearDown() override {
        device::ResetStatus();
        device::ResetChannelModel();
        device::ResetEqModel();
        g_LangId = 1033;
    }

    int lang = 1033, firstDpi = 96, lastDpi = 96;
    FaultReport faults{30};
};

// The main window's input labels carry 16-pixel boxes (at 96 DPI) on rows as close as 12 pixels, the last row
// reaching the delay caption; the "Link" and "Phase" captions are 51 pixels wide and 48 apart.
bool MainStacked(int a, int b) {
    const auto label = [](int id) { return In(g_InputLabelIds[0], id); };
    return (label(a) && (label(b) || b == g_DelayCaptionIds[0])) ||
           (a == IDC_CAPTION_LINK && b == IDC_CAPTION_PHASE);
}

// The main window through its real start-up, without a link; then a layout pass for every model with and
// without the flag. The window's size is the same for every model, and the skin's at 96 DPI.
TEST_P(WindowsFit, TheMainWindowForEveryModel) {
    for (int dpi = firstDpi; dpi <= lastDpi; ++dpi) {
        if (!Swept(dpi)) continue;
        device::ResetStatus();
        g_LangId = std::uint16_t(lang);
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(dpi);
        app.Headless()->SetWorkArea(WorkAreaAt(dpi));
        ui::MessageBoxRecorder boxes{app};
        CQuenbarDlg dlg(&app);
        bool laidOut = false;
        const auto layOut = [&] {
            const gfx::Rect size = dlg.GetClientRect();
            if (dpi == 96) {
                EXPECT_EQ(size, gfx::RectFromSize(0, 0, 1272, 676));
            }
            for (int model = 1; model <= 9; ++model) {
                for (bool hide : {false, true}) {
                    g_DeviceModel = model;
                    g_DeviceFlags = hide ? 0x40 : 0;
                    dlg.Layout().ApplyModelLayout();
                    const std::string where = std::to_string(dpi) + " dpi, model " + std::to_string(model) +
                                              (hide ? " without AUX-3/4" : "");
                    faults.Note(where, Faults(dlg, WorkAreaAt(dpi), MainStacked));
                    EXPECT_EQ(dlg.GetClientRect(), size) << where;
                }
            }
            laidOut = true;
        };
        RunMainWindow(app, dlg, layOut, false, {nullptr, "", 0});  // without a link
        EXPECT_TRUE(laidOut) << dpi;
    }
    faults.ExpectNone();
}

// The input-volume dialog's row labels keep the template's width, which reaches under CH1's edits (4 pixels
// at 96 DPI); a model left to the template keeps its places, where each slider takes its band's bitmap size
// and may reach the next column's edit at the DPIs low in a band.
Stacked InputVolStacked(int model) {
    return [model](int a, int b) {
        if (In(g_MixRowLabelIds, a) && In(g_MixEditIds[0], b)) return true;
        if (dialogs::inputvol::IsLaidOut(model)) return false;
        for (int c = 0; c + 1 < kChannels; ++c) {
            if (In(g_MixSliderIds[c], a) && In(g_MixEditIds[c + 1], b)) return true;
        }
        return false;
    };
}

// Every dialog of the program as its opener opens it (everydialog.h).
TEST_P(WindowsFit, EveryDialog) {
    const Stacked none = [](int, int) { return false; };
    for (int dpi = firstDpi; dpi <= lastDpi; ++dpi) {
        if (!Swept(dpi)) continue;
        g_LangId = std::uint16_t(lang);
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(dpi);
        app.Headless()->SetWorkArea(WorkAreaAt(dpi));
        mainwnd::RegisterQuenbarTemplates(app.Dialogs());  // the about box's
        std::string where;
        Stacked stacked = none;
        int opened = 0;
        app.SetModalObserver([&](ui::Window& w) {
            ++opened;
            faults.Note(where, Faults(w, WorkAreaAt(dpi), stacked));
            if (auto* d = dynamic_cast<ui::Dialog*>(&w)) d->EndDialog(ui::IDCANCEL);
        });
        for (const DialogOpening& o : EveryDialog(app)) {
            where = std::to_string(dpi) + " dpi, " + o.name;
            stacked = o.model != 0 ? InputVolStacked(o.model) : none;
            const int before = opened;
            o.run();
            EXPECT_EQ(opened, before + 1) << where << " did not open";
        }
    }
    faults.ExpectNone();
}

INSTANTIATE_TEST_SUITE_P(EveryDpi, WindowsFit,
                         ::testing::Combine(::testing::Values(1033, 2052), ::testing::Range(0, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(std::get<0>(info.param) == 1033 ? "English" : "Chinese") +
                                    "Band" + std::to_string(std::get<1>(info.param) + 1);
                         });

}  // namespace
