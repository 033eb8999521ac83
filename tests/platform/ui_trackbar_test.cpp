// Track bars: clamped positions, keyboard steps, thumb drags, channel pages, and the progress bar's range.
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/progressbar.h"
#include "platform/ui/controls/trackbar.h"
#include "ui_controls_fixture.h"

namespace ui::testing {
namespace {

// Fixture with two bars on the fixture's parent. The vertical one has range 0..60, line size 1 and
// page size 0. The horizontal one has range 0..100 and keeps its own line and page sizes until a
// test sets them. The final RunPending drains what creation queued, so each test starts with
// settled bars.
class TrackBarTest : public ControlTest {
  protected:
    TrackBarTest() : vertical(&app), horizontal(&app) {
        vertical.SetControlStyle(res::kVertical);
        vertical.Create(&parent, 1200, gfx::RectFromSize(10, 10, 20, 140));
        vertical.SetRange(0, 60);
        vertical.SetLineSize(1);
        vertical.SetPageSize(0);
        horizontal.Create(&parent, 1300, gfx::RectFromSize(60, 10, 200, 24));
        horizontal.SetRange(0, 100);
        hl.RunPending();
    }
    // The midpoint of the thumb rectangle, in the bar's own coordinates. ScreenPointOf turns it
    // into a screen point for the mouse calls.
    gfx::Point ThumbCentre(const TrackBar& t) const {
        const gfx::Rect r = t.GetThumbRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    TrackBar vertical, horizontal;
};

// SetPos clamps into the range (75 gives 60, -3 gives 0). Narrowing the range pulls a position
// outside it to the new end (30 gives 20). None of these programmatic changes posts a notice to
// the parent.
TEST_F(TrackBarTest, PositionsAreClampedAndSetPosNotifiesNothing) {
    vertical.SetPos(75);
    EXPECT_EQ(vertical.GetPos(), 60);
    vertical.SetPos(-3);
    EXPECT_EQ(vertical.GetPos(), 0);
    vertical.SetPos(30);
    vertical.SetRange(0, 20);
    EXPECT_EQ(vertical.GetPos(), 20);
    hl.RunPending();
    EXPECT_TRUE(parent.log.empty());
}

// The thumb's top grows with the position, so the minimum (0) sits at the top. The thumb never
// reaches past the bar's 140-pixel height.
TEST_F(TrackBarTest, AVerticalTrackBarHasItsMinimumAtTheTop) {
    vertical.SetPos(0);
    const int top = vertical.GetThumbRect().top;
    vertical.SetPos(60);
    EXPECT_GT(vertical.GetThumbRect().top, top);
    EXPECT_LE(vertical.GetThumbRect().bottom, 140);
}

TEST_F(TrackBarTest, KeysStepByLineAndPageAndTheReleaseEndsTheTrack) {
    horizontal.SetPos(50);
    horizontal.SetLineSize(3);
    horizontal.SetPageSize(25);
    horizontal.SetFocus();
    hl.KeyPress(VK_RIGHT);
    hl.KeyPress(VK_PRIOR);
    hl.KeyPress(VK_END);
    hl.KeyPress(VK_END);  // at the end already: no move, only the release's end notice
    hl.RunPending();
    EXPECT_EQ(horizontal.GetPos(), 100);
    EXPECT_EQ(parent.Take(),
              (std::vector<std::string>{"HSCROLL 1 0", "HSCROLL 8 0", "HSCROLL 2 0", "HSCROLL 8 0",
                                        "HSCROLL 7 0", "HSCROLL 8 0", "HSCROLL 8 0"}));
}

// From 1, the first Up reaches 0 and reports code 0. The second Up is already at the minimum and
// reports no line step, so the code-0 notice appears only once.
TEST_F(TrackBarTest, AStepStopsAtTheRangesEnd) {
    vertical.SetPos(1);
    vertical.SetFocus();
    hl.KeyPress(VK_UP);
    hl.KeyPress(VK_UP);
    hl.RunPending();
    EXPECT_EQ(vertical.GetPos(), 0);
    EXPECT_EQ(parent.Count("VSCROLL 0 0"), 1);
}

// Each wheel notch is an Up (forward) or Down press and release: a line step with its notice, then the end
// of the track; a fraction of a notch waits for the rest, and a turn the other way drops it.
TEST_F(TrackBarTest, EachWheelNotchStepsByTheLineSizeWithTheNoticesOfUpAndDown) {
    struct Case {
        const char* name;
        bool vertical;
        int start;
        std::vector<int> deltas;
        int pos;
        std::vector<std::string> notices;
    } cases[] = {
        {"forward is Up", false, 50, {120}, 47, {"HSCROLL 0 0", "HSCROLL 8 0"}},
        {"back is Down", false, 50, {-120}, 53, {"HSCROLL 1 0", "HSCROLL 8 0"}},
        {"two notches at once",
         true,
         30,
         {-240},
         32,
         {"VSCROLL 1 0", "VSCROLL 8 0", "VSCROLL 1 0", "VSCROLL 8 0"}},
        {"half notches add up", false, 50, {60, 60}, 47, {"HSCROLL 0 0", "HSCROLL 8 0"}},
        {"a turn back drops the half", false, 50, {60, -60, 60}, 50, {}},
        {"at the top: only the end", true, 0, {120}, 0, {"VSCROLL 8 0"}},
        {"short of a line from the end", false, 99, {-120}, 100, {"HSCROLL 1 0", "HSCROLL 8 0"}},
    };
    // Set here so that each case's expected positions hold whatever the fixture left: 3 per notch
    // for the horizontal bar and 1 for the vertical.
    horizontal.SetLineSize(3);
    vertical.SetLineSize(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackBar& bar = c.vertical ? vertical : horizontal;
        bar.SetPos(c.start);
        bar.SetFocus();
        // Drains and discards what the SetPos and focus change produced, so only the wheel's
        // notices are compared.
        hl.RunPending();
        parent.Take();
        for (int d : c.deltas) hl.Wheel(d, hl.ScreenPointOf(bar));
        hl.RunPending();
        EXPECT_EQ(bar.GetPos(), c.pos);
        EXPECT_EQ(parent.Take(), c.notices);
        // A whole notch the other way, by the rule above, drops any fraction a case leaves
        // pending, so it cannot add to the next case's deltas. The step it makes is discarded
        // below and overwritten by the next case's SetPos.
        bar.SendMessage(WM_MOUSEWHEEL,
                        MAKEWPARAM(0, static_cast<unsigned>(-WHEEL_DELTA)));  // no half left over
        parent.Take();
    }
}

// Pressing the thumb takes focus and capture. Moves at dy 20 and 40 report code 5 (track). The
// repeated 40 is silent. Dy 300 is clamped to 60. The release reports code 4 with 60, then the
// end-track, and frees the capture.
TEST_F(TrackBarTest, AThumbDragSendsTrackNoticesAndEndsWithPositionAndEndTrack) {
    vertical.SetPos(0);
    const gfx::Point start = ThumbCentre(vertical);
    hl.MouseDown(hl.ScreenPointOf(vertical, start));
    hl.RunPending();
    EXPECT_TRUE(vertical.HasFocus());
    EXPECT_EQ(app.GetCapture(), &vertical);
    // The x offset of 50 lies off the bar's 20-pixel width; the track follows y alone, as the log
    // shows.
    for (int dy : {20, 40, 40, 300})
        hl.MouseMove(hl.ScreenPointOf(vertical, gfx::Point{start.x + 50, start.y + dy}));
    hl.MouseUp(hl.ScreenPointOf(vertical, gfx::Point{start.x + 50, start.y + 300}));
    hl.RunPending();
    const std::vector<std::string> log = parent.Take();
    ASSERT_EQ(log.size(), 5u);  // the repeated point moves nothing and is not reported
    EXPECT_EQ(log[0].rfind("VSCROLL 5 ", 0), 0u);
    EXPECT_EQ(log[1].rfind("VSCROLL 5 ", 0), 0u);
    EXPECT_EQ(log[2], "VSCROLL 5 60");  // past the end: clamped
    EXPECT_EQ(log[3], "VSCROLL 4 60");
    EXPECT_EQ(log[4], "VSCROLL 8 0");
    EXPECT_EQ(vertical.GetPos(), 60);
    EXPECT_EQ(app.GetCapture(), nullptr);
}

// The capture taken by the press keeps the mouse moves on the bar after the edit takes focus. 60
// pixels of a 140-pixel bar spanning 0..60 is past 20.
TEST_F(TrackBarTest, ADragGoesOnWhenTheParentMovesTheFocusElsewhere) {
    Edit edit(&app);
    edit.Create(&parent, 1059, gfx::RectFromSize(300, 200, 60, 20));
    vertical.SetPos(0);
    const gfx::Point start = ThumbCentre(vertical);
    hl.MouseDown(hl.ScreenPointOf(vertical, start));
    hl.RunPending();
    edit.SetFocus();  // as the main window does on every slider notice
    hl.MouseMove(hl.ScreenPointOf(vertical, gfx::Point{start.x, start.y + 60}));
    hl.MouseUp(hl.ScreenPointOf(vertical, gfx::Point{start.x, start.y + 60}));
    hl.RunPending();
    EXPECT_GT(vertical.GetPos(), 20);
    EXPECT_EQ(parent.log.back(), "VSCROLL 8 0");
    EXPECT_TRUE(edit.HasFocus());
}

// The point x 190 lies right of the thumb at 0. The press pages once at once (10), and the release
// stops the repeat.
TEST_F(TrackBarTest, APressOnTheChannelPagesTowardThePointUntilTheRelease) {
    horizontal.SetPos(0);
    horizontal.SetPageSize(10);
    hl.MouseDown(hl.ScreenPointOf(horizontal, gfx::Point{190, 12}));
    hl.RunPending();
    EXPECT_EQ(horizontal.GetPos(), 10);
    hl.AdvanceClock(700);  // the repeat starts after 500 ms, then every 100 ms
    // Repeats at 500, 600 and 700 ms add three pages to the first: 10 + 3 × 10 = 40, so four
    // code-3 notices in all.
    EXPECT_EQ(horizontal.GetPos(), 40);
    hl.MouseUp(hl.ScreenPointOf(horizontal, gfx::Point{190, 12}));
    hl.RunPending();
    const std::vector<std::string> log = parent.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "HSCROLL 3 0"), 4);
    EXPECT_EQ(log.back(), "HSCROLL 8 0");
    hl.AdvanceClock(1000);
    EXPECT_EQ(horizontal.GetPos(), 40);
}

// The point y 135 lies below the thumb at 30. With page size 0 the position does not change, yet a
// page notice (code 3) and the end-track are still sent.
TEST_F(TrackBarTest, AZeroPageSizeStillNotifiesAPageAsWindowsDoes) {
    vertical.SetPos(30);
    hl.MouseDown(hl.ScreenPointOf(vertical, gfx::Point{10, 135}));
    hl.MouseUp(hl.ScreenPointOf(vertical, gfx::Point{10, 135}));
    hl.RunPending();
    EXPECT_EQ(vertical.GetPos(), 30);
    EXPECT_EQ(parent.Take(), (std::vector<std::string>{"VSCROLL 3 0", "VSCROLL 8 0"}));
}

// Both bars ask the parent for their colour with kind 6, the kind WM_CTLCOLORSTATIC is cracked to
// in the dispatch test, so the count is one per bar.
TEST_F(TrackBarTest, APaintAsksTheColourStepAsAStatic) {
    parent.log_colors = true;
    PaintAll();
    EXPECT_EQ(parent.Count("CTLCOLOR 6"), 2);
}

// Works without a created window. SetRange(1, 1000) pulls the initial position up to 1. SetPos
// returns the previous position (500) while storing the clamped one (2000 gives 1000), and -5
// gives 1.
TEST(ProgressBarTest, ThePositionStaysInsideTheRange) {
    Application app(std::make_unique<HeadlessBackend>());
    ProgressBar bar(&app);
    bar.SetRange(1, 1000);
    EXPECT_EQ(bar.GetPos(), 1);
    bar.SetPos(500);
    EXPECT_EQ(bar.SetPos(2000), 500);
    EXPECT_EQ(bar.GetPos(), 1000);
    bar.SetPos(-5);
    EXPECT_EQ(bar.GetPos(), 1);
}

}  // namespace
}  // namespace ui::testing
