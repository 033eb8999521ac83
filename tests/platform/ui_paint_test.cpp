// Coalesced invalidation and double-buffered painting.
#include <cstdio>
#include <filesystem>

#include "ui_fixture.h"

namespace ui::testing {
namespace {

// A window that fills everything it paints with `color`. It keeps no log, and the tests read its
// `paints` count.
class Filled : public LogWindow {
  public:
    Filled(Application* app, gfx::Color c) : LogWindow(app, nullptr, "f"), color(c) {}
    gfx::Color color;
    gfx::Rect clip_seen;

  protected:
    // Paints far outside its own client area, so any pixel outside its clip shows the clip
    // failing.
    void OnPaint(gfx::Canvas& canvas) override {
        // Paints far beyond its own client area: the clip must hold it in.
        canvas.FillRect({-1000, -1000, 1000, 1000}, color);
    }
};

const gfx::Color kBlue = gfx::Rgb(0, 0, 255), kRed = gfx::Rgb(255, 0, 0), kGreen = gfx::Rgb(0, 255, 0);

// Fixture: `parent` is 200×150 at the top-left of `top`. `child` sits at (20, 30), 60×40.
// `grandchild` sits at (50, 30) in `child`, 40×40, overhanging `child` by 30 pixels right and 30
// down.
class UiPaintTest : public UiTest {
  protected:
    UiPaintTest() : parent(&app, kBlue), child(&app, kRed), grandchild(&app, kGreen) {
        parent.Create(&top, 1, gfx::RectFromSize(0, 0, 200, 150));
        child.Create(&parent, 2, gfx::RectFromSize(20, 30, 60, 40));
        grandchild.Create(&child, 3, gfx::RectFromSize(50, 30, 40, 40));  // sticks out of child
        // Flushes the paints from creation, then zeroes the counts, so each test counts only its
        // own paints.
        hl.RunPending();
        for (Filled* f : {&parent, &child, &grandchild}) f->paints = 0;
    }
    Filled parent, child, grandchild;
};

TEST_F(UiPaintTest, InvalidationsCoalesceIntoOnePaintPerWindow) {
    const int presents = hl.Presents();
    for (int i = 0; i < 5; ++i) child.Invalidate();
    parent.Invalidate();
    grandchild.Invalidate();
    EXPECT_EQ(child.paints, 0) << "painting waits for the loop";
    hl.RunPending();
    EXPECT_EQ(parent.paints, 1);
    EXPECT_EQ(child.paints, 1);
    EXPECT_EQ(grandchild.paints, 1);
    // All the windows' paints end up in a single present.
    EXPECT_EQ(hl.Presents(), presents + 1);
    // Nothing is left pending, so a second run paints nothing.
    hl.RunPending();
    EXPECT_EQ(parent.paints, 1);
}

TEST_F(UiPaintTest, DisjointInvalidationsLeaveWhatLiesBetweenThemAlone) {
    // Three strips side by side in the parent; the outer two change, the middle one's pixels must stay.
    Filled left(&app, kRed), middle(&app, kRed), right(&app, kRed);
    left.Create(&parent, 4, gfx::RectFromSize(0, 100, 40, 40));
    middle.Create(&parent, 5, gfx::RectFromSize(50, 100, 40, 40));
    right.Create(&parent, 6, gfx::RectFromSize(100, 100, 40, 40));
    hl.RunPending();
    for (Filled* f : {&parent, &child, &left, &middle, &right}) f->paints = 0;
    // All three strips change color, so only the strips that are repainted show green.
    for (Filled* f : {&left, &middle, &right}) f->color = kGreen;
    left.Invalidate();
    right.Invalidate();
    hl.RunPending();
    EXPECT_EQ(left.paints, 1);
    EXPECT_EQ(right.paints, 1);
    EXPECT_EQ(parent.paints, 1) << "once, though it meets both rectangles";
    EXPECT_EQ(middle.paints, 0);
    EXPECT_EQ(child.paints, 0);
    const gfx::Bitmap& back = top.BackBuffer();
    // The outer strips (x 0–40 and 100–140, y 100–140) turn green, while the middle strip at x
    // 50–90 keeps its old red.
    EXPECT_EQ(back.PixelAt(10, 110), kGreen);
    EXPECT_EQ(back.PixelAt(110, 110), kGreen);
    EXPECT_EQ(back.PixelAt(60, 110), kRed) << "between the two";
}

TEST(UiPaintRegion, KeepsFewRectanglesAndNoneInsideAnother) {
    std::vector<gfx::Rect> region;
    // Rects here are left, top, right, bottom.
    AddToRegion(region, {0, 0, 10, 10});
    // Lies inside a rect already held, so it is not added.
    AddToRegion(region, {2, 2, 5, 5});  // held already
    AddToRegion(region, {20, 0, 30, 10});
    AddToRegion(region, {5, 5, 15, 15});  // overlaps: kept as it is, a clip joins them
    EXPECT_EQ(region, (std::vector<gfx::Rect>{{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 15, 15}}));
    // Contains every rect held, so it replaces them all.
    AddToRegion(region, {-1, -1, 40, 40});  // holds them all
    EXPECT_EQ(region, (std::vector<gfx::Rect>{{-1, -1, 40, 40}}));
    // An empty rect is ignored.
    AddToRegion(region, {});
    EXPECT_EQ(region.size(), 1u);

    region.clear();
    // Twelve disjoint rects, more than the cap allows.
    for (int i = 0; i < 12; ++i) AddToRegion(region, gfx::RectFromSize(i * 100, 0, 10, 10));
    ASSERT_EQ(region.size(), Painter::kMaxDirtyRects);
    // Every rectangle added is still inside the region.
    for (int i = 0; i < 12; ++i) {
        const gfx::Rect r = gfx::RectFromSize(i * 100, 0, 10, 10);
        bool held = false;
        // `Intersect(have, r) == r` holds only when `r` lies wholly inside `have`.
        for (const gfx::Rect& have : region) held |= Intersect(have, r) == r;
        EXPECT_TRUE(held) << i;
    }
}

TEST_F(UiPaintTest, ChildrenPaintClippedAndTranslatedIntoTheTopLevelBuffer) {
    parent.Invalidate();
    hl.RunPending();
    const gfx::Bitmap& back = top.BackBuffer();
    struct Probe {
        int x, y;
        gfx::Color c;
    } probes[] = {
        {5, 5, kBlue},                        // parent only
        {25, 35, kRed},                       // child
        {75, 65, kGreen},                     // grandchild inside child
        {85, 65, kBlue},                      // grandchild outside child: clipped away
        {199, 149, kBlue},                    // parent's last pixel
        {250, 200, gfx::Rgb(240, 240, 240)},  // top-level background outside parent
    };
    for (const Probe& p : probes) EXPECT_EQ(back.PixelAt(p.x, p.y), p.c) << p.x << "," << p.y;
}

TEST_F(UiPaintTest, HiddenWindowsAreNotPaintedAndRenderDrawsAnyWindow) {
    child.ShowWindow(SW_HIDE);
    hl.RunPending();
    EXPECT_EQ(child.paints, 0);
    // With `child` hidden, the parent's blue shows where `child` was.
    EXPECT_EQ(top.BackBuffer().PixelAt(25, 35), kBlue);
    child.Invalidate();
    hl.RunPending();
    // Invalidating a hidden window schedules no paint.
    EXPECT_EQ(child.paints, 0);

    child.ShowWindow(SW_SHOW);
    // `Render` draws `child` alone at its own 60×40 size, and `grandchild` is included.
    // `grandchild` at (50, 30) covers (55, 35).
    const gfx::Bitmap one = child.Render();
    EXPECT_EQ(one.Width(), 60);
    EXPECT_EQ(one.PixelAt(0, 0), kRed);
    EXPECT_EQ(one.PixelAt(55, 35), kGreen);
    const std::string path = ::testing::TempDir() + "ui_paint_child.png";
    ASSERT_TRUE(child.RenderToPng(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    // Removes the PNG written to the temporary directory.
    std::remove(path.c_str());
}

}  // namespace
}  // namespace ui::testing
