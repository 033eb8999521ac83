// Sends and posts across threads, and window calls marshalled from workers.
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "platform/ui/dialogs/messagebox.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

class UiSendTest : public UiTest {
  protected:
    // log is declared before target, so it exists before target's constructor takes its address;
    // Create then makes target a 50 by 50 child of top with id 10, and each test installs its own
    // handler in target.on.
    UiSendTest() : target(&app, &log, "t") { target.Create(&top, 10, gfx::RectFromSize(0, 0, 50, 50)); }
    // Runs work on a new thread and returns once it has queued something for the UI thread (the loop's
    // wake-up), which is not served: a send it made is pending then.
    std::thread StartAndAwaitQueued(std::function<void()> work) {
        hl.Wait(hl.Now(), WaitKind::kPump);  // a wake-up left from before is not the worker's
        std::thread worker(std::move(work));
        // Without a deadline this blocks until the worker has queued its wake-up, so a worker that
        // never sends or posts leaves the test stuck here.
        hl.Wait(std::nullopt, WaitKind::kModal);
        return worker;
    }
    std::vector<std::string> log;
    LogWindow target;
};

// The worker sends (40, 2), and the handler answers w + l = 42; the returned flag proves the
// worker stayed blocked until the UI thread ran the handler.
TEST_F(UiSendTest, WorkerSendWaitsForTheUiHandlerAndGetsItsResult) {
    std::atomic<bool> handled{false};
    std::atomic<bool> returned{false};
    target.on = [&](UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m != WM_USER + 5) return 0;
        EXPECT_TRUE(app.IsUiThread());
        EXPECT_FALSE(returned) << "the send returns only after its handler";
        handled = true;
        return static_cast<LRESULT>(w) + l;
    };
    LRESULT got = -1;
    std::thread worker = StartAndAwaitQueued([&] {
        got = target.SendMessage(WM_USER + 5, 40, 2);
        returned = true;
    });
    // Checked before anything is pumped: the send is queued but unserved, so the worker must still
    // be inside SendMessage.
    EXPECT_FALSE(returned) << "a send must wait until the UI thread serves it";
    app.RunModalLoop([&] { return handled.load(); });
    // Joined only after the loop, so the worker's write to got has happened before it is read.
    worker.join();
    EXPECT_EQ(got, 42);
}

// A send made on the UI thread runs the handler at once, with no queue: sending w = 2 nests for w
// = 1 and w = 0, giving depth 3, and each level returns 7.
TEST_F(UiSendTest, SendOnTheUiThreadCallsTheHandlerDirectlyAndMayReenter) {
    int depth = 0, max_depth = 0;
    target.on = [&](UINT m, WPARAM w, LPARAM) -> LRESULT {
        if (m != WM_USER + 1) return 0;
        max_depth = std::max(max_depth, ++depth);
        if (w > 0) target.SendMessage(WM_USER + 1, w - 1);
        --depth;
        return 7;
    };
    EXPECT_EQ(target.SendMessage(WM_USER + 1, 2), 7);
    EXPECT_EQ(max_depth, 3);
}

// The window goes while the worker's send is still queued; the worker gets 0, and the dropped send
// never reaches the handler later.
TEST_F(UiSendTest, SendToAWindowDestroyedBeforeItWasServedReturnsZero) {
    bool ran = false;
    target.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_USER + 2) ran = true;
        return m == WM_USER + 2 ? 5 : 0;
    };
    LRESULT got = -1;
    std::thread worker = StartAndAwaitQueued([&] { got = target.SendMessage(WM_USER + 2); });
    target.DestroyWindow();  // without pumping: the worker must be let go all the same
    worker.join();
    EXPECT_EQ(got, 0);
    // Draining what is left shows the send was discarded, not just delayed.
    hl.RunPending();
    EXPECT_FALSE(ran);
}

// The target is destroyed while its handler is still running inside a nested loop; the worker then
// gets 0 even though the handler goes on to return 9.
TEST_F(UiSendTest, SendWhoseHandlerRunsANestedLoopReturnsZeroWhenTheTargetGoes) {
    std::atomic<bool> returned{false};
    LRESULT got = -1;
    bool handler_done = false;
    target.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m != WM_USER + 3) return 0;
        // The posted destroy runs inside the nested loop below, while this handler is still on the
        // stack.
        app.Post([&] { target.DestroyWindow(); });
        app.RunModalLoop([&] { return returned.load(); });
        handler_done = true;
        return 9;
    };
    std::thread worker([&] {
        got = target.SendMessage(WM_USER + 3);
        returned = true;
        // returned is set before this post, so the nested loop that the post wakes sees true and
        // can end.
        app.Post([] {});  // wake the loop
    });
    app.RunModalLoop([&] { return handler_done; });
    worker.join();
    EXPECT_EQ(got, 0);
}

// Three phases: a pending send is let go with 0; while sends are refused, a new one returns 0 at
// once; after AcceptSends, a send is served and gets the handler's 3.
TEST_F(UiSendTest, ReleasePendingSendsLetsWaitingWorkersGoAndRefusesNewSendsUntilAccepted) {
    int served = 0;
    // The comma expression counts the call, then returns 3.
    target.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT { return m == WM_USER + 4 ? (++served, 3) : 0; };
    LRESULT first = -1;
    std::thread worker = StartAndAwaitQueued([&] { first = target.SendMessage(WM_USER + 4); });
    app.ReleasePendingSends();
    worker.join();
    EXPECT_EQ(first, 0);

    LRESULT second = -1;
    std::thread late([&] { second = target.SendMessage(WM_USER + 4); });
    late.join();  // refused at once: nobody pumps here
    EXPECT_EQ(second, 0);
    // Running what is pending shows that neither refused send left a handler call behind.
    hl.RunPending();
    EXPECT_EQ(served, 0) << "a released send is never served";

    app.AcceptSends();
    std::atomic<bool> done{false};
    LRESULT third = -1;
    std::thread again([&] {
        third = target.SendMessage(WM_USER + 4);
        done = true;
    });
    app.RunModalLoop([&] { return served == 1; });
    again.join();
    EXPECT_EQ(third, 3);
}

// Each record is (message - WM_USER - 10) * 1000 + w: for example WM_USER + 11 with w = 5 gives
// 1005, the send gives 2000, and the final post gives 1200.
TEST_F(UiSendTest, PostsKeepTheirOrderAcrossThreadsAndWithSends) {
    std::vector<int> seen;
    target.on = [&](UINT m, WPARAM w, LPARAM) -> LRESULT {
        if (m >= WM_USER + 10 && m <= WM_USER + 12)
            seen.push_back(static_cast<int>(m - WM_USER - 10) * 1000 + int(w));
        return 0;
    };
    // These three posts come from the UI thread before the worker starts, so they come first.
    for (int i = 0; i < 3; ++i) target.PostMessage(WM_USER + 10, i);
    std::thread worker([&] {
        for (int i = 0; i < 200; ++i) target.PostMessage(WM_USER + 11, i);
        target.SendMessage(WM_USER + 12, 0);
        target.PostMessage(WM_USER + 11, 200);
    });
    // 3 UI posts, 200 worker posts, one send and the final post: 205 records in all.
    app.RunModalLoop([&] { return seen.size() == 3 + 200 + 1 + 1; });
    worker.join();
    std::vector<int> expected{0, 1, 2};
    for (int i = 0; i < 200; ++i) expected.push_back(1000 + i);
    expected.push_back(2000);
    expected.push_back(1200);
    EXPECT_EQ(seen, expected);
}

// Hide, text change and invalidate made on the worker are carried out on the UI thread before the
// send that follows them is handled.
TEST_F(UiSendTest, WindowCallsFromAWorkerAreDoneOnTheUiThreadBeforeItsNextSend) {
    std::string text_at_send;
    // Starts true, so if the handler never ran, the visibility check fails.
    bool shown_at_send = true;
    target.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_USER + 118) {
            text_at_send = target.GetWindowText();
            shown_at_send = target.GetStyleVisible();
        }
        return 0;
    };
    std::atomic<bool> done{false};
    std::thread worker([&] {
        target.ShowWindow(SW_HIDE);
        target.SetWindowText("V1.23");
        target.Invalidate();
        target.SendMessage(WM_USER + 118);
        done = true;
        app.Post([] {});
    });
    app.RunModalLoop([&] { return done.load(); });
    worker.join();
    EXPECT_EQ(text_at_send, "V1.23");
    EXPECT_FALSE(shown_at_send);
}

// The dialog's DoModal disables top, yet its loop still serves a worker's send to target, a child
// of top; top is enabled again once DoModal returns.
TEST_F(UiSendTest, AModalDialogsLoopServesSendsToTheWindowItDisabled) {
    ScriptDialog dlg(&app);
    std::thread worker;
    top.EnableWindow(true);
    target.on = [&](UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m != WM_USER + 115) return 0;
        EXPECT_FALSE(top.IsWindowEnabled());
        dlg.EndDialog(IDOK);
        return 1;
    };
    LRESULT got = 0;
    // The worker is started from the dialog's init, so its send arrives while the dialog's modal
    // loop is running.
    dlg.init = [&](ScriptDialog&) { worker = std::thread([&] { got = target.SendMessage(WM_USER + 115); }); };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    worker.join();
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(top.IsWindowEnabled());
}

// PostMessageBox does not block the worker; the box appears only when the UI thread runs pending
// work, and its callback runs there with the answer.
TEST_F(UiSendTest, ABoxPostedFromAWorkerIsShownLaterOnTheUiThread) {
    MessageBoxRecorder boxes(app);
    std::atomic<bool> worker_done{false};
    int answer = 0;
    std::thread worker([&] {
        app.PostMessageBox("Save the data successfully!", "Alert", MB_OK, [&](int a) {
            EXPECT_TRUE(app.IsUiThread());
            answer = a;
        });
        worker_done = true;
    });
    worker.join();  // the worker never waited for the box
    EXPECT_TRUE(worker_done);
    // Nothing has been pumped yet, so no box can have been shown.
    EXPECT_TRUE(boxes.Boxes().empty());
    hl.RunPending();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Save the data successfully!");
    EXPECT_EQ(answer, IDOK);
}

// Both the set and the get on the child with id 1275 go through the UI loop, so the read made on
// the worker already sees the written text.
TEST_F(UiSendTest, AWorkerReachesAChildByIdAndSetsItsTextThroughTheUiThread) {
    LogWindow version(&app, nullptr, "version");
    version.Create(&top, 1275, gfx::RectFromSize(0, 60, 80, 20));
    std::atomic<bool> done{false};
    std::string seen;
    std::thread worker([&] {
        top.SetDlgItemText(1275, "DSP-1 221130");
        seen = top.GetDlgItemText(1275);
        done = true;
        app.Post([] {});
    });
    app.RunModalLoop([&] { return done.load(); });
    worker.join();
    EXPECT_EQ(seen, "DSP-1 221130");
    EXPECT_EQ(version.GetWindowText(), "DSP-1 221130");
}

}  // namespace
}  // namespace ui::testing
