/*
 * Paints the spectrum editor into bitmaps and checks chosen pixels in three cases: a multi-channel
 * scene at 96 and 192 DPI, an editor with no graph rect, and a default editor whose channel is
 * flat. SetUpScene builds per-channel band arrays and gives the editor two things: the current
 * channel's slice as its editable bands, and the whole arrays as overlays. It then sets the
 * filters, the current channel and the overlay mask. The two DPI renders are also saved as PNG
 * files for inspection.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cleanmodelfixture.h"
#include "controls/spectrumeditor.h"
#include "device/model/channelmodel.h"
#include "platform/gfx/canvas.h"

namespace {

using controls::kGraphBands;
using controls::kGraphChannels;

// A graph with several channels shown: the current channel CH2 boosted and cut, overlays CH1, CH4 and CH9.
void SetUpScene(SpectrumEditor& ed, int width, int height) {
    // Arrays are channel-major, so channel c, band b sits at c * kGraphBands + b. Every band
    // starts at code 150 and Q 4.32.
    std::vector<int> freqs(kGraphChannels * kGraphBands), codes(kGraphChannels * kGraphBands, 150);
    std::vector<double> qs(kGraphChannels * kGraphBands, 4.32);
    for (int c = 0; c < kGraphChannels; ++c)
        for (int b = 0; b < kGraphBands; ++b) freqs[c * kGraphBands + b] = ed.GetBandFreqs()[b];
    codes[0 * kGraphBands + 5] = 50;  // CH1 +10 dB at 63 Hz
    qs[0 * kGraphBands + 5] = 0.5;
    codes[3 * kGraphBands + 20] = 240;  // CH4 -9 dB at 2 kHz
    qs[3 * kGraphBands + 20] = 1.2;
    codes[8 * kGraphBands + 27] = 90;  // CH9 +6 dB at 10 kHz
    codes[1 * kGraphBands + 12] = 30;  // CH2 (current) +12 dB at 315 Hz
    qs[1 * kGraphBands + 12] = 2.0;
    codes[1 * kGraphBands + 24] = 270;  // and -12 dB at 5 kHz
    // The offset kGraphBands picks out channel index 1, the one made current below, as the
    // editable band set.
    ed.SetBandQs(&qs[kGraphBands], kGraphBands);
    ed.SetBandFreqs(&freqs[kGraphBands], kGraphBands);
    ed.SetBandGains(&codes[kGraphBands], kGraphBands);
    ed.SetAllChannelQs(qs.data(), qs.size());
    ed.SetAllChannelFreqs(freqs.data(), freqs.size());
    ed.SetAllChannelGains(codes.data(), codes.size());
    ed.SetGraphRect(0, 0, width, height);
    // The filter settings of twelve channels. Every channel defaults to a 20 Hz high-pass and a 20
    // kHz low-pass.
    int hp[12], lp[12], hs[12], ls[12], ht[12], lt[12];
    for (int c = 0; c < 12; ++c) {
        hp[c] = 20;
        lp[c] = 20000;
        hs[c] = ls[c] = 8;
        ht[c] = lt[c] = 0;
    }
    hp[3] = 80, hs[3] = 3;     // CH4 high-pass 80 Hz 24 dB/oct
    lp[8] = 12000, ls[8] = 1;  // CH9 low-pass 12 kHz 12 dB/oct
    ed.SetFilters(60, 8000, 1, 5, 0, 1, false);
    ed.SetAllChannelFilters(hp, lp, hs, ls, ht, lt);
    ed.SetCurrentChannel(1, false);
    ed.SelectFilter(-1);
    // Bits 0, 1, 3 and 8 are the channel indices of CH1, CH2, CH4 and CH9.
    ed.SetChannelMask((1 << 0) | (1 << 1) | (1 << 3) | (1 << 8));
    ed.SetFreeDrag(true);
}

using SpectrumPaint = CleanChannelModelTest;  // the scenes set the overlay mask

// Falls back to the working directory when the variable is unset.
std::string PngDir() {
    const char* dir = std::getenv("DSP_GRAPH_PNG_DIR");
    return dir ? dir : ".";
}

TEST_F(SpectrumPaint, RendersChannelsAtBothDpiEnds) {
    struct Case {
        int dpi, width, height;
    } cases[] = {{96, 1100, 300}, {192, 2000, 600}};
    for (const auto& c : cases) {
        // Each case builds a fresh editor, so no hover or selection carries from the 96 DPI run
        // into the 192 DPI one.
        SpectrumEditor ed(c.dpi);
        SetUpScene(ed, c.width, c.height);
        ed.SelectBand(12);
        ed.MoveAt(ed.Bezier().m_ptBand[24][3].x, ed.Bezier().m_ptBand[24][3].y);  // hover band 25
        gfx::Bitmap bmp(c.width, c.height);
        gfx::Canvas dc(bmp);
        ed.PaintTo(dc, {0, 0, c.width, c.height});
        const auto& g = ed.Layout();
        EXPECT_EQ(bmp.PixelAt(2, 2), gfx::Rgb(15, 23, 32)) << c.dpi;
        // Frame pixels on the left edge.
        EXPECT_EQ(bmp.PixelAt(g.left, g.top + 2), gfx::Rgb(52, 79, 58)) << c.dpi;
        // The current channel's boost peak is drawn in CH2's colour near its peak.
        auto peak = ed.Bezier().m_ptBand[12][3];
        // Searches a 5 x 5 square around the peak for a pixel with strong red and blue and weak
        // green. The first match ends both loops.
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx) {
                gfx::Color px = bmp.PixelAt(peak.x + dx, peak.y + dy);
                found = px.r > 120 && px.g < 80 && px.b > 120;
            }
        EXPECT_TRUE(found) << "CH2's curve at its peak, " << c.dpi << " DPI";
        // The save result is checked, so a directory that cannot be written fails the test.
        EXPECT_TRUE(bmp.SavePng(PngDir() + "/graph_" + std::to_string(c.dpi) + ".png"));
    }
}

TEST_F(SpectrumPaint, NothingButBackgroundBeforeTheLayout) {
    SpectrumEditor ed(96);
    gfx::Bitmap bmp(400, 200);
    gfx::Canvas dc(bmp);
    ed.PaintTo(dc, {0, 0, 400, 200});
    // Samples every seventh pixel in each direction. ASSERT stops at the first mismatch instead of
    // reporting thousands.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 400; x += 7) ASSERT_EQ(bmp.PixelAt(x, y), gfx::Rgb(15, 23, 32)) << x << "," << y;
}

TEST_F(SpectrumPaint, FlatChannelIsOneLineOnTheZeroRow) {
    SpectrumEditor ed(96);
    ed.SetGraphRect(0, 0, 1100, 300);
    gfx::Bitmap bmp(1100, 300);
    gfx::Canvas dc(bmp);
    ed.PaintTo(dc, {0, 0, 1100, 300});
    const auto& g = ed.Layout();
    int coloured = 0;
    // Steps 10 pixels along the zero row, 40 pixels in from each edge. Most samples, though not
    // all, must show the line.
    for (int x = g.left + 40; x < g.right - 40; x += 10) {
        gfx::Color px = bmp.PixelAt(x, g.zeroY);
        if (px.r > 150 && px.g < 80) ++coloured;  // CH1 red
    }
    EXPECT_GT(coloured, 60) << "the band numbers cover a few";
}

}  // namespace
