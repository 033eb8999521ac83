// Focus, keys, wheel, mouse routing, capture, the mouse hook, hit testing and mouse tracking.
#include "platform/ui/controls/static.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

// Fixture: a 300×200 `parent` under `top`, holding `a` (id 1001) and `b` (id 1002). All three
// write into the one `log`. `a` and `b` send their parent the EN_SETFOCUS and EN_KILLFOCUS notices
// when they gain or lose the focus.
class UiInputTest : public UiTest {
  protected:
    UiInputTest() : parent(&app, &log, "parent"), a(&app, &log, "a"), b(&app, &log, "b") {
        parent.Create(&top, 1, gfx::RectFromSize(0, 0, 300, 200));
        a.Create(&parent, 1001, gfx::RectFromSize(10, 10, 50, 20));
        b.Create(&parent, 1002, gfx::RectFromSize(100, 10, 50, 20));
        // EN_SETFOCUS and EN_KILLFOCUS are the 256 and 512 that later expectations read from the
        // notice's code.
        for (LogWindow* w : {&a, &b}) w->SetFocusNotices(EN_SETFOCUS, EN_KILLFOCUS);
        // Appends "(id,code)" to the entry the LogWindow has just logged for this WM_COMMAND. This
        // relies on that entry being logged before `on` runs, since `log.back()` on an empty log
        // is undefined.
        parent.on = [this](UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_COMMAND) {
                const CommandArgs c = CrackCommand(w, l);
                log.back() += "(" + std::to_string(c.id) + "," + std::to_string(c.code) + ")";
            }
            return 0;
        };
    }
    // Hands back everything logged since the last call and leaves the log empty, so each check
    // sees only what one action produced.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // Declared before the windows, so it is built before them and destroyed after them, and it
    // outlives anything they log.
    std::vector<std::string> log;
    LogWindow parent, a, b;
};

TEST_F(UiInputTest, KillFocusAndItsNoticeRunBeforeSetFocus) {
    a.SetFocus();
    // Drops the entries from `a` taking the focus, so only the move to `b` is compared.
    Take();
    b.SetFocus();
    // The whole loss runs before the gain. `a` hears of it and its parent gets EN_KILLFOCUS (512)
    // from 1001, then `b` hears of the gain and the parent gets EN_SETFOCUS (256) from 1002.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:KILLFOCUS", "parent:COMMAND(1001,512)", "b:SETFOCUS",
                                                "parent:COMMAND(1002,256)"}));
    EXPECT_EQ(app.GetFocus(), &b);
}

TEST_F(UiInputTest, AKillFocusHandlerThatMovesTheFocusHasTheLastWord) {
    a.SetFocus();
    a.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_KILLFOCUS) parent.SetFocus();
        return 0;
    };
    b.SetFocus();
    EXPECT_EQ(app.GetFocus(), &parent);
    // The move to `b` is abandoned outright: `b` is never told it had the focus.
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:SETFOCUS"), 0);
}

// Hiding, disabling or destroying the focused control, or a window with the focus inside, first takes the
// focus to that window's parent: the control hears of the loss (and tells its parent) while it is still
// shown and enabled, so an edit's commit on focus loss runs.
TEST_F(UiInputTest, HidingDisablingOrDestroyingAWindowWithTheFocusTellsTheFocusedControlFirst) {
    enum class Act { kHide, kDisable, kDestroy };
    struct Case {
        const char* name;
        Act act;
        bool onHolder;  // acts on the window holding the control, not on the control itself
    } cases[] = {
        {"hide the control", Act::kHide, false},       {"disable the control", Act::kDisable, false},
        {"destroy the control", Act::kDestroy, false}, {"hide its holder", Act::kHide, true},
        {"disable its holder", Act::kDisable, true},   {"destroy its holder", Act::kDestroy, true},
    };
    // Each case builds its own `holder` and `edit` inside the loop, so a case that destroys one
    // cannot leave a dead window for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogWindow holder(&app, &log, "holder"), edit(&app, &log, "edit");
        holder.Create(&parent, 7, gfx::RectFromSize(0, 50, 200, 100));
        edit.Create(&holder, 1003, gfx::RectFromSize(10, 10, 50, 20));
        edit.SetFocusNotices(EN_SETFOCUS, EN_KILLFOCUS);
        // `acted` is the window the case hides, disables or destroys. `heir` is its parent, where
        // the focus must land: `holder` when the control itself is acted on, `parent` when its
        // holder is.
        Window& acted = c.onHolder ? static_cast<Window&>(holder) : edit;
        Window* heir = acted.GetParent();
        bool stillThere = false;
        // Records, at the moment the loss is heard, whether `acted` is still shown, enabled and
        // created.
        edit.on = [&](UINT m, WPARAM w, LPARAM) -> LRESULT {
            if (m == WM_KILLFOCUS) {
                stillThere = acted.IsWindowVisible() && acted.IsWindowEnabled() && acted.IsCreated();
                // Here the kill-focus `wParam` carries the window gaining the focus, as a Window
                // pointer.
                EXPECT_EQ(reinterpret_cast<Window*>(w), heir) << "the kill-focus names the new focus";
            }
            return 0;
        };
        edit.SetFocus();
        Take();
        switch (c.act) {
            case Act::kHide:
                acted.ShowWindow(SW_HIDE);
                break;
            case Act::kDisable:
                acted.EnableWindow(false);
                break;
            case Act::kDestroy:
                acted.DestroyWindow();
                break;
        }
        const std::vector<std::string> got = Take();
        // An ASSERT so that the indexing of `got[0]` and `got[1]` below cannot run past the end.
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got[0], "edit:KILLFOCUS");
        // No "(id,code)" suffix, because `holder` has no `on` handler to append it.
        EXPECT_EQ(got[1], "holder:COMMAND");  // EN_KILLFOCUS
        EXPECT_TRUE(stillThere);
        EXPECT_EQ(app.GetFocus(), heir);
        // The handler captures `acted`, `heir` and `stillThere` by reference. They are declared
        // after `edit` and so are destroyed before it, which is why the handler is dropped while
        // they still exist.
        edit.on = nullptr;
    }
}

// A window whose focused control moves the focus back into it on the loss still hides; the focus is gone.
TEST_F(UiInputTest, AHiddenWindowKeepsNoFocusEvenWhenItsControlTakesItBack) {
    a.SetFocus();
    a.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        // Moves the focus to a sibling that lies inside the window being hidden.
        if (m == WM_KILLFOCUS) b.SetFocus();
        return 0;
    };
    parent.ShowWindow(SW_HIDE);
    // The hide goes through even though the loss handler moved the focus.
    EXPECT_FALSE(parent.GetStyleVisible());
    EXPECT_EQ(app.GetFocus(), nullptr);
    // Cleared so that later focus changes during teardown do not run the move again.
    a.on = nullptr;
}

TEST_F(UiInputTest, AKeyStaysAddressedToTheControlFocusedWhenItWasQueued) {
    a.SetFocus();
    // A window whose pre-translate step moves the focus to `to` on a Right-arrow key-down. It
    // returns false, so the message still goes on to its target.
    struct Mover : LogWindow {
        using LogWindow::LogWindow;
        Window* to = nullptr;
        bool PreTranslateMessage(MSG& msg) override {
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_RIGHT) to->SetFocus();
            return false;  // consumes nothing
        }
    };
    // The pre-translate step of an ancestor moves the focus to b on the key-down.
    Mover mover(&app, &log, "mover");
    mover.to = &b;
    mover.Create(&top, 2, gfx::RectFromSize(0, 210, 300, 60));
    LogWindow c(&app, &log, "c"), d(&app, &log, "d");
    c.Create(&mover, 1, gfx::RectFromSize(0, 0, 20, 20));
    d.Create(&mover, 2, gfx::RectFromSize(30, 0, 20, 20));
    c.SetFocus();
    // `to` is changed after creation, so at the key-down the pre-translate step moves the focus to
    // `d`, a sibling of `c`.
    mover.to = &d;
    // Both key messages are queued here, before the loop runs. At that point `c` has the focus.
    hl.KeyDown(VK_RIGHT);
    hl.KeyUp(VK_RIGHT);
    // Drops the focusing entries before anything queued is delivered.
    Take();
    hl.RunPending();
    // Both messages were queued while c had the focus.
    const auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "c:KEYDOWN"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "c:KEYUP"), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), "d:KEYDOWN"), got.end());
    EXPECT_EQ(app.GetFocus(), &d);
}

// The wheel goes to the window under the pointer, found by the hit test a press uses (or to the capture),
// never to the focus elsewhere: a window that takes it keeps it, one that takes none hands it to its parent,
// and where no window takes it nothing happens. Below a modal dialog nothing gets it. The focus stays put.
TEST_F(UiInputTest, TheWheelGoesToTheWindowUnderThePointerNotToTheFocus) {
    Static label(&app);  // no notify style: transparent to the hit test
    label.Create(&parent, 1003, gfx::RectFromSize(10, 100, 80, 20), "label");
    LogWindow plain(&app, &log, "plain"), off(&app, &log, "off");
    plain.Create(&parent, 1004, gfx::RectFromSize(100, 100, 50, 20));
    off.Create(&parent, 1005, gfx::RectFromSize(200, 100, 50, 20));
    // Disabled, so the wheel must pass over it to `parent`.
    off.EnableWindow(false);
    std::vector<int> deltas;
    // Makes `w` take the wheel: it records the signed delta and returns 1. Every other message,
    // and every window without this handler, returns 0. That is a refusal, and the wheel then
    // passes to the parent.
    const auto takes = [&](LogWindow& w) {
        w.on = [&](UINT m, WPARAM wp, LPARAM) -> LRESULT {
            if (m != WM_MOUSEWHEEL) return 0;
            deltas.push_back(GET_WHEEL_DELTA_WPARAM(wp));
            return 1;
        };
    };
    takes(a);
    takes(b);
    b.SetFocus();
    Take();
    // Screen point of a window, taken with `ScreenPointOf` and no offset.
    const auto at = [&](const Window& w) { return hl.ScreenPointOf(w); };
    const struct {
        const char* name;
        gfx::Point pointer;
        bool captured;  // a holds the capture
        std::vector<std::string> log;
    } cases[] = {
        {"over a child that takes it", at(a), false, {"a:WHEEL"}},
        {"over a child that takes none: on to its parent", at(plain), false, {"plain:WHEEL", "parent:WHEEL"}},
        {"over a static: the window below", at(label), false, {"parent:WHEEL"}},
        {"over a disabled child: its parent", at(off), false, {"parent:WHEEL"}},
        {"over the top-level window, which takes none", top.ClientToScreen({350, 250}), false, {}},
        {"over no window of ours", {20, 20}, false, {}},
        {"the capture's, wherever the pointer is", at(plain), true, {"a:WHEEL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `a` holds the capture while the pointer is over `plain`, so the wheel must go to `a` and
        // not to what lies under the pointer.
        if (c.captured) a.SetCapture();
        deltas.clear();
        hl.Wheel(-120, c.pointer);
        hl.RunPending();
        // Released once the turn is delivered, so the next case runs uncaptured.
        if (c.captured) app.ReleaseCapture();
        EXPECT_EQ(Take(), c.log);
        // The delta is only checked in the cases where `a` took the wheel.
        if (c.log.size() == 1 && c.log[0] == "a:WHEEL") {
            EXPECT_EQ(deltas, std::vector<int>{-120}) << "the signed delta";
        }
        EXPECT_EQ(app.GetFocus(), &b);
    }

    // A modal dialog with a focused child that takes the wheel: turned over the window below, it reaches
    // nobody; over the child, the child.
    ScriptDialog dlg(&app);
    // Placed well away from `a`, so a turn over `a` lies outside the dialog.
    dlg.SetInitialRect(gfx::RectFromSize(700, 500, 100, 100));  // away from a
    LogWindow inside(&app, &log, "inside");
    takes(inside);
    dlg.init = [&](ScriptDialog& d) { inside.Create(&d, 7, gfx::RectFromSize(10, 10, 50, 20)); };
    std::vector<std::string> below, over;
    // Runs once the dialog is modal. It turns the wheel over `a`, below the dialog, then in a
    // posted step collects the log and turns it over `inside`. A second posted step collects again
    // and ends the dialog. Each `Post` runs after the loop has handled the turn queued before it.
    app.SetModalObserver([&](Window&) {
        inside.SetFocus();
        Take();
        hl.Wheel(120, at(a));
        app.Post([&] {
            below = Take();
            hl.Wheel(120, at(inside));
            app.Post([&] {
                over = Take();
                dlg.EndDialog(IDOK);
            });
        });
    });
    dlg.DoModal();
    // Cleared so that later modal loops run with no observer.
    app.SetModalObserver({});
    EXPECT_EQ(below, std::vector<std::string>{});
    EXPECT_EQ(over, std::vector<std::string>{"inside:WHEEL"});
}

TEST_F(UiInputTest, CaptureAndTheMouseHookFollowADragThatLeavesTheWindow) {
    std::vector<std::pair<UINT, gfx::Point>> hooked;
    // The hook sees mouse messages with their screen points. The returned id is used to remove it.
    const int hook = app.AddMouseHook([&](UINT m, gfx::Point p) { hooked.push_back({m, p}); });
    std::vector<gfx::Point> moves;
    gfx::Point released{-1, -1};
    a.on = [&](UINT m, WPARAM, LPARAM l) -> LRESULT {
        if (m == WM_LBUTTONDOWN) a.SetCapture();
        if (m == WM_MOUSEMOVE) moves.push_back({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
        if (m == WM_LBUTTONUP) {
            released = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            app.ReleaseCapture();
        }
        return 0;
    };
    // The existing comment's (115, 115) means `a`'s client origin is at (110, 110) on the screen.
    // `released` below checks this: (20, 20) − (110, 110) = (−90, −90).
    const gfx::Point start = hl.ScreenPointOf(a, gfx::Point{5, 5});  // (115, 115) on the screen
    hl.MouseDown(start);
    hl.MouseMove({start.x + 600, start.y - 200});  // outside every window
    hl.MouseMove({start.x - 200, start.y});
    hl.MouseUp({20, 20});
    hl.RunPending();
    // Captured moves arrive in `a`'s client coordinates, even outside every window. Example:
    // (115+600, 115−200) = (715, −85) becomes (715−110, −85−110) = (605, −195).
    EXPECT_EQ(moves, (std::vector<gfx::Point>{{605, -195}, {-195, 5}}));
    EXPECT_EQ(released, (gfx::Point{-90, -90}));
    EXPECT_EQ(app.GetCapture(), nullptr);
    // Three entries. The first is the first move and the last is the release, both at their screen
    // points, unaffected by the capture.
    ASSERT_EQ(hooked.size(), 3u);
    EXPECT_EQ(hooked[0], std::make_pair(UINT{WM_MOUSEMOVE}, gfx::Point{start.x + 600, start.y - 200}));
    EXPECT_EQ(hooked[2], std::make_pair(UINT{WM_LBUTTONUP}, gfx::Point{20, 20}));

    // Without capture the window sees nothing outside itself, the hook still does.
    app.RemoveMouseHook(hook);
    hooked.clear();
    const int hook2 = app.AddMouseHook([&](UINT m, gfx::Point p) { hooked.push_back({m, p}); });
    // Drops the handler and with it the capture logic, so nothing is captured from here on.
    a.on = {};
    Take();
    hl.MouseMove({1500, 900});
    hl.MouseUp({1500, 900});
    hl.RunPending();
    // Without a capture, `a` hears nothing of a pointer at (1500, 900), while the hook hears both
    // messages.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(hooked.size(), 2u);
    // Removed before `hooked`, which the hook captures by reference, goes out of scope.
    app.RemoveMouseHook(hook2);
}

TEST_F(UiInputTest, TransparentAndDisabledChildrenLetPressesThroughToTheWindowBelow) {
    LogWindow label(&app, &log, "label");
    label.Create(&parent, 1500, gfx::RectFromSize(10, 100, 80, 20));
    // Hit-test transparent: the press at `label` must fall through to `parent`.
    label.SetHitTestTransparent(true);
    b.EnableWindow(false);
    Take();
    hl.ClickWindow(label);
    hl.ClickWindow(b);
    hl.RunPending();
    const auto got = Take();
    // Once from the transparent `label` and once from the disabled `b`.
    EXPECT_EQ(std::count(got.begin(), got.end(), "parent:LDOWN"), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), "label:LDOWN"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "b:LDOWN"), 0);
}

TEST_F(UiInputTest, ASecondQuickPressIsADoubleClickOnlyForWindowsThatAskForIt) {
    struct Case {
        bool wants;
        int64_t pause;
        std::vector<std::string> expected;
    } cases[] = {
        {true, 0, {"a:LDOWN", "a:LUP", "a:LDBL", "a:LUP"}},
        {false, 0, {"a:LDOWN", "a:LUP", "a:LDOWN", "a:LUP"}},
        {true, 600, {"a:LDOWN", "a:LUP", "a:LDOWN", "a:LUP"}},
    };
    for (const Case& c : cases) {
        a.SetWantsDoubleClicks(c.wants);
        // Moves the clock well past the previous case's last click, so it cannot pair with this
        // case's first press.
        hl.AdvanceClock(1000);
        const gfx::Point p = hl.ScreenPointOf(a);
        hl.Click(p);
        hl.RunPending();
        hl.AdvanceClock(c.pause);
        hl.MouseDown(p);
        hl.MouseUp(p);
        hl.RunPending();
        auto got = Take();
        // Pointer moves made by the clicks are dropped. Only the button messages are compared.
        std::erase(got, "a:MOVE");
        std::erase(got, "parent:MOVE");
        EXPECT_EQ(got, c.expected) << c.wants << " " << c.pause;
    }
}

TEST_F(UiInputTest, TrackedWindowsHearOfLeaveAndHoverOnce) {
    // Asks for one leave and one hover notice, with the hover due after the pointer rests 400 ms.
    a.TrackMouseEvent(TME_LEAVE | TME_HOVER, 400);
    hl.MoveToWindow(a);
    hl.AdvanceClock(399);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:HOVER"), 0);
    // Reaches exactly 400 ms. The further 1000 ms must not bring a second hover.
    hl.AdvanceClock(1);
    hl.AdvanceClock(1000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:HOVER"), 1);
    hl.MoveToWindow(b);
    // (250, 150) lies in `parent` outside `a` and `b`. The leave must be counted once over the
    // moves to `b` and then to `parent`.
    hl.MoveToWindow(parent, gfx::Point{250, 150});
    hl.RunPending();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:LEAVE"), 1);
}

TEST_F(UiInputTest, ADialogThatAnswersCaptionIsDraggedByItsClientArea) {
    struct Draggable : ScriptDialog {
        using ScriptDialog::ScriptDialog;
        // Reports client-area hits as the caption, so a press anywhere in the client area drags
        // the dialog.
        LRESULT OnNcHitTest(gfx::Point p) override {
            const LRESULT hit = ScriptDialog::OnNcHitTest(p);
            return hit == HTCLIENT ? LRESULT{HTCAPTION} : hit;
        }
    };
    Draggable dlg(&app);
    dlg.SetInitialRect(gfx::RectFromSize(600, 400, 200, 100));
    gfx::Rect after;
    app.SetModalObserver([&](Window& w) {
        // A press at (650, 420) inside the dialog, released at (700, 470), is a drag of (+50,
        // +50). It moves the rect from (600, 400) to (650, 450) at the same 200×100 size.
        hl.MouseDown({650, 420});
        hl.MouseMove({680, 440});
        hl.MouseMove({700, 470});
        hl.MouseUp({700, 470});
        // Posted, so the rect is read after the loop has handled the drag.
        app.Post([&] {
            after = w.GetWindowRect();
            static_cast<Dialog&>(w).EndDialog(IDOK);
        });
    });
    dlg.DoModal();
    EXPECT_EQ(after, gfx::RectFromSize(650, 450, 200, 100));
}

TEST_F(UiInputTest, KeysTypeControlCharactersAndAltF4Closes) {
    std::vector<char32_t> chars;
    a.on = [&](UINT m, WPARAM w, LPARAM) -> LRESULT {
        if (m == WM_CHAR) chars.push_back(static_cast<char32_t>(w));
        return 0;
    };
    a.SetFocus();
    hl.KeyPress(VK_BACK);
    hl.Type("x中");
    hl.RunPending();
    // Backspace arrives as its control character 0x08. The non-ASCII character arrives as one
    // whole code point.
    EXPECT_EQ(chars, (std::vector<char32_t>{0x08, U'x', U'中'}));

    bool closed = false;
    struct Closing : Window {
        using Window::Window;
        bool* closed = nullptr;
        // Records that the frame's close was asked for.
        void OnClose() override { *closed = true; }
    };
    Closing frame(&app);
    frame.closed = &closed;
    frame.CreateTopLevel(gfx::RectFromSize(0, 0, 50, 50), "f", WS_VISIBLE);
    // No log, so `inner` records nothing.
    LogWindow inner(&app, nullptr, "inner");
    inner.Create(&frame, 1, gfx::RectFromSize(0, 0, 10, 10));
    // The focus is on a child, so Alt+F4 must reach the frame that holds it.
    inner.SetFocus();
    hl.KeyPress(VK_F4, kModAlt);
    hl.RunPending();
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace ui::testing
