// The main window as the program builds it, on one core's worth of work: model 9 (every strip, cell and label
// shown), all twelve channels' curves on the graph, band 13 of channel 1 held by the mouse in a drag.
//   MainWindowRepaint: the whole window repainted during the drag (an expose): every control drawn.
//   MainWindowDrag:    one frame of the drag at 120 Hz: the injected move, the timers due within the frame
//                      (every 120 ms the sync tick takes the gain into the model and shows it in the band's
//                      edit and slider) and the repaint of what they damaged. sync_frame_ms is the mean of
//                      the frames whose sync tick took a new gain, the slowest kind.
// Each prints its time beside the target of 6 ms at 192 DPI (target_ms), which leaves room in a 120 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "device/model/status.h"
#include "dialogs/dialoglogo.h"
#include "graphscene.h"
#include "mainwnd/quenbardlg.h"
#include "platform/backend/headless.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/messages.h"

namespace {

constexpr double kTargetMs = 6.0;

using BenchDlg = CQuenbarDlg;

// Starts the window at the DPI and runs `run` once it shows, with the scene set up and the band pressed;
// `run` gets the band's peak in screen coordinates.
void WithDraggedBand(int dpi, const std::function<void(ui::Application&, BenchDlg&, gfx::Point)>& run) {
    device::ResetEqModel();
    device::ResetChannelModel();
    controls::ResetGraphSyncShadow();
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    ui::HeadlessBackend& hl = *app.Headless();
    hl.SetDpi(dpi);
    BenchDlg dlg(&app);
    // Loopback, where nothing answers: the link runs as it would with no device.
    dlg.SetLinkConfig({nullptr, "127.0.0.1", 9});
    app.SetMainWindow(&dlg);
    app.SetModalObserver([&](ui::Window& w) {
        if (dynamic_cast<CDialogLogo*>(&w)) {
            w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
            return;
        }
        g_DeviceModel = 9;
        dlg.Layout().ApplyModelLayout();
        CSpectrum& graph = dlg.Eq().Graph();
        const gfx::Rect r = graph.GetClientRect();
        bench::PrepareAllChannels(graph, r.Width(), r.Height());
        bench::ModelFromGraph(graph);
        dlg.Eq().RefreshEqRow();
        app.RunUntilIdle();  // the first paint makes the skin's bitmaps of this band
        const controls::Point p = graph.Bezier().m_ptBand[12][3];
        const gfx::Point peak = graph.ClientToScreen({p.x, p.y});
        hl.MouseMove(peak);
        hl.MouseDown(peak);
        app.RunUntilIdle();
        run(app, dlg, peak);
        hl.MouseUp(peak);
        app.RunUntilIdle();
        dlg.PostMessage(ui::WM_CLOSE);
    });
    dlg.DoModal();
    app.SetMainWindow(nullptr);
    device::ResetEqModel();
    device::ResetChannelModel();
    controls::ResetGraphSyncShadow();
}

void BM_MainWindowRepaint(benchmark::State& state) {
    WithDraggedBand(static_cast<int>(state.range(0)), [&](ui::Application& app, BenchDlg& dlg, gfx::Point) {
        const int presents = app.Headless()->Presents();
        int n = 0;
        for (auto _ : state) {
            ++n;
            dlg.Invalidate(true);
            app.RunUntilIdle();
        }
        if (app.Headless()->Presents() - presents < n)
            state.SkipWithError("a repaint did not reach the screen");
    });
    state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_MainWindowRepaint)->Arg(192)->Arg(96)->Unit(benchmark::kMillisecond);

void BM_MainWindowDrag(benchmark::State& state) {
    double syncFrameMs = 0;
    WithDraggedBand(static_cast<int>(state.range(0)), [&](ui::Application& app, BenchDlg&, gfx::Point peak) {
        ui::HeadlessBackend& hl = *app.Headless();
        const int gainBefore = g_EqGain[0][12];
        const int presents = hl.Presents();
        const int step = 3 * hl.Dpi() / 96;
        int n = 0, syncFrames = 0;
        std::chrono::duration<double, std::milli> syncTime{0};
        for (auto _ : state) {
            // Up and down over 40 rows of pixels and back, a frame of 8 or 9 ms (three in 25 ms).
            const int phase = n % 40;
            const int gain = g_EqGain[0][12];
            const auto start = std::chrono::steady_clock::now();
            hl.MouseMove({peak.x, peak.y - step * (phase < 20 ? phase : 40 - phase)});
            hl.AdvanceClock(n % 3 == 0 ? 9 : 8);
            if (g_EqGain[0][12] != gain) {
                syncTime += std::chrono::steady_clock::now() - start;
                ++syncFrames;
            }
            ++n;
        }
        if (hl.Presents() - presents < n) state.SkipWithError("a move did not reach the screen");
        if (n > 40 && g_EqGain[0][12] == gainBefore) state.SkipWithError("the sync tick took no gain");
        if (syncFrames > 0) syncFrameMs = syncTime.count() / syncFrames;
    });
    state.counters["sync_frame_ms"] = syncFrameMs;
    state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_MainWindowDrag)->Arg(192)->Arg(96)->Unit(benchmark::kMillisecond);

}  // namespace
