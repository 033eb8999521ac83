// The side dialogs' requests that reach the device, against the stand-in, and a close during an upgrade.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "device/link/sendcommands.h"
#include "device/model/devicemodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"
#include "device/protocol/routingimage.h"
#include "dialogs/inputaudiosource.h"
#include "files/firmwarefile.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "shell/shellmessages.h"
#include "windowfixture.h"

namespace {

using namespace std::chrono_literals;

class ShellCommandsTest : public WindowE2eTest {
  protected:
    // The device reports source `source` and the console shows it: a query went out after the device took
    // the source and every answer up to its own is in, so none sent before can bring back the old one.
    void SetDeviceSource(int source) {
        g_InputSource = source;
        ASSERT_TRUE(device::SendInputSource(true));
        ASSERT_TRUE(RunUntil([&] { return stand->InputSource() == source; }));
        AwaitNewSource();
        ASSERT_EQ(g_InputSource.load(), source);
    }
    // The last answer the console took was sent after the device's source as it is now: the answers to the
    // queries in flight may carry the one before.
    void AwaitNewSource() {
        AwaitStatusPolls(1);
        AwaitAnswers();
    }
    // Connected, the device on source `source`: opens the source dialog, where `user` acts and ends it. The
    // item the dialog opened on.
    int InSourceDialog(int source, std::function<void(CInputAudioSource&)> user) {
        StartTcp();
        Synchronise();
        SetDeviceSource(source);
        stand->ClearLog();
        int preselected = -2;
        Observe([&](ui::Window& w) {
            auto* dialog = dynamic_cast<CInputAudioSource*>(&w);
            if (!dialog) return;
            preselected = dialog->SourceList().GetCurSel();
            user(*dialog);
        });
        dlg->Routing().SelectInputSource();
        return preselected;
    }
};

TEST_F(ShellCommandsTest, TheSourceDialogOpensOnUsbAndItsChoiceReachesTheDevice) {
    const int preselected = InSourceDialog(9, [](CInputAudioSource& source) {
        // As the user's choice: the list's change notice tells the dialog.
        source.SourceList().SetCurSel(3);
        source.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SOURCE_LIST, ui::CBN_SELCHANGE),
                           ui::LPARAM(&source.SourceList()));
        source.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
    });
    EXPECT_EQ(preselected, 4);
    ASSERT_TRUE(RunUntil([&] { return stand->InputSource() == 5; }));
    AwaitNewSource();
    EXPECT_EQ(g_InputSource.load(), 5);
    EXPECT_EQ(Received(CMD_SET_INPUT_SOURCE),
              (std::vector<std::vector<std::uint8_t>>{{CMD_SET_INPUT_SOURCE, 5}}));
}

// The device reports a source the list does not offer (4 lies between Bluetooth's 3 and optical's 5): the
// dialog and the main window's list select nothing, and OK keeps the user's change to the high-level mix
// switch and sends it, and leaves the source as the device reported it: no source command on the wire.
TEST_F(ShellCommandsTest, ASourceTheListLacksKeepsTheMixSwitchsChangeAndTheDevicesSource) {
    StartTcp();
    Synchronise();
    auto* list = dynamic_cast<ui::ComboBox*>(dlg->GetDlgItem(IDC_COMBO_SOURCE));
    ASSERT_NE(list, nullptr);
    for (const int source : {4, 6, 7, 8, 0}) {
        SCOPED_TRACE(source);
        stand->SetInputSource(std::uint8_t(source));
        ASSERT_TRUE(RunUntil([&] { return g_InputSource.load() == source; }));
        EXPECT_TRUE(RunUntil([&] { return list->GetCurSel() == -1; }, 2s));
        stand->ClearLog();
        const std::uint8_t mix = g_HighLevelMixIn == 1 ? 0 : 1;
        int preselected = -2;
        Observe([&](ui::Window& w) {
            auto* dialog = dynamic_cast<CInputAudioSource*>(&w);
            if (!dialog) return;
            preselected = dialog->SourceList().GetCurSel();
            dialog->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SOURCE_MIX, ui::BN_CLICKED));
            dialog->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
        });
        dlg->Routing().SelectInputSource();
        EXPECT_EQ(preselected, -1);
        EXPECT_EQ(g_HighLevelMixIn, mix);
        ASSERT_TRUE(RunUntil([&] { return stand->RoutingImage()[kRoutingMixByte] >> 7 == mix; }));
        AwaitStatusPolls(2);
        EXPECT_EQ(Received(CMD_SET_INPUT_SOURCE), std::vector<std::vector<std::uint8_t>>{});
        EXPECT_EQ(stand->InputSource(), source);
        EXPECT_EQ(g_InputSource.load(), source);
        EXPECT_EQ(list->GetCurSel(), -1);
    }
}

TEST_F(ShellCommandsTest, CancelInTheSourceDialogSendsNothing) {
    InSourceDialog(2, [](CInputAudioSource& source) {
        source.SourceList().SetCurSel(4);
        source.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDCANCEL, ui::BN_CLICKED));
    });
    // A few status replies later nothing was sent and the source is the device's.
    AwaitStatusPolls(2);
    EXPECT_EQ(stand->CountReceived(CMD_SET_INPUT_SOURCE), 0);
    EXPECT_EQ(g_InputSource.load(), 2);
}

// The settings dialog's requests that are commands: the factory reset and the no-signal mute toggle.
TEST_F(ShellCommandsTest, SetupRequestsSendTheirCommands) {
    StartTcp();
    Synchronise();
    stand->ClearLog();
    dlg->SendMessage(WM_SETUP_COMMAND, 1);
    dlg->SendMessage(WM_SETUP_COMMAND, 3);
    dlg->SendMessage(WM_SETUP_COMMAND, 4);
    ASSERT_TRUE(RunUntil([&] {
        return stand->CountReceived(CMD_FACTORY_RESET) == 1 &&
               stand->CountReceived(CMD_SET_HL_NOSIGNAL_MUTE) == 1;
    }));
    EXPECT_EQ(Received(CMD_FACTORY_RESET), (std::vector<std::vector<std::uint8_t>>{{CMD_FACTORY_RESET}}));
}

// The link's threads read the firmware image during a transfer: the close stops them first, frees the
// buffers, and ends the progress dialog, so the window's run can return (clean under ASan).
TEST_F(ShellCommandsTest, CloseDuringAnUpgradeStopsTheLinkThenFrees) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("shellcmd-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> file(64 * 1024 + 1);
    for (std::size_t i = 0; i + 1 < file.size(); ++i)
        file[i] = std::uint8_t(i * 7 + 1) == 0xFF ? 3 : std::uint8_t(i * 7 + 1);
    file.back() = device::Checksum8(file.data(), file.size() - 1);
    const auto path = folder / std::string(files::FirmwareNamesForModel(4)[0]);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    ui::FileDialogRecorder files(app);
    files.QueueAnswer(path.string());
    g_DeviceModel = 4;

    std::jthread closer;
    Observe([&](ui::Window& w) {
        if (!dynamic_cast<CLoadPercent*>(&w)) return;
        closer = When([] { return g_Progress.load() > 0 && g_Progress.load() < 1000; },
                      [this] { dlg->PostMessage(ui::WM_CLOSE); });
    });
    stand = std::make_unique<standin::DeviceStandIn>();
    usb = std::make_unique<standin::StandInUsb>(*stand, hid);
    usb->Plug(standin::kProductUpgrade);
    MakeWindow({&hid, "", 0});
    ASSERT_TRUE(RunUntil([&] { return dlg->IsEnded(); }, 20s));
    EXPECT_FALSE(dlg->Link().Running());
    EXPECT_EQ(progressShown.load(), 1);
    EXPECT_EQ(stand->UpgradesCompleted(), 0);
    {
        std::lock_guard lock(g_FirmwareMutex);
        EXPECT_TRUE(g_FirmwareImage.empty());
    }
    EXPECT_EQ(g_UpgradeRunning.load(), 0);
    // The progress dialog has ended and no failure is reported for a transfer the user broke off.
    app.RunUntilIdle();
    for (const auto& box : boxes.Boxes()) EXPECT_NE(box.text, "Upgrade failed!");
    std::filesystem::remove_all(folder);
}

}  // namespace
