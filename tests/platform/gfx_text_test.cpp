// Text: faces, heights, placement in a rectangle, ellipsis, colours and Chinese glyphs.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>

#include "platform/gfx/drawntext.h"
#include "platform/gfx/textlayouts.h"
#include "platform/gfx_testing.h"

namespace gfx {
namespace {

using testing::Filled;
using testing::InkBox;

constexpr Color kBack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

TEST(CanvasText, ChineseTextDrawsInEveryFace) {
    for (const char* face : {"宋体", "黑体", "MS Shell Dlg", "Unknown Face"}) {
        Bitmap b = Filled(120, 40, kBack);
        Canvas(b).DrawText("通道名称", {0, 0, 120, 40}, Font{face, 16, 400}, kWhite,
                           kTextCenter | kTextVCenter | kTextSingleLine);
        const Rect ink = InkBox(b, kBack);
        EXPECT_FALSE(ink.IsEmpty()) << face;
        // Four CJK glyphs of a 16-pixel font are about 64 pixels wide; missing-glyph boxes would be as wide,
        // so also check the ink has the dense strokes of real glyphs.
        EXPECT_GT(ink.Width(), 40) << face;
        int lit = 0;
        for (int y = ink.top; y < ink.bottom; ++y)
            for (int x = ink.left; x < ink.right; ++x) lit += b.PixelAt(x, y).r > 128;
        EXPECT_GT(lit, 80) << face;
    }
}

TEST(CanvasText, HeightsFollowTheLogfontSigns) {
    Bitmap b(4, 4);
    Canvas c(b);
    struct Case {
        Font font;
        const char* text;
        int lo, hi;
    } cases[] = {
        {{"宋体", 12, 400}, "汉字", 11, 13},
        {{"黑体", 16, 400}, "汉字", 15, 17},
        {{"MS Shell Dlg", 13, 400}, "Freq", 12, 14},
        {{"MS Shell Dlg", -10, 400}, "Freq", 11, 13},  // em 10: the cell is taller than the em
        {{"宋体", 24, 700}, "Gain", 23, 25},
    };
    for (const Case& k : cases) {
        const Size s = c.MeasureText(k.text, k.font);
        EXPECT_GE(s.cy, k.lo) << k.font.face << " " << k.font.height;
        EXPECT_LE(s.cy, k.hi) << k.font.face << " " << k.font.height;
        EXPECT_GT(s.cx, 0);
    }
    EXPECT_GT(c.MeasureText("Gain", {"宋体", 24, 700}).cx, c.MeasureText("Gain", {"宋体", 12, 700}).cx);
}

TEST(CanvasText, CentredBothWaysInItsRectangle) {
    Bitmap b = Filled(200, 60, kBack);
    const Rect r{20, 10, 180, 50};
    Canvas(b).DrawText("OK", r, Font{"MS Shell Dlg", 20, 400}, kWhite,
                       kTextCenter | kTextVCenter | kTextSingleLine);
    const Rect ink = InkBox(b, kBack);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (r.left + r.right) / 2.0, 2.5);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (r.top + r.bottom) / 2.0, 4.0);
}

TEST(CanvasText, LeftAndRightAlignment) {
    const Rect r{10, 0, 190, 30};
    const Font f{"MS Shell Dlg", 16, 400};
    Bitmap left = Filled(200, 30, kBack), right = Filled(200, 30, kBack);
    Canvas(left).DrawText("Delay", r, f, kWhite, kTextVCenter | kTextSingleLine);
    Canvas(right).DrawText("Delay", r, f, kWhite, kTextRight | kTextVCenter | kTextSingleLine);
    EXPECT_LE(InkBox(left, kBack).left, r.left + 3);
    EXPECT_GE(InkBox(right, kBack).right, r.right - 3);
    EXPECT_LE(InkBox(right, kBack).right, r.right);
}

TEST(CanvasText, ClippedToTheRectangle) {
    Bitmap b = Filled(200, 40, kBack);
    const Rect r{50, 5, 80, 35};
    Canvas(b).DrawText("A long channel name", r, Font{"MS Shell Dlg", 16, 400}, kWhite,
                       kTextCenter | kTextVCenter | kTextSingleLine);
    const Rect ink = InkBox(b, kBack);
    EXPECT_GE(ink.left, r.left);
    EXPECT_LE(ink.right, r.right);
}

// With an end ellipsis the visible text ends in dots near the baseline, not in a cut letter, also when
// centred.
TEST(CanvasText, EndEllipsisReplacesTheCutTail) {
    for (unsigned align : {unsigned{kTextLeft}, unsigned{kTextCenter}}) {
        Bitmap b = Filled(200, 40, kBack);
        const Rect r{20, 0, 90, 40};
        Canvas(b).DrawText("HHHHHHHHHHHHHHHHHHHH", r, Font{"MS Shell Dlg", 20, 400}, kWhite,
                           align | kTextVCenter | kTextSingleLine | kTextEndEllipsis);
        const Rect ink = InkBox(b, kBack);
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_LE(ink.left, r.left + 3) << "the text starts at the left edge";
        int top_in_last_column = ink.bottom;
        for (int y = ink.top; y < ink.bottom; ++y) {
            if (b.PixelAt(ink.right - 1, y) != kBack) {
                top_in_last_column = y;
                break;
            }
        }
        EXPECT_GT(top_in_last_column, ink.top + ink.Height() * 6 / 10) << "align " << align;
    }
}

TEST(CanvasText, TextOutUsesTheSelectedFontColourAndBackground) {
    Bitmap b = Filled(200, 40, kBack);
    Canvas c(b);
    c.SetFont({"宋体", 16, 400});
    c.SetTextColor(Rgb(255, 0, 0));
    c.TextOut({30, 10}, "H 音");
    const Size s = c.MeasureText("H 音");
    Rect ink = InkBox(b, kBack);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.left, 30);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.right, 30 + s.cx);
    EXPECT_LE(ink.bottom, 10 + s.cy);
    Color strongest = kBack;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            if (b.PixelAt(x, y).r > strongest.r) strongest = b.PixelAt(x, y);
    EXPECT_GE(strongest.r, 240);
    EXPECT_EQ(strongest.g, 0);
    EXPECT_EQ(strongest.b, 0);
    EXPECT_EQ(b.PixelAt(31, 10 + s.cy - 1).g, 0) << "transparent background by default";

    c.SetBkMode(BkMode::kOpaque);
    c.SetBkColor(Rgb(0, 0, 200));
    c.TextOut({30, 20}, "H");
    EXPECT_EQ(b.PixelAt(30, 20), Rgb(0, 0, 200));
}

TEST(CanvasText, StatefulDrawTextMatchesTheExplicitOne) {
    const Font f{"黑体", 16, 400};
    Bitmap a = Filled(100, 30, kBack), b = Filled(100, 30, kBack);
    Canvas(a).DrawText("CH12", {0, 0, 100, 30}, f, kWhite, kTextCenter | kTextVCenter | kTextSingleLine);
    Canvas cb(b);
    cb.SetFont(f);
    cb.SetTextColor(kWhite);
    cb.DrawText("CH12", {0, 0, 100, 30}, kTextCenter | kTextVCenter | kTextSingleLine);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << x << "," << y;
}

// The face for the program's Latin faces is chosen by its widths, not its name: the nearest to the widths the
// boxes were made for, the earlier candidate on a tie; with none measured the caller falls back.
TEST(LatinFace, NearestInWidthTakesTheFaceWhoseWidthsTheBoxesAssume) {
    const double t = kProbeWidthPerEm;
    struct Case {
        std::vector<MeasuredFamily> installed;
        const char* chosen;
    } cases[] = {
        {{{"DejaVu Sans", 8.36}, {"Liberation Sans", 7.394}}, "Liberation Sans"},
        {{{"DejaVu Sans", 8.36}}, "DejaVu Sans"},
        {{{"Wide", t + 0.5}, {"Narrow", t - 0.4}}, "Narrow"},
        {{{"First", t + 0.2}, {"Second", t - 0.2}}, "First"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestInWidth(c.installed), c.chosen) << c.chosen;
}

// On this machine the dialog faces draw with the installed face nearest in width: a value text takes the
// width the boxes were made for (within a few per cent), not DejaVu Sans's 13 % more.
TEST(LatinFace, TheDialogFaceDrawsValuesAtTheWidthsTheBoxesAssume) {
    EXPECT_NE(LatinFamily(), "");
    EXPECT_EQ(std::string(InstalledFamilies("MS Shell Dlg")).rfind(LatinFamily(), 0), 0u);
    EXPECT_EQ(std::string(InstalledFamilies("宋体")).rfind("WenQuanYi Zen Hei", 0), 0u)
        << "the CJK face stays";
    Bitmap b(4, 4);
    const double em = 200;
    const double width = Canvas(b).MeasureText(kWidthProbe, Font{"MS Shell Dlg", -200, 400}).cx / em;
    EXPECT_NEAR(width, kProbeWidthPerEm, kProbeWidthPerEm * 0.03) << LatinFamily();
}

// A condensed single line narrower than its text is drawn across the whole rectangle, every glyph kept; one
// that fits is drawn as without the flag.
TEST(CanvasText, CondenseNarrowsAWideTextToItsRectangle) {
    const Font f{"MS Shell Dlg", -20, 400};
    Bitmap probe(4, 4);
    const int natural = Canvas(probe).MeasureText("20000", f).cx;
    const Rect narrow{10, 0, 10 + natural * 4 / 5, 30};
    for (unsigned align : {unsigned{kTextLeft}, unsigned{kTextCenter}, unsigned{kTextRight}}) {
        Bitmap b = Filled(200, 30, kBack);
        Canvas(b).DrawText("20000", narrow, f, kWhite, align | kTextSingleLine | kTextCondense);
        const Rect ink = InkBox(b, kBack);
        EXPECT_LE(ink.left, narrow.left + 3) << align;
        EXPECT_GE(ink.right, narrow.right - 3) << align << ": the last zero is drawn";
        EXPECT_LE(ink.right, narrow.right) << align;
    }
    const Rect wide{10, 0, 10 + natural + 20, 30};
    Bitmap with = Filled(200, 30, kBack), without = Filled(200, 30, kBack);
    Canvas(with).DrawText("20000", wide, f, kWhite, kTextCenter | kTextSingleLine | kTextCondense);
    Canvas(without).DrawText("20000", wide, f, kWhite, kTextCenter | kTextSingleLine);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(with.PixelAt(x, y), without.PixelAt(x, y)) << x << "," << y;
}

// The drawn-text log: each text with the pixels its glyphs cover, whether the canvas let them through or not,
// and what the canvas let through, in the target's pixels wherever the canvas's origin stands; a text cut at
// its rectangle shows past it, a narrowed one says by how much, a text into another target carries that
// target's size. Without a log nothing is kept.
TEST(CanvasText, TheDrawnTextLogKeepsTheInkAndTheRoomOfEachText) {
    const Font f{"MS Shell Dlg", -20, 400};
    Bitmap probe(4, 4);
    const int natural = Canvas(probe).MeasureText("Gypsy", f).cx;
    Bitmap b = Filled(300, 60, kBack), other = Filled(300, 60, kBack);
    Canvas(other).DrawText("unlogged", {0, 0, 300, 60}, f, kWhite, kTextSingleLine);
    DrawnTextLog log;
    {
        Canvas c(b);
        c.Translate(40, 10);
        c.DrawText("Gypsy", {0, 0, natural / 2, 12}, f, kWhite, kTextSingleLine);
    }
    Canvas(other).DrawText("20000", {100, 0, 100 + natural / 2, 40}, f, kWhite,
                           kTextSingleLine | kTextCondense);
    Bitmap layer = Filled(50, 20, kBack);
    Canvas(layer).DrawText("x", {0, 0, 50, 20}, f, kWhite, kTextSingleLine);
    ASSERT_EQ(log.Texts().size(), 3u);
    const DrawnText& cut = log.Texts()[0];
    EXPECT_EQ(cut.text, "Gypsy");
    EXPECT_EQ(cut.clip, (Rect{40, 10, 40 + natural / 2, 22}));
    EXPECT_GT(cut.ink.right, cut.clip.right) << "the glyphs past the rectangle";
    EXPECT_GT(cut.ink.bottom, cut.clip.bottom) << "the descenders below it";
    EXPECT_GE(cut.ink.left, 40);
    EXPECT_EQ(cut.condense, 1.0);
    EXPECT_EQ(cut.target, (Size{300, 60}));
    // Only what passed the clip reached the target.
    EXPECT_LE(InkBox(b, kBack).right, cut.clip.right);
    const DrawnText& narrowed = log.Texts()[1];
    EXPECT_LT(narrowed.condense, 1.0);
    EXPECT_LE(narrowed.ink.right, narrowed.clip.right);
    EXPECT_GE(narrowed.ink.left, narrowed.clip.left);
    EXPECT_EQ(log.Texts()[2].target, (Size{50, 20}));
}

TEST(CanvasText, WrapsWithoutSingleLine) {
    Bitmap b = Filled(80, 100, kBack);
    Canvas(b).DrawText("Save the data successfully!", {0, 0, 80, 100}, Font{"MS Shell Dlg", 13, 400}, kWhite,
                       kTextLeft);
    EXPECT_GT(InkBox(b, kBack).Height(), 20);
}

// What the canvas drew before it kept layouts: a layout of its own context, made on the target as it stands
// (its origin moved), placed at p and clipped to its size as TextOut clips.
Bitmap FreshTextOut(int w, int h, Point origin, Point p, const Font& font, const std::string& text) {
    Bitmap b = Filled(w, h, kBack);
    Canvas c(b);
    c.Translate(origin.x, origin.y);
    cairo_t* cr = c.Cairo();
    PangoContext* context = pango_cairo_create_context(cr);
    pango_cairo_update_context(cr, context);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_from_string(InstalledFamilies(font.face));
    pango_font_description_set_absolute_size(desc, EmPixels(font) * PANGO_SCALE);
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(font.weight));
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    int lw = 0, lh = 0;
    pango_layout_get_pixel_size(layout, &lw, &lh);
    cairo_rectangle(cr, p.x, p.y, lw, lh);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, p.x, p.y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    g_object_unref(context);
    return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
    return true;
}

TEST(TextLayouts, AKeptLayoutDrawsWhatAFreshOneDraws) {
    const Font fonts[] = {
        {"MS Shell Dlg", 13, 400}, {"宋体", 16, 400}, {"黑体", 24, 500}, {"Tahoma", -10, 700}};
    const char* texts[] = {"0.0", "CH12", "通道名称", "F:389 Q:4.32 G:15.0"};
    for (const Font& font : fonts) {
        for (const char* text : texts) {
            for (Point origin : {Point{0, 0}, Point{37, 5}}) {
                const Bitmap want = FreshTextOut(260, 50, origin, {4, 6}, font, text);
                TextLayouts::ForThisThread().Clear();
                for (const char* pass : {"laid out", "kept"}) {
                    Bitmap got = Filled(260, 50, kBack);
                    Canvas c(got);
                    c.Translate(origin.x, origin.y);
                    c.SetFont(font);
                    c.SetTextColor(kWhite);
                    c.TextOut({4, 6}, text);
                    EXPECT_TRUE(SamePixels(got, want)) << pass << ": " << font.face << " " << font.height
                                                       << " \"" << text << "\" at " << origin.x;
                }
            }
        }
    }
}

TEST(TextLayouts, OneLayoutPerTextFontAndFit) {
    TextLayouts& kept = TextLayouts::ForThisThread();
    kept.Clear();
    Bitmap b = Filled(200, 40, kBack);
    Canvas c(b);
    const Font f{"MS Shell Dlg", 13, 400};
    const size_t made = kept.Made();
    c.SetFont(f);
    c.TextOut({0, 0}, "Gain");
    c.DrawText("Gain", {0, 0, 100, 20}, f, kWhite, kTextCenter | kTextSingleLine);
    EXPECT_EQ(c.MeasureText("Gain", f).cx, c.MeasureText("Gain").cx);
    EXPECT_EQ(kept.Made(), made + 1) << "one line, no width: measured and drawn alike";
    c.DrawText("Gain", {0, 0, 20, 20}, f, kWhite, kTextSingleLine | kTextEndEllipsis);
    c.DrawText("Gain", {0, 0, 30, 20}, f, kWhite, kTextSingleLine | kTextEndEllipsis);
    c.DrawText("Gain", {0, 0, 30, 20}, f, kWhite, kTextCenter);
    c.DrawText("Gain", {0, 0, 30, 20}, f, kWhite, kTextRight);
    EXPECT_EQ(kept.Made(), made + 5) << "each width of an ellipsis, each wrapped alignment";
    c.MeasureText("Gain", {"MS Shell Dlg", 14, 400});
    c.MeasureText("Gain", {"MS Shell Dlg", 13, 700});
    c.MeasureText("Gain", {"宋体", 13, 400});
    c.MeasureText("Gain ", f);
    EXPECT_EQ(kept.Made(), made + 9);
    EXPECT_EQ(kept.Size(), 9u);
}

TEST(TextLayouts, TheLeastRecentlyUsedGoFirst) {
    TextLayouts& kept = TextLayouts::ForThisThread();
    kept.Clear();
    Bitmap b(4, 4);
    Canvas c(b);
    const Font f{"MS Shell Dlg", 13, 400};
    for (size_t i = 0; i < TextLayouts::kCapacity; ++i) c.MeasureText(std::to_string(i), f);
    c.MeasureText("0", f);  // used again: now the most recent
    const size_t made = kept.Made();
    c.MeasureText("new", f);  // "1" goes
    EXPECT_EQ(kept.Size(), TextLayouts::kCapacity);
    c.MeasureText("0", f);
    EXPECT_EQ(kept.Made(), made + 1);
    c.MeasureText("1", f);
    EXPECT_EQ(kept.Made(), made + 2);
    kept.Clear();
    EXPECT_EQ(kept.Size(), 0u);
}

}  // namespace
}  // namespace gfx
