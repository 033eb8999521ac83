// What the console writes to a device, against the stand-in: only what the user changed, and only over what
// it read from that device. A read that gives up writes nothing; edits made meanwhile, with no device or
// after a recall that gave up, reach the device after its next read; a device that answers again is read
// again; a device swapped for another model gets its layout; closing sends what is pending or asks.
#include <string>
#include <tuple>

#include "devicestepfixture.h"

namespace {

using namespace std::chrono_literals;

// The device goes silent on a read of the connection (the full read, the routing read or the names that
// follow it): "Import failed", and no byte of the device changes, neither then nor when the device answers
// again; the first block it then sends starts a new read, and the screen shows the device's values.
class SilentReadE2e : public DeviceStepE2e, public ::testing::WithParamInterface<std::uint8_t> {};

INSTANTIATE_TEST_SUITE_P(Read, SilentReadE2e,
                         ::testing::Values(CMD_READ_MODE, CMD_REQUEST_ROUTING_IMAGE, CMD_REQUEST_NAMES),
                         [](const auto& info) {
                             return info.param == CMD_READ_MODE               ? "Full"
                                    : info.param == CMD_REQUEST_ROUTING_IMAGE ? "Routing"
                                                                              : "Names";
                         });

TEST_P(SilentReadE2e, ChangesNoByteOfTheDeviceAndReadsItWhenItAnswers) {
    standin::Faults f;
    f.pauseOnCode = GetParam();
    // The names are asked right after the routing image: the device stops on them while it still sends that
    // image, so the routing read does not complete.
    if (GetParam() == CMD_REQUEST_NAMES) {
        f.cutAnswerCode = CMD_REQUEST_ROUTING_IMAGE;
        f.cutAnswerAfter = 3;
    }
    StartTunedWithGiveUp(1, f, [&] { return stand->Paused(); });
    ASSERT_TRUE(RunUntil([&] { return gaveUp; }));
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Import failed") == 1; }));
    EXPECT_FALSE(dlg->Status().InStep());
    EXPECT_TRUE(dlg->Status().OutOfStep());
    ASSERT_TRUE(RunUntil([&] { return StepTextShown(); }));
    EXPECT_EQ(dlg->GetDlgItemText(IDC_STATIC_STEP), "Not in step with the device: edits are kept");
    AwaitStatusPolls(3);  // 600 ms and more: time for the push to write, were it to
    EXPECT_EQ(Writes(), 0);

    const int reads = stand->CountReceived(CMD_READ_MODE);
    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && !StepTextShown(); }));
    AwaitStatusPolls(2);
    EXPECT_EQ(Writes(), 0);
    ExpectOnly(tuned, DeviceImages(*stand));
    ExpectScreenShows(tuned);
    // The device answers every read it held, block after block: one new full read after the give-up.
    EXPECT_EQ(stand->CountReceived(CMD_READ_MODE), reads + 1);
}

// A device that answers its status but never a read: the read is asked four times (at 0, 1, 2 and 3 s),
// then given up, and nothing is written to it, and no read follows.
TEST_F(DeviceStepE2e, ADeviceThatNeverAnswersAReadIsNeverWritten) {
    standin::Faults f;
    f.silentReads = 1000;
    StartTunedWithGiveUp(2, f, [&] { return stand->CountReceived(CMD_READ_MODE) >= 1; });
    ASSERT_TRUE(RunUntil([&] { return gaveUp && BoxesSaying("Import failed") == 1; }));
    g_ChannelGain[4] = 77;  // an edit while out of step
    AwaitStatusPolls(3);
    EXPECT_EQ(stand->CountReceived(CMD_READ_MODE), 4);
    EXPECT_EQ(Writes(), 0);
    ExpectOnly(tuned, DeviceImages(*stand));
}

// A recall the device runs late: "Import failed", then edits are kept, not sent (one while the recall is
// silent, one after its give-up). When the device answers, it runs the held recall; the console reads it
// again, so screen and device show the recalled scene, and the edits then reach the device, and nothing
// else of it changes.
TEST_F(DeviceStepE2e, ARecallRunLateIsReadAgainAndTheEditsMadeMeanwhileReachTheDevice) {
    StartTunedTcp(3);
    Synchronise();
    // Slot 3 holds CH3 at 123; the settings in use then move on to 400.
    g_ChannelGain[2] = 123;
    SaveToSlot(3, "Road");
    g_ChannelGain[2] = 400;
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != stand->SlotMainImage(3); }));
    const Images slot3{stand->SlotMainImage(3), stand->SlotRoutingImage(3)};

    stand->Pause();
    stand->ClearLog();
    Recall(3);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 1; }));
    EXPECT_FALSE(dlg->Status().InStep());
    // While the recall is silent: CH8's phase (its record's third byte, bit 7).
    ClickPhase(7);
    GiveUp();
    Edits edits = ClickPhaseAndMatrix(slot3);
    const int ch8 = device::DeviceRecordOffset(7) + 2;
    edits.main[ch8] = std::uint8_t(slot3.main[ch8] ^ 0x80);
    AwaitStatusPolls(3);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(g_ChannelGain[2], 400) << "nothing of the recall was taken";

    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == edits.main.at(13); }));
    EXPECT_EQ(stand->CurrentSlot(), 3);
    EXPECT_EQ(g_ChannelGain[2], 123);
    ExpectOnly(slot3, DeviceImages(*stand), edits.main, edits.routing);
    EXPECT_EQ(BoxesSaying("Import failed"), 1);
}

// The link goes down; what the user does meanwhile reaches the device after the read of its next
// connection, and the device changes nowhere else. With another device on the same address, that device
// takes the edits and nothing of the first one.
class LinkDownE2e : public DeviceStepE2e, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Device, LinkDownE2e, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Another" : "Same"; });

TEST_P(LinkDownE2e, EditsWithNoDeviceReachTheNextDeviceAfterItsRead) {
    const bool another = GetParam();
    StartTunedTcp(4);
    const std::uint16_t port = server->Port();
    Synchronise();
    server->Stop();
    ASSERT_TRUE(RunUntil([&] { return dlg->Status().Link().TcpState() == 0 && !dlg->Status().InStep(); }));
    auto second = std::make_unique<standin::DeviceStandIn>();
    Tune(*second, 6);  // CH2's phase and CH1's input 6 unlike the first device's, so the edits show
    standin::DeviceStandIn& next = another ? *second : *stand;
    const Images before = DeviceImages(next);
    const Edits edits = ClickPhaseAndMatrix(DeviceImages(*stand), before);
    AwaitPollTicks(4);  // 300 ms and more with no link
    next.ClearLog();
    server = std::make_unique<standin::StandInTcpServer>(next);
    ASSERT_TRUE(server->Start("127.0.0.1", port));
    ASSERT_TRUE(RunUntil([&] { return next.CountReceived(CMD_READ_MODE) > 0; }));
    stand.swap(another ? second : stand);
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == edits.main.at(13); }));
    // No write before the read.
    const auto log = stand->Log();
    for (const standin::Received& r : log) {
        if (r.payload.at(0) == CMD_READ_MODE) break;
        EXPECT_NE(r.payload.at(0), CMD_WRITE_DEVICE_IMAGE);
        EXPECT_NE(r.payload.at(0), CMD_WRITE_ROUTING_IMAGE);
    }
    ExpectOnly(before, DeviceImages(*stand), edits.main, edits.routing);
    ExpectScreenShows(DeviceImages(*stand));
}

// An eight-output device replaced by a twelve-output one on the same address, and back: the window takes
// each model's layout before the read's values show, so CH9..CH12 are there exactly when the device has them.
TEST_F(DeviceStepE2e, ASwappedDeviceOfAnotherModelGetsItsLayout) {
    const int eight = 6, twelve = 2;
    ASSERT_EQ(editing::ModelOutputs(eight), 8);
    ASSERT_EQ(editing::ModelOutputs(twelve), 12);
    auto first = std::make_unique<standin::DeviceStandIn>(standin::Options{device::ModelCodeFor(eight)});
    auto second = std::make_unique<standin::DeviceStandIn>(standin::Options{device::ModelCodeFor(twelve)});
    standin::DeviceStandIn* devices[] = {first.get(), second.get(), first.get()};
    server = std::make_unique<standin::StandInTcpServer>(*first);
    ASSERT_TRUE(server->Start("127.0.0.1", 0));
    MakeWindow({nullptr, "127.0.0.1", server->Port()});
    // The window as each read's device image reaches it, before it shows the values: the model it is laid
    // out for, and whether CH12 is there.
    std::vector<std::pair<int, bool>> atImage;
    dlg->beforeMessage = [&](ui::UINT message) {
        if (message == WM_DEVICE_IMAGE_LOADED)
            atImage.emplace_back(dlg->Steps().ShownModel(),
                                 dlg->GetDlgItem(g_MuteButtonIds[11])->IsWindowVisible());
    };
    // The delay calculator's rows, opened from the window.
    int calculatorRows = -1;
    Observe([&](ui::Window& w) {
        auto* calculator = dynamic_cast<CDialogDelayCale*>(&w);
        if (!calculator) return;
        calculatorRows = 0;
        for (int id : kDelayCaleEditIds) calculatorRows += calculator->GetDlgItem(id)->IsWindowVisible();
        calculator->PostMessage(ui::WM_CLOSE);
    });
    for (int i = 0; i < 3; ++i) {
        standin::DeviceStandIn& device = *devices[i];
        const int model = i == 1 ? twelve : eight;
        SCOPED_TRACE(model);
        if (i > 0) {
            device.ClearLog();
            atImage.clear();
            server->SwapDevice(device);
        }
        ASSERT_TRUE(RunUntil([&] {
            return device.CountReceived(CMD_REQUEST_ROUTING_IMAGE) > 0 && Synced() && dlg->Status().InStep();
        }));
        EXPECT_EQ(g_DeviceModel, model);
        EXPECT_EQ(dlg->GetDlgItem(g_MuteButtonIds[11])->IsWindowVisible(), model == twelve);
        EXPECT_EQ(dlg->GetDlgItem(g_MuteButtonIds[7])->IsWindowVisible(), true);
        if (i > 0) {
            ASSERT_EQ(atImage.size(), 1u);
            EXPECT_EQ(atImage[0].first, model) << "laid out before the read's values show";
            EXPECT_EQ(atImage[0].second, model == twelve);
        }
        calculatorRows = -1;
        dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_DELAY_CALC, ui::BN_CLICKED));
        EXPECT_EQ(calculatorRows, editing::ModelOutputs(model));
    }
    dlg->beforeMessage = {};
    Observe({});
    stand = std::move(first);
}

// Closing right after an edit: the window sends what the device has not taken before it goes, over both
// links. The gain typed into CH1's band 5 is bytes 89 and 90 of the image.
class CloseE2e : public DeviceStepE2e, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Link, CloseE2e, ::testing::Values(true, false), LinkName);

TEST_P(CloseE2e, AnEditRightBeforeClosingReachesTheDevice) {
    Start(GetParam());
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice(); }));
    const Images before = DeviceImages(*stand);
    TypeInto(*dlg, 1102, "-3.5");
    ASSERT_EQ(g_EqGain[0][4], 185);
    dlg->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_TRUE(boxes.Boxes().empty());
    // The link has stopped; the stand-in takes what was written in its own time.
    WaitFor([&] { return stand->MainImage()[90] == 0xB9; }, 5s);
    ExpectOnly(before, DeviceImages(*stand), {{89, 0x00}, {90, 0xB9}});
}

// In step with a device gone silent (a stopped process: the link stays up), the close's flush sends the edit
// and waits for an answer that never comes: it gives up after its second, and the user is asked about the
// change not taken. The real-time limit is a bound on a hang, generous for a loaded machine: the close must
// not wait for the device as long as a user would take for a hung program.
TEST_P(CloseE2e, ASilentDeviceHoldsTheCloseForItsSecondAtMost) {
    Start(GetParam());
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && !device::ChangesNotTaken(); }));
    stand->Pause();
    const int writes = stand->CountReceived(CMD_WRITE_DEVICE_IMAGE);
    ClickPhase(1);
    boxes.QueueAnswer(ui::IDYES);
    const auto asked = std::chrono::steady_clock::now();
    dlg->SendMessage(ui::WM_CLOSE);
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_LT(took, 10s) << "the flush waits for a silent device at most its second";
    EXPECT_GT(stand->CountReceived(CMD_WRITE_DEVICE_IMAGE), writes) << "the flush sent the edit";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().back().text, "The device has not taken your latest changes. Close anyway?");
    stand->Resume(false);
}

// Closing while the console is out of step with a connected device: with changes it has not taken, the user
// is asked (No keeps the window, Yes closes); with none, or with no device at all, the window just closes.
TEST_F(DeviceStepE2e, ClosingOutOfStepAsksOnlyForChangesTheDeviceHasNotTaken) {
    const struct {
        const char* name;
        sys::LangId lang;
        bool edit, deviceGone;
        const char* question;  // in the UI language; none: the window closes at once
    } cases[] = {
        {"changes", sys::kLangEnglish, true, false,
         "The device has not taken your latest changes. Close anyway?"},
        {"changes, Chinese", sys::kLangChinese, true, false, "设备尚未接收您最近的修改。仍要关闭吗？"},
        {"no changes", sys::kLangEnglish, false, false, nullptr},
        {"no device", sys::kLangEnglish, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool asks = c.question != nullptr;
        ui::SetUiLanguage(c.lang);
        StartTcp();
        Synchronise();
        stand->Pause();
        Recall(1);
        GiveUp();
        // The bottom bar says so, in the UI language.
        ASSERT_TRUE(RunUntil([&] { return StepTextShown(); }));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_STATIC_STEP), c.lang == sys::kLangChinese
                                                            ? "未与设备同步：修改已保留"
                                                            : "Not in step with the device: edits are kept");
        if (c.edit) ClickPhase(1);
        if (c.deviceGone) {
            server->Stop();
            ASSERT_TRUE(RunUntil([&] { return dlg->Status().Link().TcpState() == 0; }));
        }
        const std::size_t shown = boxes.Boxes().size();
        if (asks) {
            boxes.QueueAnswer(ui::IDNO);
            dlg->SendMessage(ui::WM_CLOSE);
            EXPECT_FALSE(dlg->IsEnded());
            ASSERT_EQ(boxes.Boxes().size(), shown + 1);
            EXPECT_EQ(boxes.Boxes().back().text, c.question);
            boxes.QueueAnswer(ui::IDYES);
        }
        dlg->SendMessage(ui::WM_CLOSE);
        EXPECT_TRUE(dlg->IsEnded());
        EXPECT_EQ(boxes.Boxes().size(), shown + (asks ? 2 : 0));
        stand->Resume();
        TearDown();
        SetUp();
    }
    ui::SetUiLanguage(sys::kLangEnglish);
}

// A link to a device that never identifies itself (it takes the connection and answers nothing): changes it
// has not taken are still asked about at the close.
TEST_F(DeviceStepE2e, ClosingOverALinkWhoseDeviceNeverAnsweredAsks) {
    StartTunedTcp(11, [&] {
        standin::Faults f;
        f.silent = true;
        stand->SetFaults(f);
    });
    ClickPhase(1);
    ASSERT_TRUE(RunUntil(
        [&] { return dlg->Status().Link().TcpState() != 0 && stand->CountReceived(CMD_QUERY_STATUS) > 0; }));
    boxes.QueueAnswer(ui::IDNO);
    dlg->SendMessage(ui::WM_CLOSE);
    EXPECT_FALSE(dlg->IsEnded());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().back().text, "The device has not taken your latest changes. Close anyway?");
}

// A reconnection quicker than the window looks, just before a close: the close's flush writes nothing to the
// connection it has not read, the device has not taken the edit so the user is asked, and the edit reaches
// the device only after that connection's read.
TEST_F(DeviceStepE2e, TheCloseFlushWritesNothingToAConnectionNotReadYet) {
    StartTcp();
    Synchronise();
    standin::Faults f;
    f.disconnectAfter = 0;
    stand->SetFaults(f);
    stand->ClearLog();
    // The UI loop does not run until the close: the window cannot see the new connection.
    const unsigned connection = device::ConnectionCount();
    g_EqFreq[1][2] = 4321;
    device::SendStatusQuery();  // the device drops the connection on it, and the link connects again
    ASSERT_TRUE(WaitFor([&] {
        return device::ConnectionCount() != connection && dlg->Status().Link().TcpState() != 0;
    })) << "the link connected again";
    // The device there has not taken the edit: the user is asked, and keeps the window.
    boxes.QueueAnswer(ui::IDNO);
    EXPECT_FALSE(dlg->Status().PrepareClose());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().back().text, "The device has not taken your latest changes. Close anyway?");
    EXPECT_TRUE(device::ChangesNotTaken()) << "nothing queued for the new connection";
    // Only asked, the window stays open: the new connection is read, then written.
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_WRITE_DEVICE_IMAGE) > 0; }));
    const int read = LogIndex(CMD_READ_MODE);
    ASSERT_GE(read, 0);
    EXPECT_LT(read, LogIndex(CMD_WRITE_DEVICE_IMAGE));
}

// An edit the first device took while in step (it answered a status query queued after it) is its own:
// another device that connects next on the same address keeps every byte.
TEST_F(DeviceStepE2e, AnEditTheFirstDeviceTookIsNotLaidOverTheNext) {
    StartTunedTcp(4);
    const std::uint16_t port = server->Port();
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    ClickPhase(1);
    // Taken: the device answered a status query queued after the edit.
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && !device::ChangesNotTaken(); }));
    ASSERT_NE(stand->MainImage()[13], tuned.main[13]);
    server->Stop();
    ASSERT_TRUE(RunUntil([&] { return dlg->Status().Link().TcpState() == 0 && !dlg->Status().InStep(); }));
    auto second = std::make_unique<standin::DeviceStandIn>();
    Tune(*second, 6);
    const Images before = DeviceImages(*second);
    server = std::make_unique<standin::StandInTcpServer>(*second);
    ASSERT_TRUE(server->Start("127.0.0.1", port));
    stand.swap(second);
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    AwaitStatusPolls(3);
    ExpectOnly(before, DeviceImages(*stand));
}

// An edit made after the connection's read gave up reaches the device once it answers and is read, and
// nothing else of it changes.
TEST_F(DeviceStepE2e, AnEditAfterTheConnectionsReadGaveUpReachesTheDeviceAlone) {
    standin::Faults f;
    f.pauseOnCode = CMD_READ_MODE;
    StartTunedWithGiveUp(1, f, [&] { return stand->Paused(); });
    ASSERT_TRUE(RunUntil([&] { return gaveUp && BoxesSaying("Import failed") == 1; }));
    Images shown{std::vector<std::uint8_t>(EQ_USER_PARA_NUM), std::vector<std::uint8_t>(SAVE_PARA_2_END)};
    device::PackDeviceImage();
    device::PackRoutingImage();
    {
        std::lock_guard lock(g_ImageMutex);
        std::copy(g_DeviceImage, g_DeviceImage + EQ_USER_PARA_NUM, shown.main.begin());
        std::copy(g_RoutingImage, g_RoutingImage + SAVE_PARA_2_END, shown.routing.begin());
    }
    const Edits edits = ClickPhaseAndMatrix(shown, tuned);
    AwaitStatusPolls(3);
    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == edits.main.at(13); }));
    AwaitStatusPolls(2);
    ExpectOnly(tuned, DeviceImages(*stand), edits.main, edits.routing);
}

// The model chooser, back after a USB removal and confirmed, takes its model's routing as the console's own,
// not what the user changed: an edit the device that went never took reaches the next device after its read,
// and nothing else of it changes, the chooser's routing neither.
TEST_F(DeviceStepE2e, AnEditNotTakenOutlivesTheChooserAfterAUsbRemoval) {
    stand = std::make_unique<standin::DeviceStandIn>();
    Tune(*stand, 5);
    Serve(true);
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    const Images before = DeviceImages(*stand);
    confirmChooser = true;
    usb->Unplug();
    ClickPhase(1);  // CH2's phase: header byte 13, bit 7
    ASSERT_TRUE(RunUntil([&] { return choosersShown.load() == 1; }));
    usb->Plug();
    const std::uint8_t phase = before.main[13] ^ 0x80;
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && stand->MainImage()[13] == phase; }));
    AwaitStatusPolls(2);
    ExpectOnly(before, DeviceImages(*stand), {{13, phase}});
}

}  // namespace

namespace {

// Writes the link dropped: the USB device is pulled out while the push's chunks still wait to be written (one
// a push tick, queued far faster than the link's one report per 5 ms). They never reached it, so they stay
// the user's changes: once it is back and read, they are laid over what it holds and reach it, and nothing
// else changes.
TEST_F(DeviceStepE2e, WritesTheLinkDroppedKeepTheirChanges) {
    ServeTunedInStep(10, true);
    ui::HeadlessBackend& hl = *app.Headless();
    hl.HoldClock(true);
    // Every band gain of every channel, in some forty chunks of the channels' records: a 16-bit code each,
    // high byte first.
    ByteChanges edits;
    for (int c = 0; c < kChannels; ++c) {
        for (int b = 0; b < 31; ++b) {
            g_EqGain[c][b] = 10 + c + b;
            const int at = device::DeviceRecordOffset(c) + (c < 6 ? 62 : 66) + 2 * b;
            edits[at] = 0;
            edits[at + 1] = std::uint8_t(10 + c + b);
        }
    }
    // Forty push ticks at once, a chunk each: 200 ms of the link's writes at one report per 5 ms.
    const unsigned dropped = dlg->Link().DroppedWrites();
    hl.AdvanceClock(4000);
    usb->Unplug();
    ASSERT_TRUE(WaitFor([&] { return g_UsbConnected.load() == 0 && dlg->Link().TransmitIdle(); }));
    ASSERT_GT(dlg->Link().DroppedWrites(), dropped) << "chunks were dropped, not written";
    confirmChooser = true;
    hl.HoldClock(false);
    ASSERT_TRUE(RunUntil([&] { return choosersShown.load() == 1; }));
    usb->Plug();
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<std::uint8_t> main = stand->MainImage();
        return InStepWithDevice() && main[edits.rbegin()->first] == edits.rbegin()->second;
    }));
    AwaitStatusPolls(2);
    ExpectOnly(tuned, DeviceImages(*stand), edits);
}

// A device in step that stops answering while it has not taken a change: 1.5 s after its last answer, on the
// application's clock, the bottom bar says so in the UI language (not at 1.4 s, by 2 s), and the words go
// once the device answers again and has taken the change. A silent device that has taken every change is told
// nothing.
TEST_F(DeviceStepE2e, ASilentDeviceInStepWithAChangeNotTakenIsToldOnTheBar) {
    for (const sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        SCOPED_TRACE(lang);
        ui::SetUiLanguage(lang);
        StartTcp();
        Synchronise();
        ASSERT_TRUE(RunUntil([&] { return InStepWithDevice() && !device::ChangesNotTaken(); }));
        ui::HeadlessBackend& hl = *app.Headless();
        const unsigned connection = device::ConnectionCount();
        // The clock stands from here. The device answers a last status query at this time and then goes
        // silent: it stops on a names request sent right after the query, having answered all before it.
        const auto answerLastNow = [&] {
            hl.HoldClock(true);
            standin::Faults f;
            f.pauseOnCode = CMD_REQUEST_NAMES;
            stand->SetFaults(f);
            ASSERT_TRUE(device::SendStatusQuery());
            const unsigned queued = device::StatusQueriesQueued(connection);
            ASSERT_TRUE(device::RequestNames());
            ASSERT_TRUE(WaitFor([&] { return stand->Paused(); }));
            ASSERT_TRUE(WaitFor([&] { return device::StatusAnswers(connection) == queued; }));
        };
        answerLastNow();
        ClickPhase(1);
        hl.AdvanceClock(1400);
        ASSERT_TRUE(WaitFor([&] { return Writes() > 0; })) << "the change went out";
        EXPECT_FALSE(StepTextShown());
        hl.AdvanceClock(600);
        EXPECT_TRUE(StepTextShown());
        EXPECT_EQ(dlg->GetDlgItemText(IDC_STATIC_STEP), lang == sys::kLangChinese
                                                            ? "设备无响应：修改已保留"
                                                            : "The device does not answer: edits are kept");
        // Back: it answers every query it held, those queued after the change among them.
        stand->Resume();
        ASSERT_TRUE(WaitFor(
            [&] { return device::StatusAnswers(connection) == device::StatusQueriesQueued(connection); }));
        hl.AdvanceClock(300);
        EXPECT_FALSE(StepTextShown());
        EXPECT_FALSE(device::ChangesNotTaken());
        hl.HoldClock(false);

        answerLastNow();
        hl.AdvanceClock(1800);
        EXPECT_FALSE(StepTextShown()) << "every change taken";
        hl.HoldClock(false);
        stand->Resume();
        TearDown();
        SetUp();
    }
    ui::SetUiLanguage(sys::kLangEnglish);
}

// A store is whole or not at all. Asked while not in step with the device, it is refused at once, in the UI
// language, and neither the slot's name nor the store goes out. In step, the name and the store go out
// together, one right after the other.
TEST_F(DeviceStepE2e, AStoreOutOfStepIsRefusedAndOneInStepSendsNameAndStoreTogether) {
    StartTunedTcp(8);
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    stand->Pause();
    Recall(2);
    GiveUp();
    ASSERT_TRUE(dlg->Status().OutOfStep());
    stand->ClearLog();
    AnswerSlotDialogs(5, "Lost");
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    EXPECT_EQ(BoxesSaying("Not in step with the device: the scene was not saved"), 1);
    AwaitStatusPolls(3);
    EXPECT_EQ(stand->CountReceived(CMD_SET_MODE_NAME), 0);
    EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 0);

    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    stand->ClearLog();
    SaveToSlot(5, "Road");
    const int name = LogIndex(CMD_SET_MODE_NAME);
    ASSERT_GE(name, 0);
    EXPECT_EQ(LogIndex(CMD_STORE_MODE), name + 1);
    EXPECT_EQ(stand->ModeName(5), "Road");
    EXPECT_EQ(Received(CMD_STORE_MODE), (std::vector<std::vector<std::uint8_t>>{{CMD_STORE_MODE, 5}}));
    EXPECT_EQ(BoxesSaying("Save failed"), 0);
}

// A store asked in step whose commands have not gone out when the link goes: the next connection's read
// cancels it, and the user hears "Save failed"; neither the name nor the store reaches the device.
TEST_F(DeviceStepE2e, AStoreCancelledBeforeItLeftSaysSaveFailed) {
    StartTunedTcp(9);
    Synchronise();
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    ui::HeadlessBackend& hl = *app.Headless();
    hl.HoldClock(true);  // no push tick before the link is seen gone
    const std::string name = stand->ModeName(6);
    AnswerSlotDialogs(6, "Late");
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    ASSERT_EQ(g_StoreModeRequest.load(), 1);
    stand->ClearLog();
    server->DropConnection();
    ASSERT_TRUE(WaitFor([&] { return dlg->Status().Link().TcpState() == 0; }));
    hl.AdvanceClock(100);
    EXPECT_FALSE(dlg->Status().InStep());
    hl.HoldClock(false);
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Save failed") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return InStepWithDevice(); }));
    AwaitStatusPolls(2);
    EXPECT_EQ(stand->CountReceived(CMD_SET_MODE_NAME), 0);
    EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 0);
    EXPECT_EQ(stand->ModeName(6), name);
}

}  // namespace

namespace {

// The window manager's close (its title bar, a panel entry, Alt+F4) is the window's close box: out of step
// with a change the device has not taken it asks, and closes only on Yes. While the question is open, more
// closes ask nothing more: the desktop's goes to a window that takes no input, and one that gets through
// finds the question open.
TEST_F(DeviceStepE2e, TheWindowManagersCloseAsksOnceAndClosesOnYes) {
    StartTcp();
    Synchronise();
    stand->Pause();
    Recall(1);
    GiveUp();
    ClickPhase(1);
    ui::HeadlessBackend& hl = *app.Headless();
    const std::uint32_t main = dlg->Handle();
    std::vector<std::string> asked;
    int answer = ui::IDNO;
    // A box that shows, with its own loop, as for a user.
    app.SetMessageBoxResponder({});
    Observe([&](ui::Window& w) {
        if (&w == dlg.get()) return;
        asked.push_back(w.GetWindowText());
        hl.CloseByWindowManager(main);
        dlg->PostMessage(ui::WM_CLOSE);
        w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(unsigned(answer), ui::BN_CLICKED));
    });
    hl.CloseByWindowManager(main);
    ASSERT_TRUE(RunUntil([&] { return !asked.empty() && !app.ActiveModal(); }));
    AwaitPollTicks(2);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(dlg->IsEnded()) << "No keeps the window";
    answer = ui::IDYES;
    hl.CloseByWindowManager(main);
    ASSERT_TRUE(RunUntil([&] { return dlg->IsEnded(); }));
    EXPECT_EQ(asked.size(), 2u);
    Observe({});
    stand->Resume();
}

// A quit (SIGTERM, SIGINT, a lost display) asks nobody; with changes the device has not taken it says on
// standard error how many values they are, once, also where the display was lost inside a call into the
// display library and the window is destroyed at once, without its close. A quit with every change taken
// says nothing.
class QuitE2e : public DeviceStepE2e, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

INSTANTIATE_TEST_SUITE_P(Changes, QuitE2e, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Two" : "None") +
                                    (std::get<1>(info.param) ? "DisplayLostInsideACall" : "");
                         });

TEST_P(QuitE2e, AsksNobodyAndSaysHowManyValuesTheDeviceHasNotTaken) {
    const auto [changes, insideACall] = GetParam();
    StartTcp();
    Synchronise();
    stand->Pause();
    Recall(1);
    GiveUp();
    if (changes) {
        ClickPhase(1);
        dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(g_RoutingButtonIds[0][5], ui::BN_CLICKED));
    }
    const std::size_t shown = boxes.Boxes().size();
    ::testing::internal::CaptureStderr();
    if (insideACall) {
        app.Headless()->LoseDisplayInsideACall();
        EXPECT_FALSE(dlg->IsCreated());
    } else {
        app.Headless()->Quit();
        ASSERT_TRUE(RunUntil([&] { return dlg->IsEnded(); }));
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(dlg->Link().Running());
    EXPECT_EQ(boxes.Boxes().size(), shown);
    EXPECT_EQ(err, changes ? "dsp-console: quitting with 2 values the device has not taken\n" : "");
    stand->Resume();
}

}  // namespace
