// The input-volume dialog's layout: window size, rows and columns per model, geometry per DPI band, the
// labels' texts, the cells' levels, highlighted tracks and enabled cells per source. The expected places are
// worked out here from the layout's own tables as written down for the dialog, not taken from the code.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "inputvolfixture.h"
#include "platform/res/dpi.h"

namespace {

// Per band: x0, dx, y0, dy, and the edits' width.
struct BandGrid {
    // Each table entry places a grid: an item of output o in display row r sits at x0 + o * dx, y0
    // + r * dy. The labels' dx is 0 because every row label shares one x, and the headers' dy is 0
    // because they form a single row.
    int x0, dx, y0, dy;
};
// Edit grids, one entry per DPI band, in the order of kDpiOfBand. For example, band 1 puts CH2 (o
// = 1) in row 2 at (77 + 96, 68 + 2 * 33) = (173, 134).
constexpr BandGrid kEdits[] = {
    {77, 96, 68, 33}, {84, 115, 86, 36}, {120, 144, 103, 43}, {130, 162, 120, 50}, {160, 194, 136, 56}};
// Edit width per band. The edit height has no table: the checks below compute it as 16 * dpi / 96,
// which gives 16 px at 96 DPI and 32 px at 192 DPI.
constexpr int kEditWidth[] = {32, 38, 46, 52, 58};
// Slider grids per band. For band 5, CH12 (o = 11) in row 19 gives x = 220 + 11 * 194 = 2354 and y
// = 134 + 19 * 56 = 1198, the values Model9AtBand5PlacesTheLastCell expects.
constexpr BandGrid kSliders[] = {
    {110, 96, 66, 33}, {122, 115, 84, 36}, {167, 144, 101, 43}, {184, 162, 118, 50}, {220, 194, 134, 56}};
// Slider width and height per band, with no DPI formula: band 5 is 114 x 36.
constexpr gfx::Size kSliderSize[] = {{60, 20}, {76, 24}, {86, 28}, {100, 32}, {114, 36}};
// Row label grids. Only x is matched exactly; y is compared within a few pixels, because labels
// are nudged onto their values' line.
constexpr BandGrid kLabels[] = {
    {8, 0, 70, 33}, {6, 0, 86, 36}, {16, 0, 104, 43}, {14, 0, 120, 50}, {14, 0, 136, 56}};
// Header grids, a single row at y0. For band 1, header i has its left edge at 114 + 96 * i.
constexpr BandGrid kHeaders[] = {
    {114, 96, 42, 0}, {124, 115, 54, 0}, {163, 144, 63, 0}, {172, 162, 78, 0}, {209, 194, 87, 0}};
// The DPI that selects each band. Index b here matches index b in every table above.
constexpr int kDpiOfBand[] = {96, 120, 144, 168, 192};

// Position relative to the parent dialog, the same frame the tables use.
gfx::Point TopLeft(const ui::Window& w) {
    const gfx::Rect r = w.RectInParent();
    return {r.left, r.top};
}
gfx::Size SizeOf(const ui::Window& w) {
    const gfx::Rect r = w.RectInParent();
    return {r.Width(), r.Height()};
}
// Counts a window as shown from its own WS_VISIBLE style bit alone.
bool Shown(const ui::Window& w) {
    return (w.Style() & ui::WS_VISIBLE) != 0;
}

using InputVolLayoutTest = InputVolTest;

// The window is as large as what it shows (the close button aside, which follows its right edge) and
// DpiScale(8) more at the band's own DPI, in every band: model 9's CH12 header (50 units wide, at x 114 + 11
// x 96) ends at 1245 and its last slider row at 713 at 96 DPI; at 192 DPI at 2493 and 1234.
TEST_F(InputVolLayoutTest, WindowTakesTheSizeOfWhatItShows) {
    // One window-size case: a model, the Aux34-hiding flag, and a DPI, optionally with an exact
    // client size.
    struct Case {
        int model;
        bool hide;
        int dpi;
        // A zero-width size means only the extent-plus-margin rule is checked, which covers the
        // in-between DPIs 109 and 187 and models 1 to 8.
        gfx::Size size;  // empty: only the rule
    } cases[] = {
        {9, false, 96, {1253, 721}}, {9, false, 192, {2509, 1250}},
        {1, true, 96, {869, 457}},   {5, false, 96, {869, 391}},
        {1, false, 96, {}},          {2, false, 120, {}},
        {3, false, 144, {}},         {4, true, 168, {}},
        {6, false, 109, {}},         {8, false, 187, {}},
        {7, false, 96, {}},          {7, false, 192, {}},
    };
    for (const Case& c : cases) {
        WhileOpen({c.model, 1, c.hide, c.dpi}, [&](ProbeInputVol& dlg) {
            SCOPED_TRACE("model " + std::to_string(c.model) + " hide " + std::to_string(c.hide) + " dpi " +
                         std::to_string(c.dpi));
            // The lambda singles out IDCANCEL, the close button. As the test comment says, its
            // place follows the right edge, so it cannot also set the width.
            const gfx::Size extent = ui::ShownChildrenExtent(
                dlg, [](const ui::Window& w) { return w.GetDlgCtrlID() == ui::IDCANCEL; });
            // The margin is scaled at the dialog's own DPI. At 96 DPI it is 8, so the extent 1245
            // x 713 gives 1253 x 721.
            const int margin = res::DpiScale(8, dlg.App().Dpi());
            const gfx::Rect client = dlg.GetClientRect();
            EXPECT_EQ((gfx::Size{client.Width(), client.Height()}),
                      (gfx::Size{extent.cx + margin, extent.cy + margin}));
            // Only the cases that carry an explicit size get the exact comparison.
            if (c.size.cx > 0) {
                EXPECT_EQ((gfx::Size{client.Width(), client.Height()}), c.size);
            }
        });
    }
}

// Model 9 at band 5: the CH12 BT-R cell (row 19).
TEST_F(InputVolLayoutTest, Model9AtBand5PlacesTheLastCell) {
    // Control IDs 1391 and 1214 are the CH12 BT-R edit and slider. Their expected rects are
    // kEdits, kEditWidth, kSliders and kSliderSize at band index 4, row 19, output 11.
    WhileOpen({9, 1, false, 192}, [&](ProbeInputVol& dlg) {
        const ui::Window& edit = *dlg.GetDlgItem(1391);
        const ui::Window& slider = *dlg.GetDlgItem(1214);
        EXPECT_EQ(TopLeft(edit), (gfx::Point{2294, 1200}));
        EXPECT_EQ(SizeOf(edit), (gfx::Size{58, 32}));
        EXPECT_EQ(TopLeft(slider), (gfx::Point{2354, 1198}));
        EXPECT_EQ(SizeOf(slider), (gfx::Size{114, 36}));
    });
}

// Every laid-out model: each shown cell at its column and row, every other cell hidden, the labels of the
// shown rows at their rows and the others hidden, the headers of the shown columns.
TEST_F(InputVolLayoutTest, EveryModelPlacesItsRowsAndColumnsInEveryBand) {
    // Bits 0 to 5 are Hi.1 to Hi.6. Each case's row list is written in display order, so a bit's
    // index in the list is its row.
    const int hi16[] = {0, 1, 2, 3, 4, 5};
    // Concatenates the parts in the given order, for example hi, hi78, aux12, aux34 and tail for
    // model 2.
    auto rows = [&](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<int> hi(hi16, hi16 + 6), hi78{12, 13}, aux12{6, 7}, aux34{14, 15}, tail{8, 9, 10, 11};
    struct Case {
        int model;
        bool hide;
        int columns;
        std::vector<int> rows;
        // In every case the number of shown headers equals the number of shown columns.
        int headersShown;
    } cases[] = {
        {1, false, 8, rows({hi, aux12, aux34, tail}), 8},
        {1, true, 8, rows({hi, aux12, tail}), 8},
        {2, false, 12, rows({hi, hi78, aux12, aux34, tail}), 12},
        {2, true, 12, rows({hi, hi78, aux12, tail}), 12},
        {3, false, 10, rows({hi, hi78, aux12, tail}), 10},
        {4, false, 10, rows({hi, aux12, aux34, tail}), 10},
        {4, true, 10, rows({hi, aux12, tail}), 10},
        {5, true, 8, rows({{0, 1, 2, 3}, aux12, tail}), 8},
        {6, true, 8, rows({hi, hi78, aux12, aux34, tail}), 8},
        {8, false, 12, rows({hi, hi78, {16, 17}, aux12, tail}), 12},
        {9, true, 12, rows({hi, hi78, {16, 17, 18, 19}, aux12, aux34, tail}), 12},
    };
    for (const Case& c : cases) {
        // Only the smallest and largest bands are checked here.
        for (int b : {0, 4}) {
            WhileOpen({c.model, 1, c.hide, kDpiOfBand[b]}, [&](ProbeInputVol& dlg) {
                SCOPED_TRACE("model " + std::to_string(c.model) + " hide " + std::to_string(c.hide) +
                             " band " + std::to_string(b + 1));
                for (int j = 0; j < kInputs; ++j) {
                    const auto at = std::find(c.rows.begin(), c.rows.end(), j);
                    // When the bit is absent, r is the list's size. It is used only when at was
                    // found.
                    const int r = int(at - c.rows.begin());
                    const ui::Window& label = *dlg.GetDlgItem(g_MixRowLabelIds[j]);
                    EXPECT_EQ(Shown(label), at != c.rows.end()) << "label " << j;
                    if (at != c.rows.end()) {
                        // At the table's x, and by its row's y: moved up or down a few pixels onto the line
                        // of its values (framelook_test.cpp).
                        EXPECT_EQ(TopLeft(label).x, kLabels[b].x0);
                        // The tolerance scales with DPI: 4 px at 96 and 8 px at 192.
                        EXPECT_NEAR(TopLeft(label).y, kLabels[b].y0 + r * kLabels[b].dy,
                                    4 * kDpiOfBand[b] / 96);
                    }
                    for (int o = 0; o < kChannels; ++o) {
                        // A cell is shown only when its row is listed and its output lies within
                        // the model's column count. Everything else must carry no WS_VISIBLE.
                        const bool shown = at != c.rows.end() && o < c.columns;
                        const ui::Window& edit = dlg.EditCell(o, j);
                        const ui::Window& slider = dlg.SliderCell(o, j);
                        ASSERT_EQ(Shown(edit), shown) << o << "," << j;
                        ASSERT_EQ(Shown(slider), shown) << o << "," << j;
                        if (!shown) continue;
                        // Edit height comes from 16 * dpi / 96, not from a table.
                        EXPECT_EQ(edit.RectInParent(),
                                  gfx::RectFromSize(kEdits[b].x0 + o * kEdits[b].dx,
                                                    kEdits[b].y0 + r * kEdits[b].dy, kEditWidth[b],
                                                    16 * kDpiOfBand[b] / 96));
                        EXPECT_EQ(slider.RectInParent(),
                                  gfx::RectFromSize(kSliders[b].x0 + o * kSliders[b].dx,
                                                    kSliders[b].y0 + r * kSliders[b].dy, kSliderSize[b].cx,
                                                    kSliderSize[b].cy));
                    }
                }
                for (int i = 0; i < kChannels; ++i) {
                    const ui::Window& header = *dlg.GetDlgItem(g_MixColumnLabelIds[i]);
                    EXPECT_EQ(Shown(header), i < c.headersShown) << "header " << i;
                    if (i < c.headersShown) {
                        EXPECT_EQ(TopLeft(header),
                                  (gfx::Point{kHeaders[b].x0 + i * kHeaders[b].dx, kHeaders[b].y0}));
                    }
                }
            });
        }
    }
}

// Each slider comes to the top when it takes its track bitmaps (the last one topmost), after the labels and
// headers were moved to the top; the edits keep the template's order.
TEST_F(InputVolLayoutTest, SlidersThenMovedLabelsOnTopWhileEditsKeepTheirOrder) {
    // Model 2 with Aux34 hidden, at 96 DPI. Children() is read with the topmost window first.
    WhileOpen({2, 1, true, 96}, [&](ProbeInputVol& dlg) {
        const std::vector<ui::Window*>& children = dlg.Children();
        std::vector<int> sliders, edits;
        // Expected slider order from the top: the last output's last input first, because each
        // slider moved to the top covers the ones moved before it.
        for (int o = kChannels - 1; o >= 0; --o) {
            for (int j = kInputs - 1; j >= 0; --j) sliders.push_back(g_MixSliderIds[o][j]);
        }
        for (int o = 0; o < kChannels; ++o) {
            for (int j = 0; j < kInputs; ++j) edits.push_back(g_MixEditIds[o][j]);
        }
        std::set<int> moved;
        for (int i = 0; i < kChannels; ++i) moved.insert(g_MixColumnLabelIds[i]);
        // Only the shown rows' labels are moved; bits 14 and 15 (Aux34) stay out here because this
        // case hides them.
        for (int j : {0, 1, 2, 3, 4, 5, 12, 13, 6, 7, 8, 9, 10, 11}) moved.insert(g_MixRowLabelIds[j]);
        // Guarantees that the indexes read below stay within Children().
        ASSERT_GT(children.size(), sliders.size() + moved.size());
        std::vector<int> top;
        for (std::size_t k = 0; k < sliders.size(); ++k) top.push_back(children[k]->GetDlgCtrlID());
        EXPECT_EQ(top, sliders);
        std::set<int> front;
        // The labels and headers are compared as a set, because their order among themselves is
        // not fixed by the test.
        for (std::size_t k = 0; k < moved.size(); ++k)
            front.insert(children[sliders.size() + k]->GetDlgCtrlID());
        EXPECT_EQ(front, moved);
        std::vector<int> cells;
        for (ui::Window* w : children) {
            // Picks out the edits by type wherever they sit in the z-order; they must stay in
            // output-major template order.
            if (dynamic_cast<ui::Edit*>(w)) cells.push_back(w->GetDlgCtrlID());
        }
        EXPECT_EQ(cells, edits);
    });
}

TEST_F(InputVolLayoutTest, Model1WithAux34HiddenMovesOpticalUp) {
    for (bool hide : {true, false}) {
        WhileOpen({1, 1, hide, 96}, [&](ProbeInputVol& dlg) {
            // Hi.1 to 6 plus Aux1 and 2 fill rows 0 to 7, so bit 8 takes row 8 when Aux34 is
            // hidden and row 10 when it is shown. At 96 DPI the edit y is 68 + 33 * 8 = 332 or 68
            // + 33 * 10 = 398.
            const int row = hide ? 8 : 10;
            EXPECT_EQ(TopLeft(dlg.EditCell(0, 8)).y, 68 + 33 * row);
            EXPECT_NEAR(TopLeft(*dlg.GetDlgItem(g_MixRowLabelIds[8])).y, 70 + 33 * row,
                        4);  // on its values' line
            // Bit 14 is Aux3, whose label is shown only when Aux34 is not hidden.
            EXPECT_EQ(Shown(*dlg.GetDlgItem(g_MixRowLabelIds[14])), !hide);
        });
    }
}

TEST_F(InputVolLayoutTest, Model7KeepsTheTemplateButPlacesTheHeaders) {
    // Model 7 keeps all 12 x 20 cells shown and enabled, while only its first 10 headers are
    // shown, at band 1 header places.
    WhileOpen({7, 1, false, 96}, [&](ProbeInputVol& dlg) {
        for (int o = 0; o < kChannels; ++o) {
            for (int j = 0; j < kInputs; ++j) {
                ASSERT_TRUE(Shown(dlg.EditCell(o, j)) && Shown(dlg.SliderCell(o, j)));
                ASSERT_TRUE(dlg.EditCell(o, j).IsWindowEnabled() && dlg.SliderCell(o, j).IsWindowEnabled());
            }
        }
        // The template's grid: Hi.1's edit of CH2 at 115 units (172.5 px, rounded), 42 units (68 px) down.
        EXPECT_EQ(TopLeft(dlg.EditCell(1, 0)), (gfx::Point{173, 68}));
        for (int i = 0; i < kChannels; ++i) {
            const ui::Window& header = *dlg.GetDlgItem(g_MixColumnLabelIds[i]);
            EXPECT_EQ(Shown(header), i < 10);
            if (i < 10) {
                EXPECT_EQ(TopLeft(header), (gfx::Point{114 + 96 * i, 42}));
            }
        }
        // The row label text keeps its leading space.
        EXPECT_EQ(dlg.GetDlgItemText(g_MixRowLabelIds[14]), " AUX-3");
    });
}

TEST_F(InputVolLayoutTest, CloseButtonStandsAtTheTopRightOfItsBand) {
    struct Case {
        int model, dpi;
        gfx::Rect place;
    } cases[] = {
        // 1253 - 3 * 20: the window as wide as model 2's CH12 header and 8 pixels
        {2, 96, gfx::RectFromSize(1193, 7, 40, 22)},
        // 2509 - 3 * 41, (72 - 44 + 1) / 2
        {9, 192, gfx::RectFromSize(2386, 14, 82, 44)},
        // 1499 - 3 * 26, (40 - 27 + 1) / 2: the header ends at 124 + 11 x 115 + 100
        {9, 120, gfx::RectFromSize(1421, 7, 52, 27)},
    };
    for (const Case& c : cases) {
        // Only the button's rect is compared. The widths it depends on are the ones
        // WindowTakesTheSizeOfWhatItShows works out.
        WhileOpen({c.model, 1, false, c.dpi}, [&](ProbeInputVol& dlg) {
            EXPECT_EQ(dlg.GetDlgItem(ui::IDCANCEL)->RectInParent(), c.place);
        });
    }
}

// Languages 1033 and 2052 are the Windows language IDs for US English and Simplified Chinese. The
// fixture's destructor puts 1033 back after each test.
TEST_F(InputVolLayoutTest, RowLabelsAreTheDialogsOwnInBothLanguagesWithUsbNamesForSource9) {
    struct Case {
        int lang, source, bit;
        std::string text;
    } cases[] = {
        {1033, 1, 14, " AUX-3"},   {1033, 1, 15, " AUX-4"}, {1033, 1, 10, " BT-L"},   {1033, 9, 10, "USB-L"},
        {1033, 9, 11, "USB-R"},    {2052, 1, 0, "高电平1"}, {2052, 1, 14, "低电平3"}, {2052, 9, 11, "USB-R"},
        {2052, 1, 19, "高电平12"}, {1033, 1, 16, "Hi.9"},
    };
    for (const Case& c : cases) {
        ui::g_ui_language = sys::LangId(c.lang);
        // The same text is expected on models 1, 7 and 9, so the labels do not depend on the
        // model. Only source 9 renames bits 10 and 11 to USB.
        for (int model : {1, 7, 9}) {
            WhileOpen({model, c.source, false, 96}, [&](ProbeInputVol& dlg) {
                EXPECT_EQ(dlg.GetDlgItemText(g_MixRowLabelIds[c.bit]), c.text)
                    << c.lang << " model " << model;
            });
        }
    }
}

TEST_F(InputVolLayoutTest, EveryEditShowsItsLevelHiddenOrNot) {
    for (int o = 0; o < kChannels; ++o) {
        // Fills every stored level with a value in 0 to 60, varied by output and input so that a
        // cell showing another cell's level would fail.
        for (int i = 0; i < kInputs; ++i) g_InputVolume[o][i] = (o * 7 + i * 3) % 61;
    }
    g_InputVolume[11][19] = 200;  // from the device: out of range
    WhileOpen({1, 1, true, 96}, [&](ProbeInputVol& dlg) {
        for (int o = 0; o < kChannels; ++o) {
            for (int j = 0; j < kInputs; ++j) {
                const int level = g_InputVolume[o][g_MaskBitToStorage[j]];
                // A level above 60 leaves the edit empty, and the slider stands at its maximum of
                // 60.
                if (level > 60) {
                    EXPECT_EQ(dlg.EditCell(o, j).GetWindowText(), "");
                    EXPECT_EQ(dlg.SliderCell(o, j).GetPos(), 60);
                    continue;
                }
                // Level 0 shows as "0dB"; any other level n shows as "-ndB", so 12 shows "-12dB".
                const std::string text = level == 0 ? "0dB" : "-" + std::to_string(level) + "dB";
                ASSERT_EQ(dlg.EditCell(o, j).GetWindowText(), text) << o << "," << j;
                ASSERT_EQ(dlg.SliderCell(o, j).GetPos(), level) << o << "," << j;
                ASSERT_EQ(dlg.SliderCell(o, j).GetRangeMax(), 60);
            }
        }
    });
}

// Highlighted tracks follow the source on every model; enabling differs by model.
TEST_F(InputVolLayoutTest, SourceDecidesHighlightedTracksAndEnabledCells) {
    // Masks are indexed by display bit: BT is bits 10 and 11, Aux1 and 2 are bits 6 and 7, Aux3
    // and 4 are bits 14 and 15, and hiAll adds bits 16 to 19 to Hi.1 to 8.
    const int bt = 1 << 10 | 1 << 11, aux = 1 << 6 | 1 << 7, aux34 = 1 << 14 | 1 << 15;
    const int hi1to6 = 0x3F, hi1to8 = 0x3F | 1 << 12 | 1 << 13, hiAll = hi1to8 | 0xF0000;
    struct Case {
        int model, source;
        bool hide;
        int lit;            // inputs with highlighted tracks
        // Outputs at or above sliderColumns are expected enabled whatever the mask says; model 1
        // limits only its first 8.
        int sliderEnabled;  // -1: every slider enabled
        int sliderColumns;  // the outputs the enabling visits
        // Edits are limited only below output 8: the check at the edit comparison hard-codes 8
        // rather than using sliderColumns.
        int editEnabled;    // -1: every edit enabled
    } cases[] = {
        {9, 9, false, bt, bt, 12, -1},
        {2, 9, false, bt, bt, 12, -1},
        {4, 9, false, bt, bt, 12, -1},
        {8, 9, false, bt, bt, 12, -1},
        {1, 9, false, bt, bt, 8, bt},
        {1, 4, false, 0, 0, 8, 0},
        {1, 6, false, 0, 0, 8, 0},
        {9, 4, false, 0, 0, 12, -1},
        {2, 6, false, 0, 0, 12, -1},
        {9, 2, false, aux | aux34, aux, 12, -1},
        {2, 2, false, aux | aux34, aux | aux34, 12, -1},
        {2, 2, true, aux | aux34, aux, 12, -1},
        {1, 1, false, hiAll, hi1to6, 8, hi1to6},
        {2, 1, false, hiAll, hi1to8, 12, -1},
        {9, 1, false, hiAll, hiAll, 12, -1},
        {3, 5, false, 1 << 8 | 1 << 9, -1, 12, -1},
        {7, 9, false, bt, -1, 12, -1},
    };
    for (const Case& c : cases) {
        WhileOpen({c.model, c.source, c.hide, 96}, [&](ProbeInputVol& dlg) {
            SCOPED_TRACE("model " + std::to_string(c.model) + " source " + std::to_string(c.source));
            for (int o = 0; o < kChannels; ++o) {
                for (int j = 0; j < kInputs; ++j) {
                    const auto& look = dlg.SliderBitmapsOf(o, j);
                    const bool lit = (c.lit >> j & 1) != 0;
                    // The track after the thumb is the only bitmap that follows the source. Unlit
                    // inputs use the same after-bitmap ID as the before-track.
                    ASSERT_EQ(look.after, lit ? 313 : 311) << o << "," << j;
                    ASSERT_EQ(look.before, 311);
                    ASSERT_EQ(look.thumb, 312);
                    const bool sliderOn =
                        c.sliderEnabled < 0 || o >= c.sliderColumns || (c.sliderEnabled >> j & 1);
                    ASSERT_EQ(dlg.SliderCell(o, j).IsWindowEnabled(), sliderOn) << o << "," << j;
                    const bool editOn = c.editEnabled < 0 || o >= 8 || (c.editEnabled >> j & 1);
                    ASSERT_EQ(dlg.EditCell(o, j).IsWindowEnabled(), editOn) << o << "," << j;
                }
            }
        });
    }
}

// Checks that the layout is fixed when the dialog opens and is not redone later.
TEST_F(InputVolLayoutTest, LaidOutOnceAndTheFocusStartsOnTheFirstSlider) {
    WhileOpen({1, 1, false, 96}, [&](ProbeInputVol& dlg) {
        EXPECT_TRUE(dlg.SliderCell(0, 0).HasFocus());
        const gfx::Rect before = dlg.EditCell(0, 8).RectInParent();
        // Changing the globals and sending a commit afterwards must not lay the dialog out again.
        // CH10 (o = 9) stays hidden as on model 1, and cell (0, 0) keeps the highlighted track
        // from source 1, even though source 2 does not highlight Hi.1.
        g_DeviceModel = 9;
        g_InputSource = 2;
        g_HideAux34 = 1;
        Commit(dlg, 0, 8);
        EXPECT_EQ(dlg.EditCell(0, 8).RectInParent(), before);
        EXPECT_FALSE(Shown(dlg.EditCell(9, 0)));
        EXPECT_EQ(dlg.SliderBitmapsOf(0, 0).after, 313);
    });
}

}  // namespace
