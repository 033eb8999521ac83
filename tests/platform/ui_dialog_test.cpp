// Modal dialogs: ending before the loop, nested loops, owners and keys.
#include "ui_fixture.h"

namespace ui::testing {
namespace {

using UiDialogTest = UiTest;

TEST_F(UiDialogTest, ADialogEndedFromItsInitialisationNeverShowsAndGivesItsResult) {
    ScriptDialog dlg(&app);
    bool owner_disabled_during_init = false;
    dlg.init = [&](ScriptDialog& d) {
        owner_disabled_during_init = !top.IsWindowEnabled();
        d.EndDialog(7);
    };
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_FALSE(dlg.shown);
    EXPECT_TRUE(owner_disabled_during_init);
    EXPECT_TRUE(top.IsWindowEnabled());
    EXPECT_FALSE(dlg.IsCreated());
}

TEST_F(UiDialogTest, ADialogEndedByItsTimerDuringALoopRunFromInitialisationNeverShows) {
    ScriptDialog dlg(&app);
    ScriptDialog inner(&app);
    inner.init = [](ScriptDialog& d) { d.SetTimer(1, 500); };
    inner.timer = [](ScriptDialog& d, UINT_PTR) { d.EndDialog(IDOK); };
    dlg.init = [&](ScriptDialog& d) {
        d.SetTimer(3, 100);
        inner.DoModal();
    };
    dlg.timer = [](ScriptDialog& d, UINT_PTR) { d.EndDialog(IDCANCEL); };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg.shown);
    EXPECT_TRUE(inner.shown);
}

TEST_F(UiDialogTest, CloseSentToTheMainWindowFromAChooserDuringItsInitialisationEndsItAfterward) {
    top.DestroyWindow();
    ScriptDialog main(&app);
    app.SetMainWindow(&main);
    ScriptDialog chooser(&app);
    bool init_returned = false;
    chooser.init = [&](ScriptDialog& d) { d.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); };
    chooser.command = [&](ScriptDialog& d, int id) {
        if (id != IDCANCEL) return false;
        app.MainWindow()->SendMessage(WM_CLOSE);
        d.EndDialog(IDCANCEL);
        return true;
    };
    main.init = [&](ScriptDialog&) {
        chooser.DoModal();
        EXPECT_TRUE(main.IsEnded());
        init_returned = true;
    };
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_TRUE(init_returned);
    EXPECT_FALSE(main.shown);
}

TEST_F(UiDialogTest, DoModalReturnsOnlyAfterALoopOpenedFromACommandItSentHasReturned) {
    std::vector<std::string> order;
    ScriptDialog menu(&app);
    ScriptDialog progress(&app);
    progress.init = [](ScriptDialog& d) { d.SetTimer(1, 200); };
    progress.timer = [&](ScriptDialog& d, UINT_PTR) {
        EXPECT_FALSE(menu.GetStyleVisible()) << "an ended dialog is hidden at once";
        order.push_back("progress ends");
        d.EndDialog(IDOK);
    };
    LogWindow& main = *new LogWindow(&app, nullptr, "main");
    std::unique_ptr<LogWindow> owned(&main);
    main.Create(&top, 50, gfx::RectFromSize(0, 0, 10, 10));
    main.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_USER + 108) progress.DoModal();
        return 0;
    };
    menu.init = [&](ScriptDialog& d) { d.PostMessage(WM_COMMAND, 1271); };
    menu.command = [&](ScriptDialog& d, int id) {
        if (id != 1271) return false;
        d.SendMessage(WM_CLOSE);
        main.SendMessage(WM_USER + 108, 2);
        return true;
    };
    EXPECT_EQ(menu.DoModal(), IDCANCEL);
    order.push_back("menu returns");
    EXPECT_EQ(order, (std::vector<std::string>{"progress ends", "menu returns"}));
}

TEST_F(UiDialogTest, WindowsBelowAModalDialogGetNoInputButKeepTimersAndPosts) {
    std::vector<std::string> log;
    LogWindow below(&app, &log, "below");
    below.Create(&top, 5, gfx::RectFromSize(10, 10, 100, 100));
    below.SetFocus();
    below.SetTimer(1, 100);
    ScriptDialog dlg(&app);
    dlg.SetInitialRect(gfx::RectFromSize(700, 500, 100, 100));  // away from `below`
    dlg.init = [](ScriptDialog& d) { d.SetTimer(1, 1000); };
    dlg.timer = [](ScriptDialog& d, UINT_PTR) { d.EndDialog(IDOK); };
    app.SetModalObserver([&](Window&) {
        hl.ClickWindow(below);
        hl.KeyPress(VK_DOWN);
        below.PostMessage(WM_COMMAND, 99);
    });
    dlg.DoModal();
    const auto count = [&](const std::string& what) { return std::count(log.begin(), log.end(), what); };
    EXPECT_EQ(count("below:LDOWN"), 0);
    EXPECT_EQ(count("below:KEYDOWN"), 0);
    EXPECT_EQ(count("below:COMMAND"), 1);
    EXPECT_EQ(count("below:TIMER"), 10);
    log.clear();
    hl.ClickWindow(below);
    hl.RunPending();
    EXPECT_EQ(count("below:LDOWN"), 1) << "the owner takes input again after the dialog";
}

TEST_F(UiDialogTest, EnterAndEscapeReachOkAndCancelAndWmCloseCancels) {
    struct Case {
        unsigned key;  // 0: WM_CLOSE
        int result;
    } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}, {0, IDCANCEL}};
    for (const Case& c : cases) {
        ScriptDialog dlg(&app);
        std::vector<std::string> log;
        LogWindow edit(&app, &log, "edit");
        dlg.init = [&](ScriptDialog& d) {
            edit.Create(&d, 100, gfx::RectFromSize(5, 5, 50, 20), "", WS_VISIBLE | WS_TABSTOP);
        };
        app.SetModalObserver([&](Window& w) {
            EXPECT_EQ(app.GetFocus(), &edit) << "the first tab stop gets the focus";
            if (c.key)
                hl.KeyPress(c.key);
            else
                w.PostMessage(WM_CLOSE);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.key;
        EXPECT_EQ(std::count(log.begin(), log.end(), "edit:KEYDOWN"), 0)
            << "the dialog consumes Enter and Esc";
    }
}

// A rectangle moves into the work area keeping its size; one larger than the area keeps its left or top edge
// on the area's, so the title and the close box stay on the screen.
TEST(KeepInside, MovesIntoTheWorkAreaAndPinsTheTopLeftOfWhatIsTooLarge) {
    const gfx::Rect work = gfx::RectFromSize(0, 40, 1920, 1040);
    struct Case {
        gfx::Rect in, out;
    } cases[] = {
        {gfx::RectFromSize(100, 100, 400, 300), gfx::RectFromSize(100, 100, 400, 300)},  // inside
        {gfx::RectFromSize(-50, 10, 400, 300), gfx::RectFromSize(0, 40, 400, 300)},      // past the top left
        {gfx::RectFromSize(1700, 900, 400, 300),
         gfx::RectFromSize(1520, 780, 400, 300)},  // past the bottom right
        {gfx::RectFromSize(-300, -20, 2472, 1528), gfx::RectFromSize(0, 40, 2472, 1528)},  // larger both ways
        {gfx::RectFromSize(500, 900, 300, 1100), gfx::RectFromSize(500, 40, 300, 1100)},   // taller only
        {gfx::RectFromSize(0, 40, 1920, 1040), gfx::RectFromSize(0, 40, 1920, 1040)},      // exactly the area
    };
    for (const Case& c : cases) EXPECT_EQ(KeepInside(c.in, work), c.out);
}

// A dialog opens centred over its owner and inside the work area; one that takes another size in its
// initialisation without moving is centred again for it before it shows, and still kept inside.
TEST_F(UiDialogTest, ADialogOpensCentredOverItsOwnerInsideTheWorkArea) {
    hl.SetWorkArea(gfx::RectFromSize(0, 0, 1000, 700));
    struct Case {
        gfx::Rect owner;
        gfx::Size resized;  // in OnInitDialog; empty: none
        gfx::Rect shown;
    } cases[] = {
        // Centred over the owner: (100 + (400 - 200) / 2, 100 + (300 - 100) / 2).
        {gfx::RectFromSize(100, 100, 400, 300), {}, gfx::RectFromSize(200, 200, 200, 100)},
        // An owner near the right edge: moved in.
        {gfx::RectFromSize(850, 100, 400, 300), {}, gfx::RectFromSize(800, 200, 200, 100)},
        // Grown to 600 x 500 in its initialisation: centred for that size over the owner, then moved in.
        {gfx::RectFromSize(100, 100, 400, 300), {600, 500}, gfx::RectFromSize(0, 0, 600, 500)},
        {gfx::RectFromSize(300, 150, 400, 300), {600, 500}, gfx::RectFromSize(200, 50, 600, 500)},
        // Larger than the work area: its top left on the area's.
        {gfx::RectFromSize(300, 150, 400, 300), {1200, 800}, gfx::RectFromSize(0, 0, 1200, 800)},
    };
    for (const Case& c : cases) {
        top.MoveWindow(c.owner);
        ScriptDialog dlg(&app, &top);
        gfx::Rect shown;
        dlg.init = [&](ScriptDialog& d) {
            if (c.resized.cx > 0) {
                const gfx::Rect r = d.GetWindowRect();
                d.MoveWindow(gfx::RectFromSize(r.left, r.top, c.resized.cx, c.resized.cy));
            }
        };
        app.SetModalObserver([&](Window& w) {
            shown = w.GetWindowRect();
            dlg.EndDialog(IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ(shown, c.shown);
    }
    app.SetModalObserver({});
}

// A dialog belongs to the window that opened it: its native window is the modal transient of that window's
// top-level one (the owner given, a control's window included, else the innermost modal window, else the main
// window), so the desktop keeps it above that window. A window of its own (the main window) belongs to none.
TEST_F(UiDialogTest, ADialogIsTheModalTransientOfTheTopLevelWindowThatOpenedIt) {
    const auto native = [](const Window& w) { return static_cast<const HeadlessNative*>(w.Native()); };
    Window control(&app);
    ASSERT_TRUE(control.Create(&top, 7, gfx::RectFromSize(10, 10, 50, 20)));
    ScriptDialog outer(&app, &control);
    std::vector<std::pair<uint32_t, bool>> owners;  // (owner, modal) of each dialog, as it shows
    uint32_t outer_handle = 0;
    app.SetModalObserver([&](Window& w) {
        owners.emplace_back(native(w)->owner, native(w)->modal);
        if (&w == &outer) {
            outer_handle = outer.Handle();
            app.MessageBox(nullptr, "a question", "caption", MB_YESNO);  // the innermost modal window's
            ScriptDialog(&app, &control).DoModal();                      // its owner's, given
        }
        if (auto* d = dynamic_cast<Dialog*>(&w)) d->EndDialog(IDOK);
    });
    outer.DoModal();
    app.SetModalObserver({});
    const std::vector<std::pair<uint32_t, bool>> expected = {
        {top.Handle(), true}, {outer_handle, true}, {top.Handle(), true}};
    EXPECT_EQ(owners, expected);
    EXPECT_EQ(native(top)->owner, 0u);
    EXPECT_FALSE(native(top)->modal);
}

// The main window's way of growing: to a new size around its centre, inside the work area.
TEST_F(UiDialogTest, ResizeInWorkAreaKeepsTheCentreWhereTheAreaAllows) {
    hl.SetWorkArea(gfx::RectFromSize(0, 0, 1000, 700));
    ScriptDialog dlg(&app);
    gfx::Rect grown, tooLarge;
    dlg.init = [&](ScriptDialog& d) {
        d.MoveWindow(gfx::RectFromSize(300, 200, 200, 100));
        d.ResizeInWorkArea({400, 300});
        grown = d.GetWindowRect();
        d.ResizeInWorkArea({1400, 300});
        tooLarge = d.GetWindowRect();
        d.EndDialog(IDOK);
    };
    dlg.DoModal();
    EXPECT_EQ(grown, gfx::RectFromSize(200, 100, 400, 300));  // the centre (400, 250) kept
    EXPECT_EQ(tooLarge, gfx::RectFromSize(0, 100, 1400, 300));
}

// A dialog made wider than the work area (a template at a high DPI) and sized to fit in its initialisation
// opens centred over its owner, where it was meant to be, not around the place the work area had pushed its
// first size to; moved after that, it keeps its own centre.
TEST_F(UiDialogTest, ADialogSizedToFitBeforeItShowsIsCentredWhereItWasMeantToBe) {
    hl.SetWorkArea(gfx::RectFromSize(0, 0, 1000, 700));
    top.MoveWindow(gfx::RectFromSize(100, 100, 800, 500));
    ScriptDialog dlg(&app);
    dlg.SetInitialSize(1200, 400);
    gfx::Rect first, fitted, moved;
    dlg.init = [&](ScriptDialog& d) {
        first = d.GetWindowRect();
        d.ResizeInWorkArea({600, 300});
        fitted = d.GetWindowRect();
        d.MoveWindow(gfx::RectFromSize(50, 60, 600, 300));
        d.ResizeInWorkArea({400, 200});
        moved = d.GetWindowRect();
        d.EndDialog(IDOK);
    };
    dlg.DoModal();
    EXPECT_EQ(first, gfx::RectFromSize(0, 150, 1200, 400));
    EXPECT_EQ(fitted, gfx::RectFromSize(200, 200, 600, 300));  // the owner's centre (500, 350)
    EXPECT_EQ(moved, gfx::RectFromSize(150, 110, 400, 200));
}

// Closing a dialog by Enter, Esc, WM_CLOSE or from code gives the focus back to the owner's control that had
// it, and the dialog's focused control hears of the loss before the dialog hides.
TEST_F(UiDialogTest, ClosingADialogTellsItsFocusedControlFirstAndGivesTheFocusBack) {
    std::vector<std::string> log;
    LogWindow before(&app, &log, "before");
    before.Create(&top, 7, gfx::RectFromSize(5, 5, 50, 20));
    struct Case {
        unsigned key;  // 0: WM_CLOSE; 1: EndDialog from code
        int result;
    } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}, {0, IDCANCEL}, {1, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        before.SetFocus();
        ScriptDialog dlg(&app);
        LogWindow edit(&app, &log, "edit");
        bool dialogShown = false;
        edit.on = [&](UINT m, WPARAM w, LPARAM) -> LRESULT {
            if (m == WM_KILLFOCUS) {
                dialogShown = dlg.GetStyleVisible();
                EXPECT_EQ(reinterpret_cast<Window*>(w), &before);
            }
            return 0;
        };
        dlg.init = [&](ScriptDialog& d) {
            edit.Create(&d, 100, gfx::RectFromSize(5, 5, 50, 20), "", WS_VISIBLE | WS_TABSTOP);
        };
        app.SetModalObserver([&](Window& w) {
            log.clear();
            if (c.key == 1)
                dlg.EndDialog(IDOK);
            else if (c.key)
                hl.KeyPress(c.key);
            else
                w.PostMessage(WM_CLOSE);
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(log, (std::vector<std::string>{"edit:KILLFOCUS", "before:SETFOCUS"}));
        EXPECT_TRUE(dialogShown);
        EXPECT_EQ(app.GetFocus(), &before);
    }
}

}  // namespace
}  // namespace ui::testing
