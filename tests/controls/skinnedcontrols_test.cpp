// The skinned slider and the owner-drawn combo box on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/mycombobox.h"
#include "controls/newsliderctrl.h"
#include "platform/backend/headless.h"
#include "platform/gfx/drawntext.h"
#include "platform/res/pngimages.h"
#include "platform/textfit.h"
#include "platform/ui/controls/controlmessages.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/core/application.h"

namespace {

// Four distinct solid colours let one pixel probe tell apart the parent's background, the before
// track, the after track and the thumb.
constexpr gfx::Color kParentBackground = gfx::Rgb(10, 200, 10);
constexpr gfx::Color kBefore = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kAfter = gfx::Rgb(0, 0, 200);
constexpr gfx::Color kThumb = gfx::Rgb(250, 250, 0);

// A parent that records its controls' notices.
class Parent : public ui::Window {
  public:
    using ui::Window::Window;
    // Each notice becomes a letter and its numbers, so the notices of two controls can be compared
    // as string lists.
    std::vector<std::string> log;

  protected:
    void OnVScroll(unsigned code, int pos, ui::Window*) override {
        log.push_back("V " + std::to_string(code) + " " + std::to_string(pos));
    }
    void OnHScroll(unsigned code, int pos, ui::Window*) override {
        log.push_back("H " + std::to_string(code) + " " + std::to_string(pos));
    }
    bool OnCommand(int id, unsigned code, ui::Window*) override {
        log.push_back("C " + std::to_string(id) + " " + std::to_string(code));
        return true;
    }
};

class SkinnedTest : public ::testing::Test {
  protected:
    SkinnedTest() : app(std::make_unique<ui::HeadlessBackend>()), hl(*app.Headless()), top(&app) {
        top.CreateTopLevel(gfx::RectFromSize(100, 100, 400, 300), "top", ui::WS_VISIBLE);
        top.SetBackground(kParentBackground);
        app.SetMainWindow(&top);
        // Image ids 1 and 2 are 20 x 120 tracks in the before and after colours. Id 3 is a 16 x 48
        // strip, three 16 x 16 thumb frames high.
        Solid(1, {20, 120}, kBefore);
        Solid(2, {20, 120}, kAfter);
        Solid(3, {16, 48}, kThumb);  // three frames stacked
        hl.RunPending();
    }
    // The main window is unset before the members go, so the application keeps no pointer to top
    // while top is destroyed.
    ~SkinnedTest() override { app.SetMainWindow(nullptr); }
    // Registers a skin image of the given size whose painter fills it with one colour.
    void Solid(int id, gfx::Size size, gfx::Color colour) {
        app.Skin().Add(id, size, [colour](gfx::Canvas& c, gfx::Size s) {
            c.FillRect(gfx::RectFromSize(0, 0, s.cx, s.cy), colour);
        });
    }
    // Invalidates and renders the whole top window. It then maps the control's client point
    // through screen coordinates into top's client space. The pixel returned is what the composed
    // window shows there, from the control and the parent together.
    gfx::Color PixelOf(const ui::Window& w, gfx::Point client) {
        top.Invalidate();
        hl.RunPending();
        const gfx::Bitmap shot = top.Render();
        const gfx::Point p = top.ScreenToClient(w.ClientToScreen(client));
        return shot.PixelAt(p.x, p.y);
    }

    ui::Application app;
    ui::HeadlessBackend& hl;
    Parent top;
};

// ---- Slider ----

TEST(SliderItem, FramesCountByIntegerDivision) {
    // The count is the strip's length along its long side over the frame's size along it,
    // truncated: a 30 x 100 strip with 30-pixel frames gives 3. A zero frame size gives one frame,
    // an empty bitmap gives none, and square or empty strips count as vertical.
    const struct {
        int w, h;
        unsigned fw, fh;
        int count;
        bool vertical;
    } cases[] = {{30, 90, 30, 30, 3, true},  {90, 30, 30, 30, 3, false}, {30, 30, 30, 30, 1, true},
                 {30, 100, 30, 30, 3, true}, {30, 90, 0, 0, 1, true},    {0, 0, 30, 30, 0, true},
                 {0, 0, 0, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        CNewSliderItem item;
        item.Init(c.w ? gfx::Bitmap(c.w, c.h) : gfx::Bitmap(), c.fw, c.fh);
        EXPECT_EQ(item.GetCount(), c.count);
        EXPECT_EQ(item.IsVertical(), c.vertical);
        gfx::Rect r;
        // GetFrameRect succeeds for the last index and fails one past it. With no frames, count -
        // 1 is -1, which must fail too.
        EXPECT_EQ(item.GetFrameRect(r, c.count - 1), c.count > 0);
        EXPECT_FALSE(item.GetFrameRect(r, c.count));
    }
}

TEST(SliderItem, AnEmptyStripDrawsNothing) {
    gfx::Bitmap target(8, 8);
    gfx::Canvas canvas(target);
    // The target is pre-filled with the thumb colour, so any drawing would change the probed
    // pixel.
    canvas.FillRect(gfx::RectFromSize(0, 0, 8, 8), kThumb);
    CNewSliderItem item;
    item.Init(gfx::Bitmap(), 0, 0);
    EXPECT_FALSE(item.DrawFrame(canvas, 0));
    EXPECT_FALSE(item.DrawRegion(canvas, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(target.PixelAt(3, 3), kThumb);
}

class SliderTest : public SkinnedTest {
  protected:
    // Builds either the stock TrackBar or the skinned slider behind the same base pointer, with
    // the same id, geometry and 0..60 range. A test can then run the same steps on both and
    // compare them.
    std::unique_ptr<ui::TrackBar> Make(bool skinned, bool vertical, int x) {
        std::unique_ptr<ui::TrackBar> s =
            skinned ? std::make_unique<CNewSliderCtrl>(&app) : std::make_unique<ui::TrackBar>(&app);
        if (vertical) s->SetControlStyle(res::kVertical);
        s->Create(&top, 1200,
                  vertical ? gfx::RectFromSize(x, 20, 20, 120) : gfx::RectFromSize(x, 20, 120, 20));
        s->SetRange(0, 60);
        return s;
    }
};

TEST_F(SliderTest, AThumbDragGivesTheStockNotices) {
    std::vector<std::vector<std::string>> logs;
    for (bool skinned : {false, true}) {
        // The vertical slider is 20 x 120 and placed 50 pixels into top.
        auto slider = Make(skinned, true, 50);
        if (skinned) {
            auto& s = static_cast<CNewSliderCtrl&>(*slider);
            s.SetThumbBitmap(3, 16, 16);
            s.SetTrackBitmaps(2, 1);
        }
        slider->SetPos(10);
        top.Invalidate();
        hl.RunPending();
        top.log.clear();
        const gfx::Rect t = slider->GetThumbRect();
        // The press point is the centre of the stock thumb rect in screen coordinates, the same
        // point for both sliders.
        const gfx::Point at = slider->ClientToScreen({(t.left + t.right) / 2, (t.top + t.bottom) / 2});
        if (skinned) {
            auto& s = static_cast<CNewSliderCtrl&>(*slider);
            // The press lands on the thumb window, which hands it on.
            ASSERT_TRUE(s.Thumb().GetWindowRect().Contains(at));
        }
        hl.MouseDown(at);
        // A drag of 30 pixels down a vertical slider raises the position above 10. Only the
        // direction is checked here; the notices are checked exactly.
        hl.MouseMove({at.x, at.y + 30});
        hl.MouseUp({at.x, at.y + 30});
        hl.RunPending();
        EXPECT_GT(slider->GetPos(), 10);
        logs.push_back(top.log);
    }
    EXPECT_FALSE(logs[0].empty());
    // The skinned run must log the same notices in the same order as the stock run. The thumb
    // window's forwarded press and drag must therefore look like a stock thumb drag.
    EXPECT_EQ(logs[1], logs[0]);
}

// The wheel over the skinned slider's thumb window steps the slider with the stock notices, and the thumb
// window follows.
TEST_F(SliderTest, TheWheelGivesTheStockNoticesAndTheThumbFollows) {
    std::vector<std::vector<std::string>> logs;
    for (bool skinned : {false, true}) {
        auto slider = Make(skinned, true, 50);
        auto* s = dynamic_cast<CNewSliderCtrl*>(slider.get());
        if (s) {
            s->SetThumbBitmap(3, 16, 16);
            s->SetTrackBitmaps(2, 1);
        }
        slider->SetPos(10);
        slider->SetFocus();
        top.Invalidate();
        hl.RunPending();
        top.log.clear();
        // The thumb window's rect is kept before the wheel, to show afterwards that it moved down.
        const gfx::Rect before = s ? s->Thumb().RectInParent() : gfx::Rect{};
        // Two -120 notches move the position from 10 to 12. For the skinned slider the wheel is
        // aimed at its thumb window, not the track.
        hl.Wheel(-120, s ? hl.ScreenPointOf(s->Thumb()) : hl.ScreenPointOf(*slider));
        hl.Wheel(-120, s ? hl.ScreenPointOf(s->Thumb()) : hl.ScreenPointOf(*slider));
        hl.RunPending();
        EXPECT_EQ(slider->GetPos(), 12);
        if (s) {
            // After the wheel, the thumb window sits at a freshly computed thumb rect, so it
            // followed the new position.
            EXPECT_EQ(s->Thumb().RectInParent(), s->CalcThumbRect());
            EXPECT_GT(s->Thumb().RectInParent().top, before.top);
        }
        logs.push_back(top.log);
    }
    // Two notches give four notices, and both sliders log them identically.
    EXPECT_EQ(logs[0].size(), 4u);
    EXPECT_EQ(logs[1], logs[0]);
}

// Offset 2 shifts the thumb across the track: right on a vertical slider, down on a horizontal
// one, never along it.
TEST_F(SliderTest, TheThumbIsCentredOnTheStockThumbAndShiftedAcrossByTheOffset) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        CNewSliderCtrl plain(&app), shifted(&app);
        for (CNewSliderCtrl* s : {&plain, &shifted}) {
            if (vertical) s->SetControlStyle(res::kVertical);
            s->Create(&top, 1200,
                      vertical ? gfx::RectFromSize(10, 10, 20, 120) : gfx::RectFromSize(10, 10, 120, 20));
            s->SetRange(0, 60);
            s->SetPos(30);
            s->SetThumbBitmap(3, 16, 16);
            s->SetTrackBitmaps(vertical ? 2 : 2, vertical ? 1 : 1);
        }
        shifted.SetThumbOffset(2);
        const gfx::Rect a = plain.CalcThumbRect(), b = shifted.CalcThumbRect();
        EXPECT_EQ(b.left - a.left, vertical ? 2 : 0);
        EXPECT_EQ(b.top - a.top, vertical ? 0 : 2);
        const gfx::Rect t = plain.GetThumbRect();
        // The centres are compared doubled, as left + right, to avoid halving. A difference of at
        // most 1 means they agree to half a pixel.
        EXPECT_LE(std::abs((a.left + a.right) - (t.left + t.right)), 1);
        EXPECT_LE(std::abs((a.top + a.bottom) - (t.top + t.bottom)), 1);
        top.Invalidate();
        hl.RunPending();
        // Once painted, the thumb window sits at the computed rect.
        EXPECT_EQ(shifted.Thumb().RectInParent(), b);
    }
}

// At position 60 the vertical slider's thumb lies at its bottom, so (5, 60) is track, not thumb.
// While parts are missing, that point shows the parent's background.
TEST_F(SliderTest, NothingIsDrawnUntilTheThumbAndBothTracksExist) {
    CNewSliderCtrl slider(&app);
    slider.SetControlStyle(res::kVertical);
    slider.Create(&top, 1200, gfx::RectFromSize(10, 10, 30, 150));
    slider.SetRange(0, 60);
    slider.SetPos(60);
    EXPECT_EQ(PixelOf(slider, {5, 60}), kParentBackground);
    // The thumb shows at the top left until the slider first draws itself.
    slider.SetThumbBitmap(3, 16, 16);
    EXPECT_EQ(PixelOf(slider, {5, 60}), kParentBackground);
    // (5, 5) lies inside the 16 x 16 thumb at the top left.
    EXPECT_EQ(PixelOf(slider, {5, 5}), kThumb);
    slider.SetTrackBitmaps(2, 1);
    // The control takes the before bitmap's size; the before bitmap runs from the top to the thumb.
    EXPECT_EQ(slider.GetClientRect(), gfx::RectFromSize(0, 0, 20, 120));
    EXPECT_EQ(PixelOf(slider, {1, 5}), kBefore);
    // At position 0 the thumb moves to the top, so the lower end shows the after track.
    slider.SetPos(0);
    EXPECT_EQ(PixelOf(slider, {1, 115}), kAfter);
    // A second thumb call changes nothing.
    const gfx::Rect thumb = slider.Thumb().GetClientRect();
    // A thumb image with other frame sizes leaves the first thumb's size as it was.
    slider.SetThumbBitmap(2, 20, 120);
    EXPECT_EQ(slider.Thumb().GetClientRect(), thumb);
}

TEST_F(SliderTest, APressedThumbShowsFrameTwoAndAReleasedOneFrameOne) {
    const struct {
        int frameHeight;  // of a 16 x 48 strip
        int pressed, released;
    } cases[] = {{16, 2, 1}, {24, 0, 1}, {48, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameHeight);
        CNewSliderCtrl slider(&app);
        slider.SetControlStyle(res::kVertical);
        slider.Create(&top, 1200, gfx::RectFromSize(10, 10, 20, 120));
        slider.SetThumbBitmap(3, 16, c.frameHeight);
        slider.SetTrackBitmaps(2, 1);
        top.Invalidate();
        hl.RunPending();
        const gfx::Point at = slider.Thumb().ClientToScreen({4, 4});
        hl.MouseDown(at);
        hl.RunPending();
        EXPECT_EQ(slider.Thumb().Frame(), c.pressed);
        hl.MouseUp(at);
        hl.RunPending();
        EXPECT_EQ(slider.Thumb().Frame(), c.released);
    }
}

// ---- Combo box ----

class CountingCombo : public CMyComboBox {
  public:
    using CMyComboBox::CMyComboBox;
    std::vector<int> painted;
    // A public entry to the protected item painter with a default paint state, so a test can paint
    // one row into its own canvas.
    void PaintListItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect) {
        PaintItem(canvas, index, rect, {});
    }

  protected:
    void PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect,
                   const ui::PaintState& state) override {
        // Records the index before painting as usual, so a test can see which rows a hover redrew.
        painted.push_back(index);
        CMyComboBox::PaintItem(canvas, index, rect, state);
    }
};

class ComboTest : public SkinnedTest {
  protected:
    ComboTest() : combo(&app) {
        combo.SetControlStyle(res::kOwnerDrawList);
        combo.Create(&top, 1300, gfx::RectFromSize(20, 20, 150, 24));
        for (const char* s : {"Off", "6dB/Oct", "12dB/Oct", "18dB/Oct"})
            combo.AddItem(s, 0, gfx::Rgb(255, 255, 255));
        hl.RunPending();
    }
    CountingCombo combo;
};

// Opens the list and clicks the centre of row 2. Exactly one CBN_SELCHANGE command with the
// combo's id 1300 must reach the parent.
TEST_F(ComboTest, APickSendsOneNotice) {
    combo.SetCurSel(0);
    hl.ClickWindow(combo);
    hl.RunPending();
    ASSERT_TRUE(combo.GetDroppedState());
    ui::ListBox* list = combo.GetDropList();
    ASSERT_NE(list, nullptr);
    // The log is cleared after opening, so only the pick's notices are counted.
    top.log.clear();
    const gfx::Rect r = list->GetItemRect(2);
    hl.Click(list->ClientToScreen({r.left + 5, (r.top + r.bottom) / 2}));
    hl.RunPending();
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(std::count(top.log.begin(), top.log.end(), "C 1300 " + std::to_string(ui::CBN_SELCHANGE)), 1);
}

TEST_F(ComboTest, TheHoverRedrawsTheItemLeftAndTheItemEntered) {
    combo.SetCurSel(0);
    hl.ClickWindow(combo);
    hl.RunPending();
    ui::ListBox* list = combo.GetDropList();
    ASSERT_NE(list, nullptr);
    // Rows are 30 pixels here, at the backend's default DPI.
    EXPECT_EQ(list->GetItemRect(1).Height(), 30);
    const auto centre = [&](int i) {
        const gfx::Rect r = list->GetItemRect(i);
        return list->ClientToScreen({r.left + 5, (r.top + r.bottom) / 2});
    };
    hl.MouseMove(centre(1));
    hl.RunPending();
    EXPECT_EQ(combo.HoveredItem(), 1);
    // Only the paints caused by moving from row 1 to row 2 are kept.
    combo.painted.clear();
    hl.MouseMove(centre(2));
    hl.RunPending();
    EXPECT_EQ(combo.HoveredItem(), 2);
    std::vector<int> painted = combo.painted;
    std::sort(painted.begin(), painted.end());
    // Repeats are removed, so the check is on which rows were painted, not how often: just the row
    // left and the row entered.
    painted.erase(std::unique(painted.begin(), painted.end()), painted.end());
    EXPECT_EQ(painted, (std::vector<int>{1, 2}));
    // Escape closes the open list before the next test.
    hl.KeyPress(ui::VK_ESCAPE);
    hl.RunPending();
}

// The open list's rows are 30 pixels at 96 DPI and scale with the band, as the item font does: at each band
// "Butterworth" in the band's item font stands in its row with room above and below it in the same share.
TEST_F(ComboTest, TheListRowsScaleWithTheBand) {
    // Rows are 30 * dpi / 96, truncated: 120 gives 37.5, so 37, and 168 gives 52.5, so 52.
    const struct { int dpi, row; } bands[] = {{96, 30}, {120, 37}, {144, 45}, {168, 52}, {192, 60}};
    for (const auto& b : bands) {
        SCOPED_TRACE(std::to_string(b.dpi) + " DPI");
        hl.SetDpi(b.dpi);
        CMyComboBox list(&app);
        list.SetControlStyle(res::kOwnerDrawList);
        // The face height and the item font's -12-pixel height scale by the same dpi / 96 as the
        // rows.
        list.Create(&top, 1302, gfx::RectFromSize(200, 60, 150, 24 * b.dpi / 96));
        list.SetTextFont(-12 * b.dpi / 96, "宋体", gfx::Rgb(1, 0, 0), gfx::Rgb(255, 255, 255), 400);
        for (const char* s : {"Butterworth", "Bessel"}) list.AddItem(s, 0, gfx::Rgb(255, 255, 255));
        list.SetCurSel(1);
        hl.RunPending();
        hl.ClickWindow(list);
        hl.RunPending();
        // The list opened by the click. Its row 0 holds "Butterworth".
        ui::ListBox* open = list.GetDropList();
        ASSERT_NE(open, nullptr);
        const gfx::Rect row = open->GetItemRect(0);
        EXPECT_EQ(row.Height(), b.row);
        // Created before Render, so the texts that render draws are recorded with their ink rects.
        gfx::DrawnTextLog log;
        open->Render();
        const auto drawn = std::find_if(log.Texts().begin(), log.Texts().end(),
                                        [](const gfx::DrawnText& t) { return t.text == "Butterworth"; });
        ASSERT_NE(drawn, log.Texts().end());
        // At 96 DPI the ink keeps 11 pixels above and below it; every band keeps a third of its row on
        // either side.
        EXPECT_GE(drawn->ink.top - row.top, b.row / 3) << "above";
        EXPECT_GE(row.bottom - drawn->ink.bottom, b.row / 3) << "below";
        hl.KeyPress(ui::VK_ESCAPE);
        hl.RunPending();
    }
}

// Rgb(33, 44, 61) is the face's fill once an item is chosen. With no selection, the parent's
// background shows through.
TEST_F(ComboTest, NoSelectionPaintsNoFace) {
    combo.SetCurSel(-1);
    EXPECT_EQ(PixelOf(combo, {5, 5}), kParentBackground);
    combo.SetCurSel(1);
    EXPECT_EQ(PixelOf(combo, {2, 2}), gfx::Rgb(33, 44, 61));
}

// Image 9901 is a solid red 22 x 20 PNG. 9902 is never registered, so naming it as the second
// arrow makes HasArrowImages false. The drawn arrow is then neither red nor the face colour.
TEST_F(ComboTest, AMissingArrowImageGivesTheSystemArrow) {
    gfx::Bitmap red(22, 20);
    {
        gfx::Canvas c(red);
        c.FillRect(gfx::RectFromSize(0, 0, 22, 20), gfx::Rgb(255, 0, 0));
    }
    const std::vector<std::uint8_t> png = red.EncodePng();
    res::ProgramImages().Add(9901, png);
    combo.SetCurSel(1);
    const gfx::Rect c = combo.GetClientRect();
    // 11 pixels in from the right edge, halfway down: inside a 22-pixel arrow box.
    const gfx::Point arrow{c.right - 11, c.Height() / 2};
    combo.SetArrowImages(9901, 9901);
    EXPECT_TRUE(combo.HasArrowImages());
    EXPECT_EQ(PixelOf(combo, arrow), gfx::Rgb(255, 0, 0));
    combo.SetArrowImages(9901, 9902);
    EXPECT_FALSE(combo.HasArrowImages());
    EXPECT_NE(PixelOf(combo, arrow), gfx::Rgb(255, 0, 0));
    EXPECT_NE(PixelOf(combo, arrow), gfx::Rgb(33, 44, 61));
}

// The face's text ends a margin before the arrow box, whose width scales with the DPI. An item too long for
// that room is drawn whole at the largest smaller size of the item font at which every item fits, and the
// face keeps that size for every item; but never below the narrowing limit's share of the item font: an item
// that does not fit there either is narrowed to its room at that size. At 96 and at 192 DPI, in a room that
// holds "Butterworth" at the item font, at that floor only, and not even there, its ink (red) stays a margin
// left of the box.
TEST_F(ComboTest, ALongItemIsDrawnSmallerDownToAFloorAMarginBeforeTheArrowBox) {
    gfx::Bitmap probe(1, 1);
    gfx::Canvas measure(probe);
    const auto width = [&](const gfx::Font& f) { return measure.MeasureText("Butterworth", f).cx; };
    for (int dpi : {96, 192}) {
        hl.SetDpi(dpi);
        const gfx::Font itemFont{"宋体", -12 * dpi / 96, 400};
        // The floor is the item font's pixel size times kMinCondense, rounded up. No face text may
        // be drawn smaller.
        const int floor = static_cast<int>(std::ceil(textfit::kMinCondense * 12 * dpi / 96));
        const gfx::Font floorFont{itemFont.face, -floor, itemFont.weight};
        // A clear arrow of the band's width, so the text would show where it ran under the arrow.
        const gfx::Bitmap clear(22 * dpi / 96, 20 * dpi / 96);
        res::ProgramImages().Add(9910 + dpi, clear.EncodePng());
        // At 96 DPI the arrow box is 22 pixels and the margin 2; at 192 DPI they are 44 and 4. The
        // text starts 5 pixels in at both.
        const int arrow = 22 * dpi / 96, margin = 2 * dpi / 96, textLeft = 5;
        CMyComboBox plain(&app);
        EXPECT_EQ(plain.ArrowWidth(), arrow) << dpi << " DPI";
        enum Room { kItemFont, kFloorOnly, kBelowFloor };
        // Each face is exactly wide enough for its text room plus margin and arrow. The rooms are
        // "Butterworth" at the item font, at the floor font, and 3 pixels per 96 DPI less than the
        // floor's.
        const struct {
            Room room;
            const char* what;
            int textRoom;
        } cases[] = {
            {kItemFont, "the item font's", width(itemFont)},
            {kFloorOnly, "the floor's", width(floorFont)},
            {kBelowFloor, "less than the floor's", width(floorFont) - 3 * dpi / 96},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, a room of " + c.what + " " +
                         std::to_string(c.textRoom));
            CMyComboBox face(&app);
            face.Create(&top, 1301,
                        gfx::RectFromSize(20, 60, textLeft + c.textRoom + margin + arrow, 20 * dpi / 96));
            face.SetTextFont(itemFont.height, itemFont.face, gfx::Rgb(1, 0, 0), gfx::Rgb(255, 255, 255), 400);
            face.AddItem("Butterworth", 0, gfx::Rgb(255, 0, 0));
            face.AddItem("Bessel", 0, gfx::Rgb(255, 0, 0));
            face.SetCurSel(0);
            face.SetArrowImages(9910 + dpi, 9910 + dpi);
            ASSERT_EQ(face.ArrowWidth(), arrow);
            ASSERT_EQ(face.FaceMargin(), margin);
            // The left edge of the arrow box in face client coordinates. The ink must end a margin
            // before it.
            const int box = face.GetClientRect().right - arrow;
            top.Invalidate();
            hl.RunPending();
            gfx::DrawnTextLog log;
            const gfx::Bitmap shot = top.Render();
            int inkRight = 0;
            // Scans the face for red ink (high red, low green) and keeps one past its rightmost
            // column. The face fill is not red, and the clear arrow lets text under it show.
            for (int y = 0; y < face.GetClientRect().Height(); ++y) {
                for (int x = 0; x < face.GetClientRect().Width(); ++x) {
                    const gfx::Point p = top.ScreenToClient(face.ClientToScreen({x, y}));
                    const gfx::Color colour = shot.PixelAt(p.x, p.y);
                    if (colour.r > 150 && colour.g < 100) inkRight = std::max(inkRight, x + 1);
                }
            }
            EXPECT_LE(inkRight, box - margin) << "the text reaches the arrow box's divider";
            const auto drawn = std::find_if(log.Texts().begin(), log.Texts().end(),
                                            [](const gfx::DrawnText& t) { return t.text == "Butterworth"; });
            ASSERT_NE(drawn, log.Texts().end());
            // The text's rectangle starts where the face puts the text, in the face's client coordinates.
            ASSERT_EQ(drawn->clip.left - top.ScreenToClient(face.ClientToScreen({0, 0})).x, textLeft);
            const gfx::Font font = face.FaceFont();
            EXPECT_EQ(font.face, itemFont.face);
            // Heights are negative pixel sizes, so -height is the drawn size.
            EXPECT_GE(-font.height, floor) << "drawn below the floor";
            switch (c.room) {
                case kItemFont:
                    EXPECT_EQ(font.height, itemFont.height);
                    // A condense of 1.0 means drawn at full width.
                    EXPECT_EQ(drawn->condense, 1.0) << "narrowed";
                    break;
                case kFloorOnly: {
                    EXPECT_LT(-font.height, -itemFont.height);
                    EXPECT_EQ(drawn->condense, 1.0) << "narrowed";
                    // height - 1 is one pixel larger, since heights are negative. It must not fit,
                    // so the chosen size is the largest that does.
                    const gfx::Font larger{font.face, font.height - 1, font.weight};
                    EXPECT_GT(width(larger), c.textRoom) << "one size larger would fit";
                    // The shorter "Bessel" keeps the same font, so the size is chosen over all
                    // items at once, not per item.
                    face.SetCurSel(1);
                    EXPECT_EQ(face.FaceFont(), font) << "every item at the face's one size";
                    break;
                }
                case kBelowFloor:
                    EXPECT_EQ(font.height, floorFont.height);
                    // At the floor, the text is narrowed below full width to fit its room.
                    EXPECT_LT(drawn->condense, 1.0) << "not narrowed to its room at the floor";
                    break;
            }
        }
    }
}

// An entry added past the item records, and an id no entry has, draw nothing in the list; chosen, such an
// entry leaves the face without text.
TEST_F(ComboTest, AnEntryWithoutARecordDrawsNothing) {
    // AddString adds a fifth entry at index 4 without the record AddItem makes. The cases then
    // paint a recorded entry, that entry, and -1 and 99, which name no entry.
    ASSERT_EQ(combo.AddString("no record"), 4);
    const gfx::Rect rect = gfx::RectFromSize(0, 0, 150, 30);
    const struct {
        int index;
        bool draws;
    } cases[] = {{1, true}, {4, false}, {-1, false}, {99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        gfx::Bitmap target(rect.Width(), rect.Height());
        gfx::Canvas canvas(target);
        // Pre-filled with the thumb colour, so any paint shows as changed pixels.
        canvas.FillRect(rect, kThumb);
        combo.PaintListItem(canvas, c.index, rect);
        int changed = 0;
        for (int y = 0; y < rect.Height(); ++y) {
            for (int x = 0; x < rect.Width(); ++x) changed += target.PixelAt(x, y) != kThumb;
        }
        EXPECT_EQ(changed > 0, c.draws);
    }
    // Once chosen, the entry without a record leaves the face plain. Every pixel left of the
    // 22-pixel arrow box stays the face colour.
    combo.SetCurSel(4);
    const gfx::Bitmap face = combo.Render();
    for (int y = 0; y < face.Height(); ++y) {
        for (int x = 0; x < face.Width() - 22; ++x)
            ASSERT_EQ(face.PixelAt(x, y), gfx::Rgb(33, 44, 61)) << x << "," << y;
    }
}

// A 40-character face name comes back cut to 31 characters, a 31-character name is kept whole, and
// the weight passes through unchanged.
TEST_F(ComboTest, AFaceNameIsCutTo31Characters) {
    combo.SetTextFont(12, std::string(40, 'x'), gfx::Rgb(1, 0, 0), gfx::Rgb(255, 255, 255), 700);
    EXPECT_EQ(combo.ItemFont().face, std::string(31, 'x'));
    EXPECT_EQ(combo.ItemFont().weight, 700);
    combo.SetTextFont(12, std::string(31, 'y'), gfx::Rgb(1, 0, 0), gfx::Rgb(255, 255, 255), 400);
    EXPECT_EQ(combo.ItemFont().face, std::string(31, 'y'));
}

}  // namespace
