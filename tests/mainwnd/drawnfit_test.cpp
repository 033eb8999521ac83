// The drawn result, as the user sees it: at each DPI band's own DPI, for every device model with and without
// the AUX-3/4 flag and in both languages, the main window with its value fields at their widest, a band
// selected with its Q handles and another hovered with its read-out, and every dialog, are painted control
// by control (platform/drawnfit.h); no text or picture may leave its control, be cut or be narrowed too far.
// One suite per band, so the bands run side by side.
#include "platform/drawnfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "everydialog.h"
#include "faultreport.h"
#include "mainwindowrun.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "platform/backend/headless.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/drawntext.h"
#include "platform/res/dpi.h"
#include "platform/sys/textcodec.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/messagebox.h"
#include "res/uilanguage.h"
#include "sanitized.h"
#include "shell/shellstrings.h"
#include "widestvalues.h"

namespace {

// A screen larger than the main window at every band.
constexpr gfx::Rect kWorkArea{0, 0, 3840, 2160};

class DrawnFit : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { res::RegisterProgramStrings(); }
    void TearDown() override {
        device::ResetStatus();
        device::ResetChannelModel();
        device::ResetEqModel();
        device::ResetNames();
        g_LangId = 1033;
    }
    int Dpi() const { return GetParam(); }

    FaultReport faults{40};
};

std::string Language(int lang) {
    return lang == sys::kLangChinese ? "Chinese" : "English";
}

// Each value edit shows the widest value of its kind, as its own font draws them.
void FillWidest(CQuenbarDlg& dlg) {
    gfx::Bitmap probe(1, 1);
    gfx::Canvas measure(probe);
    for (const ValueKind& kind : WidestValues()) {
        for (int id : kind.ids) {
            auto* edit = dynamic_cast<ui::Edit*>(dlg.GetDlgItem(id));
            if (!edit) continue;
            std::string widest;
            int width = -1;
            for (const std::string& v : kind.widest) {
                const int w = measure.MeasureText(v, edit->GetFont()).cx;
                if (w > width) width = w, widest = v;
            }
            edit->SetWindowText(widest);
        }
    }
    // The source's text with the widest source name, and a version text as the device sends it.
    auto* source = dlg.GetDlgItem(IDC_STATIC_SOURCE);
    std::string widest;
    int width = -1;
    for (int s : {1, 2, 3, 5, 9}) {
        const std::string text =
            res::LoadUiString(IDS_SOURCE_PREFIX) + res::LoadUiString(mainwnd::SourceNameStringId(s));
        const int w = measure.MeasureText(text, source->GetFont()).cx;
        if (w > width) width = w, widest = text;
    }
    source->SetWindowText(widest);
    dlg.SetDlgItemText(IDC_STATIC_VERSION, "0NC_V122113000");
}

// The graph in the free mode with band 16 selected, its Q handles shown as far from the peak as they go
// (every Q at 0.40), and band 10 under the pointer, its read-out shown.
void ShowGraphHandles(CQuenbarDlg& dlg) {
    CSpectrum& graph = dlg.Eq().Graph();
    double q[kBands];
    for (double& v : q) v = 0.4;
    graph.SetBandQs(q, kBands);
    graph.SetFreeDrag(true);
    graph.SelectBand(15);
    const controls::Point peak = graph.Bezier().m_ptBand[9][3];
    graph.MoveAt(peak.x, peak.y);
}

const drawnfit::Inked* Find(const drawnfit::Drawn& drawn, const ui::Window* w) {
    for (const drawnfit::Inked& i : drawn.windows)
        if (i.window == w) return &i;
    return nullptr;
}

// The graph's columns from its top down to the window's bottom, where the check below looks for ink.
gfx::Rect UnderTheGraph(CQuenbarDlg& dlg) {
    const gfx::Rect graph = dlg.Eq().Graph().RectInParent();
    return {graph.left, graph.top, graph.right, dlg.GetClientRect().bottom};
}

// Under the graph the band grid begins: the empty rows between the graph and the first ink below it, across
// the graph's width, stay under one and a half rows of the grid (ink to ink, from the frequencies to the Qs).
// A band's coordinates under a graph scaled to another DPI opened 72 empty rows at 132 DPI.
std::vector<std::string> EmptyBandUnderTheGraph(const drawnfit::Drawn& drawn, CQuenbarDlg& dlg) {
    const drawnfit::Inked* graph = Find(drawn, &dlg.Eq().Graph());
    const drawnfit::Inked* freq = Find(drawn, dlg.GetDlgItem(g_BandFreqEditIds[0]));
    const drawnfit::Inked* q = Find(drawn, dlg.GetDlgItem(g_BandQEditIds[0]));
    if (!graph || !freq || !q || freq->ink.IsEmpty() || q->ink.IsEmpty())
        return {"the graph or the band grid's first column is not drawn"};
    const gfx::Rect box = graph->box;
    int below = 1 << 20;
    for (const drawnfit::Inked& w : drawn.windows) {
        if (&w == graph || w.ink.IsEmpty() || w.ink.top < box.bottom) continue;
        if (w.ink.left < box.right && box.left < w.ink.right) below = std::min(below, w.ink.top);
    }
    const int empty = below - box.bottom, row = q->ink.top - freq->ink.top;
    if (2 * empty <= 3 * row) return {};
    return {std::to_string(empty) + " empty rows under the graph, the grid's rows " + std::to_string(row) +
            " apart"};
}

TEST_P(DrawnFit, TheMainWindowForEveryModelInBothLanguages) {
    for (int lang : {sys::kLangEnglish, sys::kLangChinese}) {
        device::ResetStatus();
        g_LangId = std::uint16_t(lang);
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(Dpi());
        app.Headless()->SetWorkArea(kWorkArea);
        ui::MessageBoxRecorder boxes{app};
        CQuenbarDlg dlg(&app);
        bool shown = false;
        RunMainWindow(app, dlg, [&] {
            for (int model = 1; model <= 9; ++model) {
                // Under a sanitizer, which looks for memory faults rather than pixels, one model of each
                // number of outputs (8, 12, 10).
                if (kSanitized && model > 3) break;
                // The AUX-3/4 flag changes the layout of models 1 and 4 only.
                for (bool hide : {false, true}) {
                    if (hide && model != 1 && model != 4) continue;
                    g_DeviceModel = model;
                    g_DeviceFlags = hide ? 0x40 : 0;
                    dlg.Layout().ApplyModelLayout();
                    FillWidest(dlg);
                    ShowGraphHandles(dlg);
                    const drawnfit::Drawn drawn = drawnfit::Draw(dlg, UnderTheGraph(dlg));
                    const std::string where = std::to_string(Dpi()) + " dpi, " + Language(lang) + ", model " +
                                              std::to_string(model) + (hide ? " without AUX-3/4" : "");
                    faults.Note(where, drawn.faults);
                    faults.Note(where, EmptyBandUnderTheGraph(drawn, dlg));
                }
            }
            // The graph's corners: bands 1 and 31 at the bottom line, their numbers by the axis labels, then
            // at the top line. The overlay mask changes with each, so the grid and its labels are drawn with
            // the numbers (and not copied from before).
            for (int code : {300, 0}) {
                int gains[kBands];
                for (int& g : gains) g = 150;
                gains[0] = gains[kBands - 1] = code;
                CSpectrum& graph = dlg.Eq().Graph();
                graph.SetBandGains(gains, kBands);
                graph.UpdateBandCurve(false, kBands);
                graph.SetChannelMask(graph.GetChannelMask() ^ 0x800);
                const std::string where = std::to_string(Dpi()) + " dpi, " + Language(lang) +
                                          ", bands 1 and 31 at " + (code ? "-15" : "+15") + " dB";
                faults.Note(where, drawnfit::Draw(dlg).faults);
            }
            shown = true;
        });
        EXPECT_TRUE(shown) << Language(lang);
    }
    faults.ExpectNone();
}

// The pixels where two paintings of one size differ by more than a faint anti-aliased edge: the ink of what
// the first drew and the second did not, within `area`.
gfx::Rect InkOfDifference(const gfx::Bitmap& with, const gfx::Bitmap& without, const gfx::Rect& area) {
    constexpr int kFaint = 48;
    gfx::Rect ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const gfx::Color a = with.PixelAt(x, y), b = without.PixelAt(x, y);
            if (std::abs(a.r - b.r) < kFaint && std::abs(a.g - b.g) < kFaint && std::abs(a.b - b.b) < kFaint)
                continue;
            const gfx::Rect pixel{x, y, x + 1, y + 1};
            ink = ink.IsEmpty() ? pixel
                                : gfx::Rect{std::min(ink.left, x), std::min(ink.top, y),
                                            std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// The selected band's Q handles at the lowest gain (-15 dB), of every band and from the handles' nearest
// place (Q 10) to their farthest (Q 0.1), neither cover nor touch the frequency labels under the frame (at
// -15 dB they covered the top of "10K"). The handles' ink is what the graph draws with them and not without.
TEST_P(DrawnFit, TheQHandlesAtTheLowestGainClearTheFrequencyLabels) {
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    app.Headless()->SetDpi(Dpi());
    app.Headless()->SetWorkArea(kWorkArea);
    CQuenbarDlg dlg(&app);
    bool shown = false;
    RunMainWindow(app, dlg, [&] {
        CSpectrum& graph = dlg.Eq().Graph();
        const gfx::Rect client = graph.GetClientRect();
        // The labels under the frame, the frequencies: drawn with the grid, which a new overlay mask draws
        // again (the paints below take it from the graph's cache).
        std::vector<gfx::DrawnText> labels;
        {
            gfx::Bitmap bitmap(client.Width(), client.Height());
            gfx::DrawnTextLog log;
            graph.SetChannelMask(graph.GetChannelMask() ^ 0x800);
            gfx::Canvas canvas(bitmap);
            graph.PaintTo(canvas, client);
            for (const gfx::DrawnText& t : log.Texts())
                if (!t.ink.IsEmpty() && t.ink.top > graph.Layout().bottom) labels.push_back(t);
        }
        ASSERT_EQ(labels.size(), 10u) << "20 Hz to 20K";
        int drawn = 0;
        for (double q : {10.0, 3.0, 1.0, 0.1}) {
            for (int band = 0; band < kBands; ++band) {
                // Under a sanitizer, a few bands across the axis.
                if (kSanitized && band % 6 != 0) continue;
                int gains[kBands];
                double qs[kBands];
                for (int k = 0; k < kBands; ++k) gains[k] = k == band ? 300 : 150, qs[k] = q;
                graph.SetBandQs(qs, kBands);
                graph.SetBandGains(gains, kBands);
                graph.UpdateBandCurve(false, kBands);
                graph.SelectBand(band);
                gfx::Bitmap with(client.Width(), client.Height()), without(client.Width(), client.Height());
                {
                    graph.SetFreeDrag(true);
                    gfx::Canvas canvas(with);
                    graph.PaintTo(canvas, client);
                }
                {
                    graph.SetFreeDrag(false);
                    gfx::Canvas canvas(without);
                    graph.PaintTo(canvas, client);
                }
                // Where the handles can be: beside the peak, as far out as Q 0.1 puts them, from a handle's
                // height above the frame's bottom line down.
                const controls::GraphLayout& g = graph.Layout();
                const int peakX = graph.Bezier().m_ptBand[band][3].x, reach = res::DpiScale(140, Dpi());
                const int top = g.bottom - res::DpiScale(24, Dpi());
                const gfx::Rect handles[] = {
                    InkOfDifference(with, without, {std::max(0, peakX - reach), top, peakX, client.bottom}),
                    InkOfDifference(with, without,
                                    {peakX + 1, top, std::min(client.right, peakX + reach), client.bottom})};
                const std::string where = std::to_string(Dpi()) + " dpi, band " + std::to_string(band + 1) +
                                          " at -15 dB, Q " + std::to_string(q).substr(0, 4);
                for (const gfx::Rect& handle : handles) {
                    // A handle past the control's edge (band 1's left one, far out) is not drawn.
                    if (handle.IsEmpty()) continue;
                    ++drawn;
                    for (const gfx::DrawnText& t : labels) {
                        if (!drawnfit::Touch(handle, t.ink)) continue;
                        faults.Note(where, {"the Q handle's ink " + drawnfit::Text(handle) + " touches \"" +
                                            t.text + "\" ink " + drawnfit::Text(t.ink)});
                    }
                }
            }
        }
        EXPECT_GT(drawn, kSanitized ? 5 : kBands) << "handles drawn";
        shown = true;
    });
    EXPECT_TRUE(shown);
    faults.ExpectNone();
}

// A folder for the file dialogs, with names that reach below the line (descenders) and above it.
std::string FileDialogFolder() {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "drawnfit-files";
    std::filesystem::create_directories(dir / "Old scenes");
    for (const char* name : {"Gypsy jQuery.txt", "Quay 2.txt", "车载 1.txt"}) std::ofstream(dir / name) << "";
    return dir.string();
}

// Every dialog of the program as its opener opens it (everydialog.h), with the names they show as long as
// they take them.
TEST_P(DrawnFit, EveryDialogInBothLanguages) {
    const std::string folder = FileDialogFolder();
    for (int lang : {sys::kLangEnglish, sys::kLangChinese}) {
        // Scene 0's name, also shown as a channel's, as long as the dialogs take one (ten characters), in the
        // language's letters.
        const std::string name = lang == sys::kLangChinese ? "前门高音左右声道低音" : "Rear Doors";
        {
            std::lock_guard<std::mutex> lock(g_NameMutex);
            ASSERT_FALSE(sys::Utf8ToGbkField(name, g_ModeNames[0], kNameLen + 1).truncated);
        }
        g_LangId = std::uint16_t(lang);
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(Dpi());
        app.Headless()->SetWorkArea(kWorkArea);
        mainwnd::RegisterQuenbarTemplates(app.Dialogs());  // the about box's
        std::string where;
        int opened = 0;
        app.SetModalObserver([&](ui::Window& w) {
            ++opened;
            app.RunUntilIdle();
            faults.Note(where, drawnfit::WindowFaults(w));
            if (auto* d = dynamic_cast<ui::Dialog*>(&w)) d->EndDialog(ui::IDCANCEL);
        });
        for (const DialogOpening& o : EveryDialog(app, folder)) {
            where = std::to_string(Dpi()) + " dpi, " + Language(lang) + ", " + o.name;
            const int before = opened;
            o.run();
            EXPECT_EQ(opened, before + 1) << where << " did not open";
        }
    }
    faults.ExpectNone();
}

// Each band at its own DPI, a suite of its own.
INSTANTIATE_TEST_SUITE_P(Band1, DrawnFit, ::testing::Values(96));
INSTANTIATE_TEST_SUITE_P(Band2, DrawnFit, ::testing::Values(120));
INSTANTIATE_TEST_SUITE_P(Band3, DrawnFit, ::testing::Values(144));
INSTANTIATE_TEST_SUITE_P(Band4, DrawnFit, ::testing::Values(168));
INSTANTIATE_TEST_SUITE_P(Band5, DrawnFit, ::testing::Values(192));

}  // namespace
