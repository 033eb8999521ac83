// What the console counts as taken by the device, against the stand-in: an edit the user undid before the
// device answered, a device whose every answer comes twice, and a store that never left before the close.
// In each, the device's images, the bottom bar, the close and the quit agree with what the device holds.
#include "devicestepfixture.h"

namespace {

using namespace std::chrono_literals;

// Taken means answered. In step, the device stops answering; the user's edits go out and the device logs
// them, but it is cut off (a break, a restart, a power loss) before it answers anything after them, and
// forgets them. After the next connection's read they are laid over what the device holds and reach it, and
// nothing else of it changes.
class UnansweredE2e : public DeviceStepE2e, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Link, UnansweredE2e, ::testing::Values(true, false), LinkName);

TEST_P(UnansweredE2e, AnEditTheDeviceNeverAnsweredForIsLaidOverItsNextRead) {
    const bool overUsb = GetParam();
    ServeTunedInStep(7, overUsb);
    stand->Pause();
    stand->ClearLog();
    const Edits edits = ClickPhaseAndMatrix(tuned);
    // Both chunks left the console and reached the device, which holds them unanswered.
    ASSERT_TRUE(RunUntil([&] { return Writes() >= 2; }));
    AwaitStatusPolls(1);
    EXPECT_TRUE(device::ChangesNotTaken());
    CutOffAndForget(overUsb);
    ExpectOnly(tuned, DeviceImages(*stand));
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == edits.main.at(13); }));
    AwaitStatusPolls(2);
    ExpectOnly(tuned, DeviceImages(*stand), edits.main, edits.routing);
    EXPECT_FALSE(device::ChangesNotTaken());
}

// Sent and not proven is not known. In step, CH2's phase and a matrix cell go out and the device takes them;
// before it answers anything after them, the user puts both back, and the device holds those writes
// unanswered. It is cut off (a break, or a restart that keeps its settings) and forgets what it held: it
// holds the first edits, the screen the values it had. Both count as not taken; after the next read the
// device holds the user's last values, and nothing else of it changes.
class UndoneE2e : public DeviceStepE2e, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Link, UndoneE2e, ::testing::Values(true, false), LinkName);

TEST_P(UndoneE2e, AnEditUndoneBeforeTheDeviceAnsweredIsTheUsersLastValueAfterTheNextRead) {
    const bool overUsb = GetParam();
    ServeTunedInStep(12, overUsb);
    // The clock stands; it moves a push tick at a time, starting right after a status poll, so no poll's
    // query goes out between the edit and its undo (the poll comes every 300 ms).
    ui::HeadlessBackend& hl = *app.Headless();
    hl.HoldClock(true);
    const unsigned connection = device::ConnectionCount();
    const unsigned queries = device::StatusQueriesQueued(connection);
    for (int ms = 0; ms < 400 && device::StatusQueriesQueued(connection) == queries; ms += 10)
        hl.AdvanceClock(10);
    ASSERT_GT(device::StatusQueriesQueued(connection), queries) << "a poll";
    AwaitAnswers();

    const Edits edits = ClickPhaseAndMatrix(tuned);
    hl.AdvanceClock(100);
    ASSERT_TRUE(RunUntil([&] {
        return stand->MainImage()[13] == edits.main.at(13) && stand->RoutingImage()[2] == edits.routing.at(2);
    })) << "the device took the edits";
    standin::Faults f;
    f.pauseOnCode = CMD_WRITE_DEVICE_IMAGE;
    stand->SetFaults(f);
    const int writes = Writes();
    ClickPhaseAndMatrix(tuned, DeviceImages(*stand));
    hl.AdvanceClock(100);
    ASSERT_TRUE(RunUntil([&] { return Writes() == writes + 2; })) << "the undo went out and is held";
    ASSERT_TRUE(stand->Paused());
    EXPECT_EQ(device::CountChangesNotTaken(), 2) << "the screen shows the device's old values";

    hl.HoldClock(false);
    CutOffAndForget(overUsb);
    ExpectOnly(tuned, DeviceImages(*stand), edits.main, edits.routing);
    ASSERT_TRUE(RunUntil([&] {
        return InStepWithDevice() && stand->MainImage()[13] == tuned.main[13] &&
               stand->RoutingImage()[2] == tuned.routing[2];
    }));
    AwaitStatusPolls(2);
    ExpectOnly(tuned, DeviceImages(*stand));
    EXPECT_FALSE(device::ChangesNotTaken());
}

// Answers nobody asked for prove nothing. A device (or a proxy) that answers every status query twice stops
// answering; an edit goes out to it and is held unanswered. It is a change not taken: the bottom bar tells
// the silence, and once the device is back after a restart that forgot the edit, the edit reaches it.
class TwiceE2e : public DeviceStepE2e, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Link, TwiceE2e, ::testing::Values(true, false), LinkName);

TEST_P(TwiceE2e, ADeviceThatAnswersTwiceProvesOnlyWhatItWasAskedAfter) {
    const bool overUsb = GetParam();
    standin::Faults twice;
    twice.statusAnsweredTwice = true;
    ServeTunedInStep(13, overUsb, twice);
    // Many doubled answers came: the count of answers keeps to the count of queries. From here the clock
    // stands, and a poll's query goes out only where the test moves it.
    AwaitStatusPolls(3);
    ui::HeadlessBackend& hl = *app.Headless();
    hl.HoldClock(true);
    AwaitAnswers();
    const unsigned connection = device::ConnectionCount();
    EXPECT_EQ(device::StatusAnswers(connection), device::StatusQueriesQueued(connection));
    const auto pollSent = [&] {
        const unsigned queries = device::StatusQueriesQueued(connection);
        for (int ms = 0; ms < 400 && device::StatusQueriesQueued(connection) == queries; ms += 10)
            hl.AdvanceClock(10);
        ASSERT_GT(device::StatusQueriesQueued(connection), queries) << "a poll";
        ASSERT_TRUE(RunUntil([&] { return dlg->Link().TransmitIdle(); }));
    };

    stand->Pause();
    // The second copy of the last answer may still be on its way: it passes for a query asked before the
    // edit, never for one after it (an answer counts against a query sent, whichever it answers).
    pollSent();
    ClickPhase(1);
    const std::uint8_t phase = tuned.main[13] ^ 0x80;
    hl.AdvanceClock(100);
    ASSERT_TRUE(RunUntil([&] { return Writes() > 0; }));
    pollSent();
    EXPECT_EQ(device::CountChangesNotTaken(), 1);
    hl.AdvanceClock(2000);
    EXPECT_TRUE(StepTextShown());
    EXPECT_EQ(dlg->GetDlgItemText(IDC_STATIC_STEP), "The device does not answer: edits are kept");
    hl.HoldClock(false);

    CutOffAndForget(overUsb);
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == phase; }));
    AwaitStatusPolls(2);
    ExpectOnly(tuned, DeviceImages(*stand), {{13, phase}});
    EXPECT_FALSE(device::ChangesNotTaken());
}

// A store asked in step whose commands had not left when the link went, then a close before any new read:
// "Save failed" is said before the window goes (a quit says it on standard error), and neither the name nor
// the store reaches the device. The same for one that left but that the device, paused and then cut off,
// never confirmed. A store the device confirmed is not told failed at the close.
TEST_F(DeviceStepE2e, AStoreTheDeviceNeverConfirmedIsToldFailedAtTheClose) {
    enum class Store { NotLeft, Unanswered, Confirmed };
    const struct {
        const char* name;
        Store store;
        bool quit;
    } cases[] = {
        {"not left, close", Store::NotLeft, false},
        {"left, never confirmed", Store::Unanswered, false},
        {"confirmed", Store::Confirmed, false},
        {"not left, quit", Store::NotLeft, true},  // last: the application stays quitting
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTunedTcp(14);
        Synchronise();
        ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
        ui::HeadlessBackend& hl = *app.Headless();
        const std::string name = stand->ModeName(6);
        stand->ClearLog();
        AnswerSlotDialogs(6, "Cut");
        if (c.store == Store::Unanswered) {
            standin::Faults f;
            f.pauseOnCode = CMD_SET_MODE_NAME;  // it holds the name and the store
            stand->SetFaults(f);
            dlg->SendMessage(WM_SCENE_COMMAND, 1);
            ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_STORE_MODE) == 1; }));
            server->DropConnection();
            ASSERT_TRUE(RunUntil([&] { return dlg->Status().Link().TcpState() == 0; }));
            stand->Resume(false);
        } else if (c.store == Store::NotLeft) {
            hl.HoldClock(true);  // no push tick before the link is seen gone
            dlg->SendMessage(WM_SCENE_COMMAND, 1);
            ASSERT_EQ(g_StoreModeRequest.load(), 1);
            server->DropConnection();
            ASSERT_TRUE(WaitFor([&] { return dlg->Status().Link().TcpState() == 0; }));
            hl.AdvanceClock(100);
            ASSERT_FALSE(dlg->Status().InStep());
        } else {
            dlg->SendMessage(WM_SCENE_COMMAND, 1);
            ASSERT_TRUE(RunUntil([&] {
                return g_StoreModeRequest.load() == 0 && stand->CountReceived(CMD_STORE_MODE) == 1 &&
                       device::StoreAwaitedSinceMs() < 0;
            })) << "the device confirmed the store";
        }
        const bool failed = c.store != Store::Confirmed;
        const int failedBefore = BoxesSaying("Save failed");
        const std::size_t shown = boxes.Boxes().size();
        ::testing::internal::CaptureStderr();
        if (c.quit)
            app.Headless()->Quit();
        else
            dlg->PostMessage(ui::WM_CLOSE);
        ASSERT_TRUE(RunUntil([&] { return dlg->IsEnded(); }));
        const std::string err = ::testing::internal::GetCapturedStderr();
        hl.HoldClock(false);
        if (c.quit) {
            EXPECT_EQ(boxes.Boxes().size(), shown);
            EXPECT_EQ(err, "dsp-console: Save failed\n");
        } else {
            EXPECT_EQ(BoxesSaying("Save failed"), failedBefore + (failed ? 1 : 0));
        }
        if (failed) {
            EXPECT_EQ(stand->ModeName(6), name);
        } else {
            EXPECT_EQ(stand->ModeName(6), "Cut");
            EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 1);
        }
        if (c.store == Store::NotLeft) {
            EXPECT_EQ(stand->CountReceived(CMD_SET_MODE_NAME), 0);
            EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 0);
        }
        TearDown();
        SetUp();
    }
}

// A store the device took but has not confirmed, on a link that is up, with a change it has not taken: the
// close asks first. No keeps the window, says nothing of the store (its answer may still come), and it is
// still awaited; Yes then says "Save failed" before the window goes.
TEST_F(DeviceStepE2e, AStoreStillAwaitedIsToldFailedOnlyOnceTheWindowCloses) {
    StartTunedTcp(15);
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    const std::string name = stand->ModeName(6);
    AnswerSlotDialogs(6, "Held");
    standin::Faults f;
    f.pauseOnCode = CMD_SET_MODE_NAME;  // it holds the name, the store and what follows
    stand->SetFaults(f);
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_STORE_MODE) == 1; }));
    ClickPhase(1);

    boxes.QueueAnswer(ui::IDNO);
    dlg->SendMessage(ui::WM_CLOSE);
    EXPECT_FALSE(dlg->IsEnded());
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "The device has not taken your latest changes. Close anyway?");
    EXPECT_EQ(BoxesSaying("Save failed"), 0);
    EXPECT_GE(device::StoreAwaitedSinceMs(), 0) << "the store's answer is still awaited";

    boxes.QueueAnswer(ui::IDYES);
    const std::size_t shown = boxes.Boxes().size();
    dlg->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(dlg->IsEnded());
    ASSERT_EQ(boxes.Boxes().size(), shown + 2);
    EXPECT_EQ(boxes.Boxes()[shown].text, "The device has not taken your latest changes. Close anyway?");
    EXPECT_EQ(boxes.Boxes()[shown + 1].text, "Save failed");
    stand->Resume(false);
    EXPECT_EQ(stand->ModeName(6), name);
}

}  // namespace
