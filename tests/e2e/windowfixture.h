#pragma once
// The main dialog with its link against the stand-in, on the headless backend with the real clock (the
// link's threads run in real time, so the window's timers must too). A timed rule (the load watchdog, the
// upgrade's silence) is not waited for: the test jumps the application's clock with AdvanceClock, which the
// link reads too.
//
// The window goes through the program's own start-up (its template, OnInitDialog with the model chooser,
// then shown); the test's loops then run it in place of its modal loop. The start-up's chooser is confirmed
// at once, as a user picking the preselected model, unless the test waits for it to close by itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "device-stand-in/standin.h"
#include "device-stand-in/tcpserver.h"
#include "device-stand-in/usbplayer.h"
#include "device/link/rings.h"
#include "device/link/sendtodevice.h"
#include "device/model/channelmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "device/protocol/blocktracker.h"
#include "device/protocol/commands.h"
#include "device/protocol/deviceimage.h"
#include "device/protocol/images.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/upgradeblocks.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "dialogs/modeslotdialog.h"
#include "linkname.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "modalwatch.h"
#include "platform/backend/headless.h"
#include "platform/hid/loopbackbackend.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/uilanguage.h"
#include "platform/ui/dialogs/messagebox.h"
#include "resetlink.h"
#include "shell/shellmessages.h"
#include "waitfor.h"

// The main window started the way DoModal starts it, up to its loop.
class StartedDlg : public CQuenbarDlg {
  public:
    using CQuenbarDlg::CQuenbarDlg;
    bool StartUp() {
        const res::DialogTemplate* t = App().Dialogs().Find(ui::UiLanguage(), IDD_QUENBAR_DIALOG);
        if (!t) return false;
        ResetTemplate(*t);
        if (!CreateTopLevel(gfx::RectFromSize(0, 0, 1272, 676), "console", 0)) return false;
        CreateItems();
        SendMessage(ui::WM_INITDIALOG);
        if (!IsEnded()) ShowWindow(ui::SW_SHOW);
        return true;
    }
    int pollTicks = 0;  // the link's poll timer, which fires with the link up or down
    // Sees each message before the window handles it.
    std::function<void(ui::UINT)> beforeMessage;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override {
        if (beforeMessage) beforeMessage(message);
        return CQuenbarDlg::WindowProc(message, wParam, lParam);
    }

  protected:
    void OnTimer(ui::UINT_PTR id) override {
        if (id == TIMER_POLL) ++pollTicks;
        CQuenbarDlg::OnTimer(id);
    }
};

class WindowE2eTest : public ::testing::Test {
  protected:
    WindowE2eTest() : app(std::make_unique<ui::HeadlessBackend>(ui::HeadlessBackend::Clock::kReal)) {
        app.SetModalObserver([this](ui::Window& w) { OnModal(w); });
    }
    // The fixture's part of every modal window: counts, and the chooser's answer.
    void OnModal(ui::Window& w) {
        if (dynamic_cast<CLoadPercent*>(&w)) ++progressShown;
        if (!dynamic_cast<CDialogLogo*>(&w)) return;
        const auto confirm = [&w] {
            w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
        };
        if (startingUp) {
            ++startupChoosers;
            if (!awaitIdentification) confirm();
            return;
        }
        ++choosersShown;
        if (confirmChooser) confirm();
    }
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        // The link's threads call the window: they end before its destructors change what it is.
        if (dlg) dlg->StopLink();
        dlg.reset();
        usb.reset();
        server.reset();
        ResetAll();
    }
    static void ResetAll() { ResetLinkGlobals(); }

    void MakeWindow(const device::LinkConfig& config) {
        dlg = std::make_unique<StartedDlg>(&app);
        app.SetMainWindow(dlg.get());
        dlg->SetLinkConfig(config);
        startingUp = true;
        ASSERT_TRUE(dlg->StartUp());
        startingUp = false;
    }
    // The window on `stand` as it is, over USB or TCP.
    void Serve(bool overUsb) {
        if (overUsb) {
            usb = std::make_unique<standin::StandInUsb>(*stand, hid);
            usb->Plug();
            MakeWindow({&hid, "", 0});
        } else {
            server = std::make_unique<standin::StandInTcpServer>(*stand);
            ASSERT_TRUE(server->Start("127.0.0.1", 0));
            MakeWindow({nullptr, "127.0.0.1", server->Port()});
        }
    }
    void Start(bool overUsb, standin::Options options = {}) {
        stand = std::make_unique<standin::DeviceStandIn>(options);
        Serve(overUsb);
    }
    void StartTcp(standin::Options options = {}) { Start(false, options); }
    void StartUsb(standin::Options options = {}) { Start(true, options); }

    // Runs the UI loop until done() holds; false after the limit, which holds inside the modal dialogs
    // opened meanwhile too (modalwatch.h). The caller's place names the wait when it fails there.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(15),
                  const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const ModalWatch::Wait wait(modals, deadline,
                                    "the wait at " + std::filesystem::path(file).filename().string() + ":" +
                                        std::to_string(line) + " (limit " + std::to_string(limit.count()) +
                                        " ms)");
        bool late = false;
        app.RunModalLoop([&] {
            late = std::chrono::steady_clock::now() > deadline;
            return late || done();
        });
        return !late;
    }
    // Runs the window until the device has taken n status queries that the window queued after this call (one
    // every 300 ms while the link is up), and so everything queued before the last of them: the device takes
    // commands in the order they were queued. A loaded run takes longer, rather than looking for less time.
    // Counting the device's queries alone would not do: those queued before the call, as in a jump of the
    // clock, may still be on their way. A query of the test's own, with a byte no query of the window has,
    // marks the call's place in the device's log; it is queued once the link has sent all it had, so the
    // ring has room for it. n 0: everything queued before the call has reached the device.
    void AwaitStatusPolls(int n) {
        const std::vector<std::uint8_t> mark = {CMD_QUERY_STATUS, kStatusSubCode, ++marksQueued};
        ASSERT_TRUE(WaitFor([&] { return dlg->Link().TransmitIdle(); }));
        ASSERT_TRUE(device::SendToDevice(std::uint8_t(mark.size()), mark.data()));
        ASSERT_TRUE(RunUntil([&] {
            // The window's queries after the newest copy of the mark; -1 before it.
            int after = -1;
            for (const standin::Received& r : stand->Log()) {
                if (r.payload == mark)
                    after = 0;
                else if (after >= 0 && r.payload.size() == 2 && r.payload[0] == CMD_QUERY_STATUS)
                    ++after;
            }
            return after >= n;
        }));
    }
    // Runs the window until the console has the device's answers to every status query queued so far on this
    // connection, and so everything the device sent before them (it answers in order): its names, its slot.
    void AwaitAnswers() {
        const unsigned connection = device::ConnectionCount();
        const unsigned queued = device::StatusQueriesQueued(connection);
        ASSERT_TRUE(RunUntil([&] { return device::StatusAnswers(connection) >= queued; }));
    }
    // With no link there are no status queries: runs the window until its poll timer (every 100 ms then) has
    // fired n more times.
    void AwaitPollTicks(int n) {
        const int before = dlg->pollTicks;
        ASSERT_TRUE(RunUntil([&] { return dlg->pollTicks >= before + n; }));
    }
    // Connected, identified and both images read: the difference sync runs.
    void Synchronise() {
        ASSERT_TRUE(
            RunUntil([&] { return stand->CountReceived(CMD_REQUEST_ROUTING_IMAGE) > 0 && Synced(); }));
    }
    bool Synced() const {
        std::lock_guard lock(g_ImageMutex);
        return g_Progress.load() == 1000 && device::GetPendingRead() == device::PendingRead::None &&
               g_DeviceIdentified.load() == 1 && dlg->Status().LoadState() == 8;
    }
    // The window's modal dialogs: the fixture's handling, then the test's.
    void Observe(std::function<void(ui::Window&)> then) {
        app.SetModalObserver([this, then = std::move(then)](ui::Window& w) {
            OnModal(w);
            if (then) then(w);
        });
    }
    // The slot dialogs pick `slot` and, when saving, type `name`; then OK.
    void AnswerSlotDialogs(int slot, std::string name) {
        Observe([slot, name](ui::Window& w) {
            auto* slots = dynamic_cast<CModeSlotDialog*>(&w);
            if (!slots) return;
            slots->SlotList().SetCurSel(slot);
            slots->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SLOT_LIST, ui::CBN_SELCHANGE),
                               ui::LPARAM(&slots->SlotList()));
            if (dynamic_cast<CSaveModeToDsp*>(&w)) slots->NameEdit().SetWindowText(name);
            slots->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
        });
    }
    // Saves the scene to `slot` under a name, the device confirming it.
    void SaveToSlot(int slot, const std::string& name) {
        AnswerSlotDialogs(slot, name);
        const int before = BoxesSaying("Save the data successfully!");
        dlg->SendMessage(WM_SCENE_COMMAND, 1);
        ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Save the data successfully!") == before + 1; }));
    }
    // Recalls `slot` from the device.
    void Recall(int slot) {
        AnswerSlotDialogs(slot, "");
        dlg->SendMessage(WM_SCENE_COMMAND, 0);
    }
    // The index in the stand-in's log of the first command `code` at or after `from`, or -1.
    int LogIndex(std::uint8_t code, int from = 0) const {
        const auto log = stand->Log();
        for (int i = from; i < int(log.size()); ++i) {
            if (!log[i].payload.empty() && log[i].payload[0] == code) return i;
        }
        return -1;
    }
    // The screen's images are the device's: what the console packs is what the device holds. The stand-in's
    // images are taken before the console's lock, which its link threads take too.
    bool ScreenIsDevice() const {
        const int size = stand->MainImageSize();
        const std::vector<std::uint8_t> main = stand->MainImage(), routing = stand->RoutingImage();
        std::lock_guard lock(g_ImageMutex);
        return main == std::vector<std::uint8_t>(g_DeviceImage, g_DeviceImage + size) &&
               routing == std::vector<std::uint8_t>(g_RoutingImage, g_RoutingImage + SAVE_PARA_2_END);
    }
    // The user clicks channel's phase button.
    void ClickPhase(int channel) {
        dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(g_PhaseButtonIds[channel], ui::BN_CLICKED));
    }
    // The payloads of every command `code` in the stand-in's log, oldest first.
    std::vector<std::vector<std::uint8_t>> Received(std::uint8_t code) const {
        std::vector<std::vector<std::uint8_t>> out;
        for (const standin::Received& r : stand->Log()) {
            if (!r.payload.empty() && r.payload[0] == code) out.push_back(r.payload);
        }
        return out;
    }
    // The user selects the text of window's edit `id`, types `text` and Enter.
    void TypeInto(ui::Window& window, int id, const std::string& text) {
        ui::Window* edit = window.GetDlgItem(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetFocus();
        ui::HeadlessBackend& hl = *app.Headless();
        hl.KeyPress('A', ui::kModControl);
        hl.Type(text);
        hl.KeyPress(ui::VK_RETURN);
        hl.RunPending();
    }
    // Message boxes shown so far with this text.
    int BoxesSaying(const std::string& text) const {
        int n = 0;
        for (const auto& b : boxes.Boxes()) n += b.text == text;
        return n;
    }
    static std::vector<std::uint8_t> ConsoleImage(int size = EQ_USER_PARA_NUM) {
        std::lock_guard lock(g_ImageMutex);
        return {g_DeviceImage, g_DeviceImage + size};
    }
    // Runs action on its own thread once ready() holds (a test's UI thread may be inside a nested loop).
    std::jthread When(std::function<bool()> ready, std::function<void()> action) {
        return std::jthread([ready = std::move(ready), action = std::move(action)](std::stop_token stop) {
            while (!stop.stop_requested() && !ready())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (!stop.stop_requested()) action();
        });
    }

    ui::Application app;
    ModalWatch modals{app};
    ui::MessageBoxRecorder boxes{app};
    std::atomic<int> progressShown{0};    // progress dialogs shown so far
    std::atomic<int> choosersShown{0};    // model choosers shown after the start-up
    std::atomic<int> startupChoosers{0};  // ... and by the start-up
    bool confirmChooser = false;          // the user picks the preselected model at once
    bool awaitIdentification = false;     // the start-up's chooser is left to close by itself
    bool startingUp = false;
    std::uint8_t marksQueued = 0;  // by AwaitStatusPolls
    hid::LoopbackBackend hid;
    std::unique_ptr<standin::DeviceStandIn> stand;
    std::unique_ptr<standin::StandInTcpServer> server;
    std::unique_ptr<standin::StandInUsb> usb;
    std::unique_ptr<StartedDlg> dlg;
};
